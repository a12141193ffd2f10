#pragma once

#include "entity/ItemPdfModel.h"
#include "pdf/viewer/PdfItemHitArea.h"

#include <QString>
#include <memory>
#include <vector>

// The hit areas of a prepared catalogue's finds `items` in its parsed copy at `path`. When the
// copy is the one prepared last in this run, the areas come from the words the preparation found
// (each a word equal to a find's code, the only words that can become areas), taken in reading
// order, top to bottom then left to right on each page; otherwise the copy's words are read.
// Slow for long catalogues: run it on a worker. A failure while reading is logged as
// "PDF item hit-area indexing failed: <error>" and the areas found before it are kept.
PdfItemHitAreas indexCatalogueHitAreas(
    const QString& path, const std::vector<std::shared_ptr<ItemPdfModel>>& items);
