/*
 * Draws two fixed PDF documents from texts held in the code. The guide turns each chapter into a
 * page and then lays an outline of bookmarks over the page positions; the chart is a single page
 * with a table. Pages are composed as PdfContent, handed to a PdfBuilder, and written to the given
 * path by save at the end.
 */
#include "GuideWriter.h"

#include "PdfBuilder.h"
#include "PdfContent.h"

#include <string>
#include <vector>

namespace portal {

namespace {

struct Section
{
    // Carries its chapter number in the text; the outline titles are written separately and leave
    // it out.
    std::string title;
    std::vector<std::string> paragraphs;
};

// One page per chapter; the outline below points at these pages.
const std::vector<Section> chapters = {
    { "1 Safety first",
        { "Switch the machine off and unplug it before any maintenance.",
            "Keep fingers away from the needle bar while the hand wheel turns.",
            "Wear eye protection when you change a broken needle." } },
    { "2 Daily cleaning",
        { "Remove lint from the feed dogs and the hook area with the brush supplied.",
            "Blow compressed air away from the hook, never into the bobbin case." } },
    { "3 Oiling",
        { "Fill the oil reservoir to the upper mark with white sewing machine oil.",
            "Run the machine slowly for one minute after oiling, without fabric." } },
    { "4 Changing the needle",
        { "Raise the needle bar to its highest position with the hand wheel.",
            "Loosen the needle clamp screw, insert the new needle with the scarf to the hook.",
            "Tighten the clamp screw firmly and sew a test seam." } },
    { "5 Troubleshooting",
        { "Skipped stitches: check the needle system and the hook timing.",
            "Thread breaks: check the thread path and the upper tension." } },
    { "6 Ordering spare parts",
        { "Every part carries a code in the brand catalogues of the Veltra client.",
            "Add parts to a wishlist and send it from the chart page." } },
};

PdfContent chapterPage(const Section& section, int number)
{
    PdfContent page;
    // The band reaches from 800 to 842 and is 595 wide, the size of an A4 page in points. PDF
    // heights count from the bottom, so this is the top edge.
    page.fillRectangle(0, 800, 595, 42, 0x3E4C5E);
    page.text(50, 815, 11, "Maintenance guide LS-200", PdfFont::Bold);
    page.text(50, 740, 22, section.title, PdfFont::Bold);
    double y = 700;
    for (const std::string& paragraph : section.paragraphs) {
        page.text(50, y, 11, paragraph);
        // Each paragraph gets one baseline, so three of them stand at 700, 676 and 652. The page
        // number at 40 leaves room for 28 before the text would run into it.
        y -= 24;
    }
    page.text(50, 40, 8, "Page " + std::to_string(number));
    return page;
}

} // namespace

void GuideWriter::writeMaintenanceGuide(const std::filesystem::path& path)
{
    PdfBuilder pdf("Maintenance guide LS-200");
    int number = 1;
    for (const Section& chapter : chapters) {
        // The printed numbers start at 1, while the outline counts pages from 0.
        pdf.addPage({}, chapterPage(chapter, number++));
    }
    // The targets follow the order of the chapters: "Changing the needle" points at 3, the page
    // printed as "Page 4". "Care" and "Repairs" share the page of their first child. Adding or
    // moving a chapter means changing these numbers too.
    pdf.setOutline({
        { "Safety first", 0, {} },
        { "Care", 1,
            {
                { "Daily cleaning", 1, {} },
                { "Oiling", 2, {} },
            } },
        { "Repairs", 3,
            {
                { "Changing the needle", 3, {} },
                { "Troubleshooting", 4, {} },
            } },
        { "Ordering spare parts", 5, {} },
    });
    pdf.save(path);
}

void GuideWriter::writeThreadChart(const std::filesystem::path& path)
{
    PdfBuilder pdf("Thread and needle chart");
    PdfContent page;
    page.text(50, 780, 20, "Thread and needle chart", PdfFont::Bold);
    const std::vector<std::vector<std::string>> rows = {
        { "Fabric", "Thread", "Needle" },
        { "Silk, chiffon", "Tkt 120", "Nm 60-70" },
        { "Shirting", "Tkt 80", "Nm 70-80" },
        { "Denim", "Tkt 40", "Nm 100-110" },
        { "Leather", "Tkt 30", "Nm 110-130" },
    };
    double y = 730;
    for (const auto& row : rows) {
        // Compares addresses, so the loop must take the rows by reference; a copy would never
        // match the first row.
        const bool header = &row == &rows.front();
        double x = 50;
        for (const std::string& cell : row) {
            page.text(x, y, 11, cell, header ? PdfFont::Bold : PdfFont::Regular);
            // The three columns start at 50, 220 and 390.
            x += 170;
        }
        // The rule lies 6 below the text and ends at 545, which leaves 50 on both sides of a page
        // 595 wide.
        page.line(50, y - 6, 545, y - 6, 0.4, 0xD9CBB8);
        y -= 24;
    }
    pdf.addPage({}, page);
    pdf.save(path);
}

} // namespace portal
