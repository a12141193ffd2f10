#pragma once

#include <QString>

// The files the host hands to the application module, all inside the folder "data" beside
// the executable. The module's file name ("app.so", "app.dll" on Windows) comes from the build.
struct HostProject
{
    QString assetFolder;
    QString unicodeData; // empty when "icudtl.dat" is not there
    QString modulePath;

    static HostProject fromExecutableFolder(const QString& executableFolder);
};
