/*
 * Keeps files private through the process umask for new ones and explicit permissions for existing
 * paths.
 */
#include "core/OwnerOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace OwnerOnlyFiles {

void restrictNewFilesToOwner()
{
#ifndef _WIN32
    umask(S_IRWXG | S_IRWXO);
#endif
}

bool makeOwnerOnlyFolder(const QString& path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return false;
    // The owner's execute bit is needed to enter the folder and open files in it.
    return QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool narrowFileToOwner(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace OwnerOnlyFiles
