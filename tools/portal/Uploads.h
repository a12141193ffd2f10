#pragma once

#include "ArchiveInspector.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace portal {

class PortalDatabase;
struct AccountIdentity;

// Stores what clients upload: wishlists (the JSON of each, by uuid, a later upload replacing an
// earlier one) and photo archives (the ZIP file as received, with the entries accepted from it).
// An accept limit, set by fault injection, makes the portal accept and store only the first few.
// Archives that unpack past `unpackedLimit` are refused whole (see ArchiveInspector).
class Uploads
{
public:
    Uploads(PortalDatabase& database, std::filesystem::path archiveDir, std::uint64_t unpackedLimit);

    // Answers the accepted uuids. Throws ApiError invalid_params for malformed data.
    std::vector<std::string> receiveWishlists(
        const AccountIdentity& account, const std::string& dataText, std::optional<std::size_t> acceptLimit);
    // Answers the accepted entry names. Throws ApiError invalid_params for bytes that are no ZIP,
    // archive_too_large for an archive that unpacks past the limit; neither is stored.
    std::vector<std::string> receiveArchive(const AccountIdentity& account, const std::string& fileName,
        const std::string& bytes, std::optional<std::size_t> acceptLimit);

    // Admin side.
    nlohmann::ordered_json wishlists();
    nlohmann::ordered_json archives();
    std::optional<std::string> archiveBytes(std::int64_t id);
    void clear();

private:
    std::filesystem::path archivePath(std::int64_t id) const;

    PortalDatabase& m_database;
    std::filesystem::path m_archiveDir;
    ArchiveInspector m_inspector;
};

} // namespace portal
