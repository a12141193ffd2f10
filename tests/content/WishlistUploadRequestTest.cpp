// The exact requests of a checkout, as a real HTTPS test server receives them: the form body of the
// wishlist upload (token first, then the compact JSON of the pending wishlists, member by member)
// and the text parts of the photo upload.

#include "HttpsTestServer.h"
#include "RunTask.h"
#include "TestStore.h"
#include "content/DocumentProvider.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/api/DocumentRepository.h"
#include "server/api/SessionRepository.h"
#include "server/transport/HttpClient.h"
#include "store/DocumentDatabaseRepository.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QUuid>

namespace {

const QString kUpload = QStringLiteral("/mobile/upload/wishlist");
const QString kPhotos = QStringLiteral("/mobile/upload-imagesWishlist");

// Encodes the way a form body does: a space becomes a plus sign and other reserved characters
// become percent escapes. The replacement cannot hit literal text, because a percent sign in the
// input has already turned into %25 and a literal plus into %2B. "a &b" gives "a+%26b".
QByteArray formValue(const QByteArray& text)
{
    return QUrl::toPercentEncoding(QString::fromUtf8(text), "-._~").replace("%20", "+");
}

// Builds a wishlist with one catalogue row, whose uuidRow takes the first four characters of the
// wishlist's uuid: "1b4e28ba-…" gives "row-1b4e". The fixed local time has 5 ms, so the expected
// JSON shows that milliseconds are padded to three digits (07.005). isCustom and the images stay
// unset and appear there as null and [].
std::shared_ptr<WishlistModel> wishlist(const char* uuid, const char* name, bool closed, bool synced)
{
    auto wishlist = std::make_shared<WishlistModel>(WishlistModel { .uuid = QString::fromLatin1(uuid),
        .name = QString::fromUtf8(name),
        .createdAt = QDateTime(QDate(2024, 5, 3), QTime(14, 22, 7, 5), Qt::LocalTime),
        .closed = closed,
        .synced = synced });
    wishlist->wishlistItems.add(std::make_shared<WishlistItemModel>(
        WishlistItemModel { .uuidRow = QStringLiteral("row-") + QString::fromLatin1(uuid).left(4),
            .itemCode = QStringLiteral("AL10000"),
            .itemName = QStringLiteral("Needle plate"),
            .productGroupCode = QStringLiteral("G01"),
            .productGroupName = QStringLiteral("Needle plates"),
            .itemQuantity = 12 }));
    return wishlist;
}

} // namespace

class WishlistUploadRequestTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void uploadSendsTokenThenPendingWishlistsAsCompactJson();
    void emptyUploadIsStillSent();
    void photoUploadSendsTokenAndFreshFileName();

private:
    // Usable only between init and cleanup, since it dereferences m_documents, which init fills.
    DocumentProvider provider() const;
    // The requests to `target` since the test function started.
    QList<RecordedRequest> requestsTo(const QString& target) const;

    std::unique_ptr<HttpsTestServer> m_server;
    // Declared before m_httpClient because that member's initializer uses it. The server's values
    // arrive later, in initTestCase, once the server exists.
    BuildSettings m_settings;
    StoreScope m_scope;
    HttpClient m_httpClient { m_settings };
    DocumentDatabaseRepository m_documentDatabase { m_scope };
    // The random store name keeps runs from sharing session fields. The callback passes an email
    // on to m_documentDatabase, so that member has to be declared first.
    SessionRepository m_session { std::make_shared<SecureStore>(
                                      QStringLiteral("veltra-test-") + QUuid::createUuid().toString()),
        [this](const QString& email) { m_documentDatabase.useAccount(email); } };
    // Made for each test function, with the photo files of its application-support directory.
    std::optional<DocumentRepository> m_documents;
    std::unique_ptr<TestStore> m_store;
    // The server and its request log live as long as the whole test class. This is the length of
    // the log when the current function began.
    qsizetype m_requestsBefore = 0;
};

void WishlistUploadRequestTest::initTestCase()
{
    m_server = std::make_unique<HttpsTestServer>();
    m_settings = m_server->clientSettings();
    // The space and the ampersand in the token are deliberate: the form upload must escape them
    // (tok-1+%262), while the multipart upload must carry them as they are.
    runTask(m_session.setFields({ { "token", "tok-1 &2" }, { "email", "buyer@veltra.example" } }));
    // Both scripted answers confirm nothing, so these tests depend on what is sent and not on any
    // marking afterwards.
    m_server->script(kUpload, ScriptedAnswer::json(200, R"({"data":{"accepted":0},"uuids":[]})"));
    m_server->script(kPhotos, ScriptedAnswer::json(200, R"({"data":{"accepted":0},"files_name":[]})"));
}

void WishlistUploadRequestTest::init()
{
    // The store comes first and directoryPath is read after it, so the photo files are bound to
    // the directory in force for this function.
    m_store = std::make_unique<TestStore>(m_scope);
    m_documents.emplace(m_httpClient, m_session, WishlistPhotoFiles(appContext().directoryPath));
    m_requestsBefore = m_server->requests().size();
}

void WishlistUploadRequestTest::cleanup()
{
    // Releases the store before the next init. Assigning a new one there would otherwise construct
    // it while the old one was still alive.
    m_store.reset();
}

DocumentProvider WishlistUploadRequestTest::provider() const
{
    return { m_httpClient, *m_documents, m_documentDatabase };
}

QList<RecordedRequest> WishlistUploadRequestTest::requestsTo(const QString& target) const
{
    QList<RecordedRequest> found;
    // Skips the requests of earlier test functions, then keeps exact matches of the target in the
    // order they arrived.
    for (const RecordedRequest& request : m_server->requests().mid(m_requestsBefore)) {
        if (request.target == target.toLatin1())
            found.append(request);
    }
    return found;
}

void WishlistUploadRequestTest::uploadSendsTokenThenPendingWishlistsAsCompactJson()
{
    // The quotes test the JSON escaping and the ampersand the form escaping, which is applied on
    // top of it. The accented letter in the note below stays unescaped in the JSON and is
    // percent-encoded as UTF-8 only in the form.
    const auto first = wishlist("1b4e28ba-2fa1-41d2-883f-0016d3cca427", "Spring \"A\" & co", true, false);
    first->note = QStringLiteral("Città");
    // Leaves name, quantity and product group unset, so the expected JSON lists them as null
    // instead of leaving them out.
    auto custom = std::make_shared<WishlistItemModel>(
        WishlistItemModel { .uuidRow = QStringLiteral("row-c"), .itemCode = QString(""), .isCustom = true });
    custom->wishlistImages.add(std::make_shared<WishlistImageModel>(
        WishlistImageModel { .photoName = QStringLiteral("0e7c1b9a-5a2f-4c55-9d1e-2b8f6a7c3d41") }));
    first->wishlistItems.add(custom);
    const auto open = wishlist("2c5f39cb-3ab2-42e3-994a-1127e4ddb538", "Open", false, false);
    const auto sent = wishlist("3d6a4adc-4bc3-43f4-8a5b-2238f5eec649", "Sent", true, true);
    const auto second = wishlist("4e7b5bed-5cd4-44a5-9b6c-3349a6ffd75a", "Second", true, false);
    // Stores all four, though only the closed and unsynced ones may be sent. The ids in the
    // expected JSON follow this order: the wishlists get 1 to 4, so the second one sent has id 4.
    // Rows are counted across wishlists: two in the first, one each in the open and the sent one,
    // which makes the last row number 5.
    m_documentDatabase.putWishlistUpload({ first, open, sent, second });

    QVERIFY(runTask(provider().uploadWishlist()));

    // The pieces join into one line without spaces. The comparison is byte for byte, so a new,
    // renamed or reordered member in the upload has to be changed here too.
    const QByteArray json
        = R"([{"id":1,"uuid":"1b4e28ba-2fa1-41d2-883f-0016d3cca427","name":"Spring \"A\" & co",)"
          R"("createdAt":"2024-05-03 14:22:07.005","closed":true,"synced":false,"newsUuid":null,)"
          R"("note":"Città","wishlistItems":[{"id":1,"uuidRow":"row-1b4e","itemCode":"AL10000",)"
          R"("itemName":"Needle plate","itemQuantity":12,"productGroupCode":"G01",)"
          R"("productGroupName":"Needle plates","isCustom":null,"wishlistImages":[]},)"
          R"({"id":2,"uuidRow":"row-c","itemCode":"","itemName":null,"itemQuantity":null,)"
          R"("productGroupCode":null,"productGroupName":null,"isCustom":true,"wishlistImages":[)"
          R"({"id":1,"photoName":"0e7c1b9a-5a2f-4c55-9d1e-2b8f6a7c3d41","photoSynced":false}]}]},)"
          R"({"id":4,"uuid":"4e7b5bed-5cd4-44a5-9b6c-3349a6ffd75a","name":"Second",)"
          R"("createdAt":"2024-05-03 14:22:07.005","closed":true,"synced":false,"newsUuid":null,)"
          R"("note":null,"wishlistItems":[{"id":5,"uuidRow":"row-4e7b","itemCode":"AL10000",)"
          R"("itemName":"Needle plate","itemQuantity":12,"productGroupCode":"G01",)"
          R"("productGroupName":"Needle plates","isCustom":null,"wishlistImages":[]}]}])";
    const QList<RecordedRequest> uploads = requestsTo(kUpload);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads[0].header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(uploads[0].body, "token=tok-1+%262&data=" + formValue(json));
}

void WishlistUploadRequestTest::emptyUploadIsStillSent()
{
    // Calls the repository directly with an empty list, so the provider's choice of pending
    // wishlists plays no part. One request must still go out, with data holding an encoded [].
    runTask(m_documents->uploadWishlist({}));

    const QList<RecordedRequest> uploads = requestsTo(kUpload);
    QCOMPARE(uploads.size(), 1);
    QCOMPARE(uploads[0].body, QByteArray("token=tok-1+%262&data=%5B%5D"));
}

void WishlistUploadRequestTest::photoUploadSendsTokenAndFreshFileName()
{
    const QString archive = appContext().pathOf(QStringLiteral("zip/wishlistImages.zip"));
    QVERIFY(QDir().mkpath(QFileInfo(archive).absolutePath()));
    // Writes 22 bytes, the end record of a zip without entries. It is a lambda because each upload
    // removes the archive, and the second upload needs it again.
    const auto writeArchive = [&] {
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    };
    writeArchive();
    runTask(provider().uploadWishlistImageZip());
    QVERIFY(!QFile::exists(archive));
    writeArchive();
    runTask(provider().uploadWishlistImageZip());

    const QList<RecordedRequest> uploads = requestsTo(kPhotos);
    QCOMPARE(uploads.size(), 2);
    // Requires the parts in the order token, file_name, file. The option lets the dots run across
    // line breaks between parts. The first capture is the 36-character file_name, the second the
    // file name given in the header of the file part.
    const QRegularExpression parts(
        QStringLiteral(
            R"re(name="token"\r\n\r\ntok-1 &2\r\n.*name="file_name"\r\n\r\n([0-9a-f-]{36})\r\n.*name="file"; filename="([^"]+)")re"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList fileNames;
    for (const RecordedRequest& upload : uploads) {
        const QRegularExpressionMatch match = parts.match(QString::fromUtf8(upload.body));
        // On a mismatch, prints the first 400 bytes of the body, enough to see which part differs.
        QVERIFY2(match.hasMatch(), upload.body.left(400).constData());
        QCOMPARE(QUuid::fromString(match.captured(1)).version(), QUuid::Random);
        // The base name only: the archive's full path would name the user's account.
        QCOMPARE(match.captured(2), QStringLiteral("wishlistImages.zip"));
        fileNames.append(match.captured(1));
    }
    // The same archive path was uploaded twice, so a name derived from the path or kept between
    // uploads would fail here.
    QVERIFY(fileNames[0] != fileNames[1]);
}

QTEST_GUILESS_MAIN(WishlistUploadRequestTest)
#include "WishlistUploadRequestTest.moc"
