#pragma once

#include <QByteArray>
#include <QString>

// A path as C libraries that take `const char*` file names (libzip, SQLite) read it: UTF-8 on every
// platform. QFile::encodeName would give the ANSI code page on Windows, where those libraries
// decode the name as UTF-8, so a user folder with accented letters would not be found.
inline QByteArray cLibraryPath(const QString& path)
{
    return path.toUtf8();
}
