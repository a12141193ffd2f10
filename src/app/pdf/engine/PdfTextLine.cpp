/*
 * Joins a line's words, ignoring a space flagged after the last one.
 */
#include "pdf/engine/PdfTextLine.h"

QString PdfTextLine::text() const
{
    QString joined;
    for (std::size_t index = 0; index < words.size(); ++index) {
        joined += words[index].text;
        if (words[index].spaceAfter && index + 1 < words.size())
            joined += u' ';
    }
    return joined;
}
