#pragma once

#include "entity/DocumentModel.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <optional>

// The media PDFs the user has opened, kept in the application's "media" folder so that they open
// again without the portal. A copy is named by the MD5 text of the document's address (nothing
// the portal sends chooses a path) and carries the document's "updatedAt" as its modification
// time, so a document the portal has changed since is fetched again. The file work runs on a
// worker: a manual can be large.
class MediaDocumentCopies
{
public:
    explicit MediaDocumentCopies(QString mediaFolder);

    QString pathOf(const DocumentModel& document) const;
    bool exists(const DocumentModel& document) const;
    // A copy of the portal's version as the document describes it.
    bool isCurrent(const DocumentModel& document) const;

    // The kept copy's bytes; none when there is none or it cannot be read.
    QCoro::Task<std::optional<QByteArray>> read(DocumentModel document) const;
    // Replaces the kept copy with `bytes` at once (never half written), stamped with the document's
    // date; raises LocalFileError when the folder cannot take it.
    QCoro::Task<> keep(DocumentModel document, QByteArray bytes) const;
    // Writes the kept copy to `destination`, replacing what is there; raises LocalFileError.
    QCoro::Task<> saveAs(DocumentModel document, QString destination) const;

private:
    QString m_folder;
};
