#pragma once

#include "store/Schema.h"
#include "store/StatementCache.h"
#include "store/WriteTransaction.h"

#include <QString>
#include <SQLiteCpp/Database.h>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename Entity> class Box;

// The local object store: one SQLite file (WAL journal, foreign keys on) in a directory of its
// own, with a table per entity and a link table per to-many relation. One connection, used from
// one thread at a time (the UI thread's store, or a worker's from openConnection()). Read and
// write entities through box<Entity>() (store/Box.h).
class ObjectStore : public std::enable_shared_from_this<ObjectStore>
{
    struct ConstructionKey
    {
        explicit ConstructionKey() = default;
    };

public:
    // The store's file inside its directory.
    static const QString fileName;

    // Creates the directory when missing, opens or creates the store file in it and brings it
    // to the client's schema through the numbered migrations. Throws StoreError when the
    // directory cannot be made or the file is damaged, locked by another process, or written
    // by a newer client.
    static std::shared_ptr<ObjectStore> open(const QString& directory);
    // The same with another schema description (a migration is tested this way).
    static std::shared_ptr<ObjectStore> open(const QString& directory, const Schema& schema);

    ObjectStore(ConstructionKey, const QString& filePath, const Schema& schema);
    // Another connection to the same file, for a worker thread: long reads and writes there leave
    // this connection free. WAL lets this connection read meanwhile; its writes wait for the
    // worker's transaction to end (a modal progress dialog keeps the user from making one). Throws
    // StoreError as open() does.
    std::shared_ptr<ObjectStore> openConnection() const;
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    template <typename Entity> Box<Entity> box();

    // Runs work (store operations) as one write transaction: either all of its writes are kept
    // or, when it throws, none. Nested calls and the list operations inside join it.
    template <typename Work> void runInWriteTransaction(Work&& work)
    {
        WriteTransaction transaction(*this);
        std::forward<Work>(work)();
        transaction.commit();
    }

    const QString& filePath() const { return m_filePath; }
    // PRAGMA user_version of the file.
    int schemaVersion();

    // The pieces the boxes and relations work with.
    SQLite::Database& database() { return m_database; }
    StatementCache& statements() { return m_statements; }
    // Registers how to take back an in-memory change made by a write of the innermost open
    // write transaction, should that transaction (or one it is part of) be rolled back.
    void recordUndo(std::function<void()> undo);

private:
    friend class WriteTransaction;
    void beginWrite();
    void commitWrite();
    void rollbackWrite();
    void configureConnection();

    QString m_filePath;
    Schema m_schema;
    SQLite::Database m_database;
    StatementCache m_statements;
    // One list of undo steps per open (nested) write transaction, innermost last.
    std::vector<std::vector<std::function<void()>>> m_undoSteps;
};
