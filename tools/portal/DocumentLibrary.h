#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace portal {

class PortalDatabase;

// A document as stored; file, thumb and categoryThumb are paths under the portal's files folder.
struct DocumentRecord
{
    std::string kind; // "media" or "brand"
    std::string category;
    std::string categoryThumb;
    std::string title;
    std::string name;
    std::string type;
    std::string extension;
    std::string brandCode;
    std::string brandPrefix;
    std::string thumbName;
    std::string thumb;
    std::string file;
};

// The documents offered by "getDocuments/<kind>", with the time each last changed.
class DocumentLibrary
{
public:
    explicit DocumentLibrary(PortalDatabase& database);

    void replaceAll(const std::vector<DocumentRecord>& documents, std::int64_t updatedAtMs);
    // The "data" array for a kind, with absolute addresses under filesUrl. Throws ApiError
    // invalid_type for a kind the portal does not know.
    nlohmann::ordered_json answer(const std::string& kind, const std::string& filesUrl);
    // Moves a document's change time forward to now (at least one millisecond past the old one),
    // so that clients download it again. Answers the new time, or nothing for an unknown name.
    std::optional<std::string> touch(const std::string& documentName);

private:
    PortalDatabase& m_database;
};

} // namespace portal
