/*
 * Builds the search bar and turns what happens in its field into signals. A change of the text,
 * whether typed or made by clear(), goes through the field's own textChanged, whose handler
 * updates the clear button and then emits the bar's signal. An event filter catches the Down key
 * before the field handles it.
 */
#include "pages/items/ItemSearchBar.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/Translate.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr int searchIconSize = 20;
constexpr int buttonGap = 4;
} // namespace

ItemSearchBar::ItemSearchBar(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_field(new QLineEdit(text))
    , m_modeButton(new AppIconButton(
          AppIcons::filterList, l10n::tr("wishlistItemFilterMode"), [this] { Q_EMIT modeRequested(); }))
    , m_clearButton(
          new AppIconButton(AppIcons::cancel, l10n::tr("wishlistItemSearchClear"), [this] { clear(); }))
{
    const VeltraTheme& theme = activeTheme();
    m_field->setObjectName(QStringLiteral("itemSearchField"));
    m_field->setPlaceholderText(QStringLiteral("Cerca"));
    m_field->setAccessibleName(QStringLiteral("Cerca"));
    m_field->setClearButtonEnabled(false);
    m_field->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // The search icon is a button for assistive tools too; it carries the field's name.
    QAction* searchIcon = m_field->addAction(
        IconFont::toQIcon(AppIcons::search, theme.scheme.icon, searchIconSize), QLineEdit::LeadingPosition);
    searchIcon->setText(m_field->accessibleName());
    m_modeButton->setObjectName(QStringLiteral("searchModeButton"));
    m_clearButton->setObjectName(QStringLiteral("clearSearchButton"));
    // The starting text was set before the connection below exists, so it emits no signal and the
    // button's first state has to be set here.
    m_clearButton->setVisible(!text.isEmpty());
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& changed) {
        m_clearButton->setVisible(!changed.isEmpty());
        Q_EMIT textChanged(changed);
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(buttonGap);
    // The field and buttons were made without a parent; adding them to the layout makes them
    // children of the bar, which then owns them.
    layout->addWidget(m_field, 1);
    layout->addWidget(m_clearButton);
    layout->addWidget(m_modeButton);
}

QString ItemSearchBar::text() const
{
    return m_field->text();
}

void ItemSearchBar::clear()
{
    // On a field that is already empty the text does not change, so no textChanged is emitted.
    m_field->clear();
}

void ItemSearchBar::focusField()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the next typed character replaces it.
    m_field->selectAll();
}

bool ItemSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        Q_EMIT downPressed();
        // Returning true keeps this key press from the field; other events pass through.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
