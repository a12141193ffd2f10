/*
 * Lays out a document's pages in a scrollable view, paints them from cached drawings and handles
 * zooming, panning, text selection and search marks. Positions exist in three systems: on a page,
 * in the content (all pages laid out) and in the viewport, which is the content shifted by the
 * scroll bars. A change of size, zoom or arrangement goes through applyLayout, and scrolling ends
 * in scrollContentsBy; both lead to requestVisiblePages, which asks the session for missing
 * drawings and texts. The results come back later through acceptRendered and acceptText, which
 * must allow for a view that has changed since.
 */
#include "ui/pdfviewer/PdfPageView.h"

#include "ui/kit/ActiveTheme.h"

#include <QApplication>
#include <QClipboard>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Wheel steps and keys move the view by this much.
constexpr int scrollStep = 40;
// One notch of a mouse wheel, in eighths of a degree.
constexpr double wheelNotch = 120;

// The device pixels a page shown at `logical` size is drawn at, within PdfPageView::maxPagePixels.
QSize devicePixels(const QSizeF& logical, double devicePixelRatio)
{
    QSizeF pixels = logical * devicePixelRatio;
    const double area = pixels.width() * pixels.height();
    // The root spreads the reduction over both sides and keeps the proportions: a page with four
    // times the allowed area gets half the width and half the height.
    if (area > double(PdfPageView::maxPagePixels))
        pixels *= std::sqrt(double(PdfPageView::maxPagePixels) / area);
    // At least one pixel each way, so a very thin page still gives a size that can be drawn.
    return QSize(std::max(1, int(std::round(pixels.width()))), std::max(1, int(std::round(pixels.height()))));
}

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

PdfPageView::PdfPageView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // Qt no longer clears the viewport before painting, so paintEvent has to fill all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->grabGesture(Qt::PinchGesture);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

PdfPageView::~PdfPageView() = default;

void PdfPageView::setArrangement(PdfPageArrangement arrangement)
{
    m_arrangement = arrangement;
    // The bar of the scrolling direction always shows, so that the first layout of a document
    // does not change the view's size (and the size its pages are drawn at).
    const bool vertical = arrangement == PdfPageArrangement::VerticalScroll;
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    // This replaces a fit chosen earlier, so setFit has to come after setArrangement to last.
    m_fit = arrangement == PdfPageArrangement::SideBySide ? PdfPageFit::Page : PdfPageFit::Width;
    relayout();
}

// The maximum is raised to the minimum if needed, because std::clamp in zoomAround requires an
// ordered range. Setting the current zoom again brings it into the new range: 5 becomes 3 under a
// maximum of 3.
void PdfPageView::setZoomRange(double minimum, double maximum)
{
    m_minZoom = minimum;
    m_maxZoom = std::max(minimum, maximum);
    setZoom(m_zoom);
}

void PdfPageView::setTextSelectionEnabled(bool enabled)
{
    m_textSelection = enabled;
    if (!enabled)
        clearSelection();
}

// The returned function holds copies of the view's settings and not the view, so it can run later
// without touching the widget. It uses the same layout and devicePixels as pixelSize does;
// otherwise acceptRendered would turn the finished drawing away.
PdfOpenedDocument::FirstPageRequest PdfPageView::firstPageRequest() const
{
    return [arrangement = m_arrangement, fit = m_fit, viewport = QSizeF(viewport()->size()), zoom = m_zoom,
               devicePixelRatio = devicePixelRatioF()](const std::vector<QSizeF>& pageSizes) {
        const PdfPageLayout layout(pageSizes, arrangement, fit, viewport, zoom);
        return PdfRenderRequest { 0, devicePixels(layout.pageRect(0).size(), devicePixelRatio),
            devicePixelRatio };
    };
}

void PdfPageView::showDocument(
    std::shared_ptr<PdfDocumentCopies> copies, std::vector<QSizeF> pageSizes, const QImage& firstPage)
{
    clearDocument();
    // The page count is read here, before the next line moves the sizes away.
    m_session = std::make_unique<PdfDocumentSession>(std::move(copies), int(pageSizes.size()));
    m_pageSizes = std::move(pageSizes);
    connect(&m_session->renders(), &PdfPageRenderQueue::rendered, this, &PdfPageView::acceptRendered);
    connect(&m_session->texts(), &PdfPageTextQueue::loaded, this, &PdfPageView::acceptText);
    // Only the layout is made here, without asking for pages. It has to precede acceptRendered,
    // which compares the drawing with the laid-out page size; a first page drawn for another view
    // size is dropped and asked for again like any other.
    applyLayout(std::nullopt, std::nullopt);
    if (!firstPage.isNull())
        acceptRendered(0, firstPage);
    jumpToPage(0);
    // The neighbours are asked for once the event loop has painted the first page, so their
    // drawing does not compete with it.
    QTimer::singleShot(0, this, &PdfPageView::requestVisiblePages);
}

void PdfPageView::updatePageSizes(std::vector<QSizeF> pageSizes)
{
    // A list of another length would not match the session's page indexes, and an equal one would
    // cause a needless layout.
    if (!m_session || pageSizes.size() != m_pageSizes.size() || pageSizes == m_pageSizes)
        return;
    m_pageSizes = std::move(pageSizes);
    // The point in the middle of the view stays put, even when the pages before it grow or shrink.
    const QPointF middle = QRectF(viewport()->rect()).center();
    relayout(middle, middle);
}

// The session and the selection go together, so a selection implies a session; extendSelection
// relies on that.
void PdfPageView::clearDocument()
{
    m_session.reset();
    m_pageSizes.clear();
    m_images = PdfPageImageCache(imageCacheBytes);
    m_find.setQuery({});
    m_selection.reset();
    m_currentPage = 0;
    relayout();
}

void PdfPageView::jumpToPage(int pageIndex)
{
    if (pageCount() == 0)
        return;
    pageIndex = std::clamp(pageIndex, 0, pageCount() - 1);
    const QRectF page = m_layout.pageRect(pageIndex);
    // A column puts the page's top one margin below the view's top. Side by side, the page is
    // centred: a page centre at 1500 in a view 800 wide scrolls to 1100. The scroll bars clamp
    // values outside their range.
    if (m_arrangement == PdfPageArrangement::VerticalScroll)
        verticalScrollBar()->setValue(int(std::floor(page.top() - PdfPageLayout::margin)));
    else
        horizontalScrollBar()->setValue(int(std::round(page.center().x() - viewport()->width() / 2.0)));
    // The page asked for is the current one even when the view cannot bring it to the top (the
    // last pages of a column).
    if (m_currentPage != pageIndex) {
        // Moving the bar may already have run updateCurrentPage and reported another page, so this
        // signal can be the second one and has the last word.
        m_currentPage = pageIndex;
        Q_EMIT currentPageChanged(pageIndex);
    }
}

void PdfPageView::setZoom(double zoom)
{
    zoomAround(zoom, QRectF(viewport()->rect()).center());
}

// The zoom is relative to the fit, so 1 shows the new fit exactly. zoomAround would not do here,
// since it returns early when the zoom is unchanged, and the new fit still needs a layout.
void PdfPageView::setFit(PdfPageFit fit)
{
    m_fit = fit;
    const bool zoomMoves = m_zoom != 1;
    m_zoom = 1;
    relayout(QRectF(viewport()->rect()).center());
    if (zoomMoves)
        Q_EMIT zoomChanged(m_zoom);
}

bool PdfPageView::isPageTextRead(int pageIndex) const
{
    return m_session && m_session->texts().text(pageIndex);
}

// Gives nothing while no words are selected or the page's text is not loaded.
std::optional<QString> PdfPageView::selectedText() const
{
    const PdfPageText* text
        = m_selection && m_session ? m_session->texts().text(m_selection->pageIndex) : nullptr;
    if (!text)
        return std::nullopt;
    return text->textBetween(m_selection->anchorWord, m_selection->endWord);
}

void PdfPageView::clearSelection()
{
    if (!m_selection)
        return;
    m_selection.reset();
    viewport()->update();
    Q_EMIT selectionChanged(std::nullopt);
}

// Pages whose text is loaded are searched at once; the others are requested, and acceptText adds
// their matches as they arrive. The match count can therefore keep growing after this returns. The
// query is set first because acceptText ignores texts while it is empty.
void PdfPageView::find(const QString& query)
{
    m_find.setQuery(query);
    if (m_session && !query.isEmpty()) {
        for (int pageIndex = 0; pageIndex < pageCount(); ++pageIndex) {
            if (const PdfPageText* text = m_session->texts().text(pageIndex))
                m_find.addPage(pageIndex, *text);
            else
                m_session->texts().request(pageIndex);
        }
    }
    viewport()->update();
    Q_EMIT findMatchesChanged();
}

void PdfPageView::findNext(bool forward)
{
    const std::optional<PdfFindMatches::Place> place = m_find.step(forward, m_currentPage);
    if (!place)
        return;
    // A match can have several boxes; their union is what gets scrolled into view.
    QRectF bounds;
    for (const QRectF& box : place->match)
        bounds = bounds.united(box);
    scrollToPageRect(place->pageIndex, bounds);
    viewport()->update();
    Q_EMIT findMatchesChanged();
}

QPointF PdfPageView::viewportPoint(int pageIndex, const QPointF& pagePoint) const
{
    return m_layout.toContentPoint(pageIndex, pagePoint) - shownContentRect().topLeft();
}

void PdfPageView::relayout(std::optional<QPointF> anchorInViewport, std::optional<QPointF> anchorMovedTo)
{
    applyLayout(anchorInViewport, anchorMovedTo);
    requestVisiblePages();
}

// Rebuilds the layout and the scroll ranges. With an anchor, the page point now under
// `anchorInViewport` ends up under `anchorMovedTo`, or under the same spot if that is not given.
void PdfPageView::applyLayout(std::optional<QPointF> anchorInViewport, std::optional<QPointF> anchorMovedTo)
{
    std::optional<std::pair<int, QPointF>> anchorOnPage;
    // The anchor is taken from the old layout and scroll position, so this has to come before
    // either changes. A point between pages is tied to the page that currentPage picks for it.
    if (anchorInViewport && m_layout.pageCount() > 0) {
        const QPointF content = contentPoint(*anchorInViewport);
        const int pageIndex
            = m_layout.pageAt(content).value_or(m_layout.currentPage(QRectF(content, QSizeF())));
        anchorOnPage = std::pair(pageIndex, m_layout.toPagePoint(pageIndex, content));
    }
    const QSize view = viewport()->size();
    m_layout = PdfPageLayout(m_pageSizes, m_arrangement, m_fit, view, m_zoom);
    m_laidOutViewport = view;
    const QSizeF content = m_layout.contentSize();
    // The range is what does not fit: content 1200.4 high in a view of 800 gives 0 to 401, and
    // smaller content gives 0. Setting it may clamp the value and so call scrollContentsBy, which
    // is why m_layout is replaced first.
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.width())) - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(content.height())) - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    if (anchorOnPage) {
        // A page point now at content height 900 that belongs 300 below the view's top needs a
        // scroll value of 600.
        const QPointF moved = m_layout.toContentPoint(anchorOnPage->first, anchorOnPage->second)
            - anchorMovedTo.value_or(*anchorInViewport);
        horizontalScrollBar()->setValue(int(std::round(moved.x())));
        verticalScrollBar()->setValue(int(std::round(moved.y())));
    }
    updateCurrentPage();
    viewport()->update();
}

// A zoom that is already at its limit changes nothing and emits no signal.
void PdfPageView::zoomAround(double zoom, const QPointF& anchorInViewport)
{
    zoom = std::clamp(zoom, m_minZoom, m_maxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    relayout(anchorInViewport);
    Q_EMIT zoomChanged(m_zoom);
}

QRectF PdfPageView::shownContentRect() const
{
    return QRectF(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
}

QPointF PdfPageView::contentPoint(const QPointF& viewportPoint) const
{
    return viewportPoint + shownContentRect().topLeft();
}

QSize PdfPageView::pixelSize(int pageIndex) const
{
    return devicePixels(m_layout.pageRect(pageIndex).size(), devicePixelRatioF());
}

void PdfPageView::requestVisiblePages()
{
    if (!m_session || pageCount() == 0)
        return;
    // The view may lie over a gap between pages; the current page then stands in, so that front()
    // and back() below are valid.
    std::vector<int> pages = m_layout.pagesIn(shownContentRect());
    if (pages.empty())
        pages.push_back(m_currentPage);
    // This runs before the neighbours are added, so texts are requested only for the shown pages.
    for (const int pageIndex : pages)
        m_session->texts().request(pageIndex);
    // The neighbours come last: they are drawn while the user looks at the shown pages.
    const int first = pages.front();
    const int last = pages.back();
    // Shown pages 3 and 4 give the order 3, 4, 2, 5.
    if (first > 0)
        pages.push_back(first - 1);
    if (last + 1 < pageCount())
        pages.push_back(last + 1);
    std::vector<PdfRenderRequest> wanted;
    for (const int pageIndex : pages) {
        const QSize size = pixelSize(pageIndex);
        // A page without a drawing has a null image of size 0 by 0, which never equals a pixel
        // size of at least 1 by 1.
        if (m_images.image(pageIndex).size() != size)
            wanted.push_back(PdfRenderRequest { pageIndex, size, devicePixelRatioF() });
    }
    m_session->renders().want(wanted);
}

void PdfPageView::updateCurrentPage()
{
    if (pageCount() == 0)
        return;
    const int current = m_layout.currentPage(shownContentRect());
    if (current == m_currentPage)
        return;
    m_currentPage = current;
    Q_EMIT currentPageChanged(current);
}

void PdfPageView::acceptRendered(int pageIndex, const QImage& image)
{
    // A drawing ordered before a zoom or resize no longer fits and is dropped; the new layout has
    // already asked for the right size. The index is checked first, since pixelSize looks the page
    // up in the layout.
    if (pageIndex >= pageCount() || image.size() != pixelSize(pageIndex)
        || image.devicePixelRatio() != devicePixelRatioF())
        return;
    m_images.insert(pageIndex, image);
    // Only this page is repainted; the aligned rectangle grows outwards to include partly covered
    // edge pixels.
    viewport()->update(
        m_layout.pageRect(pageIndex).translated(-shownContentRect().topLeft()).toAlignedRect());
    Q_EMIT pageRendered(pageIndex);
}

void PdfPageView::acceptText(int pageIndex)
{
    // Texts are also loaded for shown pages when nobody is searching; there is nothing to add
    // then.
    if (m_find.query().isEmpty())
        return;
    m_find.addPage(pageIndex, *m_session->texts().text(pageIndex));
    viewport()->update();
    Q_EMIT findMatchesChanged();
}

void PdfPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), activeTheme().scheme.canvas);
    for (const int pageIndex : m_layout.pagesIn(shownContentRect()))
        paintPage(painter, pageIndex);
}

void PdfPageView::paintPage(QPainter& painter, int pageIndex)
{
    const QRectF shown = m_layout.pageRect(pageIndex).translated(-shownContentRect().topLeft());
    // White stands for the paper until a drawing arrives.
    painter.fillRect(shown, Qt::white);
    const QImage image = m_images.image(pageIndex);
    // A drawing of another size stands in, scaled, until the sharp one arrives.
    if (!image.isNull())
        painter.drawImage(shown, image);
    paintMarks(painter, pageIndex);
}

// Match and word boxes are kept in page coordinates and converted at each painting, so the marks
// follow zoom and scrolling. They lie over the drawing and are translucent to keep the text
// readable.
void PdfPageView::paintMarks(QPainter& painter, int pageIndex)
{
    const QPointF origin = -shownContentRect().topLeft();
    const QColor found = withAlpha(activeTheme().colors.sand, 140);
    const QColor current = withAlpha(activeTheme().scheme.primary, 110);
    const std::vector<PdfPageText::Match>& matches = m_find.matchesOn(pageIndex);
    const std::optional<int> currentMatch = m_find.currentOnPage(pageIndex);
    // An empty `currentMatch` equals no index, so all boxes then get the ordinary colour.
    for (std::size_t index = 0; index < matches.size(); ++index) {
        for (const QRectF& box : matches[index])
            painter.fillRect(m_layout.toContentRect(pageIndex, box).translated(origin),
                currentMatch == int(index) ? current : found);
    }
    const PdfPageText* text = m_session ? m_session->texts().text(pageIndex) : nullptr;
    if (!m_selection || m_selection->pageIndex != pageIndex || !text)
        return;
    const QColor selected = withAlpha(palette().color(QPalette::Highlight), 90);
    // A selection dragged backwards has its end before its anchor: anchor 9 and end 4 mark words 4
    // to 9.
    const auto [first, last] = std::minmax(m_selection->anchorWord, m_selection->endWord);
    for (int word = first; word <= last; ++word)
        painter.fillRect(
            m_layout.toContentRect(pageIndex, text->wordBounds(word)).translated(origin), selected);
}

void PdfPageView::resizeEvent(QResizeEvent* event)
{
    // The viewport already has its new size here, so the old middle comes from m_laidOutViewport.
    // Widening from 800 to 1000 moves the point at 400 to 500.
    QAbstractScrollArea::resizeEvent(event);
    // What was in the middle of the view stays there; side by side, the page stays centred.
    relayout(QRectF(QPointF(), m_laidOutViewport).center(), QRectF(viewport()->rect()).center());
}

// Keys, wheel, dragging and jumps all arrive here once a scroll bar's value changes, so none of
// them has to update the current page or request drawings itself.
void PdfPageView::scrollContentsBy(int, int)
{
    updateCurrentPage();
    requestVisiblePages();
    viewport()->update();
}

void PdfPageView::wheelEvent(QWheelEvent* event)
{
    // Fine wheels and touchpads give fractions of a notch. As an exponent they add up: two half
    // notches zoom as far as one whole.
    const double notches = event->angleDelta().y() / wheelNotch;
    if (event->modifiers() & Qt::ControlModifier) {
        zoomAround(m_zoom * std::pow(zoomStep, notches), event->position());
        return;
    }
    // Side by side, a plain wheel turns through the pages when nothing scrolls vertically.
    if (m_arrangement == PdfPageArrangement::SideBySide && verticalScrollBar()->maximum() == 0) {
        // One notch moves by 3 * 40 = 120 pixels; a positive turn goes back towards the first
        // page.
        horizontalScrollBar()->setValue(
            horizontalScrollBar()->value() - int(std::round(notches * 3 * scrollStep)));
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

// A press decides nothing yet: moving far enough makes it a drag, and releasing it before that
// makes it a tap.
void PdfPageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag = Drag::Pending;
    m_pressPoint = event->position();
    m_pressScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void PdfPageView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::Pending
        && (event->position() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
        // Panning is the default, also when the page's text is not loaded yet. The word is looked
        // up at the press point, because the pointer may have left it before the drag distance was
        // reached.
        m_drag = Drag::Panning;
        const QPointF content = contentPoint(m_pressPoint);
        const std::optional<int> pageIndex = m_layout.pageAt(content);
        const PdfPageText* text = pageIndex && m_session ? m_session->texts().text(*pageIndex) : nullptr;
        const std::optional<int> word
            = text ? text->wordAt(m_layout.toPagePoint(*pageIndex, content)) : std::nullopt;
        // A drag that starts on a word selects text; anywhere else it moves the pages.
        if (m_textSelection && word) {
            m_drag = Drag::Selecting;
            m_selection = Selection { *pageIndex, *word, *word };
            viewport()->update();
            Q_EMIT selectionChanged(selectedText());
        } else {
            viewport()->setCursor(Qt::ClosedHandCursor);
        }
    }
    if (m_drag == Drag::Panning) {
        const QPointF moved = event->position() - m_pressPoint;
        // Counting from the scroll position at the press keeps rounding errors from adding up.
        // Dragging 50 to the right from 200 gives 150, so the page follows the pointer.
        horizontalScrollBar()->setValue(m_pressScroll.x() - int(std::round(moved.x())));
        verticalScrollBar()->setValue(m_pressScroll.y() - int(std::round(moved.y())));
    } else if (m_drag == Drag::Selecting) {
        extendSelection(event->position());
    }
}

void PdfPageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag ends before any signal goes out. Only a press that never became a drag goes on to
    // clear the selection and report a tap, with page -1 outside the pages.
    const Drag ended = std::exchange(m_drag, Drag::None);
    viewport()->unsetCursor();
    if (ended != Drag::Pending)
        return;
    clearSelection();
    const QPointF content = contentPoint(event->position());
    const std::optional<int> pageIndex = m_layout.pageAt(content);
    Q_EMIT tapped(pageIndex.value_or(-1), pageIndex ? m_layout.toPagePoint(*pageIndex, content) : QPointF());
}

void PdfPageView::extendSelection(const QPointF& viewportPoint)
{
    // The selection may have been cleared while the drag went on (the page took the text).
    if (!m_selection)
        return;
    const PdfPageText* text = m_session->texts().text(m_selection->pageIndex);
    const std::optional<int> word
        = text->nearestWord(m_layout.toPagePoint(m_selection->pageIndex, contentPoint(viewportPoint)));
    // Most moves stay within one word; returning here avoids repeated repaints and signals.
    if (!word || *word == m_selection->endWord)
        return;
    m_selection->endWord = *word;
    viewport()->update();
    Q_EMIT selectionChanged(selectedText());
}

void PdfPageView::scrollToPageRect(int pageIndex, const QRectF& pageRect)
{
    // A target that is already fully visible does not move the view, so stepping through nearby
    // matches stays calm.
    const QRectF target = m_layout.toContentRect(pageIndex, pageRect);
    if (shownContentRect().contains(target))
        return;
    horizontalScrollBar()->setValue(int(std::round(target.center().x() - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(int(std::round(target.center().y() - viewport()->height() / 2.0)));
}

// Without selected text the clipboard keeps its content.
void PdfPageView::copySelection() const
{
    if (const std::optional<QString> text = selectedText())
        QGuiApplication::clipboard()->setText(*text);
}

void PdfPageView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (!handleZoomKey(event) && !handleMoveKey(event))
        QAbstractScrollArea::keyPressEvent(event);
}

bool PdfPageView::handleZoomKey(QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is Shift and the equals key, so Ctrl with that key alone zooms in
    // too.
    case Qt::Key_Equal:
        setZoom(m_zoom * zoomStep);
        return true;
    case Qt::Key_Minus:
        setZoom(m_zoom / zoomStep);
        return true;
    case Qt::Key_0:
        setZoom(1);
        return true;
    default:
        return false;
    }
}

bool PdfPageView::handleMoveKey(QKeyEvent* event)
{
    const bool sideBySide = m_arrangement == PdfPageArrangement::SideBySide;
    switch (event->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const bool forward = event->key() == Qt::Key_PageDown;
        // Side by side the keys turn one page, and jumpToPage stops them at either end; in a
        // column they scroll by the page step, which applyLayout sets to the view's height.
        if (sideBySide)
            jumpToPage(m_currentPage + (forward ? 1 : -1));
        else
            verticalScrollBar()->triggerAction(
                forward ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        return true;
    }
    case Qt::Key_Home:
        jumpToPage(0);
        return true;
    case Qt::Key_End:
        // Without a document this passes -1, but jumpToPage returns before using it.
        jumpToPage(pageCount() - 1);
        return true;
    default:
        // The arrows scroll by a step through the scroll area itself.
        return false;
    }
}

bool PdfPageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The value is the relative change since the last event, so 0.05 multiplies the zoom
            // by 1.05.
            zoomAround(m_zoom * (1 + gesture->value()), gesture->position());
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture))) {
            zoomAround(m_zoom * pinch->scaleFactor(), viewport()->mapFromGlobal(pinch->centerPoint()));
            gestures->accept(pinch);
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}
