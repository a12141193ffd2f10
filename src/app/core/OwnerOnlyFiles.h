#pragma once

#include <QString>

// The application's data (store, photos, catalogues, archives) is readable by the user only:
// folders 0700, files 0600 on Unix. Windows keeps the per-user profile's own access rules.
namespace OwnerOnlyFiles {

// From now on, files and folders this process creates are created for their owner only (the
// process umask 077). It covers every writer alike: Qt, SQLite with its -wal and -shm files,
// libzip's temporary archive.
void restrictNewFilesToOwner();

// Creates the folder `path` with its parents, and narrows it to its owner (also when it existed).
// Answers false when it cannot be created or narrowed.
bool makeOwnerOnlyFolder(const QString& path);

// Narrows an existing file to read and write by its owner; answers false when that failed.
bool narrowFileToOwner(const QString& path);

} // namespace OwnerOnlyFiles
