// How the wishlist tab opens, against the real store: its first frame already shows the stored
// wishlists, whether the book was read before or not, with no progress dialog over it; a book read
// before the tab opened is read again after the first frame, so what reached the store since shows;
// a store that cannot be read says so in the snack bar and leaves the tab empty.
#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "WishlistScript.h"
#include "content/WishlistBook.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/wishlist/WishlistListPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"

#include <QSignalSpy>
#include <QTest>
#include <SQLiteCpp/Database.h>

using namespace Qt::StringLiterals;
using namespace WishlistScript;

class WishlistListOpeningTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void firstFrameShowsTheStoredWishlists_data();
    void firstFrameShowsTheStoredWishlists();
    void unreadableStoreSaysSoAndLeavesTheTabEmpty();

private:
    // Opens the tab from the home page; answers the page once it is built (null when it was not).
    WishlistListPage* open(PageTestWindow& window) const;

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void WishlistListOpeningTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistListOpeningTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void WishlistListOpeningTest::cleanup()
{
    m_client.reset();
}

WishlistListPage* WishlistListOpeningTest::open(PageTestWindow& window) const
{
    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    return qobject_cast<WishlistListPage*>(window.router().top());
}

void WishlistListOpeningTest::firstFrameShowsTheStoredWishlists_data()
{
    QTest::addColumn<bool>("bookReadBefore");
    QTest::newRow("book not read yet") << false;
    QTest::newRow("book read before") << true;
}

void WishlistListOpeningTest::firstFrameShowsTheStoredWishlists()
{
    QFETCH(bool, bookReadBefore);
    PageTestWindow window;
    QVERIFY(reachHome(window));
    store(newWishlist(u"FIRST"_s));
    store(newWishlist(u"SECOND"_s));
    WishlistBook& book = m_client->book();
    if (bookReadBefore)
        book.fill();
    else
        book.clear();
    // Stored past the book: only a read after the first frame shows it when the book was read before.
    store(newWishlist(u"LATER"_s));

    WishlistListPage* page = open(window);
    QVERIFY(page);
    QSignalSpy loaded(page, &WishlistListPage::loaded);
    // Nothing of the event loop has run yet: this is what the first frame draws.
    QVERIFY2(page->listView(), "the first frame shows rows, not the empty state");
    QCOMPARE(page->listView()->model()->rowCount(), bookReadBefore ? 2 : 3);

    QVERIFY(loaded.wait());
    QCOMPARE(page->listView()->model()->rowCount(), 3);
    QCOMPARE(window.router().depth(), 1);
    QCOMPARE(window.router().top(), static_cast<QWidget*>(page));
    QVERIFY2(window.snackBarText().isEmpty(), "a read that worked says nothing");
}

void WishlistListOpeningTest::unreadableStoreSaysSoAndLeavesTheTabEmpty()
{
    PageTestWindow window;
    QVERIFY(reachHome(window));
    store(newWishlist(u"KEPT"_s));
    m_client->book().clear();
    m_client->repository().storeScope.store->database().exec("DROP TABLE \"WishlistModel_wishlistItems\"");

    WishlistListPage* page = open(window);
    QVERIFY(page);

    QTRY_VERIFY2(!window.snackBarText().isEmpty(), "the failed read shows in the snack bar");
    QVERIFY(page->findChild<QWidget*>(u"wishlistEmpty"_s));
    QCOMPARE(window.router().top(), static_cast<QWidget*>(page));
}

QTEST_MAIN(WishlistListOpeningTest)

#include "WishlistListOpeningTest.moc"
