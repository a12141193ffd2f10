#pragma once

#include "ui/kit/DialogButton.h"
#include "ui/kit/DialogCard.h"

#include <QList>

class QLineEdit;
class QPushButton;

// The one question dialog of the client: a title, then a message or a single-line text field,
// then one text button per DialogButton in list order. The default button is the one that loses
// nothing (the first of role Keep, else the first button): it has the focus first, and Enter
// presses it unless another button has the focus. Esc answers the Keep button, and does nothing
// in a dialog without one. The text field's Enter is its "done" action and presses the first
// Accept button. Destructive buttons are drawn in the error colour.
class QuestionDialog : public DialogCard
{
    Q_OBJECT

public:
    QuestionDialog(const QList<DialogButton>& buttons, const QString& message, const QString& title,
        bool addTextField, QWidget* parent = nullptr);

    // The text field, when the dialog has one.
    QLineEdit* textField() const { return m_textField; }
    QList<QPushButton*> buttons() const { return m_buttons; }
    // The button that has the focus first and that Enter presses when no other button has it.
    QPushButton* defaultButton() const;

Q_SIGNALS:
    // A button was pressed; emitted once.
    void answered(const DialogValue& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* firstOfRole(DialogButtonRole role) const;
    void answer(const DialogValue& value);

    QLineEdit* m_textField = nullptr;
    QList<QPushButton*> m_buttons;
    QList<DialogButton> m_answers;
    bool m_answered = false;
};
