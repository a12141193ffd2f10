#include "store/ObjectStore.h"

#include "core/LogCategories.h"
#include "core/OwnerOnlyFiles.h"
#include "store/SchemaMigrator.h"
#include "store/StoreError.h"
#include "store/VeltraSchema.h"

#include <QDir>
#include <QFile>
#include <ranges>
#include <sqlite3.h>

namespace {

// How long a statement waits for another process's lock before it fails.
constexpr int busyTimeoutMilliseconds = 1000;

std::string text(const QString& value)
{
    return value.toStdString();
}

// The store file is the user's own. SQLite gives its -wal and -shm files the mode of the database
// file, so creating the file (an empty file is an empty database) for its owner before SQLite opens
// it covers all three; a store made by an older run is narrowed.
void createOwnerOnlyDatabaseFile(const QString& path)
{
    QFile file(path);
    const bool ready = file.exists() ? OwnerOnlyFiles::narrowFileToOwner(path)
                                     : file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                         QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!ready)
        throw StoreError(
            "Cannot keep the local store " + text(path) + " for its owner only: " + text(file.errorString()));
    for (const char* suffix : { "-wal", "-shm" }) {
        const QString companion = path + QLatin1String(suffix);
        if (QFile::exists(companion) && !OwnerOnlyFiles::narrowFileToOwner(companion))
            throw StoreError("Cannot keep " + text(companion) + " for its owner only");
    }
}

} // namespace

const QString ObjectStore::fileName = QStringLiteral("objects.sqlite");

std::shared_ptr<ObjectStore> ObjectStore::open(const QString& directory)
{
    return open(directory, veltraSchema());
}

std::shared_ptr<ObjectStore> ObjectStore::open(const QString& directory, const Schema& schema)
{
    if (!OwnerOnlyFiles::makeOwnerOnlyFolder(directory))
        throw StoreError(
            "Cannot create the local store's directory " + text(directory) + " for its owner only");
    const QString path = directory + u'/' + fileName;
    createOwnerOnlyDatabaseFile(path);
    return withStoreErrors("Cannot open the local store " + text(path),
        [&] { return std::make_shared<ObjectStore>(ConstructionKey(), path, schema); });
}

ObjectStore::ObjectStore(ConstructionKey, const QString& filePath, const Schema& schema)
    : m_filePath(filePath)
    , m_schema(schema)
    , m_database(text(filePath), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMilliseconds)
    , m_statements(m_database)
{
    configureConnection();
    SchemaMigrator(m_database, schema).migrate();
}

ObjectStore::~ObjectStore() = default;

std::shared_ptr<ObjectStore> ObjectStore::openConnection() const
{
    return withStoreErrors("Cannot open another connection to the local store " + text(m_filePath),
        [&] { return std::make_shared<ObjectStore>(ConstructionKey(), m_filePath, m_schema); });
}

void ObjectStore::configureConnection()
{
    // The first statement reads the file's header: a file that is no database fails here.
    const std::string journalMode = m_database.execAndGet("PRAGMA journal_mode = WAL").getString();
    if (journalMode != "wal")
        qCWarning(lcStore) << "The local store keeps the journal mode" << journalMode.c_str();
    // With WAL, NORMAL keeps the file consistent through crashes; only a power loss can take the
    // last transactions.
    m_database.exec("PRAGMA synchronous = NORMAL");
    m_database.exec("PRAGMA foreign_keys = ON");
}

int ObjectStore::schemaVersion()
{
    return m_database.execAndGet("PRAGMA user_version").getInt();
}

void ObjectStore::recordUndo(std::function<void()> undo)
{
    Q_ASSERT(!m_undoSteps.empty());
    m_undoSteps.back().push_back(std::move(undo));
}

void ObjectStore::beginWrite()
{
    withStoreErrors("Cannot start a write transaction", [&] { m_database.exec("SAVEPOINT veltra_write"); });
    m_undoSteps.emplace_back();
}

void ObjectStore::commitWrite()
{
    withStoreErrors("Cannot commit a write transaction", [&] { m_database.exec("RELEASE veltra_write"); });
    std::vector<std::function<void()>> committed = std::move(m_undoSteps.back());
    m_undoSteps.pop_back();
    // A part of an enclosing transaction is still undone when that transaction fails.
    if (!m_undoSteps.empty()) {
        auto& enclosing = m_undoSteps.back();
        enclosing.insert(enclosing.end(), std::make_move_iterator(committed.begin()),
            std::make_move_iterator(committed.end()));
    }
}

void ObjectStore::rollbackWrite()
{
    // Some errors (a full disk, an I/O error) make SQLite roll back the whole transaction by
    // itself; then there is no savepoint left to roll back to.
    if (!sqlite3_get_autocommit(m_database.getHandle())) {
        if (m_database.tryExec("ROLLBACK TO veltra_write") != SQLITE_OK
            || m_database.tryExec("RELEASE veltra_write") != SQLITE_OK)
            qCWarning(lcStore) << "Rolling back a write transaction failed:" << m_database.getErrorMsg();
    }
    for (auto& undo : std::views::reverse(m_undoSteps.back()))
        undo();
    m_undoSteps.pop_back();
}
