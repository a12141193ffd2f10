/*
 * Builds 20,000 synthetic items in memory and a PDF whose printed numbers come from the same
 * helper, so a search for the item codes has known places to hit or miss. The text is first
 * gathered per page, because an item may also add a line to a distant page, and is laid out
 * afterwards.
 */
#include "BenchmarkCatalogue.h"

#include "PdfBuilder.h"
#include "PdfContent.h"

#include <string>

namespace {

QString printedNumber(int item)
{
    return QString::number(100000 + item);
}

} // namespace

std::vector<std::shared_ptr<ItemModel>> BenchmarkCatalogue::items()
{
    std::vector<std::shared_ptr<ItemModel>> items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        // Item 150 gets 100140, the bare number behind item 140's VB100140.
        const QString code = i % 50 == 0 && i > 0 ? printedNumber(i - 10) : prefix + printedNumber(i);
        items.push_back(std::make_shared<ItemModel>(ItemModel {
            i, code, QStringLiteral("Spare part %1").arg(i), QStringLiteral("G%1").arg(i % 40), "" }));
    }
    return items;
}

void BenchmarkCatalogue::write(const QString& path)
{
    std::vector<std::vector<std::string>> pageLines(pages);
    for (int i = 0; i < itemCount; ++i) {
        if (i % 40 == 0 || (i % 50 == 0 && i > 0))
            continue;
        // Integer division spreads the items evenly: item 140 goes to page index 2, its repeat to
        // (2 + 150) % 300 = 152.
        const int page = i * pages / itemCount;
        const std::string code = printedNumber(i).toStdString() + (i % 30 == 0 ? "-X" : "");
        pageLines[std::size_t(page)].push_back(
            code + " Needle holder for series " + std::to_string(i % 97) + " pcs 10");
        if (i % 20 == 0)
            pageLines[std::size_t((page + pages / 2) % pages)].push_back("See also " + code);
    }
    portal::PdfBuilder builder("Brand catalogue");
    for (const auto& lines : pageLines) {
        portal::PdfContent content;
        content.text(40, 810, 12, "Catalogue 2024 - spare parts and accessories", portal::PdfFont::Bold);
        double y = 790;
        for (const std::string& line : lines) {
            content.text(40, y, 8, line);
            y -= 10.5;
        }
        builder.addPage(portal::PdfPageBox {}, content);
    }
    builder.save(path.toStdString());
}
