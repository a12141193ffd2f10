#pragma once

#include <QList>
#include <QString>

// One photo of the gallery: its name (a UUID text) and the path of its thumbnail file.
struct PhotoEntry
{
    QString name;
    QString thumbnailPath;

    bool operator==(const PhotoEntry&) const = default;
};

using PhotoEntries = QList<PhotoEntry>;
