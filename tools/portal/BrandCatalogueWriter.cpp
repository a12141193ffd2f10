/*
 * Lays out a four-page PDF from consecutive slices of one item list. Each page is drawn into its
 * own PdfContent with heading, table and footer and then added to the PdfBuilder, so the order of
 * the addPage calls must match the footer numbers. Coordinates are in points with y growing
 * upwards, which is why the code subtracts to move down. A list too short for a slice still gives
 * the page, with an empty table.
 */
#include "BrandCatalogueWriter.h"

#include "PdfBuilder.h"
#include "PdfContent.h"

#include <algorithm>
#include <span>

namespace portal {

namespace {

constexpr std::uint32_t accent = 0xB4532A;
constexpr std::uint32_t rule = 0xD9CBB8;
constexpr double rowHeight = 20;
// Narrower tables leave the group column out.
constexpr double widthWithGroups = 450;

// Slices of the featured list: printed alone, repeated elsewhere, only as "-X" variants, not
// printed at all (the rest).
constexpr std::size_t firstPageItems = 12;
constexpr std::size_t secondPageItems = 12;
constexpr std::size_t thirdPageItems = 6;
// The four sizes add up to 36, so of a full list of 40 items (featuredItems) the last four appear
// on no page.
constexpr std::size_t variantOnlyItems = 6;

// Clips the range to the list, since subspan must not reach past the end: with 20 items, 12 from
// index 12 gives 8, and any range from index 24 is empty. The result is a view, so the vector must
// outlive it.
std::span<const SampleItem> slice(const std::vector<SampleItem>& items, std::size_t from, std::size_t count)
{
    if (from >= items.size()) {
        return {};
    }
    return std::span<const SampleItem>(items).subspan(from, std::min(count, items.size() - from));
}

void heading(PdfContent& page, double left, double top, const std::string& title, const std::string& subtitle)
{
    page.fillRectangle(left, top - 6, 6, 30, accent);
    page.text(left + 16, top, 20, title, PdfFont::Bold);
    page.text(left + 16, top - 20, 10, subtitle);
}

// Draws the column titles and one row per item downwards from top, without breaking to another
// page, so the caller must pass no more rows than fit. Twelve rows from 720 put the last one at
// 476. A suffix is appended to every code and also marks the names as kit variants.
void table(PdfContent& page, const SampleBrand& brand, double left, double top, double width,
    std::span<const SampleItem> items, const std::string& suffix = {})
{
    page.text(left, top, 9, "Code", PdfFont::Bold);
    page.text(left + 110, top, 9, "Description", PdfFont::Bold);
    // The group column starts 150 before the right edge. In the 340-wide kit table that would be
    // only 80 after the start of the description, so the text would collide.
    const bool withGroups = width >= widthWithGroups;
    if (withGroups) {
        page.text(left + width - 150, top, 9, "Group", PdfFont::Bold);
    }
    page.line(left, top - 6, left + width, top - 6, 0.8, accent);
    double y = top - rowHeight - 4;
    for (const SampleItem& item : items) {
        page.text(left, y, 11, BrandCatalogueWriter::printedCode(brand, item.code) + suffix, PdfFont::Bold);
        page.text(left + 110, y, 10, item.name + (suffix.empty() ? "" : " (kit variant)"));
        if (withGroups) {
            page.text(left + width - 150, y, 9, item.groupName);
        }
        page.line(left, y - 6, left + width, y - 6, 0.4, rule);
        y -= rowHeight;
    }
}

void footer(PdfContent& page, double left, double bottom, const SampleBrand& brand, int number)
{
    page.text(left, bottom, 8, brand.name + " spare parts - page " + std::to_string(number));
}

} // namespace

std::string BrandCatalogueWriter::printedCode(const SampleBrand& brand, const std::string& itemCode)
{
    // An empty prefix would be found at position 0 forever and the loop below would never end.
    if (brand.prefix.empty()) {
        return itemCode;
    }
    std::string code = itemCode;
    // Each search starts again from the beginning, so a prefix formed by an earlier removal goes
    // too: with prefix "AB", "AABB1" becomes "AB1" and then "1".
    for (std::size_t at; (at = code.find(brand.prefix)) != std::string::npos;) {
        code.erase(at, brand.prefix.size());
    }
    return code;
}

void BrandCatalogueWriter::write(
    const SampleBrand& brand, const std::vector<SampleItem>& items, const std::filesystem::path& path)
{
    PdfBuilder pdf(brand.name + " spare parts catalogue");
    const auto first = slice(items, 0, firstPageItems);
    const auto second = slice(items, firstPageItems, secondPageItems);
    const auto third = slice(items, firstPageItems + secondPageItems, thirdPageItems);
    const auto variants = slice(items, firstPageItems + secondPageItems + thirdPageItems, variantOnlyItems);

    // A4 portrait.
    PdfContent cover;
    heading(cover, 50, 780, brand.name + " spare parts catalogue",
        "Genuine parts for " + brand.category + " machines. Order by the code printed beside each part.");
    table(cover, brand, 50, 720, 495, first);
    footer(cover, 50, 40, brand, 1);
    pdf.addPage({ 0, 0, 595, 842 }, cover);

    // A4 landscape, with a box of frequently ordered parts that repeats two codes of page 1.
    PdfContent landscape;
    heading(landscape, 50, 535, "Feed and stitch parts", "Parts that wear with every seam.");
    table(landscape, brand, 50, 480, 520, second);
    landscape.fillRectangle(600, 330, 200, 170, 0xF2E6DA);
    landscape.text(612, 480, 11, "Frequently ordered", PdfFont::Bold);
    double y = 455;
    // These two items also head the table of page 1, so their codes occur twice in the document.
    for (const SampleItem& item : slice(items, 0, 2)) {
        landscape.text(612, y, 11, printedCode(brand, item.code), PdfFont::Bold);
        landscape.text(690, y, 9, "see page 1");
        y -= 22;
    }
    footer(landscape, 50, 30, brand, 2);
    pdf.addPage({ 0, 0, 842, 595 }, landscape);

    // US Letter whose MediaBox does not start at the origin.
    PdfContent letter;
    // The page's lower left corner is at (36, 36), so positions are offset by it: this is 50 from
    // the left edge, and 828 - 70 is 70 below the top edge.
    const double left = 36 + 50;
    heading(letter, left, 828 - 70, "Hooks, loopers and knives",
        "Matched sets for " + brand.category + " machines.");
    table(letter, brand, left, 828 - 130, 480, third);
    // Nine rows below the table's titles, at 518, clears the six rows above it, the last of which
    // sits at 574.
    letter.text(left, 828 - 130 - rowHeight * 9, 11, "See also", PdfFont::Bold);
    y = 828 - 130 - rowHeight * 10;
    // Takes the third and fourth items of page 1, so these repeats differ from those in the box on
    // page 2.
    for (const SampleItem& item : slice(items, 2, 2)) {
        letter.text(left, y, 11, printedCode(brand, item.code), PdfFont::Bold);
        letter.text(left + 110, y, 10, item.name);
        y -= rowHeight;
    }
    footer(letter, left, 36 + 30, brand, 3);
    pdf.addPage({ 36, 36, 648, 828 }, letter);

    // A5 page shown rotated: kit variants, whose codes only appear inside longer words.
    PdfContent kits;
    heading(kits, 40, 540, "Service kits", "Kits carry the part's code with the suffix -X.");
    // A code such as 10150 is printed here only as "10150-X". The layout uses the unrotated page,
    // where 40 + 340 stays within the width of 420.
    table(kits, brand, 40, 480, 340, variants, "-X");
    footer(kits, 40, 30, brand, 4);
    pdf.addPage({ 0, 0, 420, 595, 90 }, kits);

    pdf.save(path);
}

} // namespace portal
