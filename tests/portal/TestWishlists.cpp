/*
 * Builds upload data for portal tests: wishlists as ordered JSON, and ZIP archives as byte
 * strings. wishlist() fills its items from row(), whose content depends only on the index, so a
 * test can work out what it sent. withDeclaredSizes() patches the bytes of a finished archive such
 * as zipArchive() returns, and relies on the archive having no comment. Failures while building or
 * patching an archive end in exceptions.
 */
#include "TestWishlists.h"

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <zip.h>

nlohmann::ordered_json TestWishlists::row(int index)
{
    // Each third row, from index 2 on, is a custom one. row(2) has id 3, an empty item code, null
    // quantity and group, and one image; row(4) has id 5, code "AL10004" and no image.
    const bool custom = index % 3 == 2;
    nlohmann::ordered_json images = nlohmann::ordered_json::array();
    if (custom) {
        images.push_back({ { "id", index },
            { "photoName", "0b7f2f5e-8d5c-4c1e-9a57-3f0a1c2d4e" + std::to_string(10 + index % 90) },
            { "photoSynced", false } });
    }
    // The last two uuid digits run from 10 to 99, which keeps the length fixed but repeats after
    // 90 rows: indexes 0 and 90 both end in 10.
    return {
        { "id", index + 1 },
        { "uuidRow", "6f1c9a2e-4b7d-4e21-8c3a-9d5e7f10b2" + std::to_string(10 + index % 90) },
        { "itemCode", custom ? "" : "AL" + std::to_string(10000 + index) },
        { "itemName", custom ? "Custom part" : "Needle plate standard" },
        { "itemQuantity", custom ? nlohmann::ordered_json() : nlohmann::ordered_json(index + 1) },
        { "productGroupCode", custom ? nlohmann::ordered_json() : nlohmann::ordered_json("NPL") },
        { "productGroupName", custom ? nlohmann::ordered_json() : nlohmann::ordered_json("Needle plates") },
        { "isCustom", custom },
        { "wishlistImages", images },
    };
}

nlohmann::ordered_json TestWishlists::wishlist(const std::string& uuid, int rows)
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int index = 0; index < rows; ++index) {
        items.push_back(row(index));
    }
    return {
        { "id", 1 },
        { "uuid", uuid },
        { "name", "Spring order" },
        { "createdAt", "2024-05-03 14:22:07.005" },
        { "closed", true },
        { "synced", false },
        { "newsUuid", nullptr },
        { "note", "Deliver to the back door" },
        { "wishlistItems", items },
    };
}

std::string TestWishlists::zipArchive(const std::vector<std::pair<std::string, std::string>>& entries)
{
    if (entries.empty()) {
        // libzip writes no file at all for an archive without entries: the end record alone is a
        // valid empty archive.
        return std::string("PK\x05\x06", 4) + std::string(18, '\0');
    }
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("archive.zip")).toStdString();
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        throw std::runtime_error("cannot create a test archive");
    }
    for (const auto& [name, bytes] : entries) {
        if (!name.empty() && name.back() == '/') {
            zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // The final 0 leaves the bytes owned by the caller. libzip reads them only in zip_close(),
        // so the loop binds to the entries by reference instead of copying them.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        // On success the archive takes over the source; on failure it is still ours to free. With
        // ZIP_FL_OVERWRITE a repeated file name replaces the earlier entry.
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("cannot add " + name + " to a test archive");
        }
    }
    // The file is written here. A failed close leaves the archive open, hence the discard.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write a test archive");
    }
    // The bytes are read before the temporary folder, and the file with it, is removed on return.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

namespace {

std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down: 34 12 with width 2 gives 0x12, then 0x1234. The cast to
    // unsigned char keeps bytes from 0x80 up from being sign-extended.
    for (int index = width - 1; index >= 0; --index) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(index)));
    }
    return value;
}

void writeLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t index = 0; index < 4; ++index) {
        bytes.at(at + index) = static_cast<char>((value >> (8 * index)) & 0xff);
    }
}

} // namespace

// Walks the central directory from the end record and overwrites the unpacked size in both headers
// of an entry; compressed sizes and checksums stay. An archive without entries is just the end
// record, so the loop does not run and it comes back unchanged.
std::string TestWishlists::withDeclaredSizes(std::string archive, std::uint32_t declaredSize)
{
    // The end record of an archive without comment: its last 22 bytes.
    const std::size_t endRecord = archive.size() - 22;
    if (archive.compare(endRecord, 4, "PK\x05\x06") != 0) {
        throw std::runtime_error("the test archive has no end record where expected");
    }
    // In the end record the entry count is at offset 10 and the start of the central directory at
    // 16.
    const std::uint32_t entries = readLittleEndian(archive, endRecord + 10, 2);
    std::size_t header = readLittleEndian(archive, endRecord + 16, 4);
    for (std::uint32_t entry = 0; entry < entries; ++entry) {
        if (archive.compare(header, 4, "PK\x01\x02") != 0) {
            throw std::runtime_error("the test archive's central directory is not where expected");
        }
        writeLittleEndian32(archive, header + 24, declaredSize);
        // Offset 42 of the central header holds the position of the local header, whose unpacked
        // size is at 22.
        writeLittleEndian32(archive, readLittleEndian(archive, header + 42, 4) + 22, declaredSize);
        // The fixed 46 bytes are followed by name, extra field and comment: a 5-letter name alone
        // puts the next header 51 bytes on.
        header += 46 + readLittleEndian(archive, header + 28, 2) + readLittleEndian(archive, header + 30, 2)
            + readLittleEndian(archive, header + 32, 2);
    }
    return archive;
}
