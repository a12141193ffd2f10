/*
 * Lends prepared statements by SQL text. A Lease either borrows the cached statement and marks its
 * entry lent, or owns a fresh one; its destructor resets the statement and frees the entry.
 */
#include "store/StatementCache.h"

#include <utility>

StatementCache::StatementCache(SQLite::Database& database)
    : m_database(database)
{ }

StatementCache::Lease StatementCache::acquire(const std::string& sql)
{
    // The map's elements keep their address when it grows, so a lease can hold a pointer to its
    // entry.
    auto [position, inserted] = m_entries.try_emplace(sql);
    Entry& entry = position->second;
    if (!entry.statement) {
        try {
            entry.statement = std::make_unique<SQLite::Statement>(m_database, sql);
        } catch (...) {
            m_entries.erase(position);
            throw;
        }
    }
    if (entry.lent)
        return Lease(std::make_unique<SQLite::Statement>(m_database, sql));
    return Lease(entry);
}

StatementCache::Lease::Lease(Entry& entry)
    : m_entry(&entry)
    , m_statement(entry.statement.get())
{
    entry.lent = true;
}

StatementCache::Lease::Lease(std::unique_ptr<SQLite::Statement> statement)
    : m_ownStatement(std::move(statement))
    , m_statement(m_ownStatement.get())
{ }

StatementCache::Lease::Lease(Lease&& other) noexcept
    : m_entry(std::exchange(other.m_entry, nullptr))
    , m_ownStatement(std::move(other.m_ownStatement))
    , m_statement(std::exchange(other.m_statement, nullptr))
{ }

StatementCache::Lease::~Lease()
{
    // A moved-from lease has no statement and must not free the entry that its successor still
    // uses.
    if (!m_statement)
        return;
    // Unbinds nothing: every use binds all of its parameters again.
    m_statement->tryReset();
    if (m_entry)
        m_entry->lent = false;
}
