/*
 * Stacks a busy page and the content in fixed positions and switches between them, so the current
 * index alone holds the loading state.
 */
#include "pages/chrome/LoadingView.h"

#include "ui/kit/BusyIndicator.h"

#include <QVBoxLayout>

namespace {
constexpr int busyPage = 0;
constexpr int contentPage = 1;
} // namespace

LoadingView::LoadingView(QWidget* content, QWidget* parent)
    : QStackedWidget(parent)
{
    auto* busy = new QWidget;
    auto* layout = new QVBoxLayout(busy);
    layout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);
    insertWidget(busyPage, busy);
    insertWidget(contentPage, content);
    // The first widget inserted into an empty stack becomes the current one, so without this the
    // view would start out as loading.
    setCurrentIndex(contentPage);
}

void LoadingView::setLoading(bool loading)
{
    setCurrentIndex(loading ? busyPage : contentPage);
}

bool LoadingView::isLoading() const
{
    return currentIndex() == busyPage;
}
