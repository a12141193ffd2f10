/*
 * Opens a store in the temporary application directory and shares it with the code under test
 * through the application context. SQL helpers use short-lived connections of their own, so they
 * see only what the store has committed.
 */
#include "TestStore.h"

#include "core/AppContext.h"
#include "store/ObjectStore.h"

#include <SQLiteCpp/Database.h>

// The path comes from the application context, so m_appDir has to be declared, and thus built,
// before m_store.
TestStore::TestStore()
    : m_store(ObjectStore::open(directory()))
{
    appContext().store = m_store;
}

TestStore::~TestStore()
{
    appContext().store.reset();
}

QString TestStore::directory() const
{
    return appContext().pathOf(QStringLiteral("store"));
}

QString TestStore::filePath() const
{
    return directory() + u'/' + ObjectStore::fileName;
}

void TestStore::reopen()
{
    // Both shared handles must go first; either one left would keep the old store alive.
    appContext().store.reset();
    m_store.reset();
    m_store = ObjectStore::open(directory());
    appContext().store = m_store;
}

void TestStore::runSql(const std::string& sql) const
{
    SQLite::Database database(filePath().toStdString(), SQLite::OPEN_READWRITE, 5000);
    database.exec(sql);
}

void TestStore::refuseInserts(
    const std::string& table, const std::string& column, const std::string& value) const
{
    runSql("CREATE TRIGGER \"refuse_" + table + "\" BEFORE INSERT ON \"" + table + "\" WHEN NEW.\"" + column
        + "\" = '" + value + "' BEGIN SELECT RAISE(ABORT, 'write refused by the test'); END");
}

qint64 TestStore::rowCount(const std::string& table) const
{
    SQLite::Database database(filePath().toStdString(), SQLite::OPEN_READONLY, 5000);
    return database.execAndGet("SELECT count(*) FROM \"" + table + '"').getInt64();
}
