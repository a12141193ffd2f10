// The two uploads of the reference portal, "upload/wishlist" and "upload-imagesWishlist": what they
// accept, what they store (read back through the admin interface) and what they refuse.

#include "SignedInPortal.h"
#include "TestWishlists.h"
#include "UnfinishedRequest.h"

#include <QTest>

namespace {

const std::string firstUuid = "3f6c1d2a-9b8e-4c7d-a1b2-c3d4e5f60718";
const std::string secondUuid = "8a9b0c1d-2e3f-4a5b-8c6d-7e8f9a0b1c2d";
// Sent where the tests expect the portal to answer error.token_not_found.
const std::string unknownToken = "0123456789abcdef0123456789abcdef";
const std::string boundary = "veltra-test-boundary";
// Built from the constant above, which has to come first. The header must name the very boundary
// that the hand-made parts use, or the portal could not find them.
const std::string multipartType = "multipart/form-data; boundary=" + boundary;
const std::string formType = "application/x-www-form-urlencoded";
// The most a photo archive may unpack to on the portal of this test.
constexpr std::size_t unpackedLimit = 1u << 20;
// More than the portal reads of an upload before its token.
const std::size_t pastUnauthenticatedBytes = (1u << 20) + 64 * 1024;

// Writes one complete form field: the boundary line, its header, a blank line and the value, each
// ended by CR LF as multipart requires. No closing boundary follows, so a file part can come next.
std::string multipartField(const std::string& name, const std::string& value)
{
    return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
        + "\r\n";
}

// The head of a file part and the first bytes of the file.
std::string multipartFileStart(const std::string& bytes)
{
    // Stops in the middle of the file, with neither a line end nor a closing boundary, because the
    // requests built from it are never finished.
    return "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"wishlistImages.zip\"\r\n"
          "Content-Type: application/zip\r\n\r\n"
        + bytes;
}

} // namespace

// One signed-in portal serves all tests. They upload through the client and then ask the admin
// interface what was kept, so an answer is checked against what the portal really stored. The
// uploads stay in the portal, which is why init() empties it before each test.
class PortalUploadTest : public QObject
{
    Q_OBJECT

private:
    // The limit is lowered to 1048576 bytes, so archives that reach or pass it can be built in
    // memory quickly.
    SignedInPortal m_session { 50,
        { QStringLiteral("--archive-unpacked-limit"), QString::number(unpackedLimit) } };
    // Refers to the process inside m_session and so has to be declared after it.
    PortalProcess& m_portal = m_session.portal();

    // The session's post adds the token itself, so only the JSON list is passed here. The text
    // goes out unchecked, which lets the tests send malformed data too.
    PortalAnswer uploadWishlists(const std::string& data)
    {
        return m_session.post("upload/wishlist", { { "data", data } });
    }

    // The field file_name and the file name of the part are two different things: the first is
    // what the portal records with the archive, the second is a client-side path. The bytes need
    // not be a valid archive.
    PortalAnswer uploadArchive(
        const std::string& bytes, const std::string& fileName = "5d1e0c9b-7a6f-4e3d-9c2b-1a0f9e8d7c6b")
    {
        return m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" }, { "file_name", fileName, "", "" },
                { "file", bytes, "/home/user/.local/share/veltra/zip/wishlistImages.zip",
                    "application/zip" } });
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }

    // Runs before every test and data row. The exact counts of stored uploads below depend on
    // starting from none.
    void init() { m_portal.clearUploads(); }

    void wishlistsAreStoredAndAnswered()
    {
        // Braces around wishlist objects make a JSON array. The ordered type keeps the members in
        // the order in which they were added.
        const nlohmann::ordered_json sent
            = { TestWishlists::wishlist(firstUuid, 3), TestWishlists::wishlist(secondUuid) };
        const PortalAnswer answer = uploadWishlists(sent.dump());
        QCOMPARE(answer.status, 200);
        const nlohmann::json body = answer.json();
        QVERIFY(body.contains("data"));
        QCOMPARE(body["uuids"].size(), std::size_t(2));
        // The answer lists the UUIDs in the order sent, so the client can match them to its
        // wishlists by position.
        QCOMPARE(jsonText(body["uuids"][0]), QString::fromStdString(firstUuid));
        QCOMPARE(jsonText(body["uuids"][1]), QString::fromStdString(secondUuid));

        const nlohmann::json stored = m_portal.uploadedWishlists();
        QCOMPARE(stored.size(), std::size_t(2));
        for (const auto& upload : stored) {
            // Matched by UUID, so the test does not depend on the order in which the admin
            // interface lists the uploads.
            const auto& original = upload["uuid"] == firstUuid ? sent[0] : sent[1];
            // nlohmann::json sorts the members by name, while the ordered type does not.
            // Converting the sent wishlist first gives both texts the same order, so only
            // differences in content show up.
            QCOMPARE(QString::fromStdString(upload["wishlist"].dump()),
                QString::fromStdString(nlohmann::json(original).dump()));
            QCOMPARE(jsonText(upload["account"]), m_portal.demoEmail());
        }
    }

    void emptyListAndRepeatedUploads()
    {
        // A list without wishlists is valid: it gets 200 and an empty list of UUIDs, not an error.
        const PortalAnswer empty = uploadWishlists("[]");
        QCOMPARE(empty.status, 200);
        QVERIFY(empty.json()["uuids"].empty());

        const nlohmann::ordered_json once = { TestWishlists::wishlist(firstUuid) };
        QCOMPARE(uploadWishlists(once.dump()).status, 200);
        // The copy keeps its UUID and changes only the note. The second upload must therefore
        // replace the first, which leaves one stored wishlist with the newer note.
        nlohmann::ordered_json changed = once;
        changed[0]["note"] = "second thoughts";
        QCOMPARE(uploadWishlists(changed.dump()).status, 200);
        const nlohmann::json stored = m_portal.uploadedWishlists();
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(jsonText(stored[0]["wishlist"]["note"]), QStringLiteral("second thoughts"));
    }

    void longWishlistsAreAccepted()
    {
        const nlohmann::ordered_json sent = { TestWishlists::wishlist(firstUuid, 300) };
        // Makes sure the sample really is long; if it came out small, the test would pass without
        // proving anything.
        QVERIFY(sent.dump().size() > 50'000);
        const PortalAnswer answer = uploadWishlists(sent.dump());
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.json()["uuids"].size(), std::size_t(1));
    }

    void malformedWishlistsAreRefused_data()
    {
        QTest::addColumn<QString>("data");
        // Starts from a fresh valid list and applies a single change, so each row has one fault to
        // which the refusal can be traced. The rows below reach into wishlistItems 0, 1 and 2, so
        // the list needs at least three of them.
        const auto changed = [](auto change) {
            nlohmann::ordered_json list = { TestWishlists::wishlist(firstUuid, 3) };
            change(list);
            return QString::fromStdString(list.dump());
        };
        QTest::newRow("not JSON") << "[{\"uuid\":";
        QTest::newRow("an object, not a list")
            << QString::fromStdString(TestWishlists::wishlist(firstUuid).dump());
        QTest::newRow("uuid missing") << changed([](auto& list) { list[0].erase("uuid"); });
        // Any text that does not have the form of a UUID is refused, here one that looks like a
        // path.
        QTest::newRow("uuid not a UUID") << changed([](auto& list) { list[0]["uuid"] = "../../etc/passwd"; });
        // The string "true" must not be converted to a boolean.
        QTest::newRow("closed not a boolean") << changed([](auto& list) { list[0]["closed"] = "true"; });
        // The trailing Z marks UTC; the portal expects the time without any zone.
        QTest::newRow("createdAt with a zone")
            << changed([](auto& list) { list[0]["createdAt"] = "2024-05-03T14:22:07Z"; });
        QTest::newRow("rows not a list") << changed([](auto& list) { list[0]["wishlistItems"] = "none"; });
        // One billion still fits in a 32-bit integer, whose maximum is 2147483647, so the range
        // check must refuse it and not an overflow.
        QTest::newRow("quantity out of range")
            << changed([](auto& list) { list[0]["wishlistItems"][0]["itemQuantity"] = 1'000'000'000; });
        QTest::newRow("negative quantity")
            << changed([](auto& list) { list[0]["wishlistItems"][0]["itemQuantity"] = -1; });
        // The damaged row is the second one, so a sound first row does not save the list.
        QTest::newRow("row member missing")
            << changed([](auto& list) { list[0]["wishlistItems"][1].erase("productGroupName"); });
        // The deepest value of these cases, a number inside a photo inside a row, which shows that
        // the check goes down to the photos.
        QTest::newRow("photo name of the wrong kind")
            << changed([](auto& list) { list[0]["wishlistItems"][2]["wishlistImages"][0]["photoName"] = 7; });
    }

    void malformedWishlistsAreRefused()
    {
        QFETCH(QString, data);
        const PortalAnswer answer = uploadWishlists(data.toStdString());
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.errorCode(), QStringLiteral("invalid_params"));
        QVERIFY2(m_portal.uploadedWishlists().empty(), "nothing of a refused upload is stored");
    }

    void wishlistUploadNeedsTokenAndData()
    {
        // The plain client sends no token and is refused for that. The session's post on the next
        // line brings the token but no data, so it gets past that check and fails on the
        // parameters.
        QCOMPARE(m_session.client().post("upload/wishlist", { { "data", "[]" } }).errorCode(),
            QStringLiteral("error.token_not_found"));
        QCOMPARE(m_session.post("upload/wishlist").errorCode(), QStringLiteral("invalid_params"));
    }

    // A request with an unknown token, or with none before the portal's limit, is refused while most
    // of its body has not even been sent.
    void uploadWithoutValidTokenIsRefusedBeforeItsBody_data()
    {
        QTest::addColumn<std::string>("endpoint");
        QTest::addColumn<std::string>("contentType");
        // The size announced for the body, far more than bodyStart holds: 64 MiB for the archives
        // and 16 MiB for the wishlists. The portal cannot wait for the rest, as it never comes.
        QTest::addColumn<qulonglong>("declaredLength");
        QTest::addColumn<std::string>("bodyStart");

        QTest::newRow("archive with an unknown token")
            << std::string("upload-imagesWishlist") << multipartType << qulonglong(64u << 20)
            << multipartField("token", unknownToken) + multipartFileStart("PK\x03\x04");
        // 1048576 + 65536 = 1114112 bytes of photo data with no token field ahead of them, enough
        // to pass what the portal reads without knowing the sender.
        QTest::newRow("archive whose photos come before any token")
            << std::string("upload-imagesWishlist") << multipartType << qulonglong(64u << 20)
            << multipartFileStart(std::string(pastUnauthenticatedBytes, 'p'));
        // The token comes first, so the portal can refuse it without reading the data, which
        // begins with an encoded "[{" and breaks off there.
        QTest::newRow("wishlists with an unknown token")
            << std::string("upload/wishlist") << formType << qulonglong(16u << 20)
            << "token=" + unknownToken + "&data=%5B%7B";
        QTest::newRow("wishlists before any token")
            << std::string("upload/wishlist") << formType << qulonglong(16u << 20)
            << "data=" + std::string(pastUnauthenticatedBytes, 'w');
    }

    void uploadWithoutValidTokenIsRefusedBeforeItsBody()
    {
        QFETCH(std::string, endpoint);
        QFETCH(std::string, contentType);
        QFETCH(qulonglong, declaredLength);
        QFETCH(std::string, bodyStart);
        UnfinishedRequest request(m_portal);
        QVERIFY(request.send(endpoint, contentType, declaredLength, bodyStart));
        const PortalAnswer answer = request.waitForAnswer();
        QVERIFY2(answer.received, "the portal answered without the rest of the body");
        // A missing token and an unknown one get the same answer, so all four rows share these
        // checks.
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.errorCode(), QStringLiteral("error.token_not_found"));
        QVERIFY(m_portal.uploadedArchives().empty());
        QVERIFY(m_portal.uploadedWishlists().empty());
    }

    // A client that sends its whole body before reading any answer still reads the refusal, rather
    // than a connection reset under it.
    void refusalReachesClientThatSendsItsWholeBody_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archive") << true;
        QTest::newRow("wishlists") << false;
    }

    void refusalReachesClientThatSendsItsWholeBody()
    {
        QFETCH(bool, archive);
        // 16 MiB of a letter that needs no percent-encoding, so the form body stays about as large
        // as the archive one.
        const std::string large(16u << 20, 'z');
        // The unknown token leads both bodies, so the refusal is settled while megabytes are still
        // on their way. Closing a connection with unread data can make TCP reset it and lose the
        // answer, so the portal has to cope with the rest of the body first.
        const PortalAnswer answer = archive
            ? m_session.client().postMultipart("upload-imagesWishlist",
                { { "token", unknownToken, "", "" }, { "file_name", "n", "", "" },
                    { "file", large, "wishlistImages.zip", "application/zip" } })
            : m_session.client().post("upload/wishlist", { { "token", unknownToken }, { "data", large } });
        QVERIFY2(answer.received, httplib::to_string(answer.error).c_str());
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.errorCode(), QStringLiteral("error.token_not_found"));
    }

    void archivesAreStoredAndAnswered()
    {
        // Of five entries, the two plain photo names are accepted. The one in a subfolder, the one
        // that climbs out of the folder and the folder itself are refused.
        const std::string archive
            = TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", "photo one" },
                { "a7f3b0c1-1234-4bcd-9def-0123456789ab.jpg", std::string(200'000, 'p') },
                { "nested/inner.jpg", "x" }, { "../escape.jpg", "x" }, { "folder/", "" } });
        const std::string fileName = "5d1e0c9b-7a6f-4e3d-9c2b-1a0f9e8d7c6b";
        const PortalAnswer answer = uploadArchive(archive, fileName);
        QCOMPARE(answer.status, 200);
        // Only accepted entries are named, in the order of the archive.
        const nlohmann::json names = answer.json()["files_name"];
        QCOMPARE(names.size(), std::size_t(2));
        QCOMPARE(jsonText(names[0]), QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg"));
        QCOMPARE(jsonText(names[1]), QStringLiteral("a7f3b0c1-1234-4bcd-9def-0123456789ab.jpg"));

        const nlohmann::json stored = m_portal.uploadedArchives();
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(jsonText(stored[0]["fileName"]), QString::fromStdString(fileName));
        // 5 entries less 2 accepted leave 3. Refused entries are recorded with the archive and do
        // not make the whole upload fail.
        QCOMPARE(stored[0]["refused"].size(), std::size_t(3));
        // The archive is kept byte for byte as it was sent, with the refused entries still in it.
        QCOMPARE(m_portal.uploadedArchive(stored[0]["id"].get<qint64>()), QByteArray::fromStdString(archive));
    }

    // A few kilobytes that unpack past the limit: refused whole, and nothing of it kept.
    void archiveUnpackingPastTheLimitIsRefused_data()
    {
        QTest::addColumn<std::string>("archive");

        // Four times the limit, 4194304 zero bytes, which compress to a few kilobytes.
        const std::string zeros(4 * unpackedLimit, '\0');
        // 1048576 / 3 + 1 = 349526. Two such entries stay below the limit and three make 1048578,
        // two bytes over it, so only a running total across the entries catches this case.
        const std::string third(unpackedLimit / 3 + 1, '\0');
        QTest::newRow("one entry past the limit")
            << TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", zeros } });
        QTest::newRow("entries adding up past the limit")
            << TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", third },
                   { "a7f3b0c1-1234-4bcd-9def-0123456789ab.jpg", third },
                   { "0b7f2f5e-8d5c-4c1e-9a57-3f0a1c2d4e10.jpg", third } });
        // The sizes written in the archive claim 1000 bytes for an entry of 4 MiB, so the limit
        // must count the bytes that really come out.
        QTest::newRow("entry declaring far less than it unpacks to") << TestWishlists::withDeclaredSizes(
            TestWishlists::zipArchive({ { "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg", zeros } }), 1000);
    }

    void archiveUnpackingPastTheLimitIsRefused()
    {
        QFETCH(std::string, archive);
        // Rules out the size of the upload as the cause of the refusal, leaving only what it
        // unpacks to.
        QVERIFY2(archive.size() < 64 * 1024, "the archive itself is small");
        const PortalAnswer answer = uploadArchive(archive);
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.errorCode(), QStringLiteral("error.archive_too_large"));
        QVERIFY2(m_portal.uploadedArchives().empty(), "nothing of a refused archive is stored");
    }

    void archiveUnpackingToTheLimitIsAccepted()
    {
        const std::string name = "7c9e6679-7425-40de-944b-e07fc1f90ae7.jpg";
        // Exactly 1048576 bytes: the limit itself is still allowed. Together with the case that
        // goes two bytes over, this fixes where the boundary lies.
        const PortalAnswer answer
            = uploadArchive(TestWishlists::zipArchive({ { name, std::string(unpackedLimit, '\0') } }));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.json()["files_name"].size(), std::size_t(1));
    }

    void emptyArchiveIsAcceptedWithNoNames()
    {
        // An archive without entries is still a valid one, unlike the plain text that the next
        // test sends.
        const PortalAnswer answer = uploadArchive(TestWishlists::zipArchive({}));
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.json()["files_name"].empty());
    }

    void malformedArchiveUploadsAreRefused()
    {
        // Four uploads follow, with one thing wrong in each: bytes that are no archive, then no
        // file, no file_name and no token.
        PortalAnswer answer = uploadArchive("this is not a zip archive");
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.errorCode(), QStringLiteral("invalid_params"));

        // A missing file has an error code of its own, while a missing file_name, tried next,
        // counts as an invalid parameter.
        answer = m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" }, { "file_name", "n", "", "" } });
        QCOMPARE(answer.errorCode(), QStringLiteral("error.missing_file"));

        answer = m_session.client().postMultipart("upload-imagesWishlist",
            { { "token", m_session.token(), "", "" },
                { "file", TestWishlists::zipArchive({}), "a.zip", "application/zip" } });
        QCOMPARE(answer.errorCode(), QStringLiteral("invalid_params"));

        // The body is short and complete but carries no token at all; it gets the same code as an
        // unknown token.
        answer = m_session.client().postMultipart("upload-imagesWishlist",
            { { "file_name", "n", "", "" },
                { "file", TestWishlists::zipArchive({}), "a.zip", "application/zip" } });
        QCOMPARE(answer.errorCode(), QStringLiteral("error.token_not_found"));
        // Checked once at the end for all four uploads: init() emptied the portal beforehand and
        // nothing was cleared in between.
        QVERIFY(m_portal.uploadedArchives().empty());
    }
};

QTEST_GUILESS_MAIN(PortalUploadTest)

#include "PortalUploadTest.moc"
