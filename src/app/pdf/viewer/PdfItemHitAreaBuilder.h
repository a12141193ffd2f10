#pragma once

#include "pdf/engine/PdfTextLine.h"
#include "pdf/viewer/PdfItemHitArea.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

// Collects the hit areas of a catalogue's finds, line by line: every word of a page whose text
// (without surrounding white space) equals the code of one of that page's finds becomes an area
// for the first such find, its bounds enlarged by `margin` points on every side.
class PdfItemHitAreaBuilder
{
public:
    static constexpr double margin = 8.0;

    explicit PdfItemHitAreaBuilder(const std::vector<std::shared_ptr<ItemPdfModel>>& items);

    void addLines(const std::vector<PdfTextLine>& lines);
    // Whether a page (from 1) has finds, so that its text is worth reading.
    bool hasFindsOn(int pageNumber) const;
    const PdfItemHitAreas& hitAreas() const { return m_hitAreas; }

private:
    std::shared_ptr<ItemPdfModel> firstFind(int pageNumber, const QString& code) const;

    // The finds of each page (from 1), in their order.
    std::map<int, std::vector<std::shared_ptr<ItemPdfModel>>> m_pageFinds;
    PdfItemHitAreas m_hitAreas;
};
