#pragma once

class PdfPageView;

// What a page does to its viewer: zoom, jumps, the selection, and where the viewer stands. Page
// numbers count from 1.
class PdfViewerController
{
public:
    explicit PdfViewerController(PdfPageView& view);

    // Clamped to the viewer's zoom range.
    void setZoomLevel(double zoom);
    double zoomLevel() const;
    // Clamped to the document's pages; nothing happens before a document is shown.
    void jumpToPage(int pageNumber);
    void clearSelection();
    // 0 until a document is shown.
    int pageCount() const;
    // The current page; 0 until a document is shown.
    int pageNumber() const;

private:
    PdfPageView& m_view;
};
