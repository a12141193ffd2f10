/*
 * Checks that entities come back from the database file with the values they were stored with. The
 * overloads of fields turn an entity into a list of variants, and checkRoundTrip uses them to
 * compare an object with its copy read after the store was reopened. Other tests look at what such
 * a comparison cannot show: a member that must not be stored, the raw number kept for a date, and
 * identities chosen by the caller.
 */
#include "TestModels.h"
#include "TestStore.h"
#include "entity/DownloadedFileModel.h"
#include "entity/ItemPdfModel.h"
#include "entity/ItemProductModel.h"
#include "entity/UserModel.h"
#include "store/Box.h"

#include <QTest>
#include <SQLiteCpp/Database.h>
#include <optional>

namespace {

template <typename Value> QVariant variant(const Value& value)
{
    return QVariant::fromValue(value);
}

// Overload resolution prefers this more specialised version for optionals. An absent value becomes
// an invalid QVariant, which keeps it apart from a present empty text, 0 or false.
template <typename Value> QVariant variant(const std::optional<Value>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Every stored field of an object, identity first, for comparing what was stored and what
// came back.
QVariantList fields(const UserModel& o)
{
    return { o.id, o.userUuid };
}
QVariantList fields(const DocumentModel& o)
{
    return { o.id, o.category, o.categoryThumbUrl, o.documentTitle, o.documentName, o.documentType,
        o.documentExtension, o.documentBrandCode, o.documentBrandPrefix, o.thumbName, o.thumbUrl,
        o.documentUrl, o.updatedAt };
}
QVariantList fields(const NewsModel& o)
{
    return { o.id, o.uuid, o.title, o.description, o.newsDate, o.facebookUrl, o.twitterUrl, o.instagramUrl,
        o.youtubeUrl, o.imageUrl };
}
QVariantList fields(const ItemPdfModel& o)
{
    return { o.id, o.pageNumber, o.itemCode, o.itemName };
}
// Holds the brand's own columns only; its linked items are not part of the comparison.
QVariantList fields(const PdfBrandModel& o)
{
    return { o.id, o.uuid, o.name, o.path };
}
QVariantList fields(const ItemModel& o)
{
    return { o.id, o.itemCode, o.itemName, o.productGroupCode, o.productGroupName };
}
// The optional members go through variant, which unwraps them, while the others convert to
// QVariant directly.
QVariantList fields(const WishlistModel& o)
{
    return { o.id, o.uuid, o.name, o.createdAt, o.closed, o.synced, variant(o.newsUuid), variant(o.note) };
}
// quantityController is left out because it is not stored; a test of its own covers it.
QVariantList fields(const WishlistItemModel& o)
{
    return { o.id, variant(o.uuidRow), variant(o.itemCode), variant(o.itemName), variant(o.productGroupCode),
        variant(o.productGroupName), variant(o.itemQuantity), variant(o.isCustom) };
}
QVariantList fields(const NewsItemModel& o)
{
    return { o.id, o.uuidRow, o.itemCode, o.itemName };
}
QVariantList fields(const WishlistImageModel& o)
{
    return { o.id, variant(o.photoName), variant(o.photoSynced) };
}
QVariantList fields(const DownloadedFileModel& o)
{
    return { o.id, o.fileName, o.filePath, o.updatedAt };
}
QVariantList fields(const ItemProductModel& o)
{
    return { o.id, o.code, o.name };
}

// The text carries no offset, so Qt reads it as local time and the instant depends on the time
// zone of the machine. Expected values are therefore worked out from the result and not written as
// constants.
QDateTime localTime(const QString& isoText)
{
    return QDateTime::fromString(isoText, Qt::ISODateWithMs);
}

} // namespace

// Every entity keeps every stored field, present or absent, through a store and a read.
class EntityRoundTripTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyEntityKeepsItsFields();
    void absentOptionalsStayAbsent();
    void transientQuantityControllerIsNotStored();
    void datesAreMillisecondsReadInLocalTime_data();
    void datesAreMillisecondsReadInLocalTime();
    void explicitIdentityWithoutRecordIsInsertedUnderIt();

private:
    template <typename Entity> void checkRoundTrip(Entity original);
};

// Takes the entity by value and moves it into a shared pointer, because the box writes the new id
// back into the object it is given. Each call has its own store, so exactly one record is
// expected. A failing check returns from this function only, and callers must ask QTest whether to
// go on.
template <typename Entity> void EntityRoundTripTest::checkRoundTrip(Entity original)
{
    TestStore store;
    const auto object = std::make_shared<Entity>(std::move(original));
    store->box<Entity>().put(object);
    QVERIFY2(object->id != 0, "storing a new object writes its identity back");

    // Closes and opens the store again, so the values compared come from the file and not from
    // anything still held in memory.
    store.reopen();
    const auto read = store->box<Entity>().getAll();
    QCOMPARE(read.size(), std::size_t(1));
    // The id written back by the put is part of both lists, so identity is compared along with the
    // other fields.
    QCOMPARE(fields(*read.front()), fields(*object));
}

void EntityRoundTripTest::everyEntityKeepsItsFields()
{
    // The 5 milliseconds matter: a store that kept whole seconds would give back .000 and the
    // comparison would fail.
    const QDateTime date = localTime(QStringLiteral("2024-05-03T14:22:07.005"));
    checkRoundTrip(UserModel { .userUuid = QStringLiteral("user-1") });
    // A failed check inside checkRoundTrip does not end this function. Without this test after
    // each call, later entities would still run and bury the first failure.
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(DocumentModel { .category = "Catalogues",
        .categoryThumbUrl = "https://host/c.png",
        .documentTitle = "Brand A 2024",
        .documentName = "brand-a.pdf",
        .documentType = "brand",
        .documentExtension = "pdf",
        .documentBrandCode = "BA",
        .documentBrandPrefix = "BA-",
        .thumbName = "brand-a.png",
        .thumbUrl = "https://host/t.png",
        .documentUrl = "https://host/d.pdf",
        .updatedAt = date });
    if (QTest::currentTestFailed())
        return;
    // Mixes a line break, letters outside ASCII and empty addresses, which must all come back
    // unchanged.
    checkRoundTrip(NewsModel { .uuid = "n-1",
        .title = "Title",
        .description = "Body\nwith ünïcödé",
        .newsDate = date,
        .facebookUrl = "https://f",
        .twitterUrl = "",
        .instagramUrl = "https://i",
        .youtubeUrl = "",
        .imageUrl = "https://img" });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(ItemPdfModel { .pageNumber = 41, .itemCode = "A-100", .itemName = "Needle" });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(
        PdfBrandModel { .uuid = "", .name = "0cc175b9c0f1b6a831c399e269772661", .path = "/b/x.pdf" });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(ItemModel {
        .itemCode = "A-100", .itemName = "Needle", .productGroupCode = "G1", .productGroupName = "Needles" });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(WishlistModel { .uuid = "w-1",
        .name = "Spring order",
        .createdAt = date,
        .closed = true,
        .synced = true,
        .newsUuid = "n-1",
        .note = "deliver on Monday" });
    if (QTest::currentTestFailed())
        return;
    // isCustom is present and false, which must not come back as absent.
    checkRoundTrip(WishlistItemModel { .uuidRow = "r-1",
        .itemCode = "A-100",
        .itemName = "Needle",
        .productGroupCode = "G1",
        .productGroupName = "Needles",
        .itemQuantity = 999999999,
        .isCustom = false });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(NewsItemModel { .uuidRow = "r-2", .itemCode = "B-7", .itemName = "Bobbin" });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(WishlistImageModel { .photoName = "p-1", .photoSynced = true });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(
        DownloadedFileModel { .fileName = "brand-a.pdf", .filePath = "/brand/x.pdf", .updatedAt = date });
    if (QTest::currentTestFailed())
        return;
    checkRoundTrip(ItemProductModel { .code = "G1", .name = "Needles" });
}

// Absent and empty are different values and have to stay so in both directions.
void EntityRoundTripTest::absentOptionalsStayAbsent()
{
    checkRoundTrip(WishlistItemModel {});
    if (QTest::currentTestFailed())
        return;
    // Both members are set to nullopt explicitly, so the case does not depend on their default
    // values.
    checkRoundTrip(WishlistImageModel { .photoName = std::nullopt, .photoSynced = std::nullopt });
    if (QTest::currentTestFailed())
        return;
    // An absent note stays absent, while an empty name is a value.
    checkRoundTrip(WishlistModel { .uuid = "w-2", .name = "", .note = std::nullopt });
    if (QTest::currentTestFailed())
        return;
    // The empty text is a present value, not an absent one.
    checkRoundTrip(WishlistItemModel { .uuidRow = "", .itemCode = "", .itemQuantity = 0, .isCustom = false });
}

// The controller's text, 17, differs from the quantity, 3, on purpose. If the text found its way
// into the stored row, the quantity read back would show it.
void EntityRoundTripTest::transientQuantityControllerIsNotStored()
{
    TestStore store;
    const auto row = std::make_shared<WishlistItemModel>(WishlistItemModel { .itemQuantity = 3,
        .quantityController = std::make_shared<QuantityController>(QStringLiteral("17")) });
    store->box<WishlistItemModel>().put(row);

    const auto read = store->box<WishlistItemModel>().getAll();
    QCOMPARE(read.size(), std::size_t(1));
    QCOMPARE(read.front()->itemQuantity, std::optional<qint64>(3));
    // The controller exists only in memory, so a row that was read starts without one.
    QVERIFY(!read.front()->quantityController);
}

// QTest calls this function first and then runs the test of the same name once for each row. The
// columns must be added before the rows that fill them.
void EntityRoundTripTest::datesAreMillisecondsReadInLocalTime_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<qint64>("storedMilliseconds");

    // QDateTime holds whole milliseconds, so the digits beyond the third are already gone after
    // parsing, before anything is stored.
    const QDateTime noon = localTime(QStringLiteral("2024-05-03T12:00:00.123456"));
    QTest::newRow("local noon with sub-millisecond digits") << noon << noon.toMSecsSinceEpoch();
    // The stored number must be that of the same instant, although the date read back is in local
    // time.
    QTest::newRow("given in UTC") << QDateTime::fromMSecsSinceEpoch(1'714'737'600'123, Qt::UTC)
                                  << qint64(1'714'737'600'123);
    QTest::newRow("epoch") << QDateTime::fromMSecsSinceEpoch(0) << qint64(0);
    // Negative values show how the split into seconds and milliseconds rounds: -1500 is -2 seconds
    // plus 500 milliseconds, so the time read back must end in .500. For -1 it must end in .999.
    QTest::newRow("1.5 seconds before 1970") << QDateTime::fromMSecsSinceEpoch(-1500) << qint64(-1500);
    QTest::newRow("one millisecond before 1970") << QDateTime::fromMSecsSinceEpoch(-1) << qint64(-1);
    QTest::newRow("1903") << localTime(QStringLiteral("1903-12-17T10:35:00.001"))
                          << localTime(QStringLiteral("1903-12-17T10:35:00.001")).toMSecsSinceEpoch();
}

// Checks a date twice: as the bare number in the table, then as the QDateTime that the box makes
// from it.
void EntityRoundTripTest::datesAreMillisecondsReadInLocalTime()
{
    QFETCH(QDateTime, date);
    QFETCH(qint64, storedMilliseconds);
    TestStore store;
    const auto file = std::make_shared<DownloadedFileModel>(DownloadedFileModel { .updatedAt = date });
    store->box<DownloadedFileModel>().put(file);

    // The query below takes the first row it finds, so there must be just one.
    QCOMPARE(store.rowCount("DownloadedFileModel"), qint64(1));
    // A second, read-only connection to the same file sees the column as it is, without the box's
    // conversion. Errors that cancel out between writing and reading would otherwise go unnoticed.
    SQLite::Database reader(store.filePath().toStdString(), SQLite::OPEN_READONLY);
    // QCOMPARE needs the same type on both sides, and the library's 64-bit type need not be the
    // same as qint64, hence the cast.
    QCOMPARE(qint64(reader.execAndGet("SELECT \"updatedAt\" FROM \"DownloadedFileModel\"").getInt64()),
        storedMilliseconds);

    const auto read = store->box<DownloadedFileModel>().getAll().front()->updatedAt;
    QCOMPARE(read.timeSpec(), Qt::LocalTime);
    QCOMPARE(read.toMSecsSinceEpoch(), storedMilliseconds);
    QCOMPARE(read.time().msec(), date.toLocalTime().time().msec());
}

// An id set by the caller is used even when no record has it yet: the put inserts the item under
// 500 instead of failing or choosing another id.
void EntityRoundTripTest::explicitIdentityWithoutRecordIsInsertedUnderIt()
{
    TestStore store;
    const auto fromServer = std::make_shared<ItemModel>(ItemModel { .id = 500, .itemCode = "A-1" });
    store->box<ItemModel>().put(fromServer);
    // This item has no id of its own, so the store has to pick one, and it must continue above
    // 500.
    const auto next = TestModels::item(QStringLiteral("A-2"));
    store->box<ItemModel>().put(next);

    const auto read = store->box<ItemModel>().getAll();
    QCOMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0]->id, qint64(500));
    QCOMPARE(read[0]->itemCode, QStringLiteral("A-1"));
    QVERIFY2(next->id > 500, "identities handed out later never collide with one given explicitly");
}

// Starts the tests with a QCoreApplication and no GUI. The .moc file is included because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(EntityRoundTripTest)
#include "EntityRoundTripTest.moc"
