#pragma once

#include "entity/DownloadedFileModel.h"

#include <QDateTime>
#include <memory>
#include <vector>

// Whether a brand catalogue has to be fetched again before it is parsed: yes unless it was
// downloaded before, both its copy and its parsed copy are still on disk, and the first download
// record is strictly later than the server's last change of the document (a download finished at
// the very instant of that change counts as stale).
bool catalogueDownloadNeeded(const std::vector<std::shared_ptr<DownloadedFileModel>>& records,
    bool catalogueCopyExists, bool parsedCopyExists, const QDateTime& documentUpdatedAt);
