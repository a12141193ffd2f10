#pragma once

#include "TempAppDir.h"
#include "store/StoreScope.h"

#include <QString>
#include <memory>
#include <string>

class ObjectStore;

// A fresh local store in a temporary application directory, in a store scope of its own that
// the store repositories under test are given.
class TestStore
{
public:
    TestStore();
    // Puts the store in `scope` (the scope of the repositories under test) while the fixture
    // lives; `scope` outlives it.
    explicit TestStore(StoreScope& scope);
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

    // The scope of the store; reopen() puts the new handle in it.
    StoreScope& scope() { return *m_scope; }

    ObjectStore& operator*() const { return *m_store; }
    ObjectStore* operator->() const { return m_store.get(); }

    // directoryPath + "/store".
    QString directory() const;
    QString filePath() const;

    // Closes the store and opens it again, as the next run of the client would.
    void reopen();

    // Runs SQL on a connection of its own, as another process would.
    void runSql(const std::string& sql) const;
    // Makes every insert into table whose column holds value fail, as a full disk or a damaged
    // page would make a write fail.
    void refuseInserts(const std::string& table, const std::string& column, const std::string& value) const;
    // Makes every update of table whose column holds value fail, as refuseInserts does for inserts.
    void refuseUpdates(const std::string& table, const std::string& column, const std::string& value) const;
    // The number of rows of a table, read on a connection of its own.
    qint64 rowCount(const std::string& table) const;

private:
    TempAppDir m_appDir;
    std::shared_ptr<ObjectStore> m_store;
    StoreScope m_ownScope;
    StoreScope* m_scope;
};
