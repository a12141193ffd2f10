/*
 * Runs queries with conditions built from property names against a store that init() fills with
 * four wishlists before each test or data row. A QueryProperty turns a name and a value into a
 * Condition, conditions combine with && and ||, and a box uses the result to find or remove
 * objects. The data-driven test compares the uuids found, in order; the others cover substrings,
 * the first match, removal, refused names and value kinds, and a value that looks like SQL.
 * cleanup() drops the store, so the next run starts from a new one.
 */
#include "TestModels.h"
#include "TestStore.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QTest>
#include <functional>

using namespace TestModels;

using WishlistCondition = std::function<Condition<WishlistModel>()>;
// Lets a data column carry the factory. Rows hold a function instead of a finished Condition, so
// the condition is built inside the running test, after init().
Q_DECLARE_METATYPE(WishlistCondition)

namespace {

QueryProperty<WishlistModel> wishlistProperty(const char* name)
{
    return QueryProperty<WishlistModel>(name);
}

// Keeps the order of the result, so comparing with a list checks the order too.
QStringList uuidsOf(const std::vector<std::shared_ptr<WishlistModel>>& wishlists)
{
    QStringList uuids;
    for (const auto& wishlist : wishlists)
        uuids << wishlist->uuid;
    return uuids;
}

} // namespace

// Conditions on stored properties: equals, contains, is absent, and their combinations.
class ConditionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void findAnswersMatchesInIdentityOrder_data();
    void findAnswersMatchesInIdentityOrder();
    void containsIsACaseSensitiveSubstringTest();
    void findFirstAnswersTheLowestIdentityOrNone();
    void removeByConditionRemovesOnlyMatches();
    void unknownPropertyOrValueOfAnotherKindIsRefused();
    void valuesAreNeverPartOfTheStatement();

private:
    std::unique_ptr<TestStore> m_store;
};

// The order given to putMany() is the identity order the tests expect. Three wishlists are closed,
// and only from-news is given a newsUuid.
void ConditionTest::init()
{
    m_store = std::make_unique<TestStore>();
    auto open = wishlist(QStringLiteral("open"));
    auto closed = wishlist(QStringLiteral("closed"));
    closed->closed = true;
    auto uploaded = wishlist(QStringLiteral("uploaded"));
    uploaded->closed = true;
    uploaded->synced = true;
    auto fromNews = wishlist(QStringLiteral("from-news"));
    fromNews->newsUuid = QStringLiteral("news-1");
    fromNews->closed = true;
    (*m_store)->box<WishlistModel>().putMany({ open, closed, uploaded, fromNews });
}

void ConditionTest::cleanup()
{
    m_store.reset();
}

void ConditionTest::findAnswersMatchesInIdentityOrder_data()
{
    QTest::addColumn<WishlistCondition>("condition");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("uuid equals") << WishlistCondition([] {
        return wishlistProperty("uuid").equals(QString("closed"));
    }) << QStringList { "closed" };
    QTest::newRow("uuid differs in case")
        << WishlistCondition([] { return wishlistProperty("uuid").equals(QString("CLOSED")); })
        << QStringList();
    QTest::newRow("newsUuid equals") << WishlistCondition([] {
        return wishlistProperty("newsUuid").equals(QString("news-1"));
    }) << QStringList { "from-news" };
    // Absent is not the same as empty: the three wishlists without a newsUuid stay out.
    QTest::newRow("absent newsUuid meets no equality")
        << WishlistCondition([] { return wishlistProperty("newsUuid").equals(QString("")); })
        << QStringList();
    QTest::newRow("newsUuid is absent")
        << WishlistCondition([] { return wishlistProperty("newsUuid").isAbsent(); })
        << QStringList { "open", "closed", "uploaded" };
    QTest::newRow("synced equals true")
        << WishlistCondition([] { return wishlistProperty("synced").equals(true); })
        << QStringList { "uploaded" };
    // The first part keeps closed, uploaded and from-news; the second drops uploaded. It accepts
    // false as well as absent, so either way of being unsynced matches.
    QTest::newRow("closed and not yet synced") << WishlistCondition([] {
        return wishlistProperty("closed").equals(true)
            && (wishlistProperty("synced").equals(false) || wishlistProperty("synced").isAbsent());
    }) << QStringList { "closed", "from-news" };
    // The condition names uploaded first, yet open is expected first: identity decides the order.
    QTest::newRow("either of two uuids") << WishlistCondition([] {
        return wishlistProperty("uuid").equals(QString("uploaded"))
            || wishlistProperty("uuid").equals(QString("open"));
    }) << QStringList { "open", "uploaded" };
}

void ConditionTest::findAnswersMatchesInIdentityOrder()
{
    QFETCH(WishlistCondition, condition);
    QFETCH(QStringList, expected);
    QCOMPARE(uuidsOf((*m_store)->box<WishlistModel>().find(condition())), expected);
}

void ConditionTest::containsIsACaseSensitiveSubstringTest()
{
    auto& store = *m_store;
    store->box<PdfBrandModel>().put(pdfBrand(QStringLiteral("Brand-Alpha")));
    const auto box = store->box<PdfBrandModel>();
    const auto name = QueryProperty<PdfBrandModel>("name");
    QCOMPARE(box.find(name.contains(QStringLiteral("Alpha"))).size(), std::size_t(1));
    QCOMPARE(box.find(name.contains(QStringLiteral("alpha"))).size(), std::size_t(0));
    QCOMPARE(box.find(name.contains(QStringLiteral("Brand-Alpha"))).size(), std::size_t(1));
    // The percent sign counts as a plain character; as a LIKE wildcard it would match the brand.
    QCOMPARE(box.find(name.contains(QStringLiteral("%"))).size(), std::size_t(0));
    // The empty string is part of any name, so the one brand is found.
    QCOMPARE(box.find(name.contains(QString(""))).size(), std::size_t(1));
}

void ConditionTest::findFirstAnswersTheLowestIdentityOrNone()
{
    const auto box = (*m_store)->box<WishlistModel>();
    // Three wishlists match; closed was stored before the other two.
    const auto first = box.findFirst(wishlistProperty("closed").equals(true));
    QVERIFY(first);
    QCOMPARE(first->uuid, QStringLiteral("closed"));
    QVERIFY(!box.findFirst(wishlistProperty("uuid").equals(QString("missing"))));
}

void ConditionTest::removeByConditionRemovesOnlyMatches()
{
    const auto box = (*m_store)->box<WishlistModel>();
    QCOMPARE(box.remove(wishlistProperty("closed").equals(true)), 3);
    QCOMPARE(uuidsOf(box.getAll()), QStringList { "open" });
}

void ConditionTest::unknownPropertyOrValueOfAnotherKindIsRefused()
{
    QVERIFY_THROWS_EXCEPTION(StoreError, wishlistProperty("missing"));
    // The property exists, so the refusal comes from equals() while the condition is built, before
    // a box is asked.
    QVERIFY_THROWS_EXCEPTION(StoreError, wishlistProperty("closed").equals(QString("true")));
    QVERIFY_THROWS_EXCEPTION(StoreError, wishlistProperty("uuid").equals(1));
    QVERIFY_THROWS_EXCEPTION(StoreError, wishlistProperty("synced").contains(QString("t")));
}

void ConditionTest::valuesAreNeverPartOfTheStatement()
{
    // Pasted into a statement, these quotes would end the literal and make the test true for each
    // row; as a bound value the text matches nothing.
    const QString hostile = QStringLiteral("x' OR '1'='1\"; DROP TABLE \"WishlistModel\"; --");
    const auto box = (*m_store)->box<WishlistModel>();
    QCOMPARE(box.find(wishlistProperty("uuid").equals(hostile)).size(), std::size_t(0));
    QCOMPARE(box.remove(wishlistProperty("uuid").equals(hostile)), 0);
    box.put(wishlist(hostile));
    QCOMPARE(uuidsOf(box.find(wishlistProperty("uuid").equals(hostile))), QStringList { hostile });
    // The four wishlists from init() and the new one: nothing was removed or dropped.
    QCOMPARE(box.getAll().size(), std::size_t(5));
}

QTEST_GUILESS_MAIN(ConditionTest)
#include "ConditionTest.moc"
