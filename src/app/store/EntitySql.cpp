/*
 * Builds the SQL text for one entity's table and its link tables from the schema, and runs none of
 * it. The constructor assembles the column list once; the upsert and the selects that return
 * records reuse it, so result columns and upsert parameters share the schema's property order.
 * Callers bind and read by position and depend on that order.
 */
#include "store/EntitySql.h"

namespace {

std::string joined(const SchemaEntity& entity, const std::string& separator, auto&& piece)
{
    std::string text;
    for (const SchemaProperty& property : entity.properties) {
        if (!text.empty())
            text += separator;
        text += piece(property);
    }
    return text;
}

} // namespace

EntitySql::EntitySql(const SchemaEntity& entity)
    : m_table(quoted(entity.name))
{
    m_columns = joined(entity, ", ", [](const SchemaProperty& property) { return quoted(property.name); });
    m_selectAll = "SELECT " + m_columns + " FROM " + m_table + " ORDER BY \"id\"";

    const std::string parameters
        = joined(entity, ", ", [](const SchemaProperty&) { return std::string("?"); });
    std::string updates;
    for (const SchemaProperty& property : entity.properties) {
        // The identity is the conflict target, so an overwrite sets the other columns only.
        if (property.presence == Presence::Identity)
            continue;
        if (!updates.empty())
            updates += ", ";
        updates += quoted(property.name) + " = excluded." + quoted(property.name);
    }
    // For a table T with id and a, the update part reads DO UPDATE SET "a" = excluded."a". With id
    // alone there is nothing to set, and an empty SET list would not parse.
    m_upsert = "INSERT INTO " + m_table + " (" + m_columns + ") VALUES (" + parameters
        + ") ON CONFLICT (\"id\") "
        + (updates.empty() ? std::string("DO NOTHING") : "DO UPDATE SET " + updates);

    m_exists = "SELECT 1 FROM " + m_table + " WHERE \"id\" = ?";
    m_deleteAll = "DELETE FROM " + m_table;
}

std::string EntitySql::selectWhere(const std::string& condition) const
{
    return "SELECT " + m_columns + " FROM " + m_table + " WHERE " + condition + " ORDER BY \"id\"";
}

std::string EntitySql::selectFirstWhere(const std::string& condition) const
{
    return selectWhere(condition) + " LIMIT 1";
}

std::string EntitySql::selectGreatest(const std::string& column, int limit) const
{
    return "SELECT " + m_columns + " FROM " + m_table + " ORDER BY " + quoted(column) + " DESC, \"id\" LIMIT "
        + std::to_string(limit);
}

std::string EntitySql::selectLinked(const std::string& linkTable) const
{
    return "SELECT " + m_columns + " FROM " + m_table + " WHERE \"id\" IN (SELECT \"targetId\" FROM "
        + quoted(linkTable) + " WHERE \"sourceId\" = ?) ORDER BY \"id\"";
}

std::string EntitySql::deleteUniqueConflict(const SchemaProperty& property) const
{
    // An object not stored yet needs id 0 here, not NULL: a comparison with NULL is never true, so
    // no conflicting record would be removed.
    return "DELETE FROM " + m_table + " WHERE " + quoted(property.name) + " = ? AND \"id\" <> ?";
}

std::string EntitySql::deleteWhere(const std::string& condition) const
{
    return m_deleteAll + " WHERE " + condition;
}

std::string EntitySql::quoted(const std::string& identifier)
{
    return '"' + identifier + '"';
}

std::string EntitySql::linkTable(const SchemaEntity& source, const SchemaRelation& relation)
{
    // Returned unquoted, since the statements that take a link table quote it themselves.
    return source.name + '_' + relation.name;
}

std::string EntitySql::insertLink(const std::string& linkTable)
{
    // A pair that breaks a uniqueness constraint is skipped instead of failing the statement.
    return "INSERT OR IGNORE INTO " + quoted(linkTable) + " (\"sourceId\", \"targetId\") VALUES (?, ?)";
}

std::string EntitySql::deleteLink(const std::string& linkTable)
{
    return "DELETE FROM " + quoted(linkTable) + " WHERE \"sourceId\" = ? AND \"targetId\" = ?";
}
