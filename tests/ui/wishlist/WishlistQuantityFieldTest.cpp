/*
 * Puts text into the quantity field by typing, pasting, direct calls and the accessibility
 * interface, and checks what the field, the bound state and the page callback hold afterwards. An
 * edit goes from the field to the state and then to the callback, which may change the state
 * again; such a change returns to the field without another callback. The digit rules are first
 * tested on the validator alone, then through the widget. The last tests measure the field's size
 * and scan its rendered pixels to show that long quantities stay whole.
 */
#include "ui/wishlist/WishlistQuantityField.h"

#include "content/QuantityValidator.h"
#include "ui/kit/ActiveTheme.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

// A text state with the interface of a wishlist row's quantity state, normalising like the
// quantity rules do: leading zeros go, the cursor then moves to the end.
class NormalisingTextState : public QObject
{
    Q_OBJECT

public:
    const QString& text() const { return m_text; }
    int selectionStart() const { return m_start; }
    int selectionEnd() const { return m_end; }
    // Stores text and selection together and signals once, after all three are set, so a listener
    // never reads new text with an old cursor.
    void setValue(const QString& text, int start, int end)
    {
        // Setting the same values again is silent. With a field bound in both directions, this
        // ends the round trip of an edit.
        if (text == m_text && start == m_start && end == m_end)
            return;
        m_text = text;
        m_start = start;
        m_end = end;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QString m_text;
    int m_start = 0;
    int m_end = 0;
};

} // namespace

class WishlistQuantityFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validatorKeepsDigitsUpToNine_data();
    void validatorKeepsDigitsUpToNine();
    void typedLettersAndATenthDigitAreRefused();
    void pastedTextKeepsItsDigits();
    void pastingBeyondNineDigitsIsRefused();
    void everyEditReachesTheStateThenThePage();
    void textSetByAnAssistiveToolIsAnEdit();
    void hasTheCompactLook();
    void everyQuantityShowsWhole_data();
    void everyQuantityShowsWhole();
};

// For refused input the last two columns are only fillers, since the test compares them for
// accepted input alone.
void WishlistQuantityFieldTest::validatorKeepsDigitsUpToNine_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");

    QTest::newRow("digits") << "123" << 3 << true << "123" << 3;
    QTest::newRow("letters dropped") << "12a3" << 4 << true << "123" << 3;
    // The cursor stays at 1 because the dropped letter lies after it; only characters removed
    // before the cursor move it.
    QTest::newRow("cursor before the letter") << "1x23" << 1 << true << "123" << 1;
    // Three of the eight characters go, all before the cursor, so it moves from 8 to 5.
    QTest::newRow("signs and separators dropped") << "-1.000,5" << 8 << true << "10005" << 5;
    // U+0663 is a digit in Unicode but not one of 0 to 9, so a general digit test would let it
    // through.
    QTest::newRow("other scripts' digits dropped") << QStringLiteral("1\u0663") << 2 << true << "1" << 1;
    QTest::newRow("empty") << "" << 0 << true << "" << 0;
    QTest::newRow("nine digits") << "999999999" << 9 << true << "999999999" << 9;
    QTest::newRow("tenth digit") << "9999999991" << 10 << false << "" << 0;
    // The limit applies to the digits left after filtering: 13 characters hold ten digits, one too
    // many.
    QTest::newRow("ten digits among letters") << "12345abc67890" << 13 << false << "" << 0;
}

void WishlistQuantityFieldTest::validatorKeepsDigitsUpToNine()
{
    QFETCH(QString, input);
    QFETCH(int, cursor);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);

    const QuantityValidator validator;
    // validate() takes both arguments by reference and rewrites them in place, so the filtered
    // text and moved cursor are read from the same variables below.
    const QValidator::State state = validator.validate(input, cursor);
    QCOMPARE(state == QValidator::Acceptable, accepted);
    if (accepted) {
        QCOMPARE(input, kept);
        QCOMPARE(cursor, keptCursor);
    }
}

void WishlistQuantityFieldTest::typedLettersAndATenthDigitAreRefused()
{
    WishlistQuantityField field(QStringLiteral("Quantity"), {}, 38, KeyboardType::Text);
    field.show();
    // The keys arrive one at a time, so the "a" is dropped on its own and the "3" still lands
    // after "12".
    QTest::keyClicks(&field, QStringLiteral("12a3"));
    QCOMPARE(field.text(), QStringLiteral("123"));
    QTest::keyClicks(&field, QStringLiteral("456789"));
    QCOMPARE(field.text(), QStringLiteral("123456789"));
    QTest::keyClicks(&field, QStringLiteral("0"));
    QCOMPARE(field.text(), QStringLiteral("123456789"));
    // A full field must also refuse a digit at the front, rather than take it and push the last
    // one out.
    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("7"));
    QCOMPARE(field.text(), QStringLiteral("123456789"));
}

void WishlistQuantityFieldTest::pastedTextKeepsItsDigits()
{
    WishlistQuantityField field(QStringLiteral("Quantity"), {}, 38, KeyboardType::SignedDecimalNumber);
    field.show();
    QApplication::clipboard()->setText(QStringLiteral("12a3"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("123"));
}

void WishlistQuantityFieldTest::pastingBeyondNineDigitsIsRefused()
{
    WishlistQuantityField field(QStringLiteral("Quantity"), {}, 38, KeyboardType::SignedDecimalNumber);
    field.show();
    field.setText(QStringLiteral("12345678"));
    field.setCursorPosition(8);
    // Eight digits plus two make ten. The paste is refused as a whole, not cut to "123456789".
    QApplication::clipboard()->setText(QStringLiteral("90"));
    field.paste();
    QCOMPARE(field.text(), QStringLiteral("12345678"));
}

void WishlistQuantityFieldTest::everyEditReachesTheStateThenThePage()
{
    // The state is declared before the field so that it outlives it: locals are destroyed in
    // reverse order.
    NormalisingTextState state;
    state.setValue(QStringLiteral("5"), 1, 1);
    QStringList seenByPage;
    QStringList stateWhenPageCalled;
    WishlistQuantityField field(
        QStringLiteral("Quantity"),
        [&](const QString& text) {
            seenByPage << text;
            stateWhenPageCalled << state.text();
            // The page's rules normalise the text: "007" becomes "7", cursor at the end.
            const QString normal = QString::number(text.toLongLong());
            // Text that is already normal is left alone, which also keeps the cursor where the
            // user put it.
            if (normal != state.text())
                state.setValue(normal, int(normal.size()), int(normal.size()));
        },
        40, KeyboardType::SignedDecimalNumber);
    field.bindTextState(&state);
    field.show();
    QCOMPARE(field.text(), QStringLiteral("5"));

    // With everything selected, the first key replaces the "5" instead of following it.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("007"));
    // "00" is normalised to "0" at once, so the third key makes "07".
    QCOMPARE(seenByPage, QStringList({ "0", "00", "07" }));
    // The state's text was recorded inside the callback, so equal lists prove that the state was
    // updated before the page was called.
    QCOMPARE(stateWhenPageCalled, QStringList({ "0", "00", "07" }));
    QCOMPARE(field.text(), QStringLiteral("7"));
    QCOMPARE(field.cursorPosition(), 1);

    // Changes of the state (a plus button) show in the field without calling the page.
    state.setValue(QStringLiteral("8"), 1, 1);
    QCOMPARE(field.text(), QStringLiteral("8"));
    QCOMPARE(seenByPage.size(), 3);

    // Binding null detaches the field, so the "9" set next must not reach it. The template
    // argument is spelled out because a bare nullptr gives no type to deduce.
    field.bindTextState<NormalisingTextState>(nullptr);
    state.setValue(QStringLiteral("9"), 1, 1);
    QCOMPARE(field.text(), QStringLiteral("8"));
}

void WishlistQuantityFieldTest::textSetByAnAssistiveToolIsAnEdit()
{
    NormalisingTextState state;
    state.setValue(QStringLiteral("1"), 1, 1);
    QStringList seenByPage;
    WishlistQuantityField field(
        QStringLiteral("Quantity"), [&](const QString& text) { seenByPage << text; }, 40,
        KeyboardType::SignedDecimalNumber);
    field.bindTextState(&state);
    field.show();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY2(accessible && accessible->editableTextInterface(),
        "the field offers no editable text to assistive tools");
    // The replacement must arrive as one edit. A deletion followed by an insertion would also
    // report an empty text to the page.
    accessible->editableTextInterface()->replaceText(0, int(field.text().size()), QStringLiteral("3"));
    QCOMPARE(field.text(), QStringLiteral("3"));
    QCOMPARE(state.text(), QStringLiteral("3"));
    QCOMPARE(seenByPage, QStringList({ "3" }));

    // Assistive tools can also set the whole value at once, a separate route that must report the
    // edit in the same way.
    accessible->setText(QAccessible::Value, QStringLiteral("12"));
    QCOMPARE(state.text(), QStringLiteral("12"));
    QCOMPARE(seenByPage, QStringList({ "3", "12" }));
}

void WishlistQuantityFieldTest::hasTheCompactLook()
{
    // The field is never shown, so its size must already be fixed by the constructor.
    const WishlistQuantityField field(QStringLiteral("Quantity"), {}, 38, KeyboardType::Text);
    QCOMPARE(field.size(), QSize(88, 38));
    QCOMPARE(field.alignment(), Qt::AlignCenter);
    QCOMPARE(field.accessibleName(), QStringLiteral("Quantity"));
    QCOMPARE(WishlistQuantityField(QString(), {}, 40, KeyboardType::Text).height(), 40);
}

void WishlistQuantityFieldTest::everyQuantityShowsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("fullSize");
    // fullSize tells whether the text keeps the theme's font size; the nine-digit rows expect a
    // different one.
    QTest::newRow("one digit") << "7" << 40 << true;
    QTest::newRow("five digits") << "12345" << 38 << true;
    QTest::newRow("nine nines") << "999999999" << 38 << false;
    QTest::newRow("nine zeros") << "000000000" << 40 << false;
}

void WishlistQuantityFieldTest::everyQuantityShowsWhole()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(bool, fullSize);
    WishlistQuantityField field(QStringLiteral("Quantity"), {}, height, KeyboardType::Text);
    field.setText(text);
    QCOMPARE(field.font().pixelSize() == activeTheme().quantityField.text.pixelSize, fullSize);

    // The text's ink, found by its dark pixels, lies whole and centred between the insets: a text
    // wider than the box would be scrolled to its end and lose its first digit.
    const QImage picture = field.grab().toImage();
    // The bounds start inverted, so a picture without dark pixels leaves right below left and
    // fails the check after the loop.
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < 100) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY(right >= left);
    // A scrolled text is cut at the insets: less ink than the text's own.
    const int inkWidth = right - left + 1;
    // The tight rectangle measures the ink itself, without the side spacing that an advance width
    // includes.
    const int textWidth = QFontMetrics(field.font()).tightBoundingRect(text).width();
    // The tenth of slack allows for pale smoothed edges that miss the darkness threshold: a 60
    // pixel text needs at least 54.
    QVERIFY2(inkWidth >= textWidth * 9 / 10,
        qPrintable(QStringLiteral("ink %1 of %2").arg(inkWidth).arg(textWidth)));
    // Picture columns are compared with widget units, which agree at a device pixel ratio of 1.
    const QMargins& padding = activeTheme().quantityField.padding;
    QVERIFY2(left >= padding.left() && right < field.width() - padding.right(),
        qPrintable(QStringLiteral("ink from %1 to %2").arg(left).arg(right)));
    const int leftGap = left;
    // right is the last inked column, hence the extra 1: in a width of 88, ink from 30 to 57
    // leaves 30 on both sides.
    const int rightGap = field.width() - 1 - right;
    QVERIFY2(qAbs(leftGap - rightGap) <= 3,
        qPrintable(QStringLiteral("gaps %1 and %2").arg(leftGap).arg(rightGap)));
}

QTEST_MAIN(WishlistQuantityFieldTest)
#include "WishlistQuantityFieldTest.moc"
