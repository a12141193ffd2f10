#pragma once

#include "pdf/engine/PdfDocumentCopies.h"
#include "pdf/viewer/PdfDocumentSession.h"
#include "pdf/viewer/PdfFindMatches.h"
#include "pdf/viewer/PdfOpenedDocument.h"
#include "pdf/viewer/PdfPageImageCache.h"
#include "pdf/viewer/PdfPageLayout.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <memory>
#include <optional>

// The pages of a document in a scrolling view: drawn on workers around what is shown, scaled
// placeholders until the sharp drawing arrives, panning, zooming, text selection over the
// pages' words, find highlights and taps in page coordinates. Page indexes count from 0 here.
class PdfPageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // A page drawn larger than this many pixels is drawn at this size and scaled up: whole pages
    // at a high zoom would otherwise take hundreds of megabytes each.
    static constexpr qint64 maxPagePixels = 16'000'000;
    static constexpr qsizetype imageCacheBytes = 96 * 1024 * 1024;
    static constexpr double zoomStep = 1.25;

    explicit PdfPageView(QWidget* parent = nullptr);
    ~PdfPageView() override;

    void setArrangement(PdfPageArrangement arrangement);
    void setZoomRange(double minimum, double maximum);
    void setTextSelectionEnabled(bool enabled);

    // How page 1 of a document opened now will first be shown, for the opening to draw it.
    PdfOpenedDocument::FirstPageRequest firstPageRequest() const;
    // Shows an opened document; its page 1 drawing serves when the view's size has not changed.
    void showDocument(
        std::shared_ptr<PdfDocumentCopies> copies, std::vector<QSizeF> pageSizes, const QImage& firstPage);
    // Lays the shown document out again with its pages' real sizes; the page in the middle of the
    // view stays there.
    void updatePageSizes(std::vector<QSizeF> pageSizes);
    void clearDocument();

    int pageCount() const { return m_layout.pageCount(); }
    int currentPage() const { return m_currentPage; }
    void jumpToPage(int pageIndex);

    double zoom() const { return m_zoom; }
    // Clamped to the zoom range; the view's centre stays where it is.
    void setZoom(double zoom);
    // Zoom 1 then fits the page's width or the whole page.
    void setFit(PdfPageFit fit);

    // Whether the page's words were read, so that it can be selected and searched.
    bool isPageTextRead(int pageIndex) const;
    std::optional<QString> selectedText() const;
    void clearSelection();

    void find(const QString& query);
    void findNext(bool forward);
    const PdfFindMatches& findMatches() const { return m_find; }

    // Where a page point is shown, in viewport coordinates.
    QPointF viewportPoint(int pageIndex, const QPointF& pagePoint) const;

Q_SIGNALS:
    void currentPageChanged(int pageIndex);
    void zoomChanged(double zoom);
    // A press and release without dragging: the page under it (-1 for none) and the point on it.
    void tapped(int pageIndex, QPointF pagePoint);
    void selectionChanged(std::optional<QString> text);
    // A sharp drawing of the page at the current zoom arrived and is being shown.
    void pageRendered(int pageIndex);
    void findMatchesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Selection
    {
        int pageIndex = 0;
        int anchorWord = 0;
        int endWord = 0;
    };
    enum class Drag { None, Pending, Panning, Selecting };

    // Lays the pages out anew; the page point under `anchorInViewport` then shows at
    // `anchorMovedTo` (by default, at the same place).
    void relayout(std::optional<QPointF> anchorInViewport = std::nullopt,
        std::optional<QPointF> anchorMovedTo = std::nullopt);
    void applyLayout(std::optional<QPointF> anchorInViewport, std::optional<QPointF> anchorMovedTo);
    void zoomAround(double zoom, const QPointF& anchorInViewport);
    QRectF shownContentRect() const;
    QPointF contentPoint(const QPointF& viewportPoint) const;
    QSize pixelSize(int pageIndex) const;
    void requestVisiblePages();
    void updateCurrentPage();
    void acceptRendered(int pageIndex, const QImage& image);
    void acceptText(int pageIndex);
    void paintPage(QPainter& painter, int pageIndex);
    void paintMarks(QPainter& painter, int pageIndex);
    void extendSelection(const QPointF& viewportPoint);
    void scrollToPageRect(int pageIndex, const QRectF& pageRect);
    void copySelection() const;
    bool handleZoomKey(QKeyEvent* event);
    bool handleMoveKey(QKeyEvent* event);

    PdfPageArrangement m_arrangement = PdfPageArrangement::VerticalScroll;
    PdfPageFit m_fit = PdfPageFit::Width;
    double m_minZoom = 1;
    double m_maxZoom = 3;
    double m_zoom = 1;
    bool m_textSelection = true;

    std::vector<QSizeF> m_pageSizes;
    PdfPageLayout m_layout;
    // The viewport's size when the pages were last laid out.
    QSize m_laidOutViewport;
    std::unique_ptr<PdfDocumentSession> m_session;
    PdfPageImageCache m_images { imageCacheBytes };
    int m_currentPage = 0;

    Drag m_drag = Drag::None;
    QPointF m_pressPoint;
    QPoint m_pressScroll;
    std::optional<Selection> m_selection;
    PdfFindMatches m_find;
};
