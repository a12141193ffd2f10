// The brand page against the real portal and store: the category cards (letter case, absent
// categories, first picture), the empty state with its snack bar, the chart action, and the
// wishlist stored before a category opens and on every way of leaving the page.

#include "pages/wishlist/WishlistBrandPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/wishlist/BrandCategories.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/ResponsiveCardGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Sets just the category and its picture, the two values that the rows of
// categoriesAreDistinctAndSorted write as "category|thumb".
std::shared_ptr<DocumentModel> document(const QString& category, const QString& thumb)
{
    auto model = std::make_shared<DocumentModel>();
    model->category = category;
    model->categoryThumbUrl = thumb;
    return model;
}

// One entry of a portal answer as JSON. The name goes into both the title and documentName, so a
// test can tell by documentName which entries reached the catalogue page.
nlohmann::json brandDocument(const QString& name, const QString& category)
{
    return { { "category", category.toStdString() }, { "categoryThumbUrl", "" },
        { "documentTitle", name.toStdString() }, { "documentName", name.toStdString() },
        { "documentType", "catalogue" }, { "documentExtension", "pdf" }, { "documentBrandCode", "X" },
        { "documentBrandPrefix", "" }, { "thumbName", "" }, { "thumbUrl", "" }, { "documentUrl", "" },
        { "updatedAt", "2026-01-01T00:00:00.000Z" } };
}

// Reads the card titles in grid order, so comparing the result checks the sorting as well as the
// set of categories. It relies on the tiles being AppCards.
QStringList cardTitles(const WishlistBrandPage* page)
{
    QStringList titles;
    // A page in its empty state may have no grid. The empty list then fails the caller's
    // comparison with readable values instead of ending the run on a null pointer.
    if (!page->categoryGrid())
        return titles;
    for (int index = 0; index < page->categoryGrid()->tileCount(); ++index)
        titles.append(qobject_cast<AppCard*>(page->categoryGrid()->tileAt(index))->title());
    return titles;
}

} // namespace

// The portal process is started once and shared by the tests, while the client with its store is
// built anew for each test function and each data row. Tests therefore find their wishlist by its
// uuid in a store of their own, but have to begin by clearing what an earlier test left in the
// portal.
class WishlistBrandPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void categoriesAreDistinctAndSorted_data();
    void categoriesAreDistinctAndSorted();
    void portalCataloguesGiveOneCardPerCategory();
    void noDocumentsShowsOnlyTheEmptyStateAndTheSnackBar();
    void nameTypedThenCategoryTappedIsStoredBeforeTheCatalogueOpens();
    void leavingStoresTheName_data();
    void leavingStoresTheName();
    void sentWishlistIsOnlyShown();

private:
    // Reaches the home page with the stored session, then opens the brand page of `wishlist` and
    // waits until its documents have loaded.
    WishlistBrandPage* openBrandPage(PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist);
    std::shared_ptr<WishlistModel> storedWishlist(const QString& uuid) const;
    static std::shared_ptr<WishlistModel> newWishlist();

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistBrandPageTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without a portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistBrandPageTest::init()
{
    // Injected faults live in the portal, which outlives a test. One that was not used up, such as
    // the canned brand answer given without "times", would otherwise reach the next test.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistBrandPageTest::cleanup()
{
    // The tests keep their PageTestWindow as a local, so the pages are gone by the time the client
    // they use is released.
    m_client.reset();
}

// The wishlist exists in memory only. Tests that look for it in the store count on nothing having
// put it there before the page does.
std::shared_ptr<WishlistModel> WishlistBrandPageTest::newWishlist()
{
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    wishlist->createdAt = QDateTime::currentDateTime();
    return wishlist;
}

WishlistBrandPage* WishlistBrandPageTest::openBrandPage(
    PageTestWindow& window, const std::shared_ptr<WishlistModel>& wishlist)
{
    // Home has to be the sole page before the push, because the tests that leave the brand page
    // expect to land on HomeRoute.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    // The page gets the test's own wishlist object, which is how a test can read the typed name
    // from it without asking the store.
    window.router().push(AppRoute(WishlistBrandRouteArgs { .addMode = false, .wishlistModel = wishlist }));
    auto* page = qobject_cast<WishlistBrandPage*>(window.router().top());
    if (!page || !window.waitForTransitions())
        return nullptr;
    // Loaded once the busy indicator gave way to the form or the empty state.
    const bool loaded = QTest::qWaitFor(
        [&] {
            return page->findChild<QWidget*>(u"brandEmpty"_s) || page->findChild<QWidget*>(u"categoryGrid"_s);
        },
        30'000);
    // A page returned here may show either state, since the wait ends on the empty state as well
    // as on the grid. The caller checks which one it got. Null means that nothing had loaded after
    // 30 seconds.
    return loaded ? page : nullptr;
}

// Null stands for no match and also for several, so a test that verifies the result also proves
// that the wishlist was stored once and not duplicated.
std::shared_ptr<WishlistModel> WishlistBrandPageTest::storedWishlist(const QString& uuid) const
{
    const auto stored = m_client->repository().documentDatabaseRepository.getWishlistUpload(
        QueryProperty<WishlistModel>("uuid").equals(uuid));
    return stored.size() == 1 ? stored.front() : nullptr;
}

void WishlistBrandPageTest::categoriesAreDistinctAndSorted_data()
{
    QTest::addColumn<QStringList>("documents"); // "category|thumb"
    QTest::addColumn<QStringList>("categories"); // "category|thumb"
    QTest::newRow("none") << QStringList {} << QStringList {};
    QTest::newRow("first picture of a category wins")
        << QStringList { u"Overlock|a.png"_s, u"Lockstitch|b.png"_s, u"Overlock|c.png"_s }
        << QStringList { u"Lockstitch|b.png"_s, u"Overlock|a.png"_s };
    // Capitals have lower code units than small letters: "OVERLOCK" comes before "Overlock"
    // because V (0x56) is below v (0x76), and both come before "overlock" because O (0x4F) is
    // below o (0x6F).
    QTest::newRow("letter case makes two, capitals first")
        << QStringList { u"overlock|a.png"_s, u"Overlock|b.png"_s, u"OVERLOCK|c.png"_s }
        << QStringList { u"OVERLOCK|c.png"_s, u"Overlock|b.png"_s, u"overlock|a.png"_s };
    QTest::newRow("absent categories are one, sorted first") << QStringList { u"Zig|z.png"_s, u"|first.png"_s,
        u"|second.png"_s } << QStringList { u"|first.png"_s, u"Zig|z.png"_s };
    // The order follows the numbers Z 0x5A, z 0x7A, é 0xE9. A sort by language rules would place é
    // before z.
    QTest::newRow("code units, not the alphabet")
        << QStringList { u"é|1"_s, u"z|2"_s, u"Z|3"_s } << QStringList { u"Z|3"_s, u"z|2"_s, u"é|1"_s };
}

void WishlistBrandPageTest::categoriesAreDistinctAndSorted()
{
    QFETCH(QStringList, documents);
    QFETCH(QStringList, categories);
    std::vector<std::shared_ptr<DocumentModel>> models;
    // The text before the first bar is the category and everything after it is the picture:
    // "Overlock|a.png" gives "Overlock" and "a.png", while "|first.png" gives an empty category.
    for (const QString& entry : documents)
        models.push_back(document(entry.section(u'|', 0, 0), entry.section(u'|', 1)));
    QStringList made;
    for (const BrandCategory& category : brandCategories(models))
        made.append(category.category + u'|' + category.thumb);
    QCOMPARE(made, categories);
}

void WishlistBrandPageTest::portalCataloguesGiveOneCardPerCategory()
{
    PageTestWindow window;
    WishlistBrandPage* page = openBrandPage(window, newWishlist());
    QVERIFY(page);
    // The sample brands share "Lockstitch" and differ in letter case on "Overlock".
    QCOMPARE(
        cardTitles(page), (QStringList { u"Cutting room"_s, u"Lockstitch"_s, u"Overlock"_s, u"overlock"_s }));
    // The name field and the item list button belong to the form.
    // noDocumentsShowsOnlyTheEmptyStateAndTheSnackBar checks that the same two are missing when
    // there are no documents.
    QVERIFY(page->findChild<AppFormField*>(u"wishlistName"_s));
    QVERIFY(page->findChild<QWidget*>(u"itemListButton"_s));
    QVERIFY2(!page->findChild<QPushButton*>(u"chartAction"_s), "a wishlist without rows has no chart yet");
}

void WishlistBrandPageTest::noDocumentsShowsOnlyTheEmptyStateAndTheSnackBar()
{
    // Nothing stored (the home page's load fails too) and the portal failing: the empty state, but
    // the chart of the rows stays.
    m_portal.injectFault({ { "endpoint", "getDocuments/media" }, { "status", 500 }, { "times", 1 } });
    // Both faults must be in place before openBrandPage, which passes through the home page and
    // then loads the brand page.
    m_portal.injectFault({ { "endpoint", "getDocuments/brand" }, { "status", 500 }, { "times", 1 } });
    const std::shared_ptr<WishlistModel> wishlist = newWishlist();
    auto row = std::make_shared<WishlistItemModel>();
    row->itemCode = u"AL10000"_s;
    row->itemQuantity = 2;
    // This row is what gives the chart action something to show. In
    // portalCataloguesGiveOneCardPerCategory the wishlist has no rows and the action is missing.
    wishlist->wishlistItems.add(row);
    PageTestWindow window;
    WishlistBrandPage* page = openBrandPage(window, wishlist);
    QVERIFY(page);

    QVERIFY(page->findChild<QWidget*>(u"brandEmpty"_s));
    QVERIFY(!page->findChild<AppFormField*>(u"wishlistName"_s));
    QVERIFY(!page->findChild<QWidget*>(u"itemListButton"_s));
    // The snack bar may appear after the empty state that ended openBrandPage's wait, hence the
    // retry. Its wording is left open.
    QTRY_VERIFY(!window.snackBarText().isEmpty());
    QVERIFY(page->findChild<QPushButton*>(u"chartAction"_s));
}

void WishlistBrandPageTest::nameTypedThenCategoryTappedIsStoredBeforeTheCatalogueOpens()
{
    // With status 200 and a body, the fault serves as a fixed answer: two Overlock documents
    // around one Lockstitch, so that grouping and order can be checked exactly.
    m_portal.injectFault({ { "endpoint", "getDocuments/brand" }, { "status", 200 },
        { "body",
            { { "data",
                { brandDocument(u"A"_s, u"Overlock"_s), brandDocument(u"B"_s, u"Lockstitch"_s),
                    brandDocument(u"C"_s, u"Overlock"_s) } } } } });
    const std::shared_ptr<WishlistModel> wishlist = newWishlist();
    PageTestWindow window;
    // What the store holds at the moment the catalogue page is made.
    std::optional<QString> storedWhenOpened;
    QList<QString> documentsOpened;
    // Takes the place of the real catalogue page and runs when the router builds it. Reading the
    // store inside the factory is what proves the order: a wishlist stored only after the page
    // opened would leave storedWhenOpened empty.
    window.router().registerRoute(CommonRoutes::wishlistPdfBrand, [&](const AppRoute& route) {
        const auto stored = storedWishlist(wishlist->uuid);
        storedWhenOpened = stored ? std::optional(stored->name) : std::nullopt;
        for (const auto& opened : route.argsAs<WishlistPdfBrandRouteArgs>().documents)
            documentsOpened.append(opened->documentName);
        return new QWidget;
    });
    WishlistBrandPage* page = openBrandPage(window, wishlist);
    QVERIFY(page);
    QCOMPARE(cardTitles(page), (QStringList { u"Lockstitch"_s, u"Overlock"_s }));

    window.type(u"wishlistName"_s, u"SHOP floor"_s);
    // The name reaches the model while typing, with its mixed letter case kept, before anything is
    // stored.
    QCOMPARE(wishlist->name, u"SHOP floor"_s);
    // Tile 1 is Overlock, as Lockstitch sorts first. Its documents are A and C in the portal's
    // order, and B must not be among them.
    QTest::mouseClick(page->categoryGrid()->tileAt(1), Qt::LeftButton);
    QTRY_VERIFY(storedWhenOpened.has_value());
    QCOMPARE(*storedWhenOpened, u"SHOP floor"_s);
    QCOMPARE(documentsOpened, (QList<QString> { u"A"_s, u"C"_s }));
}

void WishlistBrandPageTest::leavingStoresTheName_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("back button") << u"back"_s;
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("Alt+Left") << u"alt-left"_s;
    QTest::newRow("closing the window") << u"close"_s;
}

void WishlistBrandPageTest::leavingStoresTheName()
{
    QFETCH(QString, way);
    const std::shared_ptr<WishlistModel> wishlist = newWishlist();
    {
        // The window lives in an inner block so that it is destroyed before the store is read. For
        // "close" that destruction is the way of leaving under test.
        PageTestWindow window;
        WishlistBrandPage* page = openBrandPage(window, wishlist);
        QVERIFY(page);
        window.type(u"wishlistName"_s, u"NORTH"_s);
        // Without this check, a page that stored on each keystroke would pass as well, and the
        // test would say nothing about leaving.
        QVERIFY2(!storedWishlist(wishlist->uuid), "typing alone stores nothing");

        // The keys go to the name's editor, so Escape and Alt+Left have to leave the page even
        // while a text field has the input.
        QWidget* editor = window.field(u"wishlistName"_s)->editor();
        if (way == u"back")
            window.click(u"backButton"_s);
        else if (way == u"escape")
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (way == u"alt-left")
            QTest::keyClick(editor, Qt::Key_Left, Qt::AltModifier);
        // Waiting for home makes sure the named way really left the page. Otherwise the window's
        // destruction could do the storing and hide a key or button that does nothing.
        if (way != u"close")
            QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    }
    const auto stored = storedWishlist(wishlist->uuid);
    QVERIFY(stored);
    QCOMPARE(stored->name, u"NORTH"_s);
}

void WishlistBrandPageTest::sentWishlistIsOnlyShown()
{
    const std::shared_ptr<WishlistModel> sent = newWishlist();
    sent->name = u"SENT"_s;
    sent->closed = true;
    sent->synced = true;
    // Stored with its flags already set, so the checks at the end compare against a known record.
    m_client->repository().documentDatabaseRepository.putWishlistUpload({ sent });
    {
        PageTestWindow window;
        WishlistBrandPage* page = openBrandPage(window, sent);
        QVERIFY(page);
        // Passes with no name field at all as well as with a disabled one.
        if (AppFormField* name = window.field(u"wishlistName"_s))
            QVERIFY2(!name->editor()->isEnabled(), "a sent wishlist's name cannot be edited");
        window.click(u"backButton"_s);
        QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
    }
    // Leaving is the moment when an open wishlist gets stored, so this shows that the same step
    // keeps a sent one's name and its synced flag.
    const auto stored = storedWishlist(sent->uuid);
    QVERIFY(stored);
    QCOMPARE(stored->name, u"SENT"_s);
    QVERIFY(stored->synced);
}

QTEST_MAIN(WishlistBrandPageTest)
#include "WishlistBrandPageTest.moc"
