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
class ArchiveInspector
{
public:
    static ArchiveReport inspect(const std::string& bytes);
};

} // namespace portal
