/*
 * Forwards calls to the page view, which must outlive it, turning page numbers into indexes and
 * back.
 */
#include "ui/pdfviewer/PdfViewerController.h"

#include "ui/pdfviewer/PdfPageView.h"

PdfViewerController::PdfViewerController(PdfPageView& view)
    : m_view(view)
{ }

void PdfViewerController::setZoomLevel(double zoom)
{
    m_view.setZoom(zoom);
}

double PdfViewerController::zoomLevel() const
{
    return m_view.zoom();
}

void PdfViewerController::jumpToPage(int pageNumber)
{
    m_view.jumpToPage(pageNumber - 1);
}

void PdfViewerController::clearSelection()
{
    m_view.clearSelection();
}

int PdfViewerController::pageCount() const
{
    return m_view.pageCount();
}

int PdfViewerController::pageNumber() const
{
    // The view's index starts at 0, which plus 1 would read as page 1 without a document.
    return m_view.pageCount() == 0 ? 0 : m_view.currentPage() + 1;
}
