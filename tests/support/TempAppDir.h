#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away application-support directory for one test. It points the platform lookup
// (XDG_DATA_HOME) and the application context at a fresh temporary folder and puts both back
// when the test ends.
class TempAppDir
{
public:
    TempAppDir();
    ~TempAppDir();
    TempAppDir(const TempAppDir&) = delete;
    TempAppDir& operator=(const TempAppDir&) = delete;

    // The folder that QStandardPaths::AppDataLocation now answers (not created yet).
    QString appDataPath() const;
    // The temporary root under which everything lives.
    QString rootPath() const { return m_root.path(); }

private:
    QTemporaryDir m_root;
    QByteArray m_previousDataHome;
    QString m_previousDirectoryPath;
};
