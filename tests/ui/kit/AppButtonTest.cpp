/*
 * Checks how AppButton derives its colours from a background, which input triggers its action, and
 * what it reports while disabled or busy. Expected colours come from the active theme, some of
 * them mixed with literal opacities such as 0.62 and 0.45, so a change to those numbers in the
 * button has to be matched here. QtTest runs each private slot as a test, with the _data slot
 * feeding rows to the test of the same name. Each test builds its own button, so no button state
 * passes between them.
 */
#include "ui/kit/AppButton.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QSignalSpy>
#include <QTest>

class AppButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foregroundFollowsTheLuminanceRule_data();
    void foregroundFollowsTheLuminanceRule();
    void transparentColourBecomesTranslucentWhiteWithOutline();
    void disabledButtonIgnoresClicksAndKeys();
    void enabledButtonAnswersMouseSpaceAndEnter();
    void disabledButtonFadesItsColours();
    void paintsItsColourAndKeepsItsNameWhileBusy();
};

void AppButtonTest::foregroundFollowsTheLuminanceRule_data()
{
    const VeltraColors& c = activeTheme().colors;
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("light");

    QTest::newRow("brand terracotta") << c.brandTerracotta << false;
    QTest::newRow("walnut") << QColor(0x8C, 0x5B, 0x34) << false;
    QTest::newRow("deep brown") << c.deepBrown << false;
    QTest::newRow("contact blue") << QColor(0x2D, 0x74, 0xDA) << false;
    QTest::newRow("contact green") << QColor(0x2F, 0x8A, 0x57) << false;
    // The same colour a transparent button is given in the test below, which also expects an
    // outline.
    QTest::newRow("white at 62 %") << withOpacity(c.white, 0.62) << true;
    QTest::newRow("sand") << c.sand << true;
    QTest::newRow("cream") << c.cream << true;
    QTest::newRow("line beige") << c.lineBeige << true;
    QTest::newRow("black") << QColor(Qt::black) << false;
}

void AppButtonTest::foregroundFollowsTheLuminanceRule()
{
    QFETCH(QColor, background);
    QFETCH(bool, light);
    // Checks the row against the colour maths first, so a wrong row or threshold shows up here,
    // apart from any mistake in the button.
    QCOMPARE(estimateBrightness(background) == Brightness::Light, light);

    const AppButton button(QStringLiteral("Go"), {}, background);
    const AppButtonStyle& style = activeTheme().appButton;
    QCOMPARE(button.foregroundColor(), light ? style.darkForeground : style.lightForeground);
    QCOMPARE(button.hasOutline(), light);
}

void AppButtonTest::transparentColourBecomesTranslucentWhiteWithOutline()
{
    const AppButton button(QStringLiteral("Sign up"), {}, Qt::transparent);
    const VeltraTheme& theme = activeTheme();
    QCOMPARE(button.backgroundColor(), withOpacity(theme.colors.white, 0.62));
    QCOMPARE(button.foregroundColor(), theme.colors.brandTerracotta);
    QVERIFY2(button.hasOutline(), "a transparent button is outlined");
    // The button is only asked whether it has an outline; the colour itself is compared on the
    // theme.
    QCOMPARE(theme.appButton.outline.color, withOpacity(theme.colors.deepBrown, 0.22));
}

void AppButtonTest::disabledButtonIgnoresClicksAndKeys()
{
    int presses = 0;
    AppButton button(
        QStringLiteral("Sign in"), [&presses] { ++presses; }, activeTheme().scheme.primary);
    button.resize(300, 56);
    button.show();
    // Disabled only after show(), so the test covers a button that is already on screen.
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    // The programmatic route, which QAbstractButton also ignores while disabled.
    button.click();
    QCOMPARE(presses, 0);
}

void AppButtonTest::enabledButtonAnswersMouseSpaceAndEnter()
{
    int presses = 0;
    AppButton button(
        QStringLiteral("Sign in"), [&presses] { ++presses; }, activeTheme().scheme.primary);
    button.resize(300, 56);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(presses, 1);
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    QCOMPARE(presses, 2);
    // Return and the keypad's Enter are separate key codes, so both are sent. Comparing after each
    // step also catches a key that fires twice.
    QTest::keyClick(&button, Qt::Key_Return);
    QCOMPARE(presses, 3);
    QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(presses, 4);
}

void AppButtonTest::disabledButtonFadesItsColours()
{
    AppButton button(QStringLiteral("Sign in"), {}, activeTheme().scheme.primary);
    button.setEnabled(false);
    QCOMPARE(button.backgroundColor(), withOpacity(activeTheme().colors.brandTerracotta, 0.45));
    QCOMPARE(button.foregroundColor(), withOpacity(activeTheme().colors.white, 0.60));
}

void AppButtonTest::paintsItsColourAndKeepsItsNameWhileBusy()
{
    AppButton button(QStringLiteral("Sign in"), {}, activeTheme().scheme.primary);
    button.resize(300, activeTheme().appButton.height);
    // The literal pins the size hint; at a height of 56, the y of 28 sampled below is the vertical
    // middle.
    QCOMPARE(button.sizeHint().height(), 56);
    const QImage picture = button.grab().toImage();
    // Away from the text and the rounded corners the button is its colour.
    QCOMPARE(picture.pixelColor(30, 28).rgb(), activeTheme().colors.brandTerracotta.rgb());

    // The caption has to survive the busy state, since it also serves as the button's name.
    button.setBusy(true);
    QVERIFY(button.isBusy());
    QCOMPARE(button.text(), QStringLiteral("Sign in"));
}

QTEST_MAIN(AppButtonTest)
#include "AppButtonTest.moc"
