// The content answers of the reference portal ("getNews", "getDocuments/<kind>", "getItems") in
// the shapes the client's parsers read, with their files served over HTTPS from absolute addresses.

#include "SignedInPortal.h"

#include <QDateTime>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <poppler-qt6.h>

namespace {

// The ISO 8601 forms the client reads: a date, optionally a time with fraction, optionally a zone.
bool isIsoDateTime(const nlohmann::json& value)
{
    // Anything but a string, null included, is refused before it is converted to text.
    if (!value.is_string()) {
        return false;
    }
    const QString date = jsonText(value);
    return QDateTime::fromString(date, Qt::ISODateWithMs).isValid()
        || QDate::fromString(date, Qt::ISODate).isValid();
}

// A missing member, a null and a string all pass; a number, an object or an array fails.
bool textOrNullIfPresent(const nlohmann::json& object, const char* member)
{
    return !object.contains(member) || object[member].is_string() || object[member].is_null();
}

// Each of these must be present as a string in every document. Null is not accepted here, unlike
// for the optional members of a news post.
const char* const documentTextMembers[]
    = { "category", "categoryThumbUrl", "documentTitle", "documentName", "documentType", "documentExtension",
          "documentBrandCode", "documentBrandPrefix", "thumbName", "thumbUrl", "documentUrl" };

} // namespace

// Checks the content endpoints against one signed-in portal that all the tests share. The tests
// only read, except the last one, which changes a document's time, so they need no cleanup between
// them.
class PortalContentTest : public QObject
{
    Q_OBJECT

private:
    // Both the size of the catalogue requested from the portal and the count the catalogue tests
    // expect, so the two cannot drift apart.
    static constexpr int items = 500;
    SignedInPortal m_session { items };

    nlohmann::json data(const std::string& endpoint) { return m_session.data(endpoint); }
    nlohmann::json documents(const std::string& kind) { return data("getDocuments/" + kind); }

    // Any status but 200 gives empty bytes, so the signature checks of the callers fail on a
    // refused or dropped download without a separate status check.
    QByteArray download(const nlohmann::json& address)
    {
        const PortalAnswer answer = m_session.client().get(address.get<std::string>());
        return answer.status == 200 ? QByteArray::fromStdString(answer.body) : QByteArray();
    }

private Q_SLOTS:
    // Qt Test runs this before the other slots and skips them all if it fails, so the tests can
    // rely on a started session.
    void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }

    void newsPostsHaveTheReadMembers()
    {
        const nlohmann::json posts = data("getNews");
        // The lower bound keeps the loop below from passing on an empty list.
        QVERIFY(posts.is_array() && posts.size() >= 3);
        for (const auto& post : posts) {
            for (const char* member : { "uuid", "title", "description" }) {
                QVERIFY2(post[member].is_string(), member);
            }
            QVERIFY2(isIsoDateTime(post["newsDate"]), post["newsDate"].dump().c_str());
            for (const char* member :
                { "facebookUrl", "twitterUrl", "instagramUrl", "youtubeUrl", "imageUrl" }) {
                QVERIFY2(textOrNullIfPresent(post, member), member);
            }
            QVERIFY(post["newsItems"].is_array());
            for (const auto& item : post["newsItems"]) {
                QVERIFY(item["itemCode"].is_string() && item["itemName"].is_string());
                QVERIFY(!item.contains("id") || item["id"].is_number_integer() || item["id"].is_null());
                QVERIFY(textOrNullIfPresent(item, "uuidRow"));
            }
        }
    }

    void newsCoverTheEdgeCases()
    {
        const nlohmann::json posts = data("getNews");
        // Each case needs just one matching post, and different posts may supply different cases.
        // The text given to QVERIFY2 names the case that is absent.
        const auto any = [&](auto predicate) { return std::any_of(posts.begin(), posts.end(), predicate); };
        const auto social = { "facebookUrl", "twitterUrl", "instagramUrl", "youtubeUrl" };

        QVERIFY2(any([&](const auto& post) {
            return std::none_of(
                social.begin(), social.end(), [&](const char* m) { return post.contains(m); });
        }),
            "a post without any social address");
        QVERIFY2(any([&](const auto& post) {
            // value() returns the null default for a missing member, so a missing address and a
            // null one both fail the string test.
            return std::all_of(social.begin(), social.end(),
                [&](const char* m) { return post.value(m, nlohmann::json()).is_string(); });
        }),
            "a post with every social address");
        QVERIFY2(
            any([](const auto& post) { return post["imageUrl"].is_null(); }), "a post with a null picture");
        QVERIFY2(
            any([](const auto& post) { return post["newsItems"].empty(); }), "a post without related items");
        QVERIFY2(any([](const auto& post) {
            const auto& rows = post["newsItems"];
            // Compares each pair of rows once: for three rows these are (0,1), (0,2) and (1,2).
            // Code and name must both match for rows to count as the same item.
            for (std::size_t i = 0; i < rows.size(); ++i) {
                for (std::size_t j = i + 1; j < rows.size(); ++j) {
                    if (rows[i]["itemCode"] == rows[j]["itemCode"]
                        && rows[i]["itemName"] == rows[j]["itemName"]) {
                        return true;
                    }
                }
            }
            return false;
        }),
            "a post listing the same item twice");
        QVERIFY2(any([](const auto& post) {
            const auto& rows = post["newsItems"];
            return std::any_of(
                rows.begin(), rows.end(), [](const auto& row) { return !row.contains("uuidRow"); });
        }),
            "an item without uuidRow");
        QVERIFY2(any([](const auto& post) { return jsonText(post["newsDate"]).endsWith(QLatin1Char('Z')); }),
            "a UTC date");
        QVERIFY2(any([](const auto& post) { return jsonText(post["newsDate"]).contains(QLatin1Char('+')); }),
            "a date with an offset");
        // A bare date such as 2024-05-01 has exactly ten characters; any time part makes the text
        // longer.
        QVERIFY2(any([](const auto& post) { return jsonText(post["newsDate"]).size() == 10; }),
            "a date without time");
    }

    void newsPicturesAreServed()
    {
        int pictures = 0;
        for (const auto& post : data("getNews")) {
            // Null and empty addresses are legitimate for a post without a picture, so they are
            // skipped and not counted.
            if (post["imageUrl"].is_string() && !post["imageUrl"].get<std::string>().empty()) {
                // The download uses only the path of the address, so this prefix check is what
                // catches an address that points to another host.
                QVERIFY(jsonText(post["imageUrl"]).startsWith(m_session.portal().url(QStringLiteral("/"))));
                QVERIFY2(
                    download(post["imageUrl"]).startsWith("\x89PNG\r\n"), post["imageUrl"].dump().c_str());
                ++pictures;
            }
        }
        // Without this count the test would pass even if every post had been skipped above.
        QVERIFY(pictures >= 2);
    }

    void documentsHaveTheReadMembers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("media") << "media";
        QTest::newRow("brand") << "brand";
    }

    // Runs once for each row of the data function, so both kinds must meet the same rules.
    void documentsHaveTheReadMembers()
    {
        QFETCH(QString, kind);
        const nlohmann::json list = documents(kind.toStdString());
        QVERIFY(list.is_array() && list.size() >= 2);
        for (const auto& document : list) {
            for (const char* member : documentTextMembers) {
                QVERIFY2(document[member].is_string(), member);
            }
            QVERIFY(isIsoDateTime(document["updatedAt"]));
            for (const char* address : { "documentUrl", "thumbUrl", "categoryThumbUrl" }) {
                // All three addresses must be absolute and begin with the portal's own URL; a
                // relative path would fail here.
                QVERIFY2(jsonText(document[address]).startsWith(m_session.portal().url(QStringLiteral("/"))),
                    address);
            }
            QVERIFY2(download(document["thumbUrl"]).startsWith("\x89PNG"), "thumbnail");
            QVERIFY2(download(document["categoryThumbUrl"]).startsWith("\x89PNG"), "category picture");
        }
    }

    void mediaGuideHasPagesAndOutline()
    {
        const nlohmann::json list = documents("media");
        // Matches on extension and name together, so the position of the guide in the list does
        // not matter. The end check must come before the iterator is dereferenced.
        const auto guide = std::find_if(list.begin(), list.end(), [](const auto& document) {
            return document["documentExtension"] == "pdf"
                && document["documentName"] == "Maintenance guide LS-200";
        });
        QVERIFY(guide != list.end());
        const QByteArray bytes = download((*guide)["documentUrl"]);
        QVERIFY(bytes.startsWith("%PDF"));
        // The signature check only looks at the first bytes; loading the document shows that the
        // whole of it can be parsed.
        const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::loadFromData(bytes);
        QVERIFY(pdf);
        QVERIFY(pdf->numPages() > 3);
        const QVector<Poppler::OutlineItem> outline = pdf->outline();
        QVERIFY(outline.size() >= 3);
        // At least one top-level entry must have children, so the outline is nested and not just a
        // flat list.
        QVERIFY(
            std::any_of(outline.begin(), outline.end(), [](const auto& item) { return item.hasChildren(); }));
    }

    void mediaVideoIsH264AndAac()
    {
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        // Both tools are needed: ffmpeg for the portal to offer a video at all, ffprobe for this
        // test to inspect it. If either is absent the test is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() || ffprobe.isEmpty()) {
            QSKIP("ffmpeg is not installed: the portal offers no video");
        }
        const nlohmann::json list = documents("media");
        const auto video = std::find_if(list.begin(), list.end(),
            [](const auto& document) { return document["documentExtension"] == "mp4"; });
        QVERIFY2(video != list.end(), "a video document");
        const QByteArray bytes = download((*video)["documentUrl"]);
        // An MP4 file opens with a four-byte box size followed by the box type, so the type is
        // read from offset 4.
        QCOMPARE(bytes.mid(4, 4), QByteArray("ftyp"));

        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(bytes);
        // ffprobe is a separate process and reads the file by name, so buffered bytes must be
        // written out before it starts.
        file.flush();
        QProcess probe;
        // The output options drop section wrappers and keys, leaving one codec name per line, such
        // as h264 and then aac.
        probe.start(ffprobe,
            { "-v", "error", "-show_entries", "stream=codec_name", "-of",
                "default=noprint_wrappers=1:nokey=1", file.fileName() });
        // False after 60 seconds or if the program could not be started, so a hanging probe fails
        // the test instead of blocking it.
        QVERIFY(probe.waitForFinished(60000));
        const QByteArray codecs = probe.readAllStandardOutput();
        QVERIFY2(codecs.contains("h264") && codecs.contains("aac"), codecs.constData());
    }

    void brandDocumentsCarryBrandAndCategories()
    {
        const nlohmann::json list = documents("brand");
        // A set, so a category used by several documents counts once, while spellings that differ
        // in case remain separate entries.
        QSet<QString> categories;
        for (const auto& document : list) {
            QVERIFY(!document["documentBrandCode"].get<std::string>().empty());
            QCOMPARE(jsonText(document["documentExtension"]), QStringLiteral("pdf"));
            categories.insert(jsonText(document["category"]));
        }
        bool caseTwins = false;
        for (const QString& category : categories) {
            for (const QString& other : categories) {
                // The inequality keeps a category from matching itself. "Manuals" and "manuals"
                // would differ exactly yet compare equal without case, and so set the flag.
                caseTwins |= category != other && category.compare(other, Qt::CaseInsensitive) == 0;
            }
        }
        QVERIFY2(caseTwins, "two categories that differ only in letter case");
        QVERIFY(categories.size() >= 3);
    }

    void unknownDocumentKindIsRefused()
    {
        // Takes the whole answer and not just its data, because the status and the error code are
        // what is checked.
        const PortalAnswer answer = m_session.post("getDocuments/letters");
        QCOMPARE(answer.status, 400);
        QCOMPARE(answer.errorCode(), QStringLiteral("invalid_type"));
    }

    void catalogueHasEveryItem()
    {
        const nlohmann::json catalogue = data("getItems");
        QCOMPARE(static_cast<int>(catalogue.size()), items);
        QSet<QString> codes;
        for (const auto& item : catalogue) {
            QVERIFY(item["id"].is_number_integer());
            for (const char* member : { "itemCode", "itemName", "productGroupCode", "productGroupName" }) {
                QVERIFY2(item[member].is_string(), member);
            }
            codes.insert(jsonText(item["itemCode"]));
        }
        // Duplicate codes collapse in the set, so a size of 500 together with 500 rows means that
        // every code is unique.
        QCOMPARE(codes.size(), items);
    }

    void brandCataloguesPartitionTheCatalogue()
    {
        // Adds up the catalogue sizes of all brands. An item left out of every brand, or listed
        // under two, shifts the sum away from 500. The sum also relies on each brand code
        // appearing in just one brand document, as a repeated code would be counted twice.
        int total = 0;
        for (const auto& document : documents("brand")) {
            const nlohmann::json brandItems
                = data("getItems/" + document["documentBrandCode"].get<std::string>());
            QVERIFY(!brandItems.empty());
            const QString prefix = jsonText(document["documentBrandPrefix"]);
            for (const auto& item : brandItems) {
                QVERIFY2(jsonText(item["itemCode"]).startsWith(prefix), item["itemCode"].dump().c_str());
            }
            total += static_cast<int>(brandItems.size());
        }
        QCOMPARE(total, items);
        // An unknown brand gives an empty catalogue here, whereas an unknown document kind is
        // refused with status 400.
        QVERIFY(data("getItems/NOSUCHBRAND").empty());
    }

    void touchingADocumentMovesItsChangeTimeForward()
    {
        // The old time must be read before the touch. The document is looked up again at index 0
        // afterwards, so the test also relies on touching not changing its place in the list.
        const nlohmann::json before = documents("brand").at(0);
        const QDateTime previous = QDateTime::fromString(jsonText(before["updatedAt"]), Qt::ISODateWithMs);
        const QString touched = m_session.portal().touchDocument(jsonText(before["documentName"]));
        // The comparison is strict: a touch that leaves the same time would fail. The next check
        // then requires the list to show exactly the text that the touch returned.
        QVERIFY(QDateTime::fromString(touched, Qt::ISODateWithMs) > previous);
        QCOMPARE(jsonText(documents("brand").at(0)["updatedAt"]), touched);
    }
};

QTEST_GUILESS_MAIN(PortalContentTest)

#include "PortalContentTest.moc"
