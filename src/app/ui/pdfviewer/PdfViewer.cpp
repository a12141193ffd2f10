/*
 * Ties the page view, find bar, outline panel and error state together and steers documents into
 * them. Both ways of opening wrap their bytes in a function and run one coroutine, which opens the
 * document on a worker, shows it, then has the real page sizes read if the first ones were
 * provisional. The viewer may be deleted or another opening begun during each wait, so the
 * coroutines check a QPointer and the opening number before touching members. The rest passes
 * calls and signals between the parts.
 */
#include "ui/pdfviewer/PdfViewer.h"

#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/async/WorkerTask.h"
#include "pdf/viewer/PdfPageWorkers.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/pdfviewer/PdfFindBar.h"
#include "ui/pdfviewer/PdfOutlinePanel.h"
#include "ui/pdfviewer/PdfPageView.h"

#include <QCoroTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <chrono>
#include <exception>

// Widgets made here without a parent get one when a layout or the stack takes them in, so Qt
// deletes them with the viewer. m_controller binds to *m_pages, so m_pages has to stay declared
// before it.
PdfViewer::PdfViewer(const PdfViewerSettings& settings, const PdfViewerTexts& texts, QWidget* parent)
    : QWidget(parent)
    , m_pages(new PdfPageView)
    , m_findBar(new PdfFindBar(texts))
    , m_outline(new PdfOutlinePanel(texts.outline))
    , m_stack(new QStackedWidget(this))
    , m_error(new AppEmptyState(texts.documentError, AppIcons::errorOutline))
    , m_controller(*m_pages)
{
    m_pages->setObjectName(QStringLiteral("pdfPages"));
    m_pages->setAccessibleName(texts.pages);
    m_pages->setArrangement(settings.arrangement);
    m_pages->setZoomRange(settings.minZoom, settings.maxZoom);
    m_pages->setTextSelectionEnabled(settings.textSelection);
    m_findBar->setObjectName(QStringLiteral("pdfFindBar"));
    m_outline->setObjectName(QStringLiteral("pdfOutline"));
    m_outline->hide();
    m_error->setObjectName(QStringLiteral("pdfError"));

    auto* content = new QWidget;
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_findBar);
    column->addWidget(m_pages, 1);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_outline);
    row->addLayout(column, 1);
    m_stack->addWidget(content);
    m_stack->addWidget(m_error);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);

    if (settings.findBar) {
        auto* findShortcut = new QShortcut(QKeySequence::Find, this);
        // Fires only while the focus is inside this viewer, so two viewers in one window do not
        // compete for the same keys.
        findShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(findShortcut, &QShortcut::activated, m_findBar, &PdfFindBar::open);
    }
    connect(m_findBar, &PdfFindBar::queryChanged, m_pages, &PdfPageView::find);
    connect(m_findBar, &PdfFindBar::stepRequested, m_pages, &PdfPageView::findNext);
    connect(m_findBar, &PdfFindBar::closed, this, [this] {
        m_pages->find({});
        m_pages->setFocus(Qt::OtherFocusReason);
    });
    connect(m_pages, &PdfPageView::findMatchesChanged, this, &PdfViewer::showFindCount);
    connect(m_outline, &PdfOutlinePanel::pageRequested, m_pages, &PdfPageView::jumpToPage);

    connect(m_pages, &PdfPageView::currentPageChanged, this,
        [this](int pageIndex) { Q_EMIT pageChanged(pageIndex + 1); });
    // A tap beside the pages arrives as -1 and leaves as 0; one on the first page arrives as 0 and
    // leaves as 1.
    connect(m_pages, &PdfPageView::tapped, this,
        [this](int pageIndex, QPointF position) { Q_EMIT tapped(pageIndex + 1, position); });
    connect(m_pages, &PdfPageView::selectionChanged, this, &PdfViewer::textSelectionChanged);
    connect(m_pages, &PdfPageView::zoomChanged, this, &PdfViewer::zoomChanged);
}

PdfViewer::~PdfViewer() = default;

void PdfViewer::openFile(const QString& path)
{
    runDetached(open([path] { return PdfDocument::readFile(path); }, path), "PDF document opening");
}

void PdfViewer::openBytes(const QByteArray& bytes, const QString& source)
{
    runDetached(open([bytes] { return bytes; }, source), "PDF document opening");
}

QCoro::Task<> PdfViewer::open(std::function<QByteArray()> readBytes, QString source)
{
    // Takes the next number: if opening 1 is still reading when 2 starts, 1 later finds m_opening
    // at 2 and drops its result.
    const int opened = ++m_opening;
    QPointer self(this);
    // The capture calls firstPageRequest() here, before the worker starts, so the worker itself
    // does not touch the view.
    std::function<PdfOpenedDocument()> opening
        = [readBytes = std::move(readBytes), source, firstPage = m_pages->firstPageRequest()] {
              return PdfOpenedDocument::open(readBytes(), source, PdfPageWorkers::threadCount(), firstPage);
          };
    std::optional<PdfOpenedDocument> document;
    try {
        document = co_await runOnWorker(std::move(opening));
    } catch (const std::exception& error) {
        qCWarning(lcPdf).noquote() << "PDF document cannot be shown:" << error.what();
    }
    // self is tested first, since m_opening belongs to a viewer that may have been deleted during
    // the wait.
    if (!self || opened != m_opening)
        co_return;
    if (!document) {
        showError();
        co_return;
    }
    // These are taken before the document is moved from below; the copies are shared, so the view
    // and the size reading use the same ones.
    const int pageCount = int(document->pageSizes.size());
    const bool sizesProvisional = document->pageSizesProvisional;
    std::shared_ptr<PdfDocumentCopies> copies = document->copies;
    showDocument(std::move(*document));
    // The other pages' sizes are read once the event loop has painted the first page.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (!self || opened != m_opening)
        co_return;
    if (sizesProvisional)
        co_await completePageSizes(std::move(copies), opened);
    // Also sent when the sizes could not be read, as completePageSizes catches that exception; a
    // failed opening has returned before this.
    if (self && opened == m_opening)
        Q_EMIT documentLoaded(pageCount);
}

QCoro::Task<> PdfViewer::completePageSizes(std::shared_ptr<PdfDocumentCopies> copies, int opening)
{
    QPointer self(this);
    // The function shares ownership of the copies, which keeps them alive if another document
    // replaces this one during the reading.
    std::function<std::vector<QSizeF>()> reading
        = [copies = std::move(copies)] { return copies->withDocument(PdfOpenedDocument::readPageSizes); };
    std::optional<std::vector<QSizeF>> sizes;
    try {
        sizes = co_await runOnWorker(std::move(reading));
    } catch (const std::exception& error) {
        // The pages stay laid out with page 1's size; the document is still shown.
        qCWarning(lcPdf).noquote() << "The page sizes of a PDF document cannot be read:" << error.what();
    }
    if (sizes && self && opening == m_opening)
        m_pages->updatePageSizes(std::move(*sizes));
}

void PdfViewer::showDocument(PdfOpenedDocument document)
{
    m_outline->setOutline(document.outline);
    // Index 0 is the content widget, which the constructor adds to the stack before m_error.
    m_stack->setCurrentIndex(0);
    m_pages->showDocument(std::move(document.copies), std::move(document.pageSizes), document.firstPage);
}

void PdfViewer::showError()
{
    m_pages->clearDocument();
    m_outline->setOutline({});
    m_stack->setCurrentWidget(m_error);
}

bool PdfViewer::showsError() const
{
    return m_stack->currentWidget() == m_error;
}

void PdfViewer::setOutlineShown(bool shown)
{
    m_outline->setVisible(shown);
    if (shown)
        m_outline->setFocus(Qt::OtherFocusReason);
}

bool PdfViewer::isOutlineShown() const
{
    // isVisible() would answer false while the viewer itself is not shown; isHidden() tells
    // whether the panel itself was hidden.
    return !m_outline->isHidden();
}

void PdfViewer::keyPressEvent(QKeyEvent* event)
{
    // Esc is used up here only while the panel is shown; otherwise it goes to QWidget, which
    // leaves it to the parent.
    if (event->key() == Qt::Key_Escape && isOutlineShown()) {
        setOutlineShown(false);
        m_pages->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

void PdfViewer::setFit(PdfPageFit fit)
{
    m_pages->setFit(fit);
}

void PdfViewer::showFindCount()
{
    const PdfFindMatches& matches = m_pages->findMatches();
    m_findBar->showCount(matches.currentIndex(), matches.count());
}
