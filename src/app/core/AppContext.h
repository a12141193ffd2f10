#pragma once

#include "core/BuildSettings.h"
#include "entity/DocumentModel.h"
#include "entity/ItemModel.h"
#include "entity/ItemProductModel.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class SecureStore;

// Version and build number of the running client.
struct PackageInfo
{
    QString version;
    QString buildNumber;
};

// A problem start-up met that the user must know of, told before the first page leads on (start-up
// runs before the translations are installed, so it leaves translation keys). The message's %1 is
// the folder concerned, %2 the reason.
struct StartupNotice
{
    const char* titleKey;
    const char* messageKey;
    QString folder;
    QString reason;
};

// The state of the whole run that start-up and the pages share. It is filled once by start-up,
// in the order of its steps; the lists are empty until a page fills them. Nothing below the pages
// reads it: start-up hands the settings, the secure store and the folder to the service container,
// which passes them on through constructors. Only the UI thread touches it, so nothing is locked.
struct AppContext
{
    BuildSettings settings = BuildSettings::fromBuild();

    // Absolute application-support directory, without a trailing separator.
    QString directoryPath;
    std::shared_ptr<SecureStore> prefs;
    PackageInfo packageInfo;

    // The shared lists; a part that refreshes one replaces it or clears and refills it. Rows
    // are shared pointers, so a change through one holder is seen through every other.
    std::vector<std::shared_ptr<ItemModel>> items;
    std::vector<std::shared_ptr<ItemProductModel>> itemsProduct;
    // The documents of the category "media".
    std::vector<std::shared_ptr<DocumentModel>> documents;

    // Problems of this start-up not shown yet; the splash page shows and empties the list.
    std::vector<StartupNotice> startupNotices;

    // Local date-time of the last full catalogue download.
    std::optional<QDateTime> lastItemsDownload;
    // Set until the home page has loaded its data in this run.
    bool firstHomeLoad = true;

    // What the item list was last narrowed to: it opens again as the user left it in this run.
    struct ItemListChoices
    {
        QString searchText;
        int searchMode = 0;
        QString productGroupCode;
        bool orderedOnly = false;
        bool sortByCode = false;
    };
    ItemListChoices itemListChoices;

    // directoryPath + "/" + entry, with "/" on every platform.
    QString pathOf(const QString& entry) const { return directoryPath + u'/' + entry; }
};

AppContext& appContext();
