/*
 * Shows each kind of question the pages ask and answers it from the keyboard. The data table pairs
 * the buttons of a question with its default button, the answers to Enter and Esc, and the labels
 * that must look destructive. For each row the test opens the dialog twice on one shell: first to
 * check focus and colours and press Enter, then to press Esc. A question that Esc may not close
 * has to stay open until its default button is clicked.
 */
#include "pages/chrome/PageDialogs.h"

#include "RunTask.h"
#include "ShellTestWindow.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/VeltraTheme.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets QtTest carry DialogValue in a data column and fetch it again by type.
Q_DECLARE_METATYPE(DialogValue)

namespace {

// Polls until the router's top widget is a QuestionDialog. The cast gives null for an ordinary
// page, so the caller gets null when no dialog arrives in time.
QuestionDialog* shownDialog(ShellTestWindow& shell)
{
    QuestionDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] { return (dialog = qobject_cast<QuestionDialog*>(shell.router().top())) != nullptr; });
    return shown ? dialog : nullptr;
}

// Whether some pixel of the button's drawing has the colour of its text role, within the
// anti-aliasing of glyph edges.
bool drawsTextIn(QPushButton* button, const QColor& colour)
{
    const QImage image = button->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Each channel may differ by up to 11: a red value of 200 matches 189 to 211. All
            // three must match in the same pixel, and one such pixel is enough.
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) < 12 && qAbs(pixel.green() - colour.green()) < 12
                && qAbs(pixel.blue() - colour.blue()) < 12)
                return true;
        }
    }
    return false;
}

} // namespace

// Every question the pages ask: which answer Enter and Esc give before the user chose a button,
// and which answers read as destructive.
class PageDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The theme has to be in place before a dialog is drawn, because the test compares the button
    // pixels with the theme's error colour.
    void initTestCase() { applyVeltraTheme(*qApp, buildVeltraTheme()); }

    void everyQuestion_data()
    {
        QTest::addColumn<QList<DialogButton>>("buttons");
        QTest::addColumn<QString>("defaultLabel");
        QTest::addColumn<DialogValue>("enterAnswer");
        QTest::addColumn<bool>("escapeAnswers");
        QTest::addColumn<DialogValue>("escapeAnswer");
        QTest::addColumn<QStringList>("destructive");

        const QString ok = l10n::tr("alertDialogOk");
        const QString cancel = l10n::tr("alertDialogCancel");
        using namespace PageDialogs;
        QTest::newRow("logout") << confirmButtons() << cancel << DialogValue(false) << true
                                << DialogValue(false) << QStringList();
        // Here the confirming button is the destructive one while Cancel stays the default, so
        // pressing Enter too early destroys nothing.
        QTest::newRow("erase account, remove a row")
            << confirmButtons(Confirming::Destroys) << cancel << DialogValue(false) << true
            << DialogValue(false) << QStringList { ok };
        QTest::newRow("delete a wishlist or photos")
            << deleteButtons() << cancel << DialogValue(false) << true << DialogValue(false)
            << QStringList { l10n::tr("delete") };
        // The enum values are cast to int because the answer travels as an int inside DialogValue;
        // the expected value has to hold the same type to compare equal.
        QTest::newRow("leave an edited row")
            << leaveButtons() << l10n::tr("itemRemainButton") << DialogValue(int(Remain)) << true
            << DialogValue(int(Remain)) << QStringList { l10n::tr("itemQuitWithoutSave") };
        QTest::newRow("checkout") << checkoutButtons() << cancel << DialogValue(int(CancelCheckout)) << true
                                  << DialogValue(int(CancelCheckout)) << QStringList();
        QTest::newRow("optional update") << updateButtons(false) << cancel << DialogValue(false) << true
                                         << DialogValue(false) << QStringList();
        // Esc must give no answer here. The empty DialogValue only fills the column, since the
        // test does not read it when escapeAnswers is false.
        QTest::newRow("mandatory update") << updateButtons(true) << l10n::tr("downloadNewVersionApp")
                                          << DialogValue(true) << false << DialogValue() << QStringList();
        QTest::newRow("notice") << noticeButtons(true) << ok << DialogValue(true) << true << DialogValue(true)
                                << QStringList();
    }

    void everyQuestion()
    {
        QFETCH(QList<DialogButton>, buttons);
        QFETCH(QString, defaultLabel);
        QFETCH(DialogValue, enterAnswer);
        QFETCH(bool, escapeAnswers);
        QFETCH(DialogValue, escapeAnswer);
        QFETCH(QStringList, destructive);
        ShellTestWindow shell;

        // The call returns a task that finishes with the user's answer. It is kept while the
        // dialog is inspected and awaited after the key press.
        auto entered = showDialogUtil(shell.router().top(), buttons, u"Continue?"_s, u"Attention!"_s);
        QuestionDialog* dialog = shownDialog(shell);
        QVERIFY(dialog);
        QCOMPARE(dialog->defaultButton()->text(), defaultLabel);
        // Focus may arrive some events after the dialog is shown. The key is sent to the focused
        // widget, so pressing earlier could miss the button.
        QTRY_COMPARE(QApplication::focusWidget(), dialog->defaultButton());
        const QColor error = activeTheme().scheme.error;
        for (QPushButton* button : dialog->buttons()) {
            const bool destroys = destructive.contains(button->text());
            // The tone property and the drawn pixels are checked separately: the property alone
            // would not show that the style paints it. The comparison works both ways, so a
            // harmless button must not contain the error colour either.
            QCOMPARE(button->property("veltraTone").toString() == u"destructive"_s, destroys);
            QVERIFY2(drawsTextIn(button, error) == destroys, qPrintable(button->text()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(runTask(std::move(entered)), enterAnswer);

        // The first dialog is used up by its answer, so the same question is asked again for the
        // Esc key.
        auto escaped = showDialogUtil(shell.router().top(), buttons, u"Continue?"_s, u"Attention!"_s);
        dialog = shownDialog(shell);
        QTRY_COMPARE(QApplication::focusWidget(), dialog->defaultButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        if (escapeAnswers) {
            QCOMPARE(runTask(std::move(escaped)), escapeAnswer);
            return;
        }
        // Gives a close that was merely queued by Esc the chance to happen, so the two checks
        // below cannot pass just because they ran too early.
        QCoreApplication::processEvents();
        QCOMPARE(shell.router().top(), dialog);
        QVERIFY(!escaped.isReady());
        // Ends the question by its default button, which proves that it still works after Esc and
        // leaves no unfinished task behind when the shell goes.
        dialog->defaultButton()->click();
        QCOMPARE(runTask(std::move(escaped)), enterAnswer);
    }
};

QTEST_MAIN(PageDialogsTest)
#include "PageDialogsTest.moc"
