#pragma once

#include "ui/kit/DialogButton.h"
#include "ui/kit/DialogCard.h"

#include <QList>

class QLineEdit;
class QPushButton;

// The one question dialog of the client: a title, then a message or a single-line text field,
// then one text button per DialogButton in list order. Enter presses the focused button, or the
// default one (the first whose value is true, else the first); the text field's Enter is its
// "done" action and presses the default button too.
class QuestionDialog : public DialogCard
{
    Q_OBJECT

public:
    QuestionDialog(const QList<DialogButton>& buttons, const QString& message, const QString& title,
        bool addTextField, QWidget* parent = nullptr);

    // The text field, when the dialog has one.
    QLineEdit* textField() const { return m_textField; }
    QList<QPushButton*> buttons() const { return m_buttons; }

Q_SIGNALS:
    // A button was pressed; emitted once.
    void answered(const DialogValue& value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton() const;
    void answer(const DialogValue& value);

    QLineEdit* m_textField = nullptr;
    QList<QPushButton*> m_buttons;
    QList<DialogValue> m_values;
    bool m_answered = false;
};
