// The heading block of pages and panels: a subtitle that wraps in a narrow column gets the height
// of all its lines.

#include "ui/kit/AppSectionIntro.h"

#include "ui/kit/ThemedLabel.h"

#include <QTest>
#include <QVBoxLayout>

class AppSectionIntroTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wrappedSubtitleIsShownWhole_data();
    void wrappedSubtitleIsShownWhole();
};

void AppSectionIntroTest::wrappedSubtitleIsShownWhole_data()
{
    QTest::addColumn<int>("columnWidth");

    QTest::newRow("wide column, one line") << 900;
    QTest::newRow("phone-wide column") << 320;
    QTest::newRow("narrow column") << 160;
}

void AppSectionIntroTest::wrappedSubtitleIsShownWhole()
{
    QFETCH(int, columnWidth);

    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* intro = new AppSectionIntro(QStringLiteral("Spare parts"),
        QStringLiteral("Every catalogue of the brands we supply, with the codes you can tap to add an "
                       "item to your wishlist, kept on this computer for when you are offline."),
        QStringLiteral("Catalogues"));
    layout->addWidget(intro);
    // The stretch takes up the spare height, so the intro is not pulled taller than it needs and a
    // wrong subtitle height cannot be masked.
    layout->addStretch();
    column.setFixedWidth(columnWidth);
    // The height of 2000 leaves ample room for wrapped lines, so only the width constrains the
    // text.
    column.resize(columnWidth, 2000);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    const ThemedLabel* subtitle = intro->subtitleLabel();
    // The expected height is asked for at the width the label really received, which may be less
    // than the column's.
    QCOMPARE(subtitle->height(), subtitle->heightForWidth(subtitle->width()));
    // The subtitle's geometry is relative to the intro and the intro's to the column, so the
    // subtitle is shifted by the intro's position before the two are compared.
    QVERIFY(intro->geometry().contains(subtitle->geometry().translated(intro->pos())));
}

QTEST_MAIN(AppSectionIntroTest)
#include "AppSectionIntroTest.moc"
