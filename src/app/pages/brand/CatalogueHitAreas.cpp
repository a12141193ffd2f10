/*
 * Produces hit areas by one of two routes. When PreparedCatalogueFinds has finds for the path,
 * they become one-word lines for a PdfItemHitAreaBuilder and the PDF is not opened here; otherwise
 * the document is opened and indexed from its own content.
 */
#include "pages/brand/CatalogueHitAreas.h"

#include "core/LogCategories.h"
#include "pdf/catalogue/PreparedCatalogueFinds.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfItemHitAreaBuilder.h"
#include "pdf/viewer/PdfItemHitAreas.h"

#include <algorithm>
#include <exception>
#include <tuple>

namespace {

// Each place where the preparation found a code, once, as a line of its own in reading order.
std::vector<PdfTextLine> foundWords(const std::vector<CatalogueFind>& finds)
{
    // Sorting pointers avoids copying the finds. The lines built at the end copy the code and
    // bounds, so the result does not depend on `finds` staying alive.
    std::vector<const CatalogueFind*> places;
    places.reserve(finds.size());
    for (const CatalogueFind& find : finds)
        places.push_back(&find);
    const auto readingOrder = [](const CatalogueFind* one, const CatalogueFind* other) {
        return std::make_tuple(one->pageIndex, one->bounds.top(), one->bounds.left())
            < std::make_tuple(other->pageIndex, other->bounds.top(), other->bounds.left());
    };
    // This must come before the std::unique below, which merges only neighbours. Page 0 at top 80
    // sorts before page 1 at top 10, and finds at the same place keep their given order, so the
    // first one's code is used.
    std::stable_sort(places.begin(), places.end(), readingOrder);
    // Items sharing a code find the same word each: it is one word of the page.
    places.erase(std::unique(places.begin(), places.end(),
                     [](const CatalogueFind* one, const CatalogueFind* other) {
                         return one->pageIndex == other->pageIndex && one->bounds == other->bounds;
                     }),
        places.end());
    std::vector<PdfTextLine> lines;
    lines.reserve(places.size());
    for (const CatalogueFind* place : places)
        lines.push_back(PdfTextLine { place->pageIndex, { PdfTextWord { place->itemCode, place->bounds } } });
    return lines;
}

} // namespace

PdfItemHitAreas indexCatalogueHitAreas(
    const QString& path, const std::vector<std::shared_ptr<ItemPdfModel>>& items)
{
    if (const auto finds = PreparedCatalogueFinds::of(path)) {
        PdfItemHitAreaBuilder builder(items);
        builder.addLines(foundWords(*finds));
        return builder.hitAreas();
    }
    std::unique_ptr<PdfDocument> document;
    try {
        // The try block covers opening alone: a file that cannot be opened gives a debug message
        // and an empty result.
        document = PdfDocument::openFile(path);
    } catch (const std::exception& error) {
        qCDebug(lcPdf).noquote() << "PDF item hit-area indexing failed:" << QString::fromUtf8(error.what());
        return {};
    }
    return indexPdfItemHitAreas(*document, items);
}
