/*
 * Generates the DDL for one schema version at a time from the schema description and runs it.
 * migrate reads the file's version, applies the statements of each later version in its own
 * transaction, and ends with checkTables. The helpers above the class only build SQL text; names
 * go through EntitySql::quoted.
 */
#include "store/SchemaMigrator.h"

#include "core/LogCategories.h"
#include "store/EntitySql.h"
#include "store/StoreError.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

namespace {

// Booleans and dates share INTEGER with plain integers. The tables are STRICT, which accepts just
// a few type names, so a new kind must map to one of those.
std::string columnType(PropertyKind kind)
{
    return kind == PropertyKind::Text ? "TEXT" : "INTEGER";
}

// AUTOINCREMENT keeps SQLite from giving a deleted record's id to a new one. The other columns
// carry no NOT NULL, even for required properties, because ADD COLUMN leaves NULL in existing
// records.
std::string columnDefinition(const SchemaProperty& property)
{
    if (property.presence == Presence::Identity)
        return EntitySql::quoted(property.name) + " INTEGER PRIMARY KEY AUTOINCREMENT";
    return EntitySql::quoted(property.name) + ' ' + columnType(property.kind);
}

std::string uniqueIndex(const SchemaEntity& entity, const SchemaProperty& property)
{
    // Absent (NULL) values take no part in a unique index.
    return "CREATE UNIQUE INDEX " + EntitySql::quoted(entity.name + '_' + property.name + "_unique") + " ON "
        + EntitySql::quoted(entity.name) + " (" + EntitySql::quoted(property.name) + ')';
}

std::string createTable(const SchemaEntity& entity, int version)
{
    std::string columns;
    for (const SchemaProperty& property : entity.properties) {
        // A later property is left to its own migration. In a new file, a table of version 1 with
        // a property of version 2 is first created without that column and altered in the next
        // round; creating it here would make the ALTER fail as a duplicate.
        if (property.sinceVersion > version)
            continue;
        if (!columns.empty())
            columns += ", ";
        columns += columnDefinition(property);
    }
    return "CREATE TABLE " + EntitySql::quoted(entity.name) + " (" + columns + ") STRICT";
}

std::vector<std::string> createLinkTable(const SchemaEntity& source, const SchemaRelation& relation)
{
    const std::string table = EntitySql::quoted(EntitySql::linkTable(source, relation));
    // Removing either end removes the link; a target is looked up by its sources' links.
    return {
        "CREATE TABLE " + table + " (\"sourceId\" INTEGER NOT NULL REFERENCES "
            + EntitySql::quoted(source.name)
            + " (\"id\") ON DELETE CASCADE, \"targetId\" INTEGER NOT NULL REFERENCES "
            + EntitySql::quoted(relation.targetEntity)
            + " (\"id\") ON DELETE CASCADE, PRIMARY KEY (\"sourceId\", \"targetId\")) WITHOUT ROWID, STRICT",
        "CREATE INDEX " + EntitySql::quoted(EntitySql::linkTable(source, relation) + "_target") + " ON "
            + table + " (\"targetId\")",
    };
}

} // namespace

SchemaMigrator::SchemaMigrator(SQLite::Database& database, const Schema& schema)
    : m_database(database)
    , m_schema(schema)
{ }

void SchemaMigrator::migrate()
{
    // A new, empty file reports 0, so it runs through the migrations from version 1.
    const int fileVersion = m_database.execAndGet("PRAGMA user_version").getInt();
    if (fileVersion > m_schema.version) {
        throw StoreError("The local store was written by a newer client (schema version "
            + std::to_string(fileVersion) + ", this client knows up to " + std::to_string(m_schema.version)
            + ")");
    }
    // With a file at 1 and a schema at 2 the loop runs once, for version 2; with equal versions it
    // does not run.
    for (int version = fileVersion + 1; version <= m_schema.version; ++version) {
        // IMMEDIATE takes the write lock at the start instead of at the first write. If a
        // statement throws, the destructor rolls back both the tables and the version number.
        SQLite::Transaction transaction(m_database, SQLite::TransactionBehavior::IMMEDIATE);
        for (const std::string& statement : statementsOfVersion(version))
            m_database.exec(statement);
        // A pragma takes no parameters; the version is a number of ours.
        m_database.exec("PRAGMA user_version = " + std::to_string(version));
        transaction.commit();
        qCDebug(lcStore) << "Local store migrated to schema version" << version;
    }
    checkTables();
}

std::vector<std::string> SchemaMigrator::statementsOfVersion(int version) const
{
    std::vector<std::string> statements;
    for (const SchemaEntity& entity : m_schema.entities) {
        if (entity.sinceVersion == version)
            statements.push_back(createTable(entity, version));
        for (const SchemaProperty& property : entity.properties) {
            if (property.sinceVersion != version)
                continue;
            // A table created in this same version already has the column from createTable.
            if (entity.sinceVersion < version) {
                statements.push_back("ALTER TABLE " + EntitySql::quoted(entity.name) + " ADD COLUMN "
                    + columnDefinition(property));
            }
            // Comes after the column has been added, since the index names it.
            if (property.uniqueIndex)
                statements.push_back(uniqueIndex(entity, property));
        }
    }
    // Link tables refer to both of their entities' tables, which exist by now.
    for (const SchemaEntity& entity : m_schema.entities) {
        for (const SchemaRelation& relation : entity.relations) {
            if (relation.sinceVersion != version)
                continue;
            for (std::string& statement : createLinkTable(entity, relation))
                statements.push_back(std::move(statement));
        }
    }
    return statements;
}

void SchemaMigrator::checkTables() const
{
    // Preparing a statement that names every column fails for a missing table or column.
    for (const SchemaEntity& entity : m_schema.entities) {
        const SQLite::Statement entityTable(m_database, EntitySql(entity).selectAll());
        for (const SchemaRelation& relation : entity.relations) {
            const SQLite::Statement linkTable(
                m_database, EntitySql::insertLink(EntitySql::linkTable(entity, relation)));
        }
    }
}
