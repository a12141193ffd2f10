/*
 * Checks the theme value that buildVeltraTheme() returns, then what reaches Qt once
 * applyVeltraTheme() has handed that value to the application, and last the embedded icon font.
 * The comparing tests build their own themes and leave no trace. The applying test changes the
 * palette, font and style sheet of the whole application and does not put them back.
 */
#include "ui/kit/VeltraTheme.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ColorMath.h"

#include <QApplication>
#include <QRawFont>
#include <QTest>

class VeltraThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyBuildGivesAnEqualTheme();
    void colourRolesComeFromThePalette();
    void textRolesHaveTheirSizesAndWeights_data();
    void textRolesHaveTheirSizesAndWeights();
    void applyingHandsTheThemeToQtWidgets();
    void everyIconIsInTheEmbeddedFont();
};

void VeltraThemeTest::everyBuildGivesAnEqualTheme()
{
    // Two separate builds are compared, so a field that depended on the call rather than on
    // constants would show up here.
    QVERIFY(buildVeltraTheme() == buildVeltraTheme());
    QCOMPARE(buildVeltraTheme().styleSheet(), buildVeltraTheme().styleSheet());
}

void VeltraThemeTest::colourRolesComeFromThePalette()
{
    const VeltraTheme theme = buildVeltraTheme();
    // QRgb literals read 0xAARRGGBB, so the leading FF means fully opaque.
    QCOMPARE(theme.colors.brandTerracotta.rgba(), 0xFFB54B1Bu);
    QCOMPARE(theme.scheme.primary, theme.colors.brandTerracotta);
    QCOMPARE(theme.scheme.onPrimary, theme.colors.white);
    QCOMPARE(theme.scheme.secondary.rgba(), 0xFFF2BE72u);
    QCOMPARE(theme.scheme.onSecondary.rgba(), 0xFF241612u);
    QCOMPARE(theme.scheme.error.rgba(), 0xFFB3261Eu);
    QCOMPARE(theme.scheme.surface.rgba(), 0xFFFFFBF7u);
    QCOMPARE(theme.scheme.pageBackground.rgba(), 0xFFF6EFE8u);
    // The expected colour goes through the same withOpacity() helper, so these lines pin the base
    // colour and the opacity of a role, not the way the two are combined.
    QCOMPARE(theme.divider.color, withOpacity(theme.colors.lineBeige, 0.70));
    QCOMPARE(theme.card.fill, withOpacity(theme.colors.white, 0.96));
    QCOMPARE(theme.snackBar.background, withOpacity(theme.colors.deepBrown, 0.92));
    QCOMPARE(theme.raisedButton.disabledBackground, withOpacity(theme.colors.brandTerracotta, 0.45));
    QCOMPARE(theme.raisedButton.disabledForeground, withOpacity(theme.colors.white, 0.72));
    QCOMPARE(theme.textField.focusedBorder.width, 1.5);
    QCOMPARE(theme.textField.disabledBorder.color, withOpacity(theme.colors.lineBeige, 0.45));
}

void VeltraThemeTest::textRolesHaveTheirSizesAndWeights_data()
{
    const TextTheme text = buildVeltraTheme().text;
    QTest::addColumn<TextStyle>("style");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<qreal>("lineSpacing");

    // Line spacing is the pixel size times a factor, so headline large expects 34 * 1.05 = 35.7
    // and body large 15 * 1.45 = 21.75.
    QTest::newRow("headline large") << text.headlineLarge << 34 << 800 << 34 * 1.05;
    QTest::newRow("headline medium") << text.headlineMedium << 28 << 800 << 28 * 1.10;
    QTest::newRow("body large") << text.bodyLarge << 15 << 400 << 15 * 1.45;
    QTest::newRow("body medium") << text.bodyMedium << 14 << 400 << 14 * 1.45;
    QTest::newRow("body small") << text.bodySmall << 12 << 400 << 12 * 1.35;
}

void VeltraThemeTest::textRolesHaveTheirSizesAndWeights()
{
    QFETCH(TextStyle, style);
    QFETCH(int, size);
    QFETCH(int, weight);
    QFETCH(qreal, lineSpacing);
    QCOMPARE(style.font().pixelSize(), size);
    // weight() returns an enum, and QCOMPARE needs the same type on both sides as the int column.
    QCOMPARE(int(style.font().weight()), weight);
    QCOMPARE(style.lineSpacing(), lineSpacing);
}

void VeltraThemeTest::applyingHandsTheThemeToQtWidgets()
{
    VeltraTheme theme = buildVeltraTheme();
    applyVeltraTheme(*qApp, theme);
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), theme.scheme.primary);
    QCOMPARE(QApplication::palette().color(QPalette::Window), theme.scheme.pageBackground);
    QCOMPARE(qApp->styleSheet(), theme.styleSheet());
    // 14 is also the size of the body medium role in the table above.
    QCOMPARE(QApplication::font().pixelSize(), 14);
    QVERIFY(activeTheme() == theme);
}

void VeltraThemeTest::everyIconIsInTheEmbeddedFont()
{
    // A QRawFont answers for one physical font alone. A QFont could fall back to another family
    // and hide a glyph that is absent from the icon font.
    const QRawFont font = QRawFont::fromFont(IconFont::font(24));
    // Checked before the loop, since an invalid font would otherwise be reported as the first icon
    // being absent.
    QVERIFY2(font.isValid(), "the embedded icon font loads");
    for (const AppIcons::NamedIcon& icon : AppIcons::catalogue())
        QVERIFY2(font.supportsCharacter(QChar(icon.icon.codepoint)), icon.name);
}

Q_DECLARE_METATYPE(TextStyle)

QTEST_MAIN(VeltraThemeTest)
#include "VeltraThemeTest.moc"
