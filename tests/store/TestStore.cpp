/*
 * Opens a real store in a temporary directory and places its handle in a StoreScope until the
 * fixture ends. Separate SQLite connections to the same file count rows or plant triggers that
 * make chosen writes fail.
 */
#include "TestStore.h"

#include "store/ObjectStore.h"

#include <SQLiteCpp/Database.h>

TestStore::TestStore()
    : TestStore(m_ownScope)
{ }

// directory() already works here because m_appDir is declared before m_store.
TestStore::TestStore(StoreScope& scope)
    : m_store(ObjectStore::open(directory()))
    , m_scope(&scope)
{
    m_scope->store = m_store;
}

TestStore::~TestStore()
{
    m_scope->store.reset();
}

QString TestStore::directory() const
{
    return m_appDir.appDataPath() + QStringLiteral("/store");
}

QString TestStore::filePath() const
{
    return directory() + u'/' + ObjectStore::fileName;
}

void TestStore::reopen()
{
    // Both handles must go first, or the old store would stay open beside the new one.
    m_scope->store.reset();
    m_store.reset();
    m_store = ObjectStore::open(directory());
    m_scope->store = m_store;
}

void TestStore::runSql(const std::string& sql) const
{
    SQLite::Database database(filePath().toStdString(), SQLite::OPEN_READWRITE, 5000);
    database.exec(sql);
}

void TestStore::refuseInserts(
    const std::string& table, const std::string& column, const std::string& value) const
{
    // The trigger is named after the table alone, so a second call for the same table fails. It is
    // part of the file and aborts just the inserts whose column equals `value`.
    runSql("CREATE TRIGGER \"refuse_" + table + "\" BEFORE INSERT ON \"" + table + "\" WHEN NEW.\"" + column
        + "\" = '" + value + "' BEGIN SELECT RAISE(ABORT, 'write refused by the test'); END");
}

void TestStore::refuseUpdates(
    const std::string& table, const std::string& column, const std::string& value) const
{
    runSql("CREATE TRIGGER \"refuse_update_" + table + "\" BEFORE UPDATE ON \"" + table + "\" WHEN NEW.\""
        + column + "\" = '" + value + "' BEGIN SELECT RAISE(ABORT, 'write refused by the test'); END");
}

qint64 TestStore::rowCount(const std::string& table) const
{
    SQLite::Database database(filePath().toStdString(), SQLite::OPEN_READONLY, 5000);
    return database.execAndGet("SELECT count(*) FROM \"" + table + '"').getInt64();
}
