#pragma once

#include <QDateTime>
#include <QString>

// Record of a file downloaded into the application-support directory.
struct DownloadedFileModel
{
    qint64 id = 0;
    // The document's documentName.
    QString fileName;
    QString filePath;
    // Time of the download.
    QDateTime updatedAt = QDateTime::fromMSecsSinceEpoch(0);
};
