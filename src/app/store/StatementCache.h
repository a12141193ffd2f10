#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <string>
#include <unordered_map>

// Prepared statements of one connection, kept by their text so that each is prepared once. A
// statement is lent out and reset when given back; asking for a statement that is lent out (a
// nested use of the same text) prepares a fresh one.
class StatementCache
{
    struct Entry
    {
        std::unique_ptr<SQLite::Statement> statement;
        bool lent = false;
    };

public:
    explicit StatementCache(SQLite::Database& database);

    class Lease
    {
    public:
        ~Lease();
        Lease(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        SQLite::Statement& operator*() const { return *m_statement; }
        SQLite::Statement* operator->() const { return m_statement; }

    private:
        friend class StatementCache;
        explicit Lease(Entry& entry);
        explicit Lease(std::unique_ptr<SQLite::Statement> statement);

        Entry* m_entry = nullptr;
        std::unique_ptr<SQLite::Statement> m_ownStatement;
        SQLite::Statement* m_statement = nullptr;
    };

    Lease acquire(const std::string& sql);

private:
    SQLite::Database& m_database;
    std::unordered_map<std::string, Entry> m_entries;
};
