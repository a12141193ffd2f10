/*
 * Gathers the hit areas in one pass over the document, reading text just from pages that have
 * finds, and answers taps from the result without the document.
 */
#include "pdf/viewer/PdfItemHitAreas.h"

#include "core/LogCategories.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfItemHitAreaBuilder.h"

#include <exception>

PdfItemHitAreas indexPdfItemHitAreas(
    const PdfDocument& document, const std::vector<std::shared_ptr<ItemPdfModel>>& items)
{
    // Stands outside the try block, so it survives an exception together with the areas it holds.
    PdfItemHitAreaBuilder builder(items);
    try {
        const int pages = document.pageCount();
        for (int pageIndex = 0; pageIndex < pages; ++pageIndex) {
            if (builder.hasFindsOn(pageIndex + 1))
                builder.addLines(document.pageTextLines(pageIndex));
        }
    } catch (const std::exception& error) {
        qCDebug(lcPdf).noquote() << "PDF item hit-area indexing failed:" << QString::fromUtf8(error.what());
    }
    return builder.hitAreas();
}

std::shared_ptr<ItemPdfModel> findTappedItem(
    const PdfItemHitAreas& hitAreas, int pageNumber, const QPointF& position)
{
    const auto page = hitAreas.find(pageNumber);
    if (pageNumber < 1 || page == hitAreas.end())
        return nullptr;
    for (const PdfItemHitArea& area : page->second) {
        const QRectF& rect = area.rect;
        // QRectF::contains() would count the right and bottom edges as inside. Here an area from
        // 10 to 20 holds 10 but not 20.
        if (rect.left() <= position.x() && position.x() < rect.right() && rect.top() <= position.y()
            && position.y() < rect.bottom())
            return area.item;
    }
    return nullptr;
}
