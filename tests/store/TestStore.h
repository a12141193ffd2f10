#pragma once

#include "TempAppDir.h"

#include <QString>
#include <memory>
#include <string>

class ObjectStore;

// A fresh local store in a temporary application directory, installed as the application's
// store handle while the fixture lives.
class TestStore
{
public:
    TestStore();
    ~TestStore();
    TestStore(const TestStore&) = delete;
    TestStore& operator=(const TestStore&) = delete;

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
    // The number of rows of a table, read on a connection of its own.
    qint64 rowCount(const std::string& table) const;

private:
    TempAppDir m_appDir;
    std::shared_ptr<ObjectStore> m_store;
};
