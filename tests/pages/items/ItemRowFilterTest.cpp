// Which catalogue rows the item list shows and in which order: the rows made from the catalogue
// and the wishlist, the four search modes, the narrowing of a search as the user types (against a
// fresh search and the rule itself, on random catalogues and typing), ordered-only and the product group.

#include "pages/items/ItemRowFilter.h"

#include "core/async/WorkerPool.h"
#include "pages/items/CatalogueRows.h"

#include <QRandomGenerator>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

using Items = std::vector<std::shared_ptr<ItemModel>>;

// The group name is derived from the code, so the default group "G1" is called "Group G1". The
// leading 0 is the id.
std::shared_ptr<ItemModel> item(const QString& code, const QString& name, const QString& group = u"G1"_s)
{
    return std::make_shared<ItemModel>(ItemModel { 0, code, name, group, u"Group "_s + group });
}

// The row identifier is passed in so that a test can tell which of several rows with the same code
// was taken.
std::shared_ptr<WishlistItemModel> wishlistRow(
    const QString& code, qint64 quantity, const QString& uuidRow, bool isCustom = false)
{
    auto row = std::make_shared<WishlistItemModel>();
    row->itemCode = code;
    row->itemName = u"name of "_s + code;
    row->uuidRow = uuidRow;
    row->itemQuantity = quantity;
    row->isCustom = isCustom;
    return row;
}

QStringList codesOf(const std::vector<std::shared_ptr<WishlistItemModel>>& rows)
{
    QStringList codes;
    for (const auto& row : rows)
        codes.append(row->itemCode.value_or(u"<none>"_s));
    return codes;
}

// The codes of the rows a filter shows.
QStringList shownCodes(ItemRowFilter& filter, const ItemFilters& filters, const WishlistModel& wishlist)
{
    QStringList codes;
    // Positions refer to the filter's sorted rows and not to the order in which the items were
    // given.
    for (const int position : filter.shownPositions(filters, wishlist))
        codes.append(filter.rows()->item(position).itemCode);
    return codes;
}

// A filter whose search texts are ready, so that every answer covers every row.
ItemRowFilter filterOver(const Items& items, const WishlistModel& wishlist = {})
{
    ItemRowFilter filter(std::make_shared<CatalogueRows>(items, wishlist));
    // The texts are lowered in the background after construction. A search made before that has
    // finished may cover just a part of the rows.
    filter.searchReady().waitForFinished();
    return filter;
}

// Holds every thread of the worker pool until it is released, so that work queued meanwhile
// waits.
class HeldWorkers
{
public:
    // Puts one blocked task on each thread of the pool and returns when they are all running, so
    // that what is queued later has no thread to run on.
    HeldWorkers()
    {
        for (int thread = 0; thread < workerPool()->maxThreadCount(); ++thread)
            m_held.push_back(QtConcurrent::run(workerPool(), [this] {
                // Each task takes the permit and puts it back for the next one, so a single
                // release() frees all the threads one after another.
                m_release.acquire();
                m_release.release();
            }));
        QTRY_COMPARE(workerPool()->activeThreadCount(), workerPool()->maxThreadCount());
    }
    // Also runs when a failed check ends the test early; otherwise the pool would stay blocked for
    // the tests that follow.
    ~HeldWorkers() { release(); }
    void release()
    {
        // A test may release the workers itself, and the destructor then has nothing left to do.
        if (m_released)
            return;
        m_released = true;
        m_release.release();
        // The tasks use the semaphore of this object, so they must have ended before it is
        // destroyed.
        for (auto& held : m_held)
            held.waitForFinished();
    }

private:
    // Starts without permits, which is why the tasks block.
    QSemaphore m_release;
    std::vector<QFuture<void>> m_held;
    bool m_released = false;
};

// Items in several of the search's stretches of rows: codes "C<n>", names from a few words.
Items manyItems(int count)
{
    static const QStringList words { u"Needle"_s, u"plate"_s, u"Hook"_s, u"belt"_s, u"Knife"_s };
    Items items;
    items.reserve(std::size_t(count));
    // Index 36, for example, gives the code "C36" and the name "plate Needle", since 36 % 5 is 1
    // and 36 / 7 % 5 is 0. The names repeat after 35 items and include each pairing of the five
    // words, so a search finds rows all over the catalogue.
    for (int index = 0; index < count; ++index)
        items.push_back(item(u"C"_s + QString::number(index),
            words[index % words.size()] + u' ' + words[(index / 7) % words.size()]));
    return items;
}

// Items with the codes given, named after them, in groups by their first letter.
Items itemsWithCodes(const QStringList& codes)
{
    // The prefix "item " contains neither a nor b, so a search for one of these letters finds
    // exactly the items whose code has it.
    Items items;
    for (const QString& code : codes)
        items.push_back(item(code, u"item "_s + code, code.startsWith(u'A') ? u"GA"_s : u"GB"_s));
    return items;
}

// The positions a search shows, by the rule itself: the code or the name, in small letters,
// contains, starts with, ends with or equals the text in small letters.
std::vector<int> positionsByTheRule(const CatalogueRows& rows, const ItemFilters& filters)
{
    // Deliberately plain: it lowers each field on the spot and keeps nothing between calls, so it
    // can serve as the measure for the filter's prepared texts and narrowing.
    const QString text = filters.searchText.toLower();
    const auto fieldMatches = [&](const QString& field) {
        const QString lowered = field.toLower();
        switch (filters.searchMode) {
        case ItemSearchModes::contains:
            return lowered.contains(text);
        case ItemSearchModes::startsWith:
            return lowered.startsWith(text);
        case ItemSearchModes::endsWith:
            return lowered.endsWith(text);
        case ItemSearchModes::matched:
            return lowered == text;
        // An unknown mode matches nothing, unless the text is empty: the loop below accepts a row
        // for an empty text before the mode is looked at.
        default:
            return false;
        }
    };
    std::vector<int> positions;
    // Positions are collected in rising order, so comparing with the filter's answer checks the
    // order too.
    for (int position = 0; position < rows.size(); ++position) {
        const ItemModel& item = rows.item(position);
        if (text.isEmpty() || fieldMatches(item.itemCode) || fieldMatches(item.itemName))
            positions.push_back(position);
    }
    return positions;
}

} // namespace

// The filter works on a CatalogueRows made from items and a wishlist, and answers with positions
// in its sorted rows. The tests first pin down the rows themselves, then the search, then the
// filters for ordered items and product groups. Most build their filter with filterOver(), which
// waits until the search texts are ready; the two about unready texts hold the worker pool with
// HeldWorkers instead. Larger searches are measured against positionsByTheRule(), the small ones
// against tables.
class ItemRowFilterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAreSortedByNameInCodeUnitOrder();
    void rowsTakeTheFirstOrderedWishlistRow();
    void anItemWhoseWishlistRowIsAtZeroStartsFresh();

    void searchModesMatchCodeOrNameInSmallLetters_data();
    void searchModesMatchCodeOrNameInSmallLetters();
    void narrowingAndFreshSearchesGiveTheRowsOfTheRule();
    void aSearchBeforeTheTextsAreReadyAnswersAtOnceAndThenInFull_data();
    void aSearchBeforeTheTextsAreReadyAnswersAtOnceAndThenInFull();
    void theLastStretchMissingIsLoweredByTheSearch();

    void orderedOnlyFollowsTheWishlist_data();
    void orderedOnlyFollowsTheWishlist();
    void productGroupKeepsItsRowsAfterTheOtherFilters();
};

void ItemRowFilterTest::rowsAreSortedByNameInCodeUnitOrder()
{
    const WishlistModel wishlist;
    // By code units 'A' (0x41) comes before 'B' (0x42) and both before 'a' (0x61): the two "Alpha"
    // first, then "Beta", "alpha" and "beta".
    CatalogueRows catalogue({ item(u"1"_s, u"beta"_s), item(u"2"_s, u"Alpha"_s), item(u"3"_s, u"alpha"_s),
                                item(u"4"_s, u"Beta"_s), item(u"5"_s, u"Alpha"_s) },
        wishlist);
    const auto rows = catalogue.allRows();
    // Capitals sort before small letters; equal names keep the catalogue's order.
    QCOMPARE(codesOf(rows), QStringList({ u"2"_s, u"5"_s, u"4"_s, u"3"_s, u"1"_s }));
    // With an empty wishlist each row is a blank one: id 0, not custom, quantity 0, and a random
    // identifier of its own.
    for (const auto& row : rows) {
        QCOMPARE(row->id, 0);
        QCOMPARE(row->isCustom, false);
        QCOMPARE(row->itemQuantity, 0);
        QVERIFY(row->uuidRow && !QUuid::fromString(*row->uuidRow).isNull());
        QCOMPARE(QUuid::fromString(*row->uuidRow).version(), QUuid::Random);
    }
    QCOMPARE(rows.front()->productGroupName, u"Group G1"_s);
}

void ItemRowFilterTest::rowsTakeTheFirstOrderedWishlistRow()
{
    WishlistModel wishlist;
    // Three rows for one code with quantities 0, 3 and 5. The first one above zero is taken, so
    // the result is 3 and neither the 5 nor the sum of 8.
    wishlist.wishlistItems.add(wishlistRow(u"A1"_s, 0, u"zero"_s));
    wishlist.wishlistItems.add(wishlistRow(u"A1"_s, 3, u"three"_s));
    wishlist.wishlistItems.add(wishlistRow(u"A1"_s, 5, u"five"_s));
    CatalogueRows catalogue({ item(u"A1"_s, u"needle"_s), item(u"B2"_s, u"plate"_s) }, wishlist);
    // A row shows its quantity before it is made.
    QCOMPARE(catalogue.quantity(0), 3);
    // Asking for the quantity must not create the row; it comes into being through allRows() or
    // row().
    QVERIFY(!catalogue.madeRow(0));
    const auto rows = catalogue.allRows();
    // The same object both times: once made, a row is kept and handed out again.
    QCOMPARE(catalogue.row(0), rows[0]);
    QCOMPARE(rows[0]->uuidRow, u"three"_s);
    QCOMPARE(rows[0]->itemQuantity, 3);
    // A new object: the wishlist's own row is not the page's.
    QVERIFY(rows[0] != wishlist.wishlistItems[1]);
    QCOMPARE(rows[1]->itemQuantity, 0);
    QVERIFY(rows[0]->uuidRow != rows[1]->uuidRow);
}

void ItemRowFilterTest::anItemWhoseWishlistRowIsAtZeroStartsFresh()
{
    WishlistModel wishlist;
    wishlist.wishlistItems.add(wishlistRow(u"A1"_s, 0, u"at-zero"_s));
    // The catalogue is a temporary. The vector is copied and its shared pointers keep the rows
    // alive after the catalogue has gone.
    const auto rows = CatalogueRows({ item(u"A1"_s, u"needle"_s) }, wishlist).allRows();
    QCOMPARE(rows[0]->itemQuantity, 0);
    // A row at zero does not count as ordered, so its identifier is not carried over and the item
    // gets a new one.
    QVERIFY(rows[0]->uuidRow != u"at-zero"_s);
}

void ItemRowFilterTest::searchModesMatchCodeOrNameInSmallLetters_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("matches");

    // Lowered, these are "ab-120" and "presser foot". The text "b-1" is found from the second
    // character of the code.
    const QString code = u"AB-120"_s;
    const QString name = u"Presser Foot"_s;
    const QString absent;
    const int contains = ItemSearchModes::contains;
    const int startsWith = ItemSearchModes::startsWith;
    const int endsWith = ItemSearchModes::endsWith;
    const int matched = ItemSearchModes::matched;
    QTest::newRow("contains, in the code") << code << name << u"b-1"_s << contains << true;
    QTest::newRow("contains, in the name, capitals typed") << code << name << u"SER F"_s << contains << true;
    QTest::newRow("contains, nowhere") << code << name << u"needle"_s << contains << false;
    QTest::newRow("starts with the code") << code << name << u"ab"_s << startsWith << true;
    QTest::newRow("starts with the name") << code << name << u"PRESS"_s << startsWith << true;
    QTest::newRow("starts with, inside only") << code << name << u"foot"_s << startsWith << false;
    QTest::newRow("ends with the name") << code << name << u"FOOT"_s << endsWith << true;
    QTest::newRow("ends with the code") << code << name << u"120"_s << endsWith << true;
    QTest::newRow("ends with, at the start only") << code << name << u"ab"_s << endsWith << false;
    // Fifteen characters against twelve in the name and six in the code: the place where the
    // ending would have to start lies before the field.
    QTest::newRow("ends with, longer than code and name")
        << code << name << u"xx presser foot"_s << endsWith << false;
    QTest::newRow("matched, the whole code") << code << name << u"ab-120"_s << matched << true;
    QTest::newRow("matched, the whole name") << code << name << u"presser foot"_s << matched << true;
    QTest::newRow("matched, a part only") << code << name << u"presser"_s << matched << false;
    // The modes have no value 3, so a text that would match otherwise finds nothing.
    QTest::newRow("no mode 3") << code << name << u"ab"_s << 3 << false;
    QTest::newRow("unknown mode") << code << name << u"ab"_s << 7 << false;
    QTest::newRow("no code, text of the name") << absent << name << u"foot"_s << contains << true;
    QTest::newRow("no code and no name") << absent << absent << u"a"_s << contains << false;
    QTest::newRow("no name, text of the code") << code << absent << u"120"_s << endsWith << true;
    // An empty text keeps the row even with a mode that does not exist and with both fields empty.
    QTest::newRow("empty text keeps every row") << absent << absent << QString() << 3 << true;
    QTest::newRow("accented capitals") << code << u"ÉTOILE"_s << u"étoi"_s << startsWith << true;
    // Small letters longer than the capitals (a dotted capital I becomes i and a combining dot).
    QTest::newRow("capitals lowered to longer small letters")
        << code << u"İĞNE"_s << u"i\u0307ğne"_s << matched << true;
    // The text starts with the combining dot, the second unit of the lowered code, which has no
    // place of its own in the code as written.
    QTest::newRow("capitals lowered to longer small letters, in the code")
        << u"İ-12"_s << name << u"\u0307-1"_s << contains << true;
}

void ItemRowFilterTest::searchModesMatchCodeOrNameInSmallLetters()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, mode);
    QFETCH(bool, matches);
    // A catalogue of a single item, so the number of positions is the answer itself: 1 for a
    // match, 0 for none.
    ItemRowFilter filter = filterOver({ item(code, name) });
    const WishlistModel wishlist;
    QCOMPARE(filter.shownPositions({ .searchText = text, .searchMode = mode }, wishlist).size(),
        matches ? 1U : 0U);
}

void ItemRowFilterTest::narrowingAndFreshSearchesGiveTheRowsOfTheRule()
{
    // Short texts over a small alphabet, so that typing keeps finding rows for a while.
    QRandomGenerator random(20261216);
    const QString alphabet = u"abcAB-1"_s;
    const auto randomText = [&](int maxLength) {
        QString text;
        // The upper bound is exclusive, hence the + 1: lengths run from 0 to maxLength. With a
        // maxLength of 1, about half the steps add nothing and repeat the previous search.
        const int length = random.bounded(maxLength + 1);
        for (int index = 0; index < length; ++index)
            text.append(alphabet[random.bounded(int(alphabet.size()))]);
        return text;
    };
    // With such short random texts the catalogue also holds empty codes, empty names and
    // duplicates.
    Items items;
    for (int index = 0; index < 3000; ++index)
        items.push_back(item(randomText(6), randomText(10)));
    const WishlistModel wishlist;
    // One filter lives through all the sequences and carries what it remembers from one search to
    // the next. Each step compares it with a filter that has no past and with the rule.
    ItemRowFilter typing = filterOver(items);
    for (int sequence = 0; sequence < 60; ++sequence) {
        // Every sequence starts again from an empty text in a random mode, so the filter must let
        // go of the rows narrowed before.
        ItemFilters filters { .searchMode = ItemSearchModes::all[std::size_t(random.bounded(4))].value };
        for (int step = 0; step < 12; ++step) {
            // Mostly typing at the end, sometimes at the start, deleting or switching the mode.
            switch (random.bounded(8)) {
            // Adding at the start does not always narrow. With starts-with, going from "b" to "ab"
            // needs rows that were not among those for "b".
            case 0:
                filters.searchText.prepend(randomText(1));
                break;
            // A shorter text can bring rows back, so the previous answer is too small to search
            // in. On an empty text this changes nothing.
            case 1:
                filters.searchText.chop(1);
                break;
            case 2:
                filters.searchMode = ItemSearchModes::all[std::size_t(random.bounded(4))].value;
                break;
            // Five of the eight draws add at the end. This narrows for contains and starts-with,
            // but with ends-with it can bring in rows that were not shown before.
            default:
                filters.searchText.append(randomText(1));
            }
            ItemRowFilter fresh = filterOver(items);
            const std::vector<int> byTheRule = positionsByTheRule(*fresh.rows(), filters);
            QCOMPARE(fresh.shownPositions(filters, wishlist), byTheRule);
            QCOMPARE(typing.shownPositions(filters, wishlist), byTheRule);
        }
    }
}

void ItemRowFilterTest::aSearchBeforeTheTextsAreReadyAnswersAtOnceAndThenInFull_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each second text is the first one typed further, so its rows are a part of the first answer
    // and narrowing may be used.
    QTest::newRow("contains, typing on") << int(ItemSearchModes::contains) << u"hoo"_s << u"hook b"_s;
    QTest::newRow("contains, a code") << int(ItemSearchModes::contains) << u"c1"_s << u"c12"_s;
    QTest::newRow("starts with") << int(ItemSearchModes::startsWith) << u"c4"_s << u"c40"_s;
    // For ends-with the text has to grow at its start for the answer to narrow. The capital checks
    // that the typed text is lowered too.
    QTest::newRow("ends with") << int(ItemSearchModes::endsWith) << u"Plate"_s << u"knife plate"_s;
    // Fits a single item, the last of the 70,000 made, and asks for it twice with the same text.
    QTest::newRow("matched") << int(ItemSearchModes::matched) << u"c69999"_s << u"c69999"_s;
}

void ItemRowFilterTest::aSearchBeforeTheTextsAreReadyAnswersAtOnceAndThenInFull()
{
    QFETCH(int, mode);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const Items items = manyItems(70'000);
    const WishlistModel wishlist;
    // The workers are held before the filter is made, because the filter queues the lowering of
    // its texts when it is constructed.
    HeldWorkers workers;
    ItemRowFilter filter(std::make_shared<CatalogueRows>(items, wishlist));

    // Nothing is lowered yet: the answer comes at once, empty, and says it is incomplete.
    const ItemFilters firstFilters { .searchText = first, .searchMode = mode };
    // The rows span several stretches and none is lowered yet. The search must not wait for the
    // workers, which are blocked and would not finish.
    QVERIFY(filter.shownPositions(firstFilters, wishlist).empty());
    QVERIFY(!filter.lastAnswerComplete());
    QVERIFY(!filter.searchReady().isFinished());

    workers.release();
    filter.searchReady().waitForFinished();
    // Once ready, the same search answers in full, and typing on narrows from that full answer.
    QCOMPARE(filter.shownPositions(firstFilters, wishlist), positionsByTheRule(*filter.rows(), firstFilters));
    QVERIFY(filter.lastAnswerComplete());
    const ItemFilters secondFilters { .searchText = second, .searchMode = mode };
    const std::vector<int> expected = positionsByTheRule(*filter.rows(), secondFilters);
    // Makes sure that the comparison after it is between rows and not between two empty lists.
    QVERIFY(!expected.empty());
    QCOMPARE(filter.shownPositions(secondFilters, wishlist), expected);
}

void ItemRowFilterTest::theLastStretchMissingIsLoweredByTheSearch()
{
    // A catalogue of one stretch, with every worker busy: the search lowers it itself and answers
    // in full at once.
    const Items items = manyItems(3'000);
    const WishlistModel wishlist;
    HeldWorkers workers;
    ItemRowFilter filter(std::make_shared<CatalogueRows>(items, wishlist));

    const ItemFilters filters { .searchText = u"hook"_s };
    // The workers are still held here, so the texts can only have been lowered by the calling
    // thread.
    QCOMPARE(filter.shownPositions(filters, wishlist), positionsByTheRule(*filter.rows(), filters));
    QVERIFY(!filter.shownPositions(filters, wishlist).empty());
    QVERIFY(filter.lastAnswerComplete());
    // The future is finished although no worker has run: the search itself completed the last
    // missing stretch.
    QVERIFY(filter.searchReady().isFinished());
    // The worker that comes to the stretch later leaves it as it is.
    workers.release();
    // Waits until the queued task has come to the stretch that was already lowered. The same
    // search is then repeated to show that its texts are unharmed.
    workerPool()->waitForDone();
    QCOMPARE(filter.shownPositions(filters, wishlist), positionsByTheRule(*filter.rows(), filters));
}

void ItemRowFilterTest::orderedOnlyFollowsTheWishlist_data()
{
    // The shown codes are listed in the order expected, since with orderedOnly the wishlist
    // decides the order and not the names.
    QTest::addColumn<QStringList>("wishlistCodes"); // "*" marks a custom row
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QStringList>("shownCodes");
    QTest::newRow("empty wishlist") << QStringList() << QString() << QStringList();
    QTest::newRow("custom rows only") << QStringList({ u"*X1"_s, u"*X2"_s }) << QString() << QStringList();
    QTest::newRow("the wishlist's order") << QStringList({ u"B2"_s, u"*X1"_s, u"A3"_s, u"A1"_s }) << QString()
                                          << QStringList({ u"B2"_s, u"A3"_s, u"A1"_s });
    // The item keeps the place of its first row, so A3 stays ahead of A1.
    QTest::newRow("an item held twice shows once")
        << QStringList({ u"A3"_s, u"A1"_s, u"A3"_s }) << QString() << QStringList({ u"A3"_s, u"A1"_s });
    QTest::newRow("after the search")
        << QStringList({ u"B2"_s, u"A3"_s, u"A1"_s }) << u"a"_s << QStringList({ u"A3"_s, u"A1"_s });
}

void ItemRowFilterTest::orderedOnlyFollowsTheWishlist()
{
    QFETCH(QStringList, wishlistCodes);
    QFETCH(QString, searchText);
    QFETCH(QStringList, shownCodes);
    WishlistModel wishlist;
    for (const QString& code : wishlistCodes) {
        // "*X1" becomes a custom row with the code "X1". Custom rows belong to no catalogue item,
        // so they must not appear among the shown rows.
        const bool custom = code.startsWith(u'*');
        wishlist.wishlistItems.add(wishlistRow(custom ? code.mid(1) : code, 1, code, custom));
    }
    ItemRowFilter filter = filterOver(itemsWithCodes({ u"A1"_s, u"A2"_s, u"A3"_s, u"B1"_s, u"B2"_s }));
    // The leading :: is needed because the fetched column of the same name hides the helper
    // function here.
    QCOMPARE(::shownCodes(filter, { .searchText = searchText, .orderedOnly = true }, wishlist), shownCodes);
    // Off, every row that matches shows in the list's own order.
    QCOMPARE(
        filter.shownPositions({ .searchText = searchText }, wishlist).size(), searchText.isEmpty() ? 5U : 3U);
}

void ItemRowFilterTest::productGroupKeepsItsRowsAfterTheOtherFilters()
{
    WishlistModel wishlist;
    // The order B2, A2, B1 differs from that of the list, so the two checks on group B can tell
    // which order is in use: B1, B2 by name and B2, B1 by wishlist.
    wishlist.wishlistItems.add(wishlistRow(u"B2"_s, 1, u"b2"_s));
    wishlist.wishlistItems.add(wishlistRow(u"A2"_s, 1, u"a2"_s));
    wishlist.wishlistItems.add(wishlistRow(u"B1"_s, 1, u"b1"_s));
    ItemRowFilter filter = filterOver(itemsWithCodes({ u"A1"_s, u"A2"_s, u"B1"_s, u"B2"_s }));
    // The name "Brand B" differs from the items' own "Group GB", so the rows can only be found by
    // the group's code.
    const auto groupB = std::make_shared<ItemProductModel>(ItemProductModel { 0, u"GB"_s, u"Brand B"_s });
    QCOMPARE(shownCodes(filter, { .productGroup = groupB }, wishlist), QStringList({ u"B1"_s, u"B2"_s }));
    QCOMPARE(shownCodes(filter, { .productGroup = groupB, .orderedOnly = true }, wishlist),
        QStringList({ u"B2"_s, u"B1"_s }));
    // A group without items gives an empty list; it must not be treated as if no group had been
    // chosen.
    const auto unknown = std::make_shared<ItemProductModel>(ItemProductModel { 0, u"GZ"_s, u"None"_s });
    QVERIFY(filter.shownPositions({ .productGroup = unknown }, wishlist).empty());
}

// Needs no widgets or screen, so the tests run with a QCoreApplication.
QTEST_GUILESS_MAIN(ItemRowFilterTest)
#include "ItemRowFilterTest.moc"
