// The JSON forms of the content entities: reading news, news items, documents and items from the
// server's answers (keys, absent and null values, ISO 8601 dates, errors that name the key), and
// writing wishlists in the upload form (member order, nulls, local "createdAt" text). Runs in a
// time zone with a half-hour offset (see CMakeLists.txt), so local and UTC never coincide.

#include "core/AnswerFormatError.h"
#include "entity/EntityId.h"
#include "entity/json/DocumentModelJson.h"
#include "entity/json/IsoDateTime.h"
#include "entity/json/ItemModelJson.h"
#include "entity/json/NewsItemModelJson.h"
#include "entity/json/NewsModelJson.h"
#include "entity/json/WishlistModelJson.h"

#include <QTest>
#include <limits>

using Json = nlohmann::ordered_json;

namespace {

// A complete, readable object. Tests change a copy of it in one or two places, so a different
// result comes from that change and not from the rest.
Json newsObject()
{
    // The neighbouring raw literals are joined before parsing, so a member may not be split
    // without care for its comma.
    return Json::parse(
        R"({"uuid":"6f1c","title":"Needle plates","description":"Harder plates",)"
        R"("newsDate":"2024-05-03T14:22:07Z","facebookUrl":"https://facebook.example/v",)"
        R"("twitterUrl":"https://twitter.example/v","instagramUrl":"https://instagram.example/v",)"
        R"("youtubeUrl":"https://youtube.example/v","imageUrl":"https://portal.example/p.png",)"
        R"("newsItems":[]})");
}

// The date has both a fraction and an offset, so reading it exercises the conversion to another
// zone.
Json documentObject()
{
    return Json::parse(
        R"({"category":"Lockstitch","categoryThumbUrl":"https://p.example/c.png",)"
        R"("documentTitle":"Altana catalogue","documentName":"altana.pdf","documentType":"catalogue",)"
        R"("documentExtension":"pdf","documentBrandCode":"ALT","documentBrandPrefix":"AL-",)"
        R"("thumbName":"altana.png","thumbUrl":"https://p.example/t.png",)"
        R"("documentUrl":"https://p.example/a.pdf","updatedAt":"2024-05-03T14:22:07.250+02:00"})");
}

Json itemObject()
{
    return Json::parse(
        R"({"id":41,"itemCode":"AL-10150","itemName":"Needle plate","productGroupCode":"G1","productGroupName":"Plates"})");
}

// The object is taken by value, so the caller's copy stays whole. Erasing a key that is not there
// changes nothing, so a misspelt key would leave the object readable.
Json without(Json object, const std::string& key)
{
    object.erase(key);
    return object;
}

// An existing key keeps its place and gets the new value; a new key is added at the end.
Json with(Json object, const std::string& key, Json value)
{
    object[key] = std::move(value);
    return object;
}

// Wall-clock time in the zone the test runs in, so the moment it stands for moves with that zone;
// utc below gives a fixed moment.
QDateTime local(int year, int month, int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::LocalTime);
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// Lets a data row choose the reader, so one test can cover the four kinds of object.
enum class Entity { News, NewsItem, Document, Item };

// Drops what was read, because the caller asks only whether reading throws. The switch has no
// default, so a compiler with switch warnings on points out an enumerator added later.
void readAs(Entity entity, const Json& object)
{
    switch (entity) {
    case Entity::News:
        NewsModelJson::fromJson(object);
        break;
    case Entity::NewsItem:
        NewsItemModelJson::fromJson(object);
        break;
    case Entity::Document:
        DocumentModelJson::fromJson(object);
        break;
    case Entity::Item:
        ItemModelJson::fromJson(object);
        break;
    }
}

} // namespace

// Makes both types known to Qt's meta-type system for use as test data columns. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Json)
Q_DECLARE_METATYPE(Entity)

class ContentJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newsReadsEveryMember();
    void newsLinksMissingOrNullReadEmpty();
    void newsItemIdAndUuidRowMayBeAbsent_data();
    void newsItemIdAndUuidRowMayBeAbsent();
    void documentReadsEveryMember();
    void documentUpdatedAtFallsBackToTimeOfReading_data();
    void documentUpdatedAtFallsBackToTimeOfReading();
    void itemReadsEveryMemberAndServerId();
    void isoDateTimes_data();
    void isoDateTimes();
    void unreadableDateTimes_data();
    void unreadableDateTimes();
    void malformedObjectsNameTheFirstFailingKey_data();
    void malformedObjectsNameTheFirstFailingKey();
    void wishlistUploadFormIsExact();
    void createdAtIsLocalTimeWithThreeFractionDigits_data();
    void createdAtIsLocalTimeWithThreeFractionDigits();
};

void ContentJsonTest::newsReadsEveryMember()
{
    const auto post = NewsModelJson::fromJson(newsObject());

    // newsObject has no "id"; the entity then keeps 0.
    QCOMPARE(post->id, 0);
    QCOMPARE(post->uuid, QStringLiteral("6f1c"));
    QCOMPARE(post->title, QStringLiteral("Needle plates"));
    QCOMPARE(post->description, QStringLiteral("Harder plates"));
    // Two QDateTime values are equal when they mean the same moment, so a UTC value can be
    // compared here whatever zone the entity holds.
    QCOMPARE(post->newsDate, utc(2024, 5, 3, 14, 22, 7));
    QCOMPARE(post->facebookUrl, QStringLiteral("https://facebook.example/v"));
    QCOMPARE(post->twitterUrl, QStringLiteral("https://twitter.example/v"));
    QCOMPARE(post->instagramUrl, QStringLiteral("https://instagram.example/v"));
    QCOMPARE(post->youtubeUrl, QStringLiteral("https://youtube.example/v"));
    QCOMPARE(post->imageUrl, QStringLiteral("https://portal.example/p.png"));
    QCOMPARE(post->newsItems.size(), std::size_t(0));
}

void ContentJsonTest::newsLinksMissingOrNullReadEmpty()
{
    // Two links are removed and two set to null, while "instagramUrl" stays, so the last check
    // shows that a missing neighbour does not disturb a link that was given.
    Json object = without(without(newsObject(), "facebookUrl"), "twitterUrl");
    object["imageUrl"] = nullptr;
    object["youtubeUrl"] = nullptr;

    const auto post = NewsModelJson::fromJson(object);

    QCOMPARE(post->facebookUrl, QString(""));
    QCOMPARE(post->twitterUrl, QString(""));
    QCOMPARE(post->youtubeUrl, QString(""));
    QCOMPARE(post->imageUrl, QString(""));
    QCOMPARE(post->instagramUrl, QStringLiteral("https://instagram.example/v"));
}

void ContentJsonTest::newsItemIdAndUuidRowMayBeAbsent_data()
{
    QTest::addColumn<Json>("object");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("uuidRow");

    QTest::newRow("both given") << Json::parse(R"({"id":7,"uuidRow":"r-7","itemCode":"C","itemName":"N"})")
                                << qint64(7) << QStringLiteral("r-7");
    // The code and name stay in each row, since a missing "itemCode" is an error and not a
    // default.
    QTest::newRow("both missing") << Json::parse(R"({"itemCode":"C","itemName":"N"})") << qint64(0)
                                  << QString("");
    QTest::newRow("both null") << Json::parse(R"({"id":null,"uuidRow":null,"itemCode":"C","itemName":"N"})")
                               << qint64(0) << QString("");
}

void ContentJsonTest::newsItemIdAndUuidRowMayBeAbsent()
{
    QFETCH(Json, object);
    QFETCH(qint64, id);
    QFETCH(QString, uuidRow);

    const auto item = NewsItemModelJson::fromJson(object);

    QCOMPARE(item->id, id);
    QCOMPARE(item->uuidRow, uuidRow);
    QCOMPARE(item->itemCode, QStringLiteral("C"));
    QCOMPARE(item->itemName, QStringLiteral("N"));
}

void ContentJsonTest::documentReadsEveryMember()
{
    const auto document = DocumentModelJson::fromJson(documentObject());

    QCOMPARE(document->id, 0);
    QCOMPARE(document->category, QStringLiteral("Lockstitch"));
    QCOMPARE(document->categoryThumbUrl, QStringLiteral("https://p.example/c.png"));
    QCOMPARE(document->documentTitle, QStringLiteral("Altana catalogue"));
    QCOMPARE(document->documentName, QStringLiteral("altana.pdf"));
    QCOMPARE(document->documentType, QStringLiteral("catalogue"));
    QCOMPARE(document->documentExtension, QStringLiteral("pdf"));
    QCOMPARE(document->documentBrandCode, QStringLiteral("ALT"));
    QCOMPARE(document->documentBrandPrefix, QStringLiteral("AL-"));
    QCOMPARE(document->thumbName, QStringLiteral("altana.png"));
    QCOMPARE(document->thumbUrl, QStringLiteral("https://p.example/t.png"));
    QCOMPARE(document->documentUrl, QStringLiteral("https://p.example/a.pdf"));
    // 14:22:07.250 at +02:00 is two hours earlier in UTC, 12:22:07.250.
    QCOMPARE(document->updatedAt, utc(2024, 5, 3, 12, 22, 7, 250));
    // The comparison above looks at the moment and would pass for a UTC value too, so the local
    // form needs a check of its own.
    QCOMPARE(document->updatedAt.timeSpec(), Qt::LocalTime);
}

// The fallback covers a date that was not given. A date that is given but unreadable is an error,
// as the "document date unreadable" row further down requires.
void ContentJsonTest::documentUpdatedAtFallsBackToTimeOfReading_data()
{
    QTest::addColumn<Json>("object");

    QTest::newRow("missing") << without(documentObject(), "updatedAt");
    QTest::newRow("null") << with(documentObject(), "updatedAt", nullptr);
    QTest::newRow("empty text") << with(documentObject(), "updatedAt", "");
}

void ContentJsonTest::documentUpdatedAtFallsBackToTimeOfReading()
{
    QFETCH(Json, object);

    // The time of reading cannot be known beforehand, so it is enclosed between two clock
    // readings. Both limits are included, because reading may finish within the same millisecond.
    const QDateTime before = QDateTime::currentDateTime();
    const auto document = DocumentModelJson::fromJson(object);
    const QDateTime after = QDateTime::currentDateTime();

    QVERIFY2(document->updatedAt >= before && document->updatedAt <= after,
        qPrintable(document->updatedAt.toString(Qt::ISODateWithMs)));
    QCOMPARE(document->updatedAt.timeSpec(), Qt::LocalTime);
}

void ContentJsonTest::itemReadsEveryMemberAndServerId()
{
    const auto item = ItemModelJson::fromJson(itemObject());

    QCOMPARE(item->id, 41);
    QCOMPARE(item->itemCode, QStringLiteral("AL-10150"));
    QCOMPARE(item->itemName, QStringLiteral("Needle plate"));
    QCOMPARE(item->productGroupCode, QStringLiteral("G1"));
    QCOMPARE(item->productGroupName, QStringLiteral("Plates"));
    // A missing or null id reads as 0, the value of an entity without a server id.
    QCOMPARE(ItemModelJson::fromJson(without(itemObject(), "id"))->id, 0);
    QCOMPARE(ItemModelJson::fromJson(with(itemObject(), "id", nullptr))->id, 0);
    // The limit itself is still accepted; the rows with 2^53 and above in
    // malformedObjectsNameTheFirstFailingKey_data cover what lies beyond it.
    QCOMPARE(ItemModelJson::fromJson(with(itemObject(), "id", kLargestEntityId))->id, kLargestEntityId);
}

// The expected moment is built with local where the text names no zone and with utc where it does.
// In a zone with an offset from UTC, a reader that mixed the two up would miss by hours.
void ContentJsonTest::isoDateTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("moment");

    QTest::newRow("no zone is local time")
        << QStringLiteral("2024-05-03T14:22:07") << local(2024, 5, 3, 14, 22, 7);
    QTest::newRow("space separator") << QStringLiteral("2024-05-03 14:22:07") << local(2024, 5, 3, 14, 22, 7);
    QTest::newRow("date only is local midnight")
        << QStringLiteral("2024-05-03") << local(2024, 5, 3, 0, 0, 0);
    QTest::newRow("hours and minutes") << QStringLiteral("2024-05-03T14:22") << local(2024, 5, 3, 14, 22, 0);
    QTest::newRow("Z is UTC") << QStringLiteral("2024-05-03T14:22:07Z") << utc(2024, 5, 3, 14, 22, 7);
    QTest::newRow("offset with colon")
        << QStringLiteral("2024-05-03T14:22:07+01:00") << utc(2024, 5, 3, 13, 22, 7);
    // The offset is behind UTC, so it is added: 14:22:07 + 3:30 = 17:52:07. The half hour also
    // shows that the minutes of the offset are used, here without a colon.
    QTest::newRow("negative offset") << QStringLiteral("2024-05-03T14:22:07-0330")
                                     << utc(2024, 5, 3, 17, 52, 7);
    // Taking off two hours from 00:30 crosses midnight, so the date has to go back to 2 May as
    // well.
    QTest::newRow("offset in hours") << QStringLiteral("2024-05-03T00:30:00+02")
                                     << utc(2024, 5, 2, 22, 30, 0);
    QTest::newRow("milliseconds") << QStringLiteral("2024-05-03T14:22:07.005Z")
                                  << utc(2024, 5, 3, 14, 22, 7, 5);
    // Digits after the third are dropped, not rounded: .123999 gives 123 ms, not 124.
    QTest::newRow("microseconds are cut off")
        << QStringLiteral("2024-05-03T12:00:00.123999") << local(2024, 5, 3, 12, 0, 0, 123);
    // The digits are a decimal fraction, not a count of milliseconds: .5 is 500 ms, not 5.
    QTest::newRow("one fraction digit")
        << QStringLiteral("2024-05-03T12:00:00.5") << local(2024, 5, 3, 12, 0, 0, 500);
    QTest::newRow("basic format") << QStringLiteral("20240503T142207Z") << utc(2024, 5, 3, 14, 22, 7);
    // The last millisecond of a day that exists in leap years only; an error by one in the date or
    // the fraction would move it into March.
    QTest::newRow("leap day") << QStringLiteral("2024-02-29T23:59:59.999Z")
                              << utc(2024, 2, 29, 23, 59, 59, 999);
}

void ContentJsonTest::isoDateTimes()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, moment);

    const auto parsed = IsoDateTime::parse(text);

    // Has to come first, since the lines below dereference the optional.
    QVERIFY(parsed.has_value());
    // Compares the moment alone; the next line requires the local form even for texts with "Z" or
    // an offset.
    QCOMPARE(parsed->toMSecsSinceEpoch(), moment.toMSecsSinceEpoch());
    QCOMPARE(parsed->timeSpec(), Qt::LocalTime);
}

void ContentJsonTest::unreadableDateTimes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString("");
    QTest::newRow("words") << QStringLiteral("yesterday");
    QTest::newRow("month 13") << QStringLiteral("2024-13-01");
    // A well-formed text for a day that does not exist must be refused, not carried over to 1
    // March. The same goes for the month and the hour in the rows beside it.
    QTest::newRow("30 February") << QStringLiteral("2024-02-30");
    QTest::newRow("hour 25") << QStringLiteral("2024-05-03T25:00:00");
    // A readable beginning is not enough; the whole text has to be a date.
    QTest::newRow("trailing text") << QStringLiteral("2024-05-03T14:22:07Z tomorrow");
    QTest::newRow("offset of 25 hours") << QStringLiteral("2024-05-03T14:22:07+25:00");
    QTest::newRow("day first") << QStringLiteral("03/05/2024");
}

void ContentJsonTest::unreadableDateTimes()
{
    QFETCH(QString, text);

    // An unreadable text gives an empty optional here. It becomes an error with a key once a model
    // reader meets it, as in the "news date unreadable" row below.
    QVERIFY(!IsoDateTime::parse(text).has_value());
}

void ContentJsonTest::malformedObjectsNameTheFirstFailingKey_data()
{
    QTest::addColumn<Entity>("entity");
    QTest::addColumn<Json>("object");
    // The key is expected with its quotation marks. Without them "id" would also be found inside
    // "uuid", and a message about the wrong key could pass.
    QTest::addColumn<QString>("key");

    QTest::newRow("news without title") << Entity::News << without(newsObject(), "title") << "\"title\"";
    // Both keys are missing, and "uuid" has to be named although "description" was removed first:
    // the order of reading decides, not the order of removal.
    QTest::newRow("news: the first failing key wins")
        << Entity::News << without(without(newsObject(), "description"), "uuid") << "\"uuid\"";
    QTest::newRow("news title null") << Entity::News << with(newsObject(), "title", nullptr) << "\"title\"";
    // The digits look like a date, but a number is not turned into text.
    QTest::newRow("news date as a number")
        << Entity::News << with(newsObject(), "newsDate", 20240503) << "\"newsDate\"";
    QTest::newRow("news date unreadable")
        << Entity::News << with(newsObject(), "newsDate", "3 May 2024") << "\"newsDate\"";
    // A link may be missing or null, as newsLinksMissingOrNullReadEmpty shows, but a value of
    // another kind is an error and not an empty link.
    QTest::newRow("news link of the wrong kind")
        << Entity::News << with(newsObject(), "imageUrl", 5) << "\"imageUrl\"";
    QTest::newRow("news item without code")
        << Entity::NewsItem << Json::parse(R"({"id":1,"itemName":"N"})") << "\"itemCode\"";
    QTest::newRow("news item id as text")
        << Entity::NewsItem << Json::parse(R"({"id":"1","itemCode":"C","itemName":"N"})") << "\"id\"";
    // A bare text has no members at all, so reading fails at the first key asked for, which is
    // "id".
    QTest::newRow("news item that is no object") << Entity::NewsItem << Json("C-1") << "\"id\"";
    QTest::newRow("document without extension")
        << Entity::Document << without(documentObject(), "documentExtension") << "\"documentExtension\"";
    // Minute 61 makes the text unreadable. Since the date was given, the time of reading may not
    // take its place.
    QTest::newRow("document date unreadable")
        << Entity::Document << with(documentObject(), "updatedAt", "2024-05-03T14:61:00Z") << "\"updatedAt\"";
    QTest::newRow("item code null") << Entity::Item << with(itemObject(), "itemCode", nullptr)
                                    << "\"itemCode\"";
    // 4.5 must be refused and not cut to 4, which could be the id of another item.
    QTest::newRow("item id with a fraction") << Entity::Item << with(itemObject(), "id", 4.5) << "\"id\"";
    QTest::newRow("item id negative") << Entity::Item << with(itemObject(), "id", -1) << "\"id\"";
    QTest::newRow("item id 2^63 - 1, which the store cannot number above")
        << Entity::Item << with(itemObject(), "id", std::numeric_limits<qint64>::max()) << "\"id\"";
    // The 1 has to be a qint64 before the shift, because shifting a 32-bit int by 53 is undefined.
    // The result is 9007199254740992.
    QTest::newRow("item id 2^53, above the store's ids")
        << Entity::Item << with(itemObject(), "id", qint64(1) << 53) << "\"id\"";
    // The JSON library holds this as an unsigned number. Converted to qint64 without a check it
    // would turn into -1.
    QTest::newRow("item id beyond 64 bits")
        << Entity::Item << with(itemObject(), "id", std::numeric_limits<std::uint64_t>::max()) << "\"id\"";
    // The id of a news item is optional, but when given it is held to a limit just as an item's id
    // is.
    QTest::newRow("news item id 2^63 - 1")
        << Entity::NewsItem << Json::parse(R"({"id":9223372036854775807,"itemCode":"C","itemName":"N"})")
        << "\"id\"";
    QTest::newRow("item group name missing")
        << Entity::Item << without(itemObject(), "productGroupName") << "\"productGroupName\"";
}

void ContentJsonTest::malformedObjectsNameTheFirstFailingKey()
{
    QFETCH(Entity, entity);
    QFETCH(Json, object);
    QFETCH(QString, key);

    // Only AnswerFormatError is caught, so an error of another type fails the test as an
    // unexpected exception. QFAIL returns when nothing was thrown.
    try {
        readAs(entity, object);
        QFAIL("a malformed object was read");
    } catch (const AnswerFormatError& error) {
        const QString text = QString::fromUtf8(error.what());
        // Looks for the key and leaves the rest of the wording free; on failure the message is
        // printed in full.
        QVERIFY2(text.contains(key), qPrintable(text));
    }
}

void ContentJsonTest::wishlistUploadFormIsExact()
{
    // The synced flag and the note are left at their defaults, which the expected text shows as
    // false and null. The quotation marks in the name check that texts are escaped.
    WishlistModel wishlist { .id = 3,
        .uuid = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427"),
        .name = QStringLiteral("Spring \"order\""),
        .createdAt = local(2024, 5, 3, 14, 22, 7, 123),
        .closed = true,
        .newsUuid = QStringLiteral("6f1c") };
    // A row from the catalogue sets neither isCustom nor images: the first is written as null, the
    // second as an empty array.
    auto catalogueRow = std::make_shared<WishlistItemModel>(WishlistItemModel { .id = 11,
        .uuidRow = QStringLiteral("r-11"),
        .itemCode = QStringLiteral("AL-10150"),
        .itemName = QStringLiteral("Needle plate"),
        .productGroupCode = QStringLiteral("G1"),
        .productGroupName = QStringLiteral("Plates"),
        .itemQuantity = 999999999 });
    // A custom row has no item behind it, so its code, name, quantity and group are written as
    // null instead of being left out.
    auto customRow = std::make_shared<WishlistItemModel>(
        WishlistItemModel { .id = 12, .uuidRow = QStringLiteral("r-12"), .isCustom = true });
    customRow->wishlistImages.add(std::make_shared<WishlistImageModel>(
        WishlistImageModel { .id = 5, .photoName = QStringLiteral("0e7c1b9a-5a2f-4c55-9d1e-2b8f6a7c3d41") }));
    // The photo before this one leaves photoSynced unset and gets false; an explicit nullopt gives
    // null. The two must stay distinct in the form.
    customRow->wishlistImages.add(std::make_shared<WishlistImageModel>(
        WishlistImageModel { .id = 6, .photoName = std::nullopt, .photoSynced = std::nullopt }));
    wishlist.wishlistItems.add(catalogueRow);
    wishlist.wishlistItems.add(customRow);

    // The order of members is part of what is checked and is not that of the model: "itemQuantity"
    // comes before "productGroupCode", while the model declares it after the group name.
    const std::string expected
        = R"({"id":3,"uuid":"1b4e28ba-2fa1-41d2-883f-0016d3cca427","name":"Spring \"order\"",)"
          R"("createdAt":"2024-05-03 14:22:07.123","closed":true,"synced":false,)"
          R"("newsUuid":"6f1c","note":null,"wishlistItems":[)"
          R"({"id":11,"uuidRow":"r-11","itemCode":"AL-10150","itemName":"Needle plate",)"
          R"("itemQuantity":999999999,"productGroupCode":"G1","productGroupName":"Plates",)"
          R"("isCustom":null,"wishlistImages":[]},)"
          R"({"id":12,"uuidRow":"r-12","itemCode":null,"itemName":null,"itemQuantity":null,)"
          R"("productGroupCode":null,"productGroupName":null,"isCustom":true,"wishlistImages":[)"
          R"({"id":5,"photoName":"0e7c1b9a-5a2f-4c55-9d1e-2b8f6a7c3d41","photoSynced":false},)"
          R"({"id":6,"photoName":null,"photoSynced":null}]}]})";
    // Compared as text, so member order, escaping and spacing count along with the values.
    QCOMPARE(
        QString::fromStdString(WishlistModelJson::toMap(wishlist).dump()), QString::fromStdString(expected));
}

void ContentJsonTest::createdAtIsLocalTimeWithThreeFractionDigits_data()
{
    QTest::addColumn<QDateTime>("createdAt");
    QTest::addColumn<QString>("text");

    // The fraction is padded to three digits: 5 ms is ".005", while ".5" would mean 500 ms.
    QTest::newRow("5 milliseconds") << local(2024, 5, 3, 14, 22, 7, 5)
                                    << QStringLiteral("2024-05-03 14:22:07.005");
    // The zeros are written out even for a whole second, so the text has the same length in each
    // row.
    QTest::newRow("whole second") << local(2024, 5, 3, 14, 22, 7)
                                  << QStringLiteral("2024-05-03 14:22:07.000");
    // St John's is 2 h 30 min behind UTC in May.
    QTest::newRow("held in UTC") << utc(2024, 5, 3, 14, 22, 7, 120)
                                 << QStringLiteral("2024-05-03 11:52:07.120");
}

void ContentJsonTest::createdAtIsLocalTimeWithThreeFractionDigits()
{
    QFETCH(QDateTime, createdAt);
    QFETCH(QString, text);

    // The form is built from a wishlist with little more than a date, so the rows depend on
    // createdAt alone.
    const WishlistModel wishlist { .uuid = QStringLiteral("u"), .createdAt = createdAt };

    // toMap returns a temporary; get copies the text out of it within the same statement, before
    // the object is gone.
    QCOMPARE(
        QString::fromStdString(WishlistModelJson::toMap(wishlist)["createdAt"].get<std::string>()), text);
}

QTEST_GUILESS_MAIN(ContentJsonTest)
#include "ContentJsonTest.moc"
