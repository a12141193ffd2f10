// The upload of finalised wishlists against the reference portal over real HTTPS, with a real
// store: what is sent, what the portal's confirmation marks, and that nothing is marked when the
// upload does not get through.

#include "FailingAnswers.h"
#include "RunTask.h"
#include "SignedInClient.h"
#include "StoredWishlists.h"
#include "TestStore.h"
#include "content/DocumentProvider.h"
#include "entity/json/WishlistModelJson.h"
#include "store/StoreError.h"

#include <QTest>

class WishlistUploadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void offlineCheckoutSendsNothing();
    void confirmationMarksOnlyAcceptedWishlists();
    void portalReceivesTheUploadForm();
    void confirmationsMatchingNothingChangeNothing();
    void confirmationOfADraftNotSentLeavesItEditable();
    void failedUploadMarksNothing_data();
    void failedUploadMarksNothing();
    void uploadAnswersTheConfirmedUuidsAndStoresNothing();
    void confirmationTheStoreRefusesMarksNone();

private:
    // Runs one checkout and returns its result. An exception from the upload passes through to the
    // caller, which the failure tests rely on.
    bool uploadWishlist();
    QStringList uploadedUuids();
    void answerUpload(const nlohmann::json& body);

    SignedInClient m_client;
    // Built from the scope inside m_client and declared after it, so it is also destroyed before
    // it.
    std::unique_ptr<TestStore> m_store;
};

void WishlistUploadTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs without a
    // signed-in client.
    QVERIFY2(m_client.start(), qPrintable(m_client.errorString()));
}

void WishlistUploadTest::init()
{
    m_store = std::make_unique<TestStore>(m_client.storeScope);
    m_client.prepareTest();
}

void WishlistUploadTest::cleanup()
{
    // Lets go of this function's store before init constructs the next one on the same scope.
    m_store.reset();
}

bool WishlistUploadTest::uploadWishlist()
{
    return runTask(DocumentProvider(
        m_client.httpClient, m_client.documentRepository(), m_client.documentDatabaseRepository)
                       .uploadWishlist());
}

QStringList WishlistUploadTest::uploadedUuids()
{
    // Collects what the portal recorded, which is not the same as what the app marked. The result
    // is sorted, so a caller expecting several uuids has to sort its own list before comparing.
    QStringList uuids;
    for (const auto& upload : m_client.portal().uploadedWishlists())
        uuids.append(QString::fromStdString(upload["uuid"].get<std::string>()));
    // The portal lists uploads of the same millisecond by uuid.
    uuids.sort();
    return uuids;
}

void WishlistUploadTest::answerUpload(const nlohmann::json& body)
{
    // Replaces the portal's own answer with a successful one of the test's choosing. That lets a
    // confirmation name uuids that were never sent, and the portal then records no upload.
    m_client.portal().injectFault(FailingAnswers::answer("upload/wishlist", 200, body));
}

void WishlistUploadTest::offlineCheckoutSendsNothing()
{
    const auto wishlist = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Offline"), true);
    m_client.goOffline();

    // Being offline is an ordinary result, false, and not an exception.
    QCOMPARE(uploadWishlist(), false);

    QVERIFY(uploadedUuids().isEmpty());
    // The list of uploads would also be empty if a request had been made and turned down, so the
    // request log is checked as well.
    QVERIFY(!m_client.portal().requestLog().contains("upload/wishlist"));
    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *wishlist));
}

void WishlistUploadTest::confirmationMarksOnlyAcceptedWishlists()
{
    const auto first = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("First"), true);
    const auto open = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Still open"), false);
    const auto second = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Second"), true);
    // Closed but already synced. Sending it again would use up one of the two places the portal
    // accepts below, and the second wishlist would be left out.
    const auto done
        = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Sent before"), true, true);
    const auto third = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Third"), true);
    // Three wishlists are pending and the portal takes two, so the answer confirms only part of
    // what was sent.
    m_client.portal().injectFault({ { "endpoint", "upload/wishlist" }, { "acceptLimit", 2 } });

    QCOMPARE(uploadWishlist(), true);

    QStringList accepted { first->uuid, second->uuid };
    accepted.sort();
    QCOMPARE(uploadedUuids(), accepted);
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *first));
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *second));
    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *third));
    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *open));

    // The next checkout sends what was not accepted.
    m_client.portal().clearFaults();
    m_client.portal().clearUploads();
    QCOMPARE(uploadWishlist(), true);
    QCOMPARE(uploadedUuids(), QStringList({ third->uuid }));
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *third));
    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *open));
}

void WishlistUploadTest::portalReceivesTheUploadForm()
{
    const auto wishlist = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("With photos"), true);
    wishlist->note = QStringLiteral("Deliver before Friday");
    wishlist->newsUuid = QStringLiteral("0b5c2d7e-1f3a-4e5b-8c9d-0a1b2c3d4e5f");
    StoredWishlists::createFolders();
    StoredWishlists::addCustomRow(m_client.storeScope, wishlist, { false, true });
    // Read before the upload, because the confirmation changes the synced state and the portal
    // received the wishlist as it was before that.
    const auto stored = m_client.documentDatabaseRepository.getWishlistUpload().front();

    uploadWishlist();

    const nlohmann::json uploads = m_client.portal().uploadedWishlists();
    QCOMPARE(uploads.size(), std::size_t(1));
    // Parsing the dump into nlohmann::json, which sorts its keys, gives both sides the same member
    // order. The test therefore compares names and values, not their order on the wire.
    const nlohmann::json expected = nlohmann::json::parse(WishlistModelJson::toMap(*stored).dump());
    // Compared as strings so that a failure prints both texts.
    QCOMPARE(QString::fromStdString(uploads[0]["wishlist"].dump()), QString::fromStdString(expected.dump()));
}

void WishlistUploadTest::confirmationsMatchingNothingChangeNothing()
{
    const auto first = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("First"), true);
    const auto second = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Second"), true);
    // The unknown uuid comes first to show that it does not stop the confirmation after it from
    // being applied. The count of 2 marks nothing by itself: the first wishlist is not named and
    // stays pending.
    answerUpload({ { "data", { { "accepted", 2 } } },
        { "uuids", { "6a1d4a3e-0000-4000-8000-000000000000", second->uuid.toStdString() } } });

    QCOMPARE(uploadWishlist(), true);

    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *first));
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *second));
    // A confirmed wishlist stays in the stored list, and the unknown uuid adds none, so there are
    // still two.
    QCOMPARE(m_client.documentDatabaseRepository.getWishlistUpload().size(), std::size_t(2));
}

void WishlistUploadTest::confirmationOfADraftNotSentLeavesItEditable()
{
    const auto sent = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Sent"), true);
    const auto draft = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Draft"), false);
    // Names the draft ahead of the wishlist that was really sent. Marking by uuid alone would set
    // the draft to synced.
    answerUpload({ { "data", { { "accepted", 2 } } },
        { "uuids", { draft->uuid.toStdString(), sent->uuid.toStdString() } } });

    QCOMPARE(uploadWishlist(), true);

    // Empty although a checkout ran, because the injected answer took the place of the portal's
    // own handling.
    QCOMPARE(uploadedUuids(), QStringList());
    QVERIFY(StoredWishlists::isSynced(m_client.storeScope, *sent));
    QVERIFY2(
        !StoredWishlists::isSynced(m_client.storeScope, *draft), "a draft that was not sent stays a draft");
}

void WishlistUploadTest::failedUploadMarksNothing_data()
{
    // Each row pairs an injected answer with the kind of error it must raise. Statuses 500 and 403
    // count as transport errors, 201 is refused for not being 200, and a 200 whose uuids are
    // missing or not strings is a format error.
    QTest::addColumn<nlohmann::json>("fault");
    QTest::addColumn<FailingAnswers::Error>("error");
    const auto answer = [](int status, nlohmann::json body) {
        return nlohmann::json { { "endpoint", "upload/wishlist" }, { "status", status },
            { "body", std::move(body) } };
    };

    QTest::newRow("status 500") << answer(500, { { "error", "error.internal" } })
                                << FailingAnswers::Error::Transport;
    QTest::newRow("token refused") << answer(403, { { "error", "error.token_not_found" } })
                                   << FailingAnswers::Error::Transport;
    QTest::newRow("status 201") << answer(201, { { "error", "error.created" } })
                                << FailingAnswers::Error::Status;
    QTest::newRow("no uuids") << answer(200, { { "data", { { "accepted", 1 } } } })
                              << FailingAnswers::Error::Format;
    QTest::newRow("uuids that are no texts")
        << answer(200, { { "data", nullptr }, { "uuids", { 1, 2 } } }) << FailingAnswers::Error::Format;
}

void WishlistUploadTest::failedUploadMarksNothing()
{
    QFETCH(nlohmann::json, fault);
    QFETCH(FailingAnswers::Error, error);
    const auto wishlist = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Refused"), true);
    m_client.portal().injectFault(fault);

    // The wishlist is closed and unsynced, so the checkout does send it and meets the fault.
    // Staying unsynced is what lets a later checkout send it again.
    FailingAnswers::verifyRaises(error, [&] { uploadWishlist(); });

    QVERIFY(!StoredWishlists::isSynced(m_client.storeScope, *wishlist));
}

void WishlistUploadTest::uploadAnswersTheConfirmedUuidsAndStoresNothing()
{
    const auto first = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("First"), true);
    const auto second = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Second"), true);

    const QStringList confirmed = runTask(m_client.documentRepository().uploadWishlist({ first, second }));

    // Compared without sorting: the uuids come back in the order in which the wishlists were
    // passed.
    QCOMPARE(confirmed, QStringList({ first->uuid, second->uuid }));
    // Marking them is content's part.
    QCOMPARE(StoredWishlists::isSynced(m_client.storeScope, *first), false);
    QCOMPARE(StoredWishlists::isSynced(m_client.storeScope, *second), false);
}

void WishlistUploadTest::confirmationTheStoreRefusesMarksNone()
{
    const auto first = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("First"), true);
    const auto second = StoredWishlists::wishlist(m_client.storeScope, QStringLiteral("Second"), true);
    // Refuses the update of the second row only. The first could be marked by itself, so the
    // checks below show that one confirmation is stored completely or not at all.
    m_store->refuseUpdates("WishlistModel", "uuid", second->uuid.toStdString());

    // The store's error reaches the caller instead of turning into a result of false.
    QVERIFY_THROWS_EXCEPTION(StoreError, uploadWishlist());

    QCOMPARE(StoredWishlists::isSynced(m_client.storeScope, *first), false);
    QCOMPARE(StoredWishlists::isSynced(m_client.storeScope, *second), false);
}

QTEST_GUILESS_MAIN(WishlistUploadTest)
#include "WishlistUploadTest.moc"
