/*
 * Sorts the entries of a ZIP archive held in memory into accepted and refused ones by unpacking
 * them in small pieces. inspect opens the archive, checks the sum of the declared sizes, then
 * reads each candidate through readsIntact, with one UnpackedBudget shared by all entries. A bad
 * entry only lands in the refused list, while an unusable archive or an overspent budget throws
 * and the report is lost.
 */
#include "ArchiveInspector.h"

#include "ApiError.h"

#include <array>
#include <cstdint>
#include <memory>
#include <zip.h>

namespace portal {

namespace {

// Discarding closes the archive without writing anything back and also releases the source it was
// opened from.
struct ArchiveCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The backslash is refused along with the slash because it separates folders on Windows, where
// "a\b.pdf" would be a nested path.
bool plainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// The unpacked bytes read from an archive so far, against its limit.
class UnpackedBudget
{
public:
    explicit UnpackedBudget(std::uint64_t limit)
        : m_left(limit)
    { }

    void spend(std::uint64_t bytes)
    {
        // Comparing before subtracting keeps the unsigned remainder from wrapping. Spending
        // exactly what is left is allowed: with a limit of 100, 60 and then 40 pass, and one more
        // byte throws.
        if (bytes > m_left) {
            throw ApiError::archiveTooLarge();
        }
        m_left -= bytes;
    }

private:
    std::uint64_t m_left;
};

// Reading to the end makes libzip check the entry's CRC. libzip hands out whatever the compressed
// data unpacks to, whatever size was declared, so every byte read is spent from the budget.
bool readsIntact(zip_t* archive, zip_uint64_t index, zip_uint64_t expectedSize, UnpackedBudget& budget)
{
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive, index, 0));
    if (!file) {
        return false;
    }
    std::array<char, 64 * 1024> buffer {};
    zip_uint64_t total = 0;
    // zip_fread returns 0 at the end of the entry and a negative value on an error, a CRC mismatch
    // included. The fixed buffer means the limit is noticed at most 64 KB late.
    for (zip_int64_t read; (read = zip_fread(file.get(), buffer.data(), buffer.size())) != 0;) {
        if (read < 0) {
            return false;
        }
        budget.spend(static_cast<zip_uint64_t>(read));
        total += static_cast<zip_uint64_t>(read);
    }
    return total == expectedSize;
}

std::uint64_t declaredUnpackedSize(zip_t* archive, zip_int64_t count)
{
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0
            && (stat.valid & ZIP_STAT_SIZE)) {
            // The sum stops at the maximum instead of wrapping. With a total of UINT64_MAX - 10,
            // adding 20 would otherwise give 9 and pass the limit. Entries without a declared size
            // add nothing here and are refused unread by inspect.
            total = stat.size > UINT64_MAX - total ? UINT64_MAX : total + stat.size;
        }
    }
    return total;
}

} // namespace

ArchiveInspector::ArchiveInspector(std::uint64_t unpackedLimit)
    : m_unpackedLimit(unpackedLimit)
{ }

ArchiveReport ArchiveInspector::inspect(const std::string& bytes) const
{
    if (bytes.empty()) {
        throw ApiError::invalidParams();
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the bytes with the caller: libzip reads them in place, so they
    // must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw ApiError::invalidParams();
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    // A successful open takes over the source, but a failed one leaves it with us, so it is freed
    // only on this path.
    if (!archive) {
        zip_source_free(source);
        throw ApiError::invalidParams();
    }

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (declaredUnpackedSize(archive.get(), count) > m_unpackedLimit) {
        throw ApiError::archiveTooLarge();
    }
    UnpackedBudget budget(m_unpackedLimit);
    ArchiveReport report;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_NAME)) {
            // An entry whose name cannot be read is recorded as an empty string, so every index
            // still ends up in one of the two lists.
            report.refused.emplace_back();
            continue;
        }
        const std::string name = stat.name;
        const bool file = !name.empty() && name.back() != '/';
        // The order matters: folders, unsuitable names and entries without a size are ruled out
        // first, so they are never unpacked and spend nothing from the budget.
        if (file && plainName(name) && (stat.valid & ZIP_STAT_SIZE)
            && readsIntact(archive.get(), static_cast<zip_uint64_t>(index), stat.size, budget)) {
            report.accepted.push_back({ name, stat.size });
        } else {
            report.refused.push_back(name);
        }
    }
    return report;
}

} // namespace portal
