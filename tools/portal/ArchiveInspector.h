#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace portal {

struct ArchiveEntry
{
    std::string name;
    std::uint64_t size = 0;
};

struct ArchiveReport
{
    std::vector<ArchiveEntry> accepted;
    std::vector<std::string> refused;
};

// Reads an uploaded ZIP archive in memory with libzip and decides entry by entry: a file at the
// archive's root with a plain name whose data reads back intact is accepted; folders, nested or
// unsafe names ("../x", "/x") and damaged entries are refused. Bytes that are no ZIP archive at
// all throw ApiError invalid_params.
//
// A few kilobytes of archive can unpack to gigabytes. An archive whose entries unpack to more than
// `unpackedLimit` bytes in all is refused whole with ApiError archive_too_large: first by the sizes
// its directory declares, then by what its entries really unpack to while they are read, since a
// crafted archive can declare small sizes and unpack to far more. Unpacked data is counted, never kept.
class ArchiveInspector
{
public:
    explicit ArchiveInspector(std::uint64_t unpackedLimit);

    ArchiveReport inspect(const std::string& bytes) const;

private:
    std::uint64_t m_unpackedLimit;
};

} // namespace portal
