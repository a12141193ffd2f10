#pragma once

#include "store/Schema.h"

#include <string>

// The text of every statement the store runs on one entity's table. Identifiers come from the
// schema only; every value is a "?" parameter.
class EntitySql
{
public:
    explicit EntitySql(const SchemaEntity& entity);

    // "id" first, then the other properties in schema order.
    const std::string& selectAll() const { return m_selectAll; }
    std::string selectWhere(const std::string& condition) const;
    std::string selectFirstWhere(const std::string& condition) const;
    // The first `limit` records by descending `column`, equal values in identity order.
    std::string selectGreatest(const std::string& column, int limit) const;
    // The targets linked to one source (parameter 1) through a link table.
    std::string selectLinked(const std::string& linkTable) const;

    // Parameter 1 is the id (NULL to take the next identity), then the properties in order. An
    // existing record with that id is overwritten; otherwise one is inserted under it.
    const std::string& upsert() const { return m_upsert; }
    // Removes the record other than id (parameter 2) that holds the value (parameter 1).
    std::string deleteUniqueConflict(const SchemaProperty& property) const;
    const std::string& exists() const { return m_exists; }
    const std::string& deleteAll() const { return m_deleteAll; }
    std::string deleteWhere(const std::string& condition) const;

    static std::string quoted(const std::string& identifier);
    static std::string linkTable(const SchemaEntity& source, const SchemaRelation& relation);
    static std::string insertLink(const std::string& linkTable);
    static std::string deleteLink(const std::string& linkTable);

private:
    std::string m_table;
    std::string m_columns;
    std::string m_selectAll;
    std::string m_upsert;
    std::string m_exists;
    std::string m_deleteAll;
};
