#pragma once

#include "entity/ItemPdfModel.h"

#include <QRectF>
#include <map>
#include <memory>
#include <vector>

// A tappable area of the PDF brand viewer: a found item code's word bounds, enlarged.
struct PdfItemHitArea
{
    std::shared_ptr<ItemPdfModel> item;
    // In page display coordinates (the coordinates of a tap on the page).
    QRectF rect;
};

// The hit areas of each page, by page number counted from 1, in the order they were indexed.
using PdfItemHitAreas = std::map<int, std::vector<PdfItemHitArea>>;
