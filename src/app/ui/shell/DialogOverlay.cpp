#include "ui/shell/DialogOverlay.h"

#include <QEvent>
#include <algorithm>

namespace {

// Material dialog metrics: the space kept free around a dialog and its width limits.
constexpr int horizontalInset = 40;
constexpr int verticalInset = 24;
constexpr int narrowestDialog = 280;
constexpr int widestDialog = 560;

} // namespace

DialogOverlay::DialogOverlay(QWidget* content, QWidget* parent)
    : ModalOverlay(content, false, parent)
{ }

QRect DialogOverlay::panelGeometry() const
{
    const QRect available = rect().adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    const QSize preferred = content()->sizeHint();
    const int width = std::min(
        std::clamp(preferred.width(), narrowestDialog, widestDialog), std::max(available.width(), 0));
    const int wanted = content()->hasHeightForWidth() ? content()->heightForWidth(width) : preferred.height();
    const int height = std::min(wanted, std::max(available.height(), 0));
    QRect panel(0, 0, width, height);
    panel.moveCenter(rect().center());
    return panel;
}

void DialogOverlay::resizeEvent(QResizeEvent* event)
{
    ModalOverlay::resizeEvent(event);
    content()->setGeometry(panelGeometry());
}

bool DialogOverlay::event(QEvent* event)
{
    // Qt posts this when the content's preferred size changes (a language change, a new text).
    if (event->type() == QEvent::LayoutRequest)
        content()->setGeometry(panelGeometry());
    return ModalOverlay::event(event);
}
