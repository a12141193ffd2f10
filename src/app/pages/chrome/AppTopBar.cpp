#include "pages/chrome/AppTopBar.h"

#include "pages/chrome/PageLayout.h"
#include "pages/chrome/ToolkitTexts.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/FocusHome.h"
#include "ui/kit/ShortcutText.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/LeaveGuard.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

namespace {
// Space before the title and around the leading button, as toolbars keep it.
constexpr int titleSpacing = 16;
constexpr int leadingInset = 8;
} // namespace

AppTopBar::AppTopBar(const QString& title, Leading leading, QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_title(new ThemedLabel(title, activeTheme().appBar.title, this))
{
    FocusHome::passOver(this);
    setObjectName(QStringLiteral("topBar"));
    m_title->setObjectName(QStringLiteral("topBarTitle"));
    m_title->setMaxLines(1);
    m_layout->setContentsMargins(titleSpacing, 0, titleSpacing, 0);
    m_layout->setSpacing(0);
    if (leading == Leading::Back) {
        m_layout->setContentsMargins(leadingInset, 0, titleSpacing, 0);
        m_back = new AppIconButton(
            AppIcons::arrowBack, ToolkitTexts::back.toString(), [this] { goBack(); }, this);
        m_back->setObjectName(QStringLiteral("backButton"));
        FocusHome::lastResort(m_back);
        m_back->setIconColor(activeTheme().appBar.icon);
        m_layout->addWidget(m_back);
        m_layout->addSpacing(titleSpacing - leadingInset);
    }
    m_layout->addWidget(m_title, 1);
    setFixedHeight(activeTheme().appBar.height);
}

void AppTopBar::alignContent(int left, int rightGap)
{
    const int leading = m_back ? m_back->sizeHint().width() + titleSpacing - leadingInset : 0;
    const int inset = m_back ? leadingInset : titleSpacing;
    // Without room for the back button before the column, the back button starts at its edge.
    const int start = left - leading >= inset ? left - leading : std::max(inset, left);
    m_layout->setContentsMargins(start, 0, std::max(titleSpacing, rightGap), 0);
}

QString AppTopBar::title() const
{
    return m_title->text();
}

QSize AppTopBar::sizeHint() const
{
    return { QWidget::sizeHint().width(), activeTheme().appBar.height };
}

AppIconButton* AppTopBar::addIconAction(AppIcon icon, const QString& name, std::function<void()> onPressed)
{
    auto* action = new AppIconButton(icon, name, std::move(onPressed), this);
    action->setIconColor(activeTheme().appBar.icon);
    action->setToolTip(name);
    m_layout->addWidget(action);
    return action;
}

QPushButton* AppTopBar::addTextAction(const QString& text, std::function<void()> onPressed)
{
    QPushButton* action = PageLayout::textButton(text);
    action->setAccessibleName(text);
    action->setAutoDefault(false);
    connect(action, &QPushButton::clicked, this, std::move(onPressed));
    // Adding the button to the layout also makes it a child of the bar, which then owns it.
    m_layout->addWidget(action);
    return action;
}

void AppTopBar::installBackShortcut(QWidget* page, const QKeySequence& keys)
{
    // The scaffold installs the Back keys for its bar; a page that asks again for the same keys
    // would make two shortcuts that cancel each other out.
    if (!m_back || m_backKeys.contains(keys))
        return;
    m_backKeys.append(keys);
    auto* shortcut = new QShortcut(keys, page);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    m_back->setToolTip(textWithShortcut(ToolkitTexts::back.toString(), m_backKeys));
    connect(shortcut, &QShortcut::activated, this, &AppTopBar::goBack);
    // A page that builds its bar again installs the keys again: two shortcuts of the same keys on
    // one page cancel each other out, so the keys go with the bar that installed them.
    connect(this, &QObject::destroyed, shortcut, [shortcut] { delete shortcut; });
}

void AppTopBar::goBack()
{
    goBackFrom(this);
}
