/*
 * Builds complete JSON answers as text and hands them out as shared strings. load reads the items
 * in id order, appends each to the whole catalogue and to its brand's body, and then replaces the
 * stored answers. It must run before answer is asked for the whole catalogue, because m_all is
 * null until then.
 */
#include "Catalogue.h"

#include "PortalDatabase.h"

#include <SQLiteCpp/Statement.h>
#include <nlohmann/json.hpp>

namespace portal {

namespace {

// Ends in the bracket that load looks for to tell an empty list from one that needs a comma.
constexpr const char* answerStart = "{\"data\":[";
constexpr const char* answerEnd = "]}";

} // namespace

Catalogue::Catalogue(PortalDatabase& database)
    : m_database(database)
    , m_empty(std::make_shared<const std::string>(std::string(answerStart) + answerEnd))
{ }

void Catalogue::load()
{
    std::string all = answerStart;
    std::map<std::string, std::string> byBrand;
    m_database.run([&](SQLite::Database& database) {
        SQLite::Statement query(database,
            "SELECT id, item_code, item_name, group_code, group_name, brand_code FROM items ORDER BY id");
        while (query.executeStep()) {
            const std::string item = nlohmann::ordered_json {
                { "id", query.getColumn(0).getInt64() },
                { "itemCode", query.getColumn(1).getString() },
                { "itemName", query.getColumn(2).getString() },
                { "productGroupCode", query.getColumn(3).getString() },
                { "productGroupName", query.getColumn(4).getString() },
            }.dump();
            // Starts a body the first time a brand code appears and finds the existing one after
            // that.
            std::string& brand
                = byBrand.try_emplace(query.getColumn(5).getString(), answerStart).first->second;
            for (std::string* target : { &all, &brand }) {
                // Every item ends in a brace, so a trailing bracket can only mean that no item has
                // been added yet.
                if (target->back() != '[') {
                    *target += ',';
                }
                *target += item;
            }
        }
    });
    m_all = std::make_shared<const std::string>(all + answerEnd);
    // Clearing first drops brands that no longer have items. Answers already handed out stay alive
    // through their shared pointers.
    m_byBrand.clear();
    for (auto& [code, body] : byBrand) {
        m_byBrand.emplace(code, std::make_shared<const std::string>(body + answerEnd));
    }
}

std::shared_ptr<const std::string> Catalogue::answer(const std::string& brandCode) const
{
    if (brandCode.empty()) {
        return m_all;
    }
    const auto found = m_byBrand.find(brandCode);
    return found == m_byBrand.end() ? m_empty : found->second;
}

} // namespace portal
