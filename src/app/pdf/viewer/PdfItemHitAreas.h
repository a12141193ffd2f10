#pragma once

#include "pdf/viewer/PdfItemHitArea.h"

#include <QPointF>
#include <memory>
#include <vector>

class PdfDocument;

// The hit areas of the finds `items` in `document` (the parsed copy), read page by page. A
// failure while reading is logged as "PDF item hit-area indexing failed: <error>" and the areas
// found before it are kept.
PdfItemHitAreas indexPdfItemHitAreas(
    const PdfDocument& document, const std::vector<std::shared_ptr<ItemPdfModel>>& items);

// The item of the first area of page `pageNumber` (from 1) that holds `position`, the left and
// top edges inside, the right and bottom ones outside; none for a page below 1 or without areas.
std::shared_ptr<ItemPdfModel> findTappedItem(
    const PdfItemHitAreas& hitAreas, int pageNumber, const QPointF& position);
