#pragma once

#include "util/src/BuildSettings.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class SecureStore;

// Version and build number of the running client.
struct PackageInfo
{
    QString version;
    QString buildNumber;
};

// The state every part of the client shares for the whole run. It is filled once by start-up,
// in the order of its steps; the lists are empty until a page fills them. Only the UI thread
// touches it, so nothing is locked.
struct AppContext
{
    BuildSettings settings = BuildSettings::fromBuild();

    // Absolute application-support directory, without a trailing separator.
    QString directoryPath;
    std::shared_ptr<SecureStore> prefs;
    PackageInfo packageInfo;

    // Local date-time of the last full catalogue download.
    std::optional<QDateTime> lastItemsDownload;
    // Set until the home page has loaded its data in this run.
    bool firstHomeLoad = true;

    // directoryPath + "/" + entry, with "/" on every platform.
    QString pathOf(const QString& entry) const { return directoryPath + u'/' + entry; }
};

AppContext& appContext();
