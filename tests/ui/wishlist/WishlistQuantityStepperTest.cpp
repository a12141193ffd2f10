// The quantity box of wishlist rows: its controls and their names, the field's height per page,
// and the + and - keys, which press plus and minus from the field instead of being typed.

#include "ui/wishlist/WishlistQuantityStepper.h"

#include "ui/kit/AppIconButton.h"
#include "ui/wishlist/WishlistQuantityField.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The item name labels the field and also prefixes each button's name, so a screen reader tells
// which item a button changes.
const WishlistQuantityStepper::Names names {
    .item = u"Needle plate"_s, .less = u"One less"_s, .more = u"One more"_s
};

} // namespace

class WishlistQuantityStepperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsNamedControls_data();
    void holdsNamedControls();
    void stepKeysPressTheButtons_data();
    void stepKeysPressTheButtons();
};

// Only the field's height varies between the two cases; the total width stays 160.
void WishlistQuantityStepperTest::holdsNamedControls_data()
{
    QTest::addColumn<int>("fieldHeight");
    QTest::newRow("news item sheet") << 40;
    QTest::newRow("chart") << 38;
}

void WishlistQuantityStepperTest::holdsNamedControls()
{
    QFETCH(int, fieldHeight);
    const WishlistQuantityStepper stepper(names, {}, fieldHeight);

    QCOMPARE(stepper.width(), 160);
    QCOMPARE(stepper.quantityField()->height(), fieldHeight);
    QCOMPARE(stepper.quantityField()->accessibleName(), u"Needle plate"_s);
    QCOMPARE(stepper.minusButton()->accessibleName(), u"Needle plate, One less"_s);
    QCOMPARE(stepper.plusButton()->accessibleName(), u"Needle plate, One more"_s);
    // Object names are fixed identifiers for finding the controls, unlike the accessible names,
    // which come from the texts passed in.
    QCOMPARE(stepper.minusButton()->objectName(), u"minusButton"_s);
    QCOMPARE(stepper.quantityField()->objectName(), u"quantityField"_s);
    QCOMPARE(stepper.plusButton()->objectName(), u"plusButton"_s);
}

void WishlistQuantityStepperTest::stepKeysPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    // The column type must match what the rows stream in exactly, which is why single modifiers
    // are wrapped in Qt::KeyboardModifiers and keys cast to int.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed"); // the actions run, in order: "-", "+" or a typed text
    QTest::addColumn<QString>("text");

    QTest::newRow("+") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"+"_s << u"5"_s;
    QTest::newRow("-") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << u"-"_s << u"5"_s;
    // Keypad keys carry their own modifier, so these rows fail if the field accepts the signs only
    // from the main keyboard.
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"+"_s
                              << u"5"_s;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"-"_s
                              << u"5"_s;
    // The callback receives the field's whole text, so typing 7 after the 5 records "57", not "7".
    QTest::newRow("a digit is typed") << int(Qt::Key_7) << Qt::KeyboardModifiers() << u"57"_s << u"57"_s;
}

void WishlistQuantityStepperTest::stepKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    QFETCH(QString, text);
    // One string collects the output of all three callbacks, so a sign that was both pressed and
    // typed would show up as extra characters. It is declared before the stepper, whose callbacks
    // refer to it.
    QString actions;
    WishlistQuantityStepper stepper(names,
        { .minus = [&] { actions += u'-'; },
            .plus = [&] { actions += u'+'; },
            .quantityTyped = [&](const QString& typed) { actions += typed; } },
        38);
    stepper.quantityField()->setText(u"5"_s);
    // Setting the start text is an edit too; only the key's actions count here.
    actions.clear();

    // The key goes to the field, not to a button, so a recorded sign proves that the field passed
    // it on.
    QTest::keyClick(stepper.quantityField(), Qt::Key(key), modifiers);

    QCOMPARE(actions, pressed);
    // For the sign keys the text stays "5": the sign is not inserted, and the callbacks here only
    // record the press without changing the quantity.
    QCOMPARE(stepper.quantityField()->text(), text);
}

QTEST_MAIN(WishlistQuantityStepperTest)
#include "WishlistQuantityStepperTest.moc"
