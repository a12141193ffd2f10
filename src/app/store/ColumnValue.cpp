/*
 * Converts the required value types to and from SQLite columns. The optional variant in the header
 * delegates here for values that are present and handles NULL itself.
 */
#include "store/ColumnValue.h"

#include <cstdint>

void ColumnValue<qint64>::bind(SQLite::Statement& statement, int index, qint64 value)
{
    // The cast selects the int64_t overload, because qint64 may be a different type of the same
    // width.
    statement.bind(index, static_cast<int64_t>(value));
}

qint64 ColumnValue<qint64>::read(const SQLite::Column& column)
{
    return column.isNull() ? 0 : column.getInt64();
}

void ColumnValue<QString>::bind(SQLite::Statement& statement, int index, const QString& value)
{
    statement.bind(index, value.toStdString());
}

QString ColumnValue<QString>::read(const SQLite::Column& column)
{
    if (column.isNull())
        return QString();
    // SQLite gives the length only once the text was fetched.
    const char* text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

void ColumnValue<bool>::bind(SQLite::Statement& statement, int index, bool value)
{
    statement.bind(index, value ? 1 : 0);
}

bool ColumnValue<bool>::read(const SQLite::Column& column)
{
    // Any nonzero integer reads as true, although bind() writes only 0 and 1.
    return !column.isNull() && column.getInt64() != 0;
}

void ColumnValue<QDateTime>::bind(SQLite::Statement& statement, int index, const QDateTime& value)
{
    // An invalid date shares the value 0 with 1970-01-01 00:00 UTC and reads back as that moment.
    statement.bind(index, static_cast<int64_t>(value.isValid() ? value.toMSecsSinceEpoch() : 0));
}

QDateTime ColumnValue<QDateTime>::read(const SQLite::Column& column)
{
    return QDateTime::fromMSecsSinceEpoch(column.isNull() ? 0 : column.getInt64(), Qt::LocalTime);
}
