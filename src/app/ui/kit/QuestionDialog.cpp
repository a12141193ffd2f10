/*
 * Builds a question dialog whose buttons each carry a value, and reports the chosen value once.
 * The constructor fills two lists in step, the buttons and their DialogButton entries, and the
 * role lookup goes from an entry to its button by index. Mouse clicks and the keys handled here
 * end in the same place: a key picks a button and clicks it, and the click handler passes the
 * value to answer(), which lets only the first one through.
 */
#include "ui/kit/QuestionDialog.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ThemedLabel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Material alert dialog spacing between its title, content and button row.
constexpr int titleToContent = 16;
constexpr int contentToButtons = 24;
constexpr int buttonSpacing = 8;

} // namespace

QuestionDialog::QuestionDialog(const QList<DialogButton>& buttons, const QString& message,
    const QString& title, bool addTextField, QWidget* parent)
    : DialogCard(parent)
{
    const DialogStyle& style = activeTheme().dialog;
    setObjectName(QStringLiteral("questionDialog"));
    setAccessibleName(title);
    if (!addTextField)
        setAccessibleDescription(message);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(style.padding);
    column->setSpacing(0);

    auto* heading = new ThemedLabel(title, style.title, this);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    column->addWidget(heading);
    column->addSpacing(titleToContent);

    if (addTextField) {
        m_textField = new QLineEdit(this);
        m_textField->setObjectName(QStringLiteral("dialogTextField"));
        m_textField->setAccessibleName(title);
        m_textField->setInputMethodHints(Qt::ImhNone);
        column->addWidget(m_textField);
    } else {
        auto* content = new ThemedLabel(message, style.content, this);
        content->setObjectName(QStringLiteral("dialogMessage"));
        content->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(content);
    }
    column->addSpacing(contentToButtons);

    auto* row = new QHBoxLayout;
    row->setSpacing(buttonSpacing);
    row->addStretch();
    for (const DialogButton& button : buttons) {
        auto* pushButton = new QPushButton(button.label, this);
        pushButton->setProperty("veltraRole", QStringLiteral("text"));
        if (button.role == DialogButtonRole::Destructive)
            pushButton->setProperty("veltraTone", QStringLiteral("destructive"));
        pushButton->setAccessibleName(button.label);
        pushButton->setAutoDefault(false);
        pushButton->setCursor(Qt::PointingHandCursor);
        // Copied because `button` refers to an element of the caller's list, which may be gone
        // when the click comes.
        const DialogValue value = button.value;
        connect(pushButton, &QPushButton::clicked, this, [this, value] { answer(value); });
        row->addWidget(pushButton);
        m_buttons.append(pushButton);
        m_answers.append(button);
    }
    column->addLayout(row);

    // Comes after the loop because defaultButton() reads the filled lists; focus given to the
    // dialog goes on to this widget.
    if (m_textField)
        setFocusProxy(m_textField);
    else if (QPushButton* button = defaultButton())
        setFocusProxy(button);
}

QPushButton* QuestionDialog::firstOfRole(DialogButtonRole role) const
{
    for (qsizetype index = 0; index < m_answers.size(); ++index) {
        if (m_answers[index].role == role)
            return m_buttons[index];
    }
    return nullptr;
}

QPushButton* QuestionDialog::defaultButton() const
{
    if (QPushButton* keeping = firstOfRole(DialogButtonRole::Keep))
        return keeping;
    // value(0) yields null for an empty list, so a dialog without buttons has no default instead
    // of an out-of-range access.
    return m_buttons.value(0);
}

void QuestionDialog::answer(const DialogValue& value)
{
    if (m_answered)
        return;
    // Set before emitting, so a click made while a receiver handles the answer is dropped.
    m_answered = true;
    Q_EMIT answered(value);
}

// With a Keep button "Cancel" and an Accept button "OK", Enter clicks "OK" from the text field,
// the focused button if one has the focus, and otherwise "Cancel"; Esc clicks "Cancel".
void QuestionDialog::keyPressEvent(QKeyEvent* event)
{
    QPushButton* target = nullptr;
    // Enter is not tested for modifiers, as Esc is, because the keypad's Enter carries
    // KeypadModifier.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        target = firstOfRole(DialogButtonRole::Keep);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        if (m_buttons.contains(focused))
            target = focused;
        else if (m_textField && m_textField->hasFocus())
            target = firstOfRole(DialogButtonRole::Accept);
        if (!target)
            target = defaultButton();
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    target->click();
}
