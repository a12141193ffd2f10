/*
 * Answers false only when every sign of a current download holds; the empty check guards the
 * front() call.
 */
#include "content/CatalogueDownloadDecision.h"

bool catalogueDownloadNeeded(const std::vector<std::shared_ptr<DownloadedFileModel>>& records,
    bool catalogueCopyExists, bool parsedCopyExists, const QDateTime& documentUpdatedAt)
{
    const bool upToDate = !records.empty() && catalogueCopyExists && parsedCopyExists
        && records.front()->updatedAt > documentUpdatedAt;
    return !upToDate;
}
