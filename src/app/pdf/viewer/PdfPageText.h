#pragma once

#include "pdf/engine/PdfTextLine.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

// The words of one page in reading order, numbered across its lines, with the rules the viewer
// selects and finds text by. Positions and bounds are page display coordinates.
class PdfPageText
{
public:
    // One run of found text: the bounds of the words it touches.
    using Match = std::vector<QRectF>;

    PdfPageText() = default;
    explicit PdfPageText(std::vector<PdfTextLine> lines);

    int wordCount() const { return int(m_words.size()); }
    QRectF wordBounds(int word) const { return m_words.at(std::size_t(word)).bounds; }
    // The word whose bounds hold the point; none between words.
    std::optional<int> wordAt(const QPointF& point) const;
    // The word whose bounds are nearest to the point; none on a page without words.
    std::optional<int> nearestWord(const QPointF& point) const;
    // The words first..last (in either order) as text: a space where the page has one between two
    // words, a line break between lines.
    QString textBetween(int first, int last) const;
    // Every place where the query stands in a line, case ignored, in reading order.
    std::vector<Match> find(const QString& query) const;

private:
    struct WordPlace
    {
        QRectF bounds;
        int line = 0;
    };

    std::vector<PdfTextLine> m_lines;
    std::vector<WordPlace> m_words;
    // Index of each line's first word in m_words.
    std::vector<int> m_firstWordOfLine;
};
