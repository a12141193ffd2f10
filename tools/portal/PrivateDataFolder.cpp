/*
 * Restricts a folder tree to its owner: creates the folder if it is missing, then corrects its
 * mode and that of the entries below, throwing when a mode cannot be changed.
 */
#include "PrivateDataFolder.h"

#include <system_error>

namespace portal {

namespace {

constexpr auto folderMode = std::filesystem::perms::owner_all;
constexpr auto fileMode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

void narrow(const std::filesystem::path& path, std::filesystem::file_status status)
{
    // A link is left alone: narrowing it would narrow whatever it points at, outside the folder.
    if (std::filesystem::is_symlink(status)) {
        return;
    }
    const auto mode = std::filesystem::is_directory(status) ? folderMode : fileMode;
    // The comparison is exact, so even a narrower mode is replaced: a file at 0400 becomes 0600.
    if ((status.permissions() & std::filesystem::perms::all) == mode) {
        return;
    }
    std::error_code error;
    std::filesystem::permissions(path, mode, std::filesystem::perm_options::replace, error);
    if (error) {
        throw std::filesystem::filesystem_error("cannot make it readable by its owner only", path, error);
    }
}

} // namespace

void PrivateDataFolder::prepare(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    narrow(folder, std::filesystem::symlink_status(folder));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // symlink_status() describes the link itself; status() would describe its target, and
        // narrow() could not recognise the link.
        narrow(entry.path(), entry.symlink_status());
    }
}

} // namespace portal
