#pragma once

#include "store/Schema.h"

#include <QDateTime>
#include <QString>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <optional>

// How a value of one C++ type is written to a column and read back. Required values read back a
// NULL column (a record written before the property existed) as the kind's default; optional
// values read it back as absent.
template <typename Value> struct ColumnValue;

template <> struct ColumnValue<qint64>
{
    static constexpr PropertyKind kind = PropertyKind::Integer;
    static constexpr bool optional = false;
    static void bind(SQLite::Statement& statement, int index, qint64 value);
    static qint64 read(const SQLite::Column& column);
};

template <> struct ColumnValue<QString>
{
    static constexpr PropertyKind kind = PropertyKind::Text;
    static constexpr bool optional = false;
    static void bind(SQLite::Statement& statement, int index, const QString& value);
    static QString read(const SQLite::Column& column);
};

template <> struct ColumnValue<bool>
{
    static constexpr PropertyKind kind = PropertyKind::Boolean;
    static constexpr bool optional = false;
    static void bind(SQLite::Statement& statement, int index, bool value);
    static bool read(const SQLite::Column& column);
};

// Dates are stored as milliseconds since 1970 (QDateTime holds no finer unit, so nothing is lost
// on the way in) and read back in local time. An invalid date is stored as 0 milliseconds.
template <> struct ColumnValue<QDateTime>
{
    static constexpr PropertyKind kind = PropertyKind::Date;
    static constexpr bool optional = false;
    static void bind(SQLite::Statement& statement, int index, const QDateTime& value);
    static QDateTime read(const SQLite::Column& column);
};

template <typename Value> struct ColumnValue<std::optional<Value>>
{
    static constexpr PropertyKind kind = ColumnValue<Value>::kind;
    static constexpr bool optional = true;
    static void bind(SQLite::Statement& statement, int index, const std::optional<Value>& value)
    {
        if (value)
            ColumnValue<Value>::bind(statement, index, *value);
        else
            statement.bind(index);
    }
    static std::optional<Value> read(const SQLite::Column& column)
    {
        if (column.isNull())
            return std::nullopt;
        return ColumnValue<Value>::read(column);
    }
};
