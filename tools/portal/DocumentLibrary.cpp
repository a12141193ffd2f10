/*
 * Stores document records in a database table and answers them as JSON for clients. replaceAll()
 * swaps the whole table, answer() reads one kind back in insertion order, and touch() moves one
 * document's change time forward. Times are kept as whole milliseconds and become text only on the
 * way out.
 */
#include "DocumentLibrary.h"

#include "ApiError.h"
#include "IsoTime.h"
#include "PortalDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>

namespace portal {

DocumentLibrary::DocumentLibrary(PortalDatabase& database)
    : m_database(database)
{ }

// Replaces documents of both kinds, so the caller passes the complete set. The transaction rolls
// back if an insert throws, which keeps the old documents, and an empty list simply empties the
// table.
void DocumentLibrary::replaceAll(const std::vector<DocumentRecord>& documents, std::int64_t updatedAtMs)
{
    m_database.run([&](SQLite::Database& database) {
        SQLite::Transaction transaction(database);
        database.exec("DELETE FROM documents");
        SQLite::Statement insert(database,
            "INSERT INTO documents(kind, category, category_thumb, title, name, type, extension, brand_code, "
            "brand_prefix, thumb_name, thumb, file, updated_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)");
        for (const DocumentRecord& document : documents) {
            // The list below must keep the order of the columns in the INSERT. It fills parameters
            // 1 to 12, and the change time becomes number 13.
            int column = 0;
            for (const std::string* value :
                { &document.kind, &document.category, &document.categoryThumb, &document.title,
                    &document.name, &document.type, &document.extension, &document.brandCode,
                    &document.brandPrefix, &document.thumbName, &document.thumb, &document.file }) {
                insert.bind(++column, *value);
            }
            insert.bind(++column, updatedAtMs);
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    });
}

nlohmann::ordered_json DocumentLibrary::answer(const std::string& kind, const std::string& filesUrl)
{
    // Refused before the query, because an unknown kind would otherwise look like a known one
    // without documents.
    if (kind != "media" && kind != "brand") {
        throw ApiError::invalidType();
    }
    return m_database.run([&](SQLite::Database& database) {
        nlohmann::ordered_json documents = nlohmann::ordered_json::array();
        SQLite::Statement query(database,
            "SELECT category, category_thumb, title, name, type, extension, brand_code, brand_prefix, "
            "thumb_name, "
            "thumb, file, updated_at FROM documents WHERE kind = ? ORDER BY id");
        query.bind(1, kind);
        while (query.executeStep()) {
            // Column numbers start at 0 and follow the SELECT. Stored paths such as
            // "media/maintenance-guide.pdf" have no leading slash and are joined on as they are,
            // so filesUrl has to end with one.
            documents.push_back({
                { "category", query.getColumn(0).getString() },
                { "categoryThumbUrl", filesUrl + query.getColumn(1).getString() },
                { "documentTitle", query.getColumn(2).getString() },
                { "documentName", query.getColumn(3).getString() },
                { "documentType", query.getColumn(4).getString() },
                { "documentExtension", query.getColumn(5).getString() },
                { "documentBrandCode", query.getColumn(6).getString() },
                { "documentBrandPrefix", query.getColumn(7).getString() },
                { "thumbName", query.getColumn(8).getString() },
                { "thumbUrl", filesUrl + query.getColumn(9).getString() },
                { "documentUrl", filesUrl + query.getColumn(10).getString() },
                { "updatedAt", IsoTime::utc(query.getColumn(11).getInt64()) },
            });
        }
        return documents;
    });
}

std::optional<std::string> DocumentLibrary::touch(const std::string& documentName)
{
    return m_database.run([&](SQLite::Database& database) -> std::optional<std::string> {
        SQLite::Statement query(database, "SELECT updated_at FROM documents WHERE name = ?");
        query.bind(1, documentName);
        if (!query.executeStep()) {
            return std::nullopt;
        }
        // The time grows even when the clock has not moved or was set back: with 5000 stored and a
        // clock at 4000 the result is 5001, with a clock at 9000 it is 9000.
        const std::int64_t updatedAt = std::max(IsoTime::nowMs(), query.getColumn(0).getInt64() + 1);
        SQLite::Statement update(database, "UPDATE documents SET updated_at = ? WHERE name = ?");
        update.bind(1, updatedAt);
        update.bind(2, documentName);
        update.exec();
        return IsoTime::utc(updatedAt);
    });
}

} // namespace portal
