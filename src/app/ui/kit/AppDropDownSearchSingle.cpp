/*
 * Keeps the choices, the value and the error text in m_options and shows them through refresh(),
 * which runs after each change to that state. A press on the box opens the dialog, whose
 * acceptance leads through applyChoice to onChanged; clearing leads to onClear. setValue and
 * setChoices update the display without calling either callback.
 */
#include "ui/kit/AppDropDownSearchSingle.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/DropDownBox.h"
#include "ui/kit/InWindowDialog.h"
#include "ui/kit/ThemedLabel.h"

#include <QVBoxLayout>

// The box's arguments read m_options, not the moved-from parameter, so m_options must stay
// declared before m_box.
AppDropDownSearchSingle::AppDropDownSearchSingle(const QString& hint, Options options, QWidget* parent)
    : QWidget(parent)
    , m_hint(hint)
    , m_options(std::move(options))
    , m_box(new DropDownBox(
          hint, m_options.icon, m_options.clearLabel, [this] { openChoices(); }, [this] { clear(); }, this))
    , m_error(new ThemedLabel(QString(), activeTheme().dropDown.error, this))
{
    const AppDropDownStyle& style = activeTheme().dropDown;
    m_box->setObjectName(QStringLiteral("box"));
    m_error->setObjectName(QStringLiteral("errorText"));
    m_error->setContentsMargins(style.padding.left(), activeTheme().textField.errorGap, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, style.verticalMargin, 0, style.verticalMargin);
    layout->setSpacing(0);
    layout->addWidget(m_box);
    layout->addWidget(m_error);
    setFocusProxy(m_box);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

void AppDropDownSearchSingle::setChoices(const QList<DropDownChoice>& choices)
{
    m_options.choices = choices;
    refresh();
}

void AppDropDownSearchSingle::setValue(const std::optional<QVariant>& value)
{
    m_options.value = value;
    refresh();
}

QString AppDropDownSearchSingle::selectedCaption() const
{
    if (!m_options.value)
        return {};
    // The first choice with an equal value wins. A value that matches none is kept, so a value set
    // before its choices gets its caption once setChoices refreshes.
    for (const DropDownChoice& choice : m_options.choices) {
        if (choice.value == *m_options.value)
            return choice.caption;
    }
    return {};
}

void AppDropDownSearchSingle::setErrorText(const QString& errorText)
{
    m_options.errorText = errorText;
    refresh();
}

void AppDropDownSearchSingle::refresh()
{
    m_box->setEnabled(!m_options.choices.isEmpty());
    m_box->setCaption(selectedCaption());
    m_box->setFailed(!m_options.errorText.isEmpty());
    m_error->setText(m_options.errorText);
    m_error->setVisible(!m_options.errorText.isEmpty());
}

void AppDropDownSearchSingle::openChoices()
{
    // m_dialog is a QPointer that turns null when the closed dialog is deleted, so it both blocks
    // a second dialog and lets the field open again later.
    if (m_options.choices.isEmpty() || m_dialog)
        return;
    m_dialog = new ChoiceSearchDialog(
        m_hint, m_options.closeLabel, m_options.clearLabel, m_options.choices, m_options.searchFn, this);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog lives over the window, not inside the field: it goes with the field all the same.
    connect(this, &QObject::destroyed, m_dialog, &QObject::deleteLater);
    connect(m_dialog, &QDialog::accepted, this,
        [this, dialog = m_dialog] { applyChoice(dialog->chosenPosition()); });
    // finished follows a dismissal as well as a choice, so the focus returns to the box either
    // way.
    connect(m_dialog, &QDialog::finished, m_box, [box = m_box] { box->setFocus(Qt::PopupFocusReason); });
    InWindowDialog::open(m_dialog, this);
}

void AppDropDownSearchSingle::applyChoice(int position)
{
    // A position outside the list, such as -1, leaves the selection as it was.
    if (position < 0 || position >= m_options.choices.size())
        return;
    // The copy stays valid even if onChanged replaces the choices. The value is stored before the
    // callback runs, so value() already gives the new one there; picking the current value again
    // still calls it.
    const QVariant chosen = m_options.choices[position].value;
    m_options.value = chosen;
    refresh();
    if (m_options.onChanged)
        m_options.onChanged(chosen);
}

void AppDropDownSearchSingle::clear()
{
    m_options.value.reset();
    refresh();
    if (m_options.onClear)
        m_options.onClear();
}
