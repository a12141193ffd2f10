#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A document offered by the server: a PDF catalogue, a video or a brand catalogue. Every field
// but id comes from the server as it is.
struct DocumentModel
{
    qint64 id = 0;
    // Category label; the brand page groups by it.
    QString category;
    QString categoryThumbUrl;
    // Title shown on the document's card; its MD5 names a brand catalogue's files.
    QString documentTitle;
    // Shown as the viewer's title; key of the document's download record.
    QString documentName;
    QString documentType;
    // File extension without the dot; chooses the viewer.
    QString documentExtension;
    QString documentBrandCode;
    // Removed from the catalogue's item codes before they are looked for in the brand's PDF.
    QString documentBrandPrefix;
    QString thumbName;
    QString thumbUrl;
    QString documentUrl;
    // The server's time of the last change.
    QDateTime updatedAt = QDateTime::fromMSecsSinceEpoch(0);
    // The kind it was downloaded as ("media", "brand"), which the client records when it stores a
    // download: the server does not send it. Absent on documents stored before kinds were kept.
    std::optional<QString> kind;
};
