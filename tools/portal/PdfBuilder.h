#pragma once

#include <filesystem>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>
#include <vector>

namespace portal {

class PdfContent;

// A page's MediaBox in PDF user space (origin need not be 0) and its /Rotate.
struct PdfPageBox
{
    double left = 0;
    double bottom = 0;
    double right = 595;
    double top = 842;
    int rotation = 0;
};

struct PdfOutlineEntry
{
    std::string title;
    int page = 0; // zero-based
    std::vector<PdfOutlineEntry> children;
};

// Writes PDF files with qpdf: pages of standard-font text and an optional outline (bookmarks).
class PdfBuilder
{
public:
    explicit PdfBuilder(const std::string& title);

    void addPage(const PdfPageBox& box, const PdfContent& content);
    void setOutline(const std::vector<PdfOutlineEntry>& entries);
    void save(const std::filesystem::path& path);

private:
    int addOutlineLevel(QPDFObjectHandle parent, const std::vector<PdfOutlineEntry>& entries);

    QPDF m_pdf;
    QPDFObjectHandle m_resources;
    std::vector<QPDFObjectHandle> m_pages;
};

} // namespace portal
