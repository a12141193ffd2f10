/*
 * Builds form fields in code, drives them with simulated keys, clicks and accessibility calls, and
 * checks what the field then reports and how it is laid out. The tests reach the inner line or
 * text editor through editor() and compare it with the outer field's text, error line, callbacks
 * and height. Heights come from heightForWidth at a fixed width of 320, so a change in height can
 * only come from content. No test depends on another, because every one constructs its own field;
 * only the active theme is common to them, and it is just read.
 */
#include "ui/kit/AppFormField.h"

#include "content/QuantityValidator.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/ThemedLabel.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row that one adds. The slots must stay in the private Q_SLOTS section to be found and run.
class AppFormFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorLineComesFromFieldThenDecoration_data();
    void errorLineComesFromFieldThenDecoration();
    void errorTextIsTheEditorsDescription();
    void obscuredTextIsHiddenUntilRevealed();
    void typingCallsOnChangedButSettingTextDoesNot();
    void textSetByAnAssistiveToolCallsOnChanged_data();
    void textSetByAnAssistiveToolCallsOnChanged();
    void labelFloatsOnceTheFieldHoldsText();
    void enterSubmitsAndTapsAreReported();
    void formattersFilterTypedText();
    void disabledFieldShowsTextWithoutEditing();
    void multiLineFieldGrowsUpToItsLimit();
    void boxesStandInTheFormsStatedSpace();
};

void AppFormFieldTest::errorLineComesFromFieldThenDecoration_data()
{
    QTest::addColumn<QString>("fieldError");
    QTest::addColumn<QString>("decorationError");
    QTest::addColumn<QString>("shown");

    QTest::newRow("field's own") << "Enter your e-mail"
                                 << ""
                                 << "Enter your e-mail";
    QTest::newRow("field's wins over decoration's") << "Enter your e-mail"
                                                    << "Too short"
                                                    << "Enter your e-mail";
    QTest::newRow("empty field error falls back") << ""
                                                  << "Too short"
                                                  << "Too short";
    QTest::newRow("neither") << ""
                             << ""
                             << "";
}

void AppFormFieldTest::errorLineComesFromFieldThenDecoration()
{
    QFETCH(QString, fieldError);
    QFETCH(QString, decorationError);
    QFETCH(QString, shown);

    // Both messages are handed over at once, so the field alone has to choose which one is
    // displayed.
    AppFormField field(QStringLiteral("E-mail"),
        { .errorText = fieldError, .decoration = { .errorText = decorationError } });
    field.resize(320, field.heightForWidth(320));
    // The field must be shown before the check below: isVisible() is false for any child of a
    // hidden window, even one that is not hidden itself.
    field.show();
    auto* errorLine = field.findChild<ThemedLabel*>(QStringLiteral("errorText"));
    QVERIFY(errorLine);
    QCOMPARE(field.shownErrorText(), shown);
    QCOMPARE(errorLine->isVisible(), !shown.isEmpty());
    QCOMPARE(errorLine->text(), shown);
}

void AppFormFieldTest::errorTextIsTheEditorsDescription()
{
    AppFormField field(QStringLiteral("E-mail"), {});
    // This height is the baseline for both later comparisons: setting an error must exceed it, and
    // clearing the error must return to exactly this value, leaving no reserved gap.
    const int withoutError = field.heightForWidth(320);
    field.setErrorText(QStringLiteral("Enter your e-mail"));
    QCOMPARE(field.editor()->accessibleName(), QStringLiteral("E-mail"));
    QCOMPARE(field.editor()->accessibleDescription(), QStringLiteral("Enter your e-mail"));
    QVERIFY2(field.heightForWidth(320) > withoutError, "the error line takes room below the box");
    field.setErrorText(QString());
    QCOMPARE(field.editor()->accessibleDescription(), QString());
    QCOMPARE(field.heightForWidth(320), withoutError);
}

void AppFormFieldTest::obscuredTextIsHiddenUntilRevealed()
{
    bool visible = false;
    // The button must exist before the field that takes it as suffix, yet its action needs that
    // field. The lambda captures this pointer by reference and reads it at click time, so it must
    // be filled in before the first click.
    AppFormField* fieldPointer = nullptr;
    auto* reveal = new AppIconButton(AppIcons::visibilityOff, QStringLiteral("Show password"), [&] {
        // The first click turns visible from false to true and so calls setObscured(false).
        visible = !visible;
        fieldPointer->setObscured(!visible);
    });
    AppFormField field(
        QStringLiteral("Password"), { .obscureText = true, .decoration = { .suffix = reveal } });
    fieldPointer = &field;
    field.resize(320, field.heightForWidth(320));
    field.show();
    auto* editor = qobject_cast<QLineEdit*>(field.editor());
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("s3cret"));
    QCOMPARE(field.text(), QStringLiteral("s3cret"));
    QVERIFY(field.isObscured());
    // text() returns the real characters, while displayText() is what the line edit draws after
    // masking, so the two checks together show that only the display is hidden.
    QVERIFY2(
        !editor->displayText().contains(QStringLiteral("s3cret")), "an obscured field never shows its text");
    // This hint asks input methods such as on-screen keyboards not to store what is typed in their
    // dictionaries.
    QVERIFY(editor->inputMethodHints().testFlag(Qt::ImhSensitiveData));

    QTest::mouseClick(reveal, Qt::LeftButton);
    QVERIFY(!field.isObscured());
    QCOMPARE(editor->displayText(), QStringLiteral("s3cret"));
}

void AppFormFieldTest::typingCallsOnChangedButSettingTextDoesNot()
{
    QStringList changes;
    AppFormField field(
        QStringLiteral("City"), { .onChanged = [&changes](const QString& text) { changes << text; } });
    field.show();
    field.setText(QStringLiteral("Mi"));
    QVERIFY(changes.isEmpty());
    QTest::keyClicks(field.editor(), QStringLiteral("la"));
    // One call per key, each with the whole text so far: "Mi" plus l gives "Mil", then a gives
    // "Mila". This also relies on setText leaving the cursor at the end.
    QCOMPARE(changes, QStringList({ "Mil", "Mila" }));
}

void AppFormFieldTest::textSetByAnAssistiveToolCallsOnChanged_data()
{
    // The line count decides the kind of editor, a QLineEdit for one line and a QTextEdit for
    // more, and each reports edits in its own way, so both need a row.
    QTest::addColumn<int>("maxLines");
    QTest::newRow("one line") << 1;
    QTest::newRow("several lines") << 4;
}

void AppFormFieldTest::textSetByAnAssistiveToolCallsOnChanged()
{
    QFETCH(int, maxLines);
    QStringList changes;
    AppFormField field(QStringLiteral("Note"),
        { .onChanged = [&changes](const QString& text) { changes << text; }, .maxLines = maxLines });
    field.show();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field.editor());
    QVERIFY2(
        accessible && accessible->editableTextInterface(), "the editor takes no text from assistive tools");
    // The text goes in through the accessibility interface without any key event, so a field that
    // listened only for keystrokes would miss this edit.
    accessible->editableTextInterface()->insertText(0, QStringLiteral("Urgent"));
    QCOMPARE(field.text(), QStringLiteral("Urgent"));
    // Only the last call is compared, which leaves open how many intermediate changes an editor
    // reports for one insertion.
    QCOMPARE(changes.last(), QStringLiteral("Urgent"));
}

void AppFormFieldTest::labelFloatsOnceTheFieldHoldsText()
{
    AppFormField field(QStringLiteral("City"), {});
    field.show();
    QVERIFY(!field.isLabelFloating());
    // While the label rests inside the box the placeholder is empty, since otherwise both texts
    // would be drawn over each other.
    QCOMPARE(qobject_cast<QLineEdit*>(field.editor())->placeholderText(), QString());
    field.setText(QStringLiteral("Milano"));
    QVERIFY(field.isLabelFloating());
    QCOMPARE(qobject_cast<QLineEdit*>(field.editor())->placeholderText(), QStringLiteral("City"));
}

void AppFormFieldTest::enterSubmitsAndTapsAreReported()
{
    int taps = 0;
    AppFormField field(QStringLiteral("E-mail"), { .onTap = [&taps] { ++taps; } });
    field.resize(320, field.heightForWidth(320));
    field.show();
    // A spy records only emissions made after it is created, so it has to come before the key
    // press.
    QSignalSpy submitted(&field, &AppFormField::submitted);
    // The click is delivered to the inner editor, not to the field, so the field must notice
    // presses that its child receives.
    QTest::mouseClick(field.editor(), Qt::LeftButton);
    QCOMPARE(taps, 1);
    QTest::keyClick(field.editor(), Qt::Key_Return);
    QCOMPARE(submitted.count(), 1);
}

void AppFormFieldTest::formattersFilterTypedText()
{
    AppFormField field(QStringLiteral("Quantity"), { .formatter = new QuantityValidator });
    field.show();
    // Keys arrive one at a time: 4 is accepted, x is refused without disturbing the text, and 2 is
    // then appended, giving "42".
    QTest::keyClicks(field.editor(), QStringLiteral("4x2"));
    QCOMPARE(field.text(), QStringLiteral("42"));
}

void AppFormFieldTest::disabledFieldShowsTextWithoutEditing()
{
    AppFormField field(QStringLiteral("Title"), { .enabled = false });
    // Disabling blocks the user only; code can still set the text.
    field.setText(QStringLiteral("News"));
    field.show();
    QVERIFY(!field.editor()->isEnabled());
    QTest::keyClicks(field.editor(), QStringLiteral("more"));
    QCOMPARE(field.text(), QStringLiteral("News"));
}

void AppFormFieldTest::multiLineFieldGrowsUpToItsLimit()
{
    AppFormField notes(QStringLiteral("Note"), { .maxLines = 3 });
    auto* editor = qobject_cast<QTextEdit*>(notes.editor());
    QVERIFY2(editor, "more than one line uses a plain-text editor");
    notes.resize(320, notes.heightForWidth(320));
    notes.show();
    // The editor is still empty here, so an empty field already counts as one line high.
    const int oneLine = notes.heightForWidth(320);
    notes.setText(QStringLiteral("one\ntwo"));
    const int twoLines = notes.heightForWidth(320);
    QVERIFY2(twoLines > oneLine, "a second line makes the field taller");
    notes.setText(QStringLiteral("one\ntwo\nthree"));
    const int threeLines = notes.heightForWidth(320);
    notes.setText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    // Five lines get the same height as three because maxLines is 3. The limit applies to the
    // height alone: the text keeps all five lines.
    QCOMPARE(notes.heightForWidth(320), threeLines);
    QCOMPARE(notes.text(), QStringLiteral("one\ntwo\nthree\nfour\nfive"));
}

// The floating label sits within the field's own space above its box, so a form's stated spacing
// is the spacing between the boxes; a drop-down among the fields is exactly as high.
void AppFormFieldTest::boxesStandInTheFormsStatedSpace()
{
    const VeltraTheme& theme = activeTheme();
    const int margin = theme.formField.verticalMargin;
    AppFormField field(QStringLiteral("Ragione sociale"), { .icon = AppIcons::flag });
    // The field needs text for its label to float; with none, the strip examined below would have
    // no label in it.
    field.setText(QStringLiteral("Veltra Parts"));
    field.resize(320, field.heightForWidth(320));
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const QRect editor = field.editor()->geometry();
    QCOMPARE(editor.top(), margin + theme.textField.contentPadding.top());
    const int boxHeight
        = theme.textField.contentPadding.top() + editor.height() + theme.textField.contentPadding.bottom();
    // The margin appears above and below the box, and no error is set, so no further line adds to
    // the height.
    QCOMPARE(field.height(), margin + boxHeight + margin);

    // The label shows in the field's own space above the box.
    const QImage picture = field.grab().toImage();
    const QColor labelColor = theme.textField.floatingLabel.color;
    int labelPixels = 0;
    // Only the rows above the box are scanned, so text or icon pixels inside it cannot be counted
    // as label.
    for (int y = 0; y < margin; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Smoothed glyph edges blend with the background, so a near match is enough: the three
            // channel differences must add up to less than 60. Differences of 20, 20 and 19 count,
            // 20, 20 and 20 do not.
            const QColor pixel = picture.pixelColor(x, y);
            if (qAbs(pixel.red() - labelColor.red()) + qAbs(pixel.green() - labelColor.green())
                    + qAbs(pixel.blue() - labelColor.blue())
                < 60)
                ++labelPixels;
        }
    }
    QVERIFY2(labelPixels > 0, "the floating label shows above the box");

    AppDropDownSearchSingle dropDown(QStringLiteral("Country"), {});
    QCOMPARE(dropDown.sizeHint().height(), field.height());
}

// The macro supplies main() with the application object that widgets require. The .moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(AppFormFieldTest)
#include "AppFormFieldTest.moc"
