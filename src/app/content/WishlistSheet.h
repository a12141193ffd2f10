#pragma once

#include "entity/WishlistModel.h"

#include <QString>
#include <QStringList>
#include <vector>

class WishlistPhotoFiles;

// The words of a wishlist sheet in the interface's language: the page that exports knows them.
struct WishlistSheetLabels
{
    QString company;
    // "Draft", "Waiting to be sent", "Sent", as the wishlist stands.
    QString state;
    // The creation date as the interface writes it.
    QString date;
    QString code;
    QString name;
    QString quantity;
    QString custom;
    QString photos;
    QString note;
    // What the custom column says for a custom row ("Yes").
    QString customMark;
};

// What a wishlist looks like on paper, in a file or on the clipboard: a record taken from the
// wishlist at one moment, so that it can be written on a worker thread while the page goes on.
struct WishlistSheet
{
    struct Row
    {
        QString code;
        QString name;
        qint64 quantity = 0;
        bool custom = false;
        int photoCount = 0;
        // The thumbnails of the row's photos that are still on the device (the upload removes them).
        QStringList thumbnails;
    };

    WishlistSheetLabels labels;
    QString title;
    std::vector<Row> rows;
    QString note;

    static WishlistSheet of(
        const WishlistModel& wishlist, WishlistSheetLabels labels, const WishlistPhotoFiles& photos);

    // The column headers, in order: code, name, quantity, custom, photos.
    QStringList headers() const;
    // A row's cells in the order of the headers.
    QStringList cells(const Row& row) const;

    // "<name>_<yyyy-MM-dd>.<extension>", made safe as a file name on Windows and Linux.
    static QString fileName(const WishlistModel& wishlist, const QString& extension);
};
