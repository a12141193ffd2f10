#pragma once

#include "store/Schema.h"

#include <SQLiteCpp/Database.h>
#include <string>
#include <vector>

// Brings a store file to a schema through numbered migrations: migration N creates what schema
// version N added (tables, columns, unique indexes, link tables), and PRAGMA user_version records
// the last one applied. Each migration is one transaction. Columns added to an existing table
// are NULL in the records already there, which read back with the property's default (or as
// absent). Afterwards every table and column of the schema is checked to exist.
class SchemaMigrator
{
public:
    SchemaMigrator(SQLite::Database& database, const Schema& schema);

    // Throws SQLite::Exception, or StoreError for a file of a newer schema.
    void migrate();

private:
    std::vector<std::string> statementsOfVersion(int version) const;
    void checkTables() const;

    SQLite::Database& m_database;
    const Schema& m_schema;
};
