/*
 * Opens dialogs on a test window's router and answers them with simulated mouse and key input.
 * showDialogUtil returns a pending answer while the dialog already sits on top of the router, so a
 * test can find the dialog there, act on it, and then hand the answer to runTask to get the
 * resulting DialogValue. The answer is moved into runTask, so isReady has to be asked before that.
 * The progress dialog works differently: it comes back as a pointer, with no answer to wait for.
 */
#include "RunTask.h"
#include "ShellTestWindow.h"
#include "ui/kit/ProgressDialog.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/TextEditingController.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/ModalOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The data-driven test below keeps DialogValue in a column, which goes through Qt's metatype
// system.
Q_DECLARE_METATYPE(DialogValue)

namespace {

// The tests refer to these buttons by position: index 0 answers true, index 1 answers false and
// has the Keep role, which Escape and the initial focus go by.
const QList<DialogButton> question { { u"OK"_s, true }, { u"Cancel"_s, false, DialogButtonRole::Keep } };

QuestionDialog* shownDialog(ShellTestWindow& shell)
{
    return qobject_cast<QuestionDialog*>(shell.router().top());
}

// A missing label gives a null string, so comparing it with the expected text fails the test
// without dereferencing null.
QString dialogText(QuestionDialog* dialog, const char* objectName)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

} // namespace

class DialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersTheValueOfThePressedButton_data()
    {
        QTest::addColumn<QList<DialogButton>>("buttons");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<DialogValue>("expected");
        QTest::newRow("confirm") << question << 0 << DialogValue(true);
        QTest::newRow("cancel") << question << 1 << DialogValue(false);
        const QList<DialogButton> choice { { u"Save"_s, 0 }, { u"Remain"_s, 1 },
            { u"Quit without saving"_s, 2 } };
        QTest::newRow("first of three") << choice << 0 << DialogValue(0);
        QTest::newRow("third of three") << choice << 2 << DialogValue(2);
        // A button with an empty value still completes the answer, and the result equals that of a
        // dialog closed by a pop.
        QTest::newRow("notice without a value")
            << QList<DialogButton> { { u"OK"_s, {} } } << 0 << DialogValue();
    }

    void answersTheValueOfThePressedButton()
    {
        QFETCH(QList<DialogButton>, buttons);
        QFETCH(int, pressed);
        QFETCH(DialogValue, expected);
        ShellTestWindow shell;
        auto answer = showDialogUtil(
            shell.router().top(), buttons, u"Do you want to delete the wishlist?"_s, u"Attention!"_s);

        QuestionDialog* dialog = shownDialog(shell);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialogText(dialog, "dialogTitle"), u"Attention!"_s);
        QCOMPARE(dialogText(dialog, "dialogMessage"), u"Do you want to delete the wishlist?"_s);
        // The count is checked first because a failed QCOMPARE leaves the function, which keeps
        // the index in the loop below within both lists.
        QCOMPARE(dialog->buttons().size(), buttons.size());
        for (qsizetype index = 0; index < buttons.size(); ++index)
            QCOMPARE(dialog->buttons()[index]->text(), buttons[index].label);

        QTest::mouseClick(dialog->buttons()[pressed], Qt::LeftButton);

        QCOMPARE(runTask(std::move(answer)), expected);
        QCOMPARE(shell.router().depth(), 1);
    }

    void aClickOutsideChangesNothingAndEscapeAnswersTheKeepingButton()
    {
        ShellTestWindow shell;
        auto answer = showDialogUtil(shell.router().top(), question,
            u"You will be signed out. Wishlists not yet sent stay on this computer until you sign in again. Continue?"_s,
            u"Attention!"_s);
        QuestionDialog* dialog = shownDialog(shell);
        auto* overlay = qobject_cast<ModalOverlay*>(dialog->parentWidget());
        QVERIFY(overlay);

        // The click goes to the overlay itself, near its top left corner. Running the events
        // afterwards gives a queued reaction the chance to happen, so a dialog that closed late
        // would be caught by the checks too.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();

        QCOMPARE(shell.router().top(), dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!answer.isReady());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(runTask(std::move(answer)), DialogValue(false));
        QCOMPARE(shell.router().depth(), 1);
    }

    void escapeDoesNothingWithoutAKeepingButton()
    {
        ShellTestWindow shell;
        const QList<DialogButton> onlyGoOn { { u"Download"_s, true } };
        auto answer = showDialogUtil(shell.router().top(), onlyGoOn, u"Update now"_s, u"New version"_s);
        QuestionDialog* dialog = shownDialog(shell);
        // Focus may arrive only after events have run, so the check is retried. The single button
        // gets the focus although it has no Keep role, and Return then presses it.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->buttons()[0]);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();

        QCOMPARE(shell.router().top(), dialog);
        QVERIFY(!answer.isReady());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(runTask(std::move(answer)), DialogValue(true));
    }

    void enterPressesTheFocusedOrTheKeepingButton()
    {
        ShellTestWindow shell;
        auto cancelled = showDialogUtil(shell.router().top(), question, u"Proceed?"_s, u"Attention!"_s);
        QTRY_VERIFY(shownDialog(shell)->buttons()[1]->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(runTask(std::move(cancelled)), DialogValue(false));

        auto confirmed = showDialogUtil(shell.router().top(), question, u"Proceed?"_s, u"Attention!"_s);
        QuestionDialog* dialog = shownDialog(shell);
        QTRY_VERIFY(dialog->buttons()[1]->hasFocus());
        // Focus starts on Cancel at index 1 and one step back reaches OK at index 0, so Enter now
        // answers true where Return above answered false.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY(dialog->buttons()[0]->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(runTask(std::move(confirmed)), DialogValue(true));
    }

    void theTextFieldEditsThePagesText()
    {
        ShellTestWindow shell;
        TextEditingController email;
        email.setText(u"old@example.com"_s);
        // With a text field the message gets no label, and the title becomes the field's
        // accessible name. The dialog receives the controller by address, so the controller has to
        // live until the dialog is answered.
        auto answer = showDialogUtil(shell.router().top(), question, u"not shown"_s, u"Recover password"_s,
            { .addTextField = true, .textEditingController = &email });
        QuestionDialog* dialog = shownDialog(shell);
        QLineEdit* field = dialog->textField();
        QVERIFY(field);
        QCOMPARE(field->text(), u"old@example.com"_s);
        QVERIFY(!dialog->findChild<QLabel*>(u"dialogMessage"_s));
        QCOMPARE(field->accessibleName(), u"Recover password"_s);
        QTRY_VERIFY(field->hasFocus());

        field->clear();
        QTest::keyClicks(field, u"mario@example.com"_s);
        QTest::keyClick(field, Qt::Key_Return); // the field's "done" presses the accepting button

        QCOMPARE(runTask(std::move(answer)), DialogValue(true));
        QCOMPARE(email.text(), u"mario@example.com"_s);
    }

    void aDialogClosedByAPopAnswersAbsent()
    {
        ShellTestWindow shell;
        auto answer = showDialogUtil(shell.router().top(), question, u"Checkout"_s, u"Checkout"_s);
        shell.router().pop();
        QCOMPARE(runTask(std::move(answer)), DialogValue());
    }

    void progressDialogReturnsAtOnceAndReportsProgress()
    {
        ShellTestWindow shell;
        ProgressDialog* progress = circularProgressLoading(shell.router().top(), u"Reading PDF..."_s);
        QCOMPARE(shell.router().top(), progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->message(), u"Reading PDF..."_s);
        QCOMPARE(progress->progress(), -1.0);

        progress->setProgress(0.25);
        QCOMPARE(progress->progress(), 0.25);
        // Progress reads -1.0 until a value is set. 0.25 is kept as it is, while 2 is cut to the
        // upper bound of 1.0.
        progress->setProgress(2);
        QCOMPARE(progress->progress(), 1.0);

        auto* overlay = qobject_cast<ModalOverlay*>(progress->parentWidget());
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(shell.router().top(), progress); // only its caller closes it
    }
};

QTEST_MAIN(DialogTest)
#include "DialogTest.moc"
