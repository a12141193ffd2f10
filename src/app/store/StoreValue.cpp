/*
 * Binds whichever alternative the variant holds through the ColumnValue of its plain type, with
 * const and reference stripped.
 */
#include "store/StoreValue.h"

#include "store/ColumnValue.h"

void bindStoreValue(SQLite::Statement& statement, int index, const StoreValue& value)
{
    std::visit(
        [&](const auto& alternative) {
            ColumnValue<std::decay_t<decltype(alternative)>>::bind(statement, index, alternative);
        },
        value);
}
