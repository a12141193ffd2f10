#pragma once

#include <QString>
#include <variant>

namespace SQLite {
class Statement;
}

// A value a statement compares against or links by, bound as a parameter (never spliced into
// the statement's text).
using StoreValue = std::variant<qint64, QString, bool>;

void bindStoreValue(SQLite::Statement& statement, int index, const StoreValue& value);
