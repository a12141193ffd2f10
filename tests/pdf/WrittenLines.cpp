/*
 * Splits texts such as "0|AB/1234" into a page index and its words; the bar is required, since the
 * part after it is read without a check.
 */
#include "WrittenLines.h"

std::vector<PdfTextLine> writtenLines(const QStringList& written)
{
    std::vector<PdfTextLine> lines;
    for (qsizetype l = 0; l < written.size(); ++l) {
        const QStringList parts = written[l].split(u'|');
        PdfTextLine line { parts[0].toInt(), {} };
        const QStringList words = parts[1].split(u'/');
        for (qsizetype w = 0; w < words.size(); ++w)
            line.words.push_back(PdfTextWord { words[w], QRectF(100.0 * w, 50.0 * l, 40, 10), true });
        lines.push_back(line);
    }
    return lines;
}
