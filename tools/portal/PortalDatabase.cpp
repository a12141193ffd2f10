/*
 * Opens the SQLite file, configures the connection, brings the schema up to date and gives access
 * to the named values in the meta table. The constructor uses the connection directly, as no other
 * thread can have the object yet. After that, access goes through run(), which holds a
 * non-recursive mutex for the whole callback; calling meta() or setMeta() from inside such a
 * callback would lock it twice.
 */
#include "PortalDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <array>

namespace portal {

namespace {

// One entry per schema version; PRAGMA user_version counts the entries applied.
const std::array<const char*, 1> migrations = {
    R"sql(
        CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
        CREATE TABLE accounts(
            id INTEGER PRIMARY KEY,
            email TEXT NOT NULL UNIQUE COLLATE NOCASE,
            password_hash TEXT NOT NULL,
            enabled INTEGER NOT NULL,
            business_name TEXT NOT NULL,
            first_name TEXT NOT NULL,
            last_name TEXT NOT NULL,
            vat_code TEXT NOT NULL,
            country_code TEXT NOT NULL,
            country_name TEXT NOT NULL,
            address TEXT NOT NULL,
            city TEXT NOT NULL,
            zip_code TEXT NOT NULL,
            mobile TEXT NOT NULL,
            telephone TEXT NOT NULL,
            role TEXT NOT NULL,
            notification_token TEXT NOT NULL DEFAULT '',
            created_at INTEGER NOT NULL);
        CREATE TABLE tokens(
            token_hash TEXT PRIMARY KEY,
            account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
            expires_at INTEGER NOT NULL);
        CREATE TABLE password_recoveries(
            id INTEGER PRIMARY KEY, email TEXT NOT NULL, requested_at INTEGER NOT NULL);
        CREATE TABLE items(
            id INTEGER PRIMARY KEY,
            item_code TEXT NOT NULL UNIQUE,
            item_name TEXT NOT NULL,
            group_code TEXT NOT NULL,
            group_name TEXT NOT NULL,
            brand_code TEXT NOT NULL);
        CREATE INDEX items_by_brand ON items(brand_code, id);
        CREATE TABLE news(position INTEGER PRIMARY KEY, post TEXT NOT NULL);
        CREATE TABLE documents(
            id INTEGER PRIMARY KEY,
            kind TEXT NOT NULL,
            category TEXT NOT NULL,
            category_thumb TEXT NOT NULL,
            title TEXT NOT NULL,
            name TEXT NOT NULL UNIQUE,
            type TEXT NOT NULL,
            extension TEXT NOT NULL,
            brand_code TEXT NOT NULL,
            brand_prefix TEXT NOT NULL,
            thumb_name TEXT NOT NULL,
            thumb TEXT NOT NULL,
            file TEXT NOT NULL,
            updated_at INTEGER NOT NULL);
        CREATE TABLE wishlist_uploads(
            uuid TEXT PRIMARY KEY,
            account_email TEXT NOT NULL,
            received_at INTEGER NOT NULL,
            wishlist TEXT NOT NULL);
        CREATE TABLE archive_uploads(
            id INTEGER PRIMARY KEY,
            file_name TEXT NOT NULL,
            account_email TEXT NOT NULL,
            received_at INTEGER NOT NULL,
            size INTEGER NOT NULL,
            entries TEXT NOT NULL);
        )sql",
};

} // namespace

PortalDatabase::PortalDatabase(const std::filesystem::path& file)
    : m_database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX)
{
    m_database.exec("PRAGMA journal_mode=WAL");
    // In WAL mode this keeps the file consistent; only the last commits may be lost on a power cut,
    // which a development portal can afford, and it spares a disk flush per request.
    m_database.exec("PRAGMA synchronous=NORMAL");
    // SQLite enforces foreign keys only when the connection asks for it, and ignores this setting
    // inside a transaction. Without it, deleting an account would leave its tokens behind despite
    // the cascade in the schema.
    m_database.exec("PRAGMA foreign_keys=ON");
    // Waits up to five seconds for a lock held by another connection, for example another process
    // with the file open, instead of failing at once.
    m_database.setBusyTimeout(5000);
    migrate();
}

// A new file has user_version 0, so entry 0 runs and the version becomes 1; the next start begins
// at 1 and finds nothing to do. Entries already counted are not run again, so a schema change must
// be appended as a new entry, not edited into an old one.
void PortalDatabase::migrate()
{
    const int current = m_database.execAndGet("PRAGMA user_version").getInt();
    for (std::size_t version = static_cast<std::size_t>(current); version < migrations.size(); ++version) {
        // The script and its version number are committed together. If either throws, the
        // transaction is rolled back on leaving the scope, and the next start tries the same entry
        // again.
        SQLite::Transaction transaction(m_database);
        m_database.exec(migrations[version]);
        m_database.exec("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.commit();
    }
}

std::optional<std::string> PortalDatabase::meta(const std::string& key)
{
    // The return type is spelled out because the two returns differ in type. A missing key gives
    // nullopt, which stays distinct from a stored empty string.
    return run([&](SQLite::Database& database) -> std::optional<std::string> {
        SQLite::Statement query(database, "SELECT value FROM meta WHERE key = ?");
        query.bind(1, key);
        if (!query.executeStep()) {
            return std::nullopt;
        }
        return query.getColumn(0).getString();
    });
}

void PortalDatabase::setMeta(const std::string& key, const std::string& value)
{
    run([&](SQLite::Database& database) {
        // The key is the primary key, so a second call with the same key replaces the earlier
        // value.
        SQLite::Statement statement(database, "INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)");
        statement.bind(1, key);
        statement.bind(2, value);
        statement.exec();
    });
}

} // namespace portal
