/*
 * Numbers the words of a page through all its lines, so a selection is just two word numbers.
 * wordAt() and nearestWord() turn points into such numbers, and textBetween() turns two of them
 * into text. find() works line by line instead, so a match can span words but not lines.
 */
#include "pdf/viewer/PdfPageText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double distance(const QRectF& rect, const QPointF& point)
{
    const double dx = std::max({ rect.left() - point.x(), 0.0, point.x() - rect.right() });
    const double dy = std::max({ rect.top() - point.y(), 0.0, point.y() - rect.bottom() });
    return std::hypot(dx, dy);
}

// A line's text as PdfTextLine::text() joins it, with where each word starts in it.
struct JoinedLine
{
    QString text;
    std::vector<qsizetype> wordStarts;
};

// The words "AB", with a space after it, and "CD" give the text "AB CD" and the starts 0 and 3.
JoinedLine joined(const PdfTextLine& line)
{
    JoinedLine result;
    for (std::size_t index = 0; index < line.words.size(); ++index) {
        result.wordStarts.push_back(result.text.size());
        result.text += line.words[index].text;
        if (line.words[index].spaceAfter && index + 1 < line.words.size())
            result.text += u' ';
    }
    return result;
}

} // namespace

PdfPageText::PdfPageText(std::vector<PdfTextLine> lines)
    : m_lines(std::move(lines))
{
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        // Stored for a line without words too, so the list can be indexed by line. Lines of 3 and
        // 2 words give 0 and 3.
        m_firstWordOfLine.push_back(int(m_words.size()));
        for (const PdfTextWord& word : m_lines[line].words)
            m_words.push_back(WordPlace { word.bounds, int(line) });
    }
}

std::optional<int> PdfPageText::wordAt(const QPointF& point) const
{
    for (int word = 0; word < wordCount(); ++word) {
        if (wordBounds(word).contains(point))
            return word;
    }
    return std::nullopt;
}

std::optional<int> PdfPageText::nearestWord(const QPointF& point) const
{
    std::optional<int> nearest;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int word = 0; word < wordCount(); ++word) {
        const double away = distance(wordBounds(word), point);
        // On a tie the earlier word stays, and a page without words gives none.
        if (away < nearestDistance) {
            nearest = word;
            nearestDistance = away;
        }
    }
    return nearest;
}

QString PdfPageText::textBetween(int first, int last) const
{
    // The ends may come in either order, and both words are included.
    if (first > last)
        std::swap(first, last);
    QString text;
    for (int word = first; word <= last; ++word) {
        const WordPlace& place = m_words.at(std::size_t(word));
        // If a line's first word is number 3, word 4 has index 1 in it.
        const std::size_t inLine = std::size_t(word - m_firstWordOfLine[std::size_t(place.line)]);
        const PdfTextWord& shown = m_lines[std::size_t(place.line)].words[inLine];
        text += shown.text;
        if (word == last)
            break;
        // A line break replaces the space between words of different lines.
        if (m_words[std::size_t(word + 1)].line != place.line)
            text += u'\n';
        else if (shown.spaceAfter)
            text += u' ';
    }
    return text;
}

std::vector<PdfPageText::Match> PdfPageText::find(const QString& query) const
{
    std::vector<Match> matches;
    // An empty query would be found at the same position forever, since the search moves on by the
    // query's length.
    if (query.isEmpty())
        return matches;
    for (const PdfTextLine& line : m_lines) {
        const JoinedLine joinedLine = joined(line);
        // The search goes on behind each match, so matches do not overlap: "aa" is found twice in
        // "aaaa", at 0 and 2.
        for (qsizetype start = joinedLine.text.indexOf(query, 0, Qt::CaseInsensitive); start >= 0;
             start = joinedLine.text.indexOf(query, start + query.size(), Qt::CaseInsensitive)) {
            const qsizetype end = start + query.size();
            Match match;
            for (std::size_t word = 0; word < line.words.size(); ++word) {
                const qsizetype wordStart = joinedLine.wordStarts[word];
                // Takes each word that shares a character with the match, with its whole bounds.
                // In "AB CD" the query "B C" covers 1 to 4 and takes both words, while a match on
                // the space alone takes none.
                if (wordStart < end && wordStart + line.words[word].text.size() > start)
                    match.push_back(line.words[word].bounds);
            }
            matches.push_back(std::move(match));
        }
    }
    return matches;
}
