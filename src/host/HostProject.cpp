/*
 * Derives the module's paths from the executable's folder. Only the Unicode data file is checked
 * for existence; the other two paths are returned whether or not anything is there.
 */
#include "HostProject.h"

#include <QDir>
#include <QFileInfo>

HostProject HostProject::fromExecutableFolder(const QString& executableFolder)
{
    const QDir data(QDir(executableFolder).filePath(QStringLiteral("data")));
    const QString unicodeData = data.filePath(QStringLiteral("icudtl.dat"));
    return {
        .assetFolder = data.filePath(QStringLiteral("assets")),
        .unicodeData = QFileInfo::exists(unicodeData) ? unicodeData : QString(),
        .modulePath = data.filePath(QStringLiteral(VELTRA_MODULE_FILE_NAME)),
    };
}
