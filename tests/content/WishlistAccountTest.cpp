// Two accounts on one computer, against the reference portal with a real store: each account's
// finalised wishlists and their photos leave the device under that account only, and another
// account's stay stored, untouched, until their own account signs in again.

#include "RunTask.h"
#include "SignedInClient.h"
#include "StoredWishlists.h"
#include "TestStore.h"
#include "content/DocumentProvider.h"
#include "store/Box.h"
#include "store/QueryProperty.h"

#include <QTest>

namespace {

// Keeps the order of the uploads, so comparing with a list checks how many arrived, which ones and
// in what order. Each entry must hold a text under "uuid".
QStringList uuidsOf(const nlohmann::json& uploads)
{
    QStringList uuids;
    for (const auto& upload : uploads)
        uuids.append(QString::fromStdString(upload["uuid"].get<std::string>()));
    return uuids;
}

} // namespace

class WishlistAccountTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void eachAccountSendsOnlyItsOwnWishlistsAndPhotos();

private:
    DocumentProvider provider();
    std::optional<QString> storedAccountOf(const WishlistModel& wishlist) const;

    SignedInClient m_client;
    std::unique_ptr<TestStore> m_store;
};

void WishlistAccountTest::initTestCase()
{
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void WishlistAccountTest::init()
{
    // A new store for each test function, while the portal and the client are shared by the class.
    // It has to come before createFolders, because the store's temporary folder becomes the
    // application folder.
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
    StoredWishlists::createFolders();
}

void WishlistAccountTest::cleanup()
{
    m_store.reset();
}

// Made for each call, so that documentRepository can follow a moved application folder.
DocumentProvider WishlistAccountTest::provider()
{
    return { m_client.httpClient, m_client.documentRepository(), m_client.documentDatabaseRepository };
}

// Looks in the box directly, because the repository answers only the wishlists of the account in
// use. No value means either no such wishlist or no account on it, so a match with an address
// proves both.
std::optional<QString> WishlistAccountTest::storedAccountOf(const WishlistModel& wishlist) const
{
    const auto stored = (*m_store)->box<WishlistModel>().findFirst(
        QueryProperty<WishlistModel>("uuid").equals(wishlist.uuid));
    return stored ? stored->account : std::nullopt;
}

void WishlistAccountTest::eachAccountSendsOnlyItsOwnWishlistsAndPhotos()
{
    const QString demo = m_client.portal().demoEmail();
    // The demo account finalises a wishlist offline; an earlier checkout left a photo unsent.
    m_client.goOffline();
    // Closed but not synced: this one waits to be sent.
    const auto offline
        = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Finalised offline"), true);
    // Closed and synced: the wishlist itself is done, and only the photo added below still has to
    // leave.
    const auto sentBefore
        = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Sent before"), true, true);
    const QStringList photos = StoredWishlists::addCustomRow(m_client.storeScope, sentBefore, { false });
    // Offline the upload answers false, and the wishlist has to stay unsent for the later sign-in.
    QCOMPARE(runTask(provider().uploadWishlist()), false);
    m_client.logOut();

    // Another account signs in on the same computer and finalises its own wishlist.
    m_client.prepareTest();
    const QString password = QStringLiteral("second-account-password");
    const QString other = m_client.signUpAccount(password);
    m_client.signIn(other, password);
    const auto own = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Second account's"), true);
    // Three wishlists are in the store by now, two of the demo account and one of this account.
    // Only the last may be listed.
    QCOMPARE(provider().getWishlistUpload().size(), std::size_t(1));

    QCOMPARE(runTask(provider().uploadWishlist()), true);
    // The second account has no photos, so there is nothing to pack. True here would mean that the
    // demo account's waiting photo had been taken.
    QCOMPARE(runTask(provider().zipWishlistImages()), false);

    const nlohmann::json received = m_client.portal().uploadedWishlists();
    // Comparing the full list also shows that the demo account's offline wishlist was not sent
    // along.
    QCOMPARE(uuidsOf(received), QStringList({ own->uuid }));
    QCOMPARE(QString::fromStdString(received[0]["account"].get<std::string>()), other);
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *own));
    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *offline));
    // This also proves that the wishlist is still stored, which the negative check before it
    // can't.
    QCOMPARE(storedAccountOf(*offline), std::optional<QString>(demo));
    // The unsent photo must keep its file, or the demo account would have nothing to send later.
    QVERIFY(QFile::exists(StoredWishlists::photoPath(photos[0])));

    // The demo account returns: its wishlist and photo leave now, under its own account.
    m_client.portal().clearUploads();
    // The portal's record was emptied just before, so what is read below comes from this sign-in
    // alone.
    m_client.signIn(demo, m_client.portal().demoPassword());

    QCOMPARE(runTask(provider().uploadWishlist()), true);
    // The archive has to be made before uploadWishlistImageZip can send it. True shows that the
    // photo left from the earlier checkout was found again.
    QVERIFY(runTask(provider().zipWishlistImages()));
    runTask(provider().uploadWishlistImageZip());

    const nlohmann::json returned = m_client.portal().uploadedWishlists();
    // The wishlist sent before is not sent a second time; only its photo travels, in the archive.
    QCOMPARE(uuidsOf(returned), QStringList({ offline->uuid }));
    QCOMPARE(QString::fromStdString(returned[0]["account"].get<std::string>()), demo);
    const nlohmann::json archives = m_client.portal().uploadedArchives();
    QCOMPARE(archives.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(archives[0]["account"].get<std::string>()), demo);
    QVERIFY(StoredWishlists::isPhotoSynced(m_client.storeScope, photos[0]));
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *offline));
    // The exchange works in both directions: the second account's wishlist stays under its own
    // address while the demo account sends.
    QCOMPARE(storedAccountOf(*own), std::optional<QString>(other));
}

QTEST_GUILESS_MAIN(WishlistAccountTest)
#include "WishlistAccountTest.moc"
