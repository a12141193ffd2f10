// The rows of a list of related items: one per distinct code and name pair in the list's order,
// each new and unsaved, with the quantity and quantity text of the wishlist's first row of the
// same code.

#include "ui/wishlist/ItemQuantityRows.h"

#include <QTest>
#include <QUuid>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Entries written "code|name".
std::vector<ListedItem> listed(const QStringList& entries)
{
    // A part missing from an entry reads as an empty string, because value() past the end of the
    // split list returns a default instead of failing.
    std::vector<ListedItem> items;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(u'|');
        items.push_back({ .itemCode = parts.value(0), .itemName = parts.value(1) });
    }
    return items;
}

// Wishlist rows written "code=quantity", "code=" for a row without a quantity.
WishlistModel wishlistOf(const QStringList& rows)
{
    WishlistModel wishlist;
    for (const QString& written : rows) {
        const QStringList parts = written.split(u'=');
        auto row = std::make_shared<WishlistItemModel>();
        row->itemCode = parts.value(0);
        // "100=" splits into "100" and an empty part, so the quantity stays unset. That differs
        // from "100=0", which stores a real 0.
        if (!parts.value(1).isEmpty())
            row->itemQuantity = parts.value(1).toLongLong();
        wishlist.wishlistItems.add(row);
    }
    return wishlist;
}

} // namespace

class ItemQuantityRowsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRowPerDistinctItemWithTheWishlistsQuantity_data();
    void oneRowPerDistinctItemWithTheWishlistsQuantity();
    void rowsAreNewAndUnsaved();
};

// Each data row gives the listed items, the wishlist and the expected rows written as text, so
// order, names and quantities are checked together.
void ItemQuantityRowsTest::oneRowPerDistinctItemWithTheWishlistsQuantity_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("wishlist");
    QTest::addColumn<QStringList>("rows"); // "code name quantity 'text'"

    // With an empty wishlist each row falls back to quantity 0 and the text '0'.
    QTest::newRow("repeated pair kept once, in first order") << QStringList { u"200|Hook"_s, u"100|Needle"_s,
        u"200|Hook"_s } << QStringList {} << QStringList { u"200 Hook 0 '0'"_s, u"100 Needle 0 '0'"_s };
    // The name is part of what makes an item distinct, but the quantity is looked up by code
    // alone, so both rows get 4.
    QTest::newRow("same code, two names")
        << QStringList { u"100|Needle"_s, u"100|Needle set"_s } << QStringList { u"100=4"_s }
        << QStringList { u"100 Needle 4 '4'"_s, u"100 Needle set 4 '4'"_s };
    QTest::newRow("first wishlist row of the code wins")
        << QStringList { u"100|Needle"_s } << QStringList { u"200=9"_s, u"100=5"_s, u"100=7"_s }
        << QStringList { u"100 Needle 5 '5'"_s };
    // A stored 0 counts as found; the lookup must not go on to the 6.
    QTest::newRow("first row of the code wins also at 0")
        << QStringList { u"100|Needle"_s } << QStringList { u"100=0"_s, u"100=6"_s }
        << QStringList { u"100 Needle 0 '0'"_s };
    QTest::newRow("wishlist row without a quantity")
        << QStringList { u"100|Needle"_s } << QStringList { u"100="_s }
        << QStringList { u"100 Needle 0 '0'"_s };
    // "1000" begins with "100", so a prefix match would wrongly give 3 here.
    QTest::newRow("code compared exactly") << QStringList { u"100|Needle"_s } << QStringList { u"1000=3"_s }
                                           << QStringList { u"100 Needle 0 '0'"_s };
    QTest::newRow("no items") << QStringList {} << QStringList { u"100=3"_s } << QStringList {};
}

void ItemQuantityRowsTest::oneRowPerDistinctItemWithTheWishlistsQuantity()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, wishlist);
    QFETCH(QStringList, rows);

    QStringList shown;
    // Unset values print as "-", -1 or none, which no expected row contains. A row whose quantity
    // was left unset therefore fails instead of passing for 0.
    for (const auto& row : itemQuantityRows(listed(items), wishlistOf(wishlist)))
        shown.append(row->itemCode.value_or(u"-"_s) + u' ' + row->itemName.value_or(u"-"_s) + u' '
            + QString::number(row->itemQuantity.value_or(-1)) + u" '"_s
            + (row->quantityController ? row->quantityController->text() : u"none"_s) + u'\'');
    QCOMPARE(shown, rows);
}

void ItemQuantityRowsTest::rowsAreNewAndUnsaved()
{
    const auto rows = itemQuantityRows(
        listed({ u"100|Needle"_s, u"200|Hook"_s, u"300|Bobbin"_s }), wishlistOf({ u"100=2"_s }));

    // A set drops duplicates, so its size equals the number of rows only if no two rows share an
    // identifier.
    std::set<QString> uuids;
    for (const auto& row : rows) {
        QCOMPARE(row->id, qint64(0));
        const QString uuid = row->uuidRow.value_or(QString());
        // Text that is empty or malformed parses to a null UUID, whose version is not Random, so
        // this also catches a row without a usable identifier.
        QCOMPARE(QUuid::fromString(uuid).version(), QUuid::Random);
        uuids.insert(uuid);
    }
    QCOMPARE(uuids.size(), rows.size());
}

QTEST_MAIN(ItemQuantityRowsTest)
#include "ItemQuantityRowsTest.moc"
