/*
 * Builds a PDF in memory with qpdf and writes it to disk at the end. The constructor prepares the
 * fonts and the document information, and the pages added later share that one resource
 * dictionary. Outline entries name pages by index, so the pages they point to must be added before
 * setOutline, and both must come before save.
 */
#include "PdfBuilder.h"

#include "PdfContent.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

namespace portal {

namespace {

// Describes a font by name only, with no font file embedded; this works for the standard PDF
// fonts, which viewers supply themselves.
QPDFObjectHandle standardFont(const char* baseFont)
{
    QPDFObjectHandle font = QPDFObjectHandle::newDictionary();
    font.replaceKey("/Type", QPDFObjectHandle::newName("/Font"));
    font.replaceKey("/Subtype", QPDFObjectHandle::newName("/Type1"));
    font.replaceKey("/BaseFont", QPDFObjectHandle::newName(baseFont));
    font.replaceKey("/Encoding", QPDFObjectHandle::newName("/WinAnsiEncoding"));
    return font;
}

} // namespace

PdfBuilder::PdfBuilder(const std::string& title)
{
    m_pdf.emptyPDF();
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    // Page content has to select its fonts by these names, /F1 for regular and /F2 for bold.
    fonts.replaceKey("/F1", m_pdf.makeIndirectObject(standardFont("/Helvetica")));
    fonts.replaceKey("/F2", m_pdf.makeIndirectObject(standardFont("/Helvetica-Bold")));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
    m_resources = m_pdf.makeIndirectObject(resources);

    QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString("veltra-portal"));
    m_pdf.getTrailer().replaceKey("/Info", m_pdf.makeIndirectObject(info));
}

void PdfBuilder::addPage(const PdfPageBox& box, const PdfContent& content)
{
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/MediaBox",
        QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(box.left, box.bottom, box.right, box.top)));
    // Zero is the default in PDF, so the key is left out then.
    if (box.rotation != 0) {
        page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(box.rotation));
    }
    page.replaceKey("/Resources", m_resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&m_pdf, content.stream()));
    QPDFObjectHandle indirect = m_pdf.makeIndirectObject(page);
    // False appends the page at the end, which keeps the order of m_pages equal to the page order.
    QPDFPageDocumentHelper(m_pdf).addPage(QPDFPageObjectHelper(indirect), false);
    m_pages.push_back(indirect);
}

void PdfBuilder::setOutline(const std::vector<PdfOutlineEntry>& entries)
{
    QPDFObjectHandle outlines = m_pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    // The outline is attached to the document root only after all levels are linked, so a bad
    // entry throws before the root refers to it.
    addOutlineLevel(outlines, entries);
    m_pdf.getRoot().replaceKey("/Outlines", outlines);
    m_pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

// Links one level of entries under parent and answers how many entries are visible below it
// (every level is open).
int PdfBuilder::addOutlineLevel(QPDFObjectHandle parent, const std::vector<PdfOutlineEntry>& entries)
{
    std::vector<QPDFObjectHandle> items;
    int visible = 0;
    for (const auto& entry : entries) {
        // Page numbers count from zero: with three pages, 0 to 2 are valid. The negative test
        // comes first because the cast would turn -1 into a huge index.
        if (entry.page < 0 || static_cast<std::size_t>(entry.page) >= m_pages.size()) {
            throw std::invalid_argument("outline entry \"" + entry.title + "\" points past the last page");
        }
        QPDFObjectHandle item = m_pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title));
        item.replaceKey("/Parent", parent);
        QPDFObjectHandle destination = QPDFObjectHandle::newArray();
        destination.appendItem(m_pages[static_cast<std::size_t>(entry.page)]);
        destination.appendItem(QPDFObjectHandle::newName("/Fit"));
        item.replaceKey("/Dest", destination);
        if (!items.empty()) {
            // Siblings form a doubly linked list. A QPDFObjectHandle refers to a shared object, so
            // the change through items.back() reaches the entry already in the document.
            items.back().replaceKey("/Next", item);
            item.replaceKey("/Prev", items.back());
        }
        items.push_back(item);
        ++visible;
        if (!entry.children.empty()) {
            // The recursive call also gives this item its own first, last and count keys.
            const int below = addOutlineLevel(item, entry.children);
            visible += below;
        }
    }
    if (!items.empty()) {
        parent.replaceKey("/First", items.front());
        parent.replaceKey("/Last", items.back());
        // A positive count marks the level as open. Two entries, the first with three children,
        // give 5 on the parent and 3 on that first entry.
        parent.replaceKey("/Count", QPDFObjectHandle::newInteger(visible));
    }
    return visible;
}

void PdfBuilder::save(const std::filesystem::path& path)
{
    // Writing beside the target and then renaming means that a failed write leaves an existing
    // file at the path untouched.
    const std::filesystem::path temporary = path.string() + ".new";
    QPDFWriter writer(m_pdf, temporary.c_str());
    writer.write();
    std::filesystem::rename(temporary, path);
}

} // namespace portal
