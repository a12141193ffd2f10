/*
 * Checks the numbering of the client's schema, and what records of older store files read as once
 * a newer schema has opened them. Each migration test first makes a file with
 * storeOfEarlierClient(), then opens the same directory again through ObjectStore::open(), which
 * brings the file to the newer version. It then reads the old records through a box or a
 * repository. The old file has to be written before that second open, as the migration happens
 * there.
 */
#include "TempAppDir.h"
#include "core/AppContext.h"
#include "store/Box.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/VeltraSchema.h"

#include <QTest>
#include <SQLiteCpp/Database.h>
#include <set>

namespace {

// Has to be above 1, the version the old file is made at, or there would be nothing to migrate.
constexpr int laterVersion = 2;

// The client's schema as if some WishlistModel properties had come with a later version.
Schema withWishlistPropertiesAddedLater()
{
    // The edits go to a copy, so the client's own schema stays as it is for the other tests.
    Schema schema = veltraSchema();
    schema.version = laterVersion;
    for (SchemaEntity& entity : schema.entities) {
        if (entity.name != "WishlistModel")
            continue;
        // The four properties cover a text, a date, a flag and an optional text, so the test can
        // read back one default of each sort.
        for (SchemaProperty& property : entity.properties) {
            if (property.name == "name" || property.name == "createdAt" || property.name == "closed"
                || property.name == "note")
                property.sinceVersion = laterVersion;
        }
    }
    return schema;
}

// Drops the properties that came after `version` and keeps the entities themselves. With the
// schema above, version 1 loses name, createdAt, closed and note, whose sinceVersion is 2, while
// version 2 keeps them because 2 > 2 is false. The schema is taken by value, so the caller's stays
// whole.
Schema asOfVersion(Schema schema, int version)
{
    schema.version = version;
    for (SchemaEntity& entity : schema.entities)
        std::erase_if(entity.properties,
            [&](const SchemaProperty& property) { return property.sinceVersion > version; });
    return schema;
}

// Makes the store file in `directory` as an earlier client left it: opened with `schema` as of
// `version`, then `sql` run on it as that client's own writes. Answers the version it was opened at.
int storeOfEarlierClient(const QString& directory, const Schema& schema, int version, const char* sql)
{
    // The handle is a temporary that is let go at the end of this statement, after the tables are
    // made and before the plain SQLite connection opens the file.
    const int opened = ObjectStore::open(directory, asOfVersion(schema, version))->schemaVersion();
    SQLite::Database earlierClient(
        (directory + u'/' + ObjectStore::fileName).toStdString(), SQLite::OPEN_READWRITE);
    // The SQL can name only columns that exist at `version`, since the file was made without the
    // later ones.
    earlierClient.exec(sql);
    return opened;
}

} // namespace

// The schema definition and the numbered migrations that bring a store file to it.
class SchemaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idsAreUniqueAndWithinTheCounters();
    void recordWrittenBeforeAPropertyExistedReadsItsDefault();
    void wishlistsOfTheVersionBeforeAccountsBelongToTheFirstAccountSignedIn();
    void documentsOfTheVersionBeforeKindsShowUntilADownloadOfEitherKind();
};

// Puts each number into a set, where insert().second is false for a repeat, so the first duplicate
// fails the test. The scopes differ: uids are unique across entities, properties, indexes and
// relations together, index and relation ids across the schema, and property ids only within their
// entity.
void SchemaTest::idsAreUniqueAndWithinTheCounters()
{
    const Schema& schema = veltraSchema();
    QCOMPARE(schema.entities.size(), std::size_t(12));
    std::set<quint64> uids;
    std::set<int> indexIds;
    std::set<int> relationIds;
    int expectedEntityId = 1;
    for (const SchemaEntity& entity : schema.entities) {
        // Entity ids follow list order without gaps. After 12 entities the counter stands at 13,
        // so the check after the loop compares 12 with lastEntityId.
        QCOMPARE(entity.id, expectedEntityId++);
        QVERIFY(uids.insert(entity.uid).second);
        QCOMPARE(entity.properties.front().name, std::string("id"));
        QCOMPARE(entity.properties.front().id, 1);
        std::set<int> propertyIds;
        for (const SchemaProperty& property : entity.properties) {
            QVERIFY2(propertyIds.insert(property.id).second, property.name.c_str());
            // The counter may be higher than the ids in use, but never lower.
            QVERIFY2(property.id <= entity.lastPropertyId, property.name.c_str());
            QVERIFY2(uids.insert(property.uid).second, property.name.c_str());
            if (property.uniqueIndex) {
                QCOMPARE(property.kind, PropertyKind::Text);
                QVERIFY(indexIds.insert(property.uniqueIndex->id).second);
                QVERIFY(property.uniqueIndex->id <= schema.lastIndexId);
                QVERIFY(uids.insert(property.uniqueIndex->uid).second);
            }
        }
        for (const SchemaRelation& relation : entity.relations) {
            QVERIFY(relationIds.insert(relation.id).second);
            QVERIFY(relation.id <= schema.lastRelationId);
            QVERIFY(uids.insert(relation.uid).second);
            QVERIFY(schema.entity(relation.targetEntity));
        }
    }
    QCOMPARE(expectedEntityId - 1, schema.lastEntityId);
    // Gaps are allowed, as 2, 5 and 7 show, but the set is fixed: adding, dropping or renumbering
    // a unique index fails here until this list is changed too.
    QCOMPARE(indexIds, (std::set<int> { 1, 3, 4, 6, 8, 9, 10, 11, 12 }));
    QCOMPARE(relationIds, (std::set<int> { 1, 2, 3, 4 }));
}

void SchemaTest::recordWrittenBeforeAPropertyExistedReadsItsDefault()
{
    TempAppDir appDir;
    const QString directory = appContext().pathOf(QStringLiteral("store"));
    const Schema later = withWishlistPropertiesAddedLater();
    QCOMPARE(storeOfEarlierClient(directory, later, 1,
                 "INSERT INTO \"WishlistModel\" (\"uuid\", \"synced\") VALUES ('w-old', 1)"),
        1);

    // Opening with the later schema is the step that migrates, taking the file from version 1 to
    // 2.
    const auto store = ObjectStore::open(directory, later);
    QCOMPARE(store->schemaVersion(), laterVersion);
    const auto stored = store->box<WishlistModel>().getAll();
    QCOMPARE(stored.size(), std::size_t(1));
    const WishlistModel& old = *stored.front();
    QCOMPARE(old.uuid, QStringLiteral("w-old"));
    QVERIFY(old.synced);
    // Each added property reads as the default of its sort: empty text, false, the epoch, and for
    // the optional note no value at all.
    QCOMPARE(old.name, QString(""));
    QVERIFY(!old.closed);
    QCOMPARE(old.createdAt.toMSecsSinceEpoch(), qint64(0));
    QVERIFY(!old.note.has_value());

    // Records written after the migration keep the new properties.
    const auto fresh
        = std::make_shared<WishlistModel>(WishlistModel { .uuid = "w-new", .name = "named", .note = "n" });
    store->box<WishlistModel>().put(fresh);
    // back() relies on getAll() listing the new record after the migrated one.
    QCOMPARE(store->box<WishlistModel>().getAll().back()->note, std::optional<QString>("n"));
}

void SchemaTest::wishlistsOfTheVersionBeforeAccountsBelongToTheFirstAccountSignedIn()
{
    TempAppDir appDir;
    const QString directory = appContext().pathOf(QStringLiteral("store"));
    QCOMPARE(storeOfEarlierClient(directory, veltraSchema(), 1,
                 "INSERT INTO \"WishlistModel\" (\"uuid\", \"name\", \"closed\", \"synced\") VALUES "
                 "('w-sent', 'Sent', 1, 1), ('w-pending', 'Pending', 1, 0)"),
        1);

    StoreScope scope { ObjectStore::open(directory), QString() };
    QCOMPARE(scope.store->schemaVersion(), veltraSchema().version);
    const DocumentDatabaseRepository repository(scope);
    // The stored session's account signs in first after the upgrade and adopts them.
    repository.useAccount(QStringLiteral("Demo@Veltra.Example"));
    // Has to be read before the next useAccount(), because the list depends on the account in use.
    const auto owned = repository.getWishlistUpload();
    repository.useAccount(QStringLiteral("someone.else@veltra.example"));
    const auto ofAnother = repository.getWishlistUpload();
    repository.useAccount(QString());
    scope.store.reset();

    QCOMPARE(owned.size(), std::size_t(2));
    for (const auto& wishlist : owned)
        QCOMPARE(wishlist->account, std::optional<QString>("demo@veltra.example"));
    // The second inserted row comes last. It was written with synced 0, and being adopted must not
    // mark it as sent.
    QCOMPARE(owned.back()->name, QStringLiteral("Pending"));
    QVERIFY(!owned.back()->synced);
    QVERIFY(ofAnother.empty());
}

void SchemaTest::documentsOfTheVersionBeforeKindsShowUntilADownloadOfEitherKind()
{
    TempAppDir appDir;
    const QString directory = appContext().pathOf(QStringLiteral("store"));
    QCOMPARE(storeOfEarlierClient(directory, veltraSchema(), 2,
                 "INSERT INTO \"DocumentModel\" (\"documentName\", \"documentTitle\") VALUES "
                 "('guide.pdf', 'Guide')"),
        2);

    StoreScope scope { ObjectStore::open(directory), QString() };
    const DocumentDatabaseRepository repository(scope);
    // Its kind was not kept: offline it shows as either, as it did before the upgrade.
    const auto asMedia = repository.getDocuments(QStringLiteral("media"));
    // Both lists are read before the replacement below, which changes what either of them shows.
    const auto asBrand = repository.getDocuments(QStringLiteral("brand"));
    auto catalogue = std::make_shared<DocumentModel>(DocumentModel { .documentName = "catalogue.pdf" });
    repository.replaceDocuments(QStringLiteral("brand"), { catalogue });
    const auto mediaAfterBrandDownload = repository.getDocuments(QStringLiteral("media"));
    scope.store.reset();

    QCOMPARE(asMedia.size(), std::size_t(1));
    QCOMPARE(asMedia.front()->documentName, QStringLiteral("guide.pdf"));
    QVERIFY(!asMedia.front()->kind);
    QCOMPARE(asBrand.size(), std::size_t(1));
    // Replacing the brand list also removed guide.pdf, which had no kind, so it is gone from the
    // media list too. The new catalogue.pdf does not appear there either.
    QVERIFY(mediaAfterBrandDownload.empty());
}

QTEST_GUILESS_MAIN(SchemaTest)
#include "SchemaTest.moc"
