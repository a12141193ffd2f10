#include "pages/chrome/AppTopBar.h"

#include "pages/chrome/ToolkitTexts.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"

#include <QHBoxLayout>
#include <QShortcut>

namespace {
// Space before the title and around the leading button, as toolbars keep it.
constexpr int titleSpacing = 16;
constexpr int leadingInset = 8;
} // namespace

AppTopBar::AppTopBar(const QString& title, Leading leading, QWidget* parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(title, activeTheme().appBar.title, this))
{
    setObjectName(QStringLiteral("topBar"));
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    m_title->setMaxLines(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(titleSpacing, 0, titleSpacing, 0);
    layout->setSpacing(0);
    if (leading == Leading::Back) {
        layout->setContentsMargins(leadingInset, 0, titleSpacing, 0);
        m_back = new AppIconButton(
            AppIcons::arrowBack, ToolkitTexts::back.toString(), [this] { goBack(); }, this);
        m_back->setObjectName(QStringLiteral("backButton"));
        m_back->setIconColor(activeTheme().appBar.icon);
        layout->addWidget(m_back);
        layout->addSpacing(titleSpacing - leadingInset);
    }
    layout->addWidget(m_title, 1);
    setFixedHeight(activeTheme().appBar.height);
}

QString AppTopBar::title() const
{
    return m_title->text();
}

QSize AppTopBar::sizeHint() const
{
    return { QWidget::sizeHint().width(), activeTheme().appBar.height };
}

void AppTopBar::installBackShortcut(QWidget* page)
{
    if (!m_back)
        return;
    auto* shortcut = new QShortcut(QKeySequence::Back, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &AppTopBar::goBack);
}

void AppTopBar::goBack()
{
    AppRouter::of(this).pop();
}
