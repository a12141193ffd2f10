#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppPageBackground.h"

#include <QTest>
#include <QVBoxLayout>

// Shadows fall beyond the widget that casts them (and beyond its parent), onto the page.
class SoftShadowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shadowFallsBelowTheCastersParent();
    void transparentButtonCastsNoShadow();

private:
    static int brightnessBelow(const QColor& buttonColour);
};

int SoftShadowTest::brightnessBelow(const QColor& buttonColour)
{
    // A button in a tight container, so its shadow can only be seen beyond that container.
    auto* holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(new AppButton(QStringLiteral("Sign in"), {}, buttonColour));
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(holder);
    columnLayout->addStretch();
    AppPageBackground page(column, QMargins(20, 20, 20, 20), false, false);
    page.resize(300, 160);
    page.show();
    QCoreApplication::processEvents();
    const QImage picture = page.grab().toImage();
    const int belowButton = holder->mapTo(&page, QPoint(0, holder->height())).y() + 4;
    return qGray(picture.pixel(150, belowButton));
}

void SoftShadowTest::shadowFallsBelowTheCastersParent()
{
    const int withShadow = brightnessBelow(activeTheme().scheme.primary);
    const int page = qGray(activeTheme().pageBackground.plainGradient[1].rgb());
    QVERIFY2(withShadow < page - 3,
        qPrintable(QStringLiteral("below the button %1, page %2").arg(withShadow).arg(page)));
}

void SoftShadowTest::transparentButtonCastsNoShadow()
{
    const int below = brightnessBelow(Qt::transparent);
    const int page = qGray(activeTheme().pageBackground.plainGradient[1].rgb());
    QVERIFY2(qAbs(below - page) <= 3,
        qPrintable(QStringLiteral("below the button %1, page %2").arg(below).arg(page)));
}

QTEST_MAIN(SoftShadowTest)
#include "SoftShadowTest.moc"
