/*
 * Redirects the data folder for the object's lifetime; the initialiser list saves the old values
 * before the constructor body overwrites them.
 */
#include "TempAppDir.h"

#include "core/AppContext.h"

#include <QStandardPaths>

TempAppDir::TempAppDir()
    : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
    , m_previousDirectoryPath(appContext().directoryPath)
{
    qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data-home")).toUtf8());
    // Has to follow the line above, because the lookup reads that variable.
    appContext().directoryPath = appDataPath();
}

TempAppDir::~TempAppDir()
{
    qputenv("XDG_DATA_HOME", m_previousDataHome);
    appContext().directoryPath = m_previousDirectoryPath;
}

QString TempAppDir::appDataPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
