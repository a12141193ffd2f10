// The title and subtitle of a wishlist in the wishlist list: the Italian date whatever the
// client's language, and the row count and quantity sum with rows at 0 and absent quantities.

#include "pages/wishlist/WishlistRowTexts.h"

#include "entity/WishlistModel.h"

#include <QTest>

using namespace Qt::StringLiterals;

class WishlistRowTextsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleIsTheItalianDateAndTheName_data();
    void titleIsTheItalianDateAndTheName();
    void subtitleCountsRowsAndSumsQuantities_data();
    void subtitleCountsRowsAndSumsQuantities();
};

void WishlistRowTextsTest::titleIsTheItalianDateAndTheName_data()
{
    QTest::addColumn<QDateTime>("createdAt");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::newRow("morning") << QDateTime(QDate(2026, 12, 15), QTime(8, 5)) << u"SHOP"_s
                             << u"15 dicembre 2026 - SHOP"_s;
    // Two wishlists of one day share the date text.
    QTest::newRow("evening") << QDateTime(QDate(2026, 12, 15), QTime(23, 59)) << u"SHOP 2"_s
                             << u"15 dicembre 2026 - SHOP 2"_s;
    QTest::newRow("unnamed, single-digit day")
        << QDateTime(QDate(2027, 3, 1), QTime(12, 0)) << QString() << u"1 marzo 2027 - "_s;
}

void WishlistRowTextsTest::titleIsTheItalianDateAndTheName()
{
    QFETCH(QDateTime, createdAt);
    QFETCH(QString, name);
    QFETCH(QString, title);
    // The client's language does not change the date's.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    WishlistModel wishlist;
    wishlist.createdAt = createdAt;
    wishlist.name = name;
    QCOMPARE(WishlistRowTexts::title(wishlist), title);
}

void WishlistRowTextsTest::subtitleCountsRowsAndSumsQuantities_data()
{
    QTest::addColumn<QList<qint64>>("quantities"); // -1 for an absent quantity
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("no rows") << QList<qint64> {} << u"itemPage: 0\nitemPageQty: 0"_s;
    QTest::newRow("all at zero") << QList<qint64> { 0, 0, 0 } << u"itemPage: 3\nitemPageQty: 0"_s;
    QTest::newRow("absent counts as zero") << QList<qint64> { -1, 4 } << u"itemPage: 2\nitemPageQty: 4"_s;
    QTest::newRow("large") << QList<qint64> { 999'999'999, 999'999'999 }
                           << u"itemPage: 2\nitemPageQty: 1999999998"_s;
}

void WishlistRowTextsTest::subtitleCountsRowsAndSumsQuantities()
{
    QFETCH(QList<qint64>, quantities);
    QFETCH(QString, subtitle);
    WishlistModel wishlist;
    for (const qint64 quantity : quantities) {
        auto row = std::make_shared<WishlistItemModel>();
        if (quantity >= 0)
            row->itemQuantity = quantity;
        wishlist.wishlistItems.add(row);
    }
    // Without translation tables the keys stand for their texts.
    QCOMPARE(WishlistRowTexts::subtitle(wishlist), subtitle);
}

QTEST_GUILESS_MAIN(WishlistRowTextsTest)
#include "WishlistRowTextsTest.moc"
