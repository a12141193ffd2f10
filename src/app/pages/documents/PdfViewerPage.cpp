/*
 * Shows one PDF document, taken from its kept copy or from the portal, and lets the user save or
 * open the kept copy. fetchDocument finds the bytes and hands them to the viewer; the viewer's
 * documentLoaded signal then starts keepFetchedCopy, whose setKept switches on the two top bar
 * actions. setState moves the stack between its three looks. The coroutines can outlast the page,
 * so after a wait they test a QPointer before they touch the page again.
 */
#include "pages/documents/PdfViewerPage.h"

#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/SafeFileName.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "platform/UrlLauncher.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/pdfviewer/PdfViewerControls.h"
#include "ui/shell/Translate.h"

#include <QDir>
#include <QFileDialog>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

namespace {

constexpr int maxStateWidth = 360;
constexpr int stateGap = 16;

} // namespace

PdfViewerPage::PdfViewerPage(
    const HttpClient& httpClient, MediaDocumentCopies copies, DocumentModel document, QWidget* parent)
    : Page(parent)
    , m_httpClient(httpClient)
    , m_copies(std::move(copies))
    , m_document(std::move(document))
    , m_viewer(new PdfViewer(PdfViewerSettings(), viewerTexts(), this))
{
    setObjectName(QStringLiteral("PDFViewer"));
    m_viewer->setObjectName(QStringLiteral("pdfViewer"));
    // A document opened from its kept copy comes here too; keepFetchedCopy then finds m_unkept
    // empty and writes nothing.
    connect(m_viewer, &PdfViewer::documentLoaded, this,
        [this] { runDetached(keepFetchedCopy(), "Keeping a PDF document"); });
    rebuild();
}

PdfViewerPage::~PdfViewerPage() = default;

PdfViewerTexts PdfViewerPage::viewerTexts()
{
    return {
        .pages = l10n::tr("pdfPages"),
        .outline = l10n::tr("pdfOutline"),
        .documentError = l10n::tr("pdfError"),
        .findField = l10n::tr("pdfFind"),
        .findPrevious = l10n::tr("pdfFindPrevious"),
        .findNext = l10n::tr("pdfFindNext"),
        .findClose = l10n::tr("pdfFindClose"),
        .findCount = l10n::tr("pdfFindCount"),
        .findNone = l10n::tr("pdfFindNone"),
    };
}

PdfViewerControlTexts PdfViewerPage::controlTexts()
{
    return {
        .zoomIn = l10n::tr("pdfZoomIn"),
        .zoomOut = l10n::tr("pdfZoomOut"),
        .zoomLevel = l10n::tr("pdfZoomLevel"),
        .fitWidth = l10n::tr("pdfFitWidth"),
        .fitPage = l10n::tr("pdfFitPage"),
        .page = l10n::tr("pdfPageField"),
        .pageOf = l10n::tr("pdfPageOf"),
    };
}

QWidget* PdfViewerPage::build()
{
    // The looks are added in the order of State, whose value serves as the index: Fetching 0,
    // FetchFailed 1, Shown 2. Taking the index from m_state lets rebuilt content show what the old
    // content showed.
    m_stack = new QStackedWidget;
    m_stack->addWidget(buildFetching());
    m_stack->addWidget(buildFetchFailed());
    m_stack->addWidget(m_viewer);
    m_stack->setCurrentIndex(static_cast<int>(m_state));
    m_controls = new PdfViewerControls(*m_viewer, controlTexts());
    m_controls->setVisible(m_state == State::Shown);
    auto* body = new QWidget;
    QVBoxLayout* column = PageLayout::tightColumn(body);
    column->addWidget(m_controls);
    column->addWidget(m_stack, 1);

    auto* topBar = new AppTopBar(m_document.documentName, AppTopBar::Leading::Back);
    m_saveButton = topBar->addIconAction(AppIcons::download, l10n::tr("pdfSaveCopy"), [this] { saveCopy(); });
    m_saveButton->setObjectName(QStringLiteral("pdfSaveCopyButton"));
    m_systemViewerButton = topBar->addIconAction(
        AppIcons::openInNew, l10n::tr("pdfOpenWithSystem"), [this] { openWithSystemViewer(); });
    m_systemViewerButton->setObjectName(QStringLiteral("pdfSystemViewerButton"));
    // setKept acts only on a change, so buttons made by a later rebuild must take the present
    // value here.
    for (AppIconButton* needsCopy : { m_saveButton, m_systemViewerButton })
        needsCopy->setEnabled(m_kept);
    AppIconButton* bookmark
        = topBar->addIconAction(AppIcons::bookmark, QStringLiteral("Bookmark"), [this] { showOutline(); });
    bookmark->setObjectName(QStringLiteral("pdfBookmarkButton"));
    auto* scaffold = new PageScaffold(topBar, body, nullptr);
    topBar->installBackShortcut(scaffold, QKeySequence(Qt::Key_Backspace));
    return scaffold;
}

QWidget* PdfViewerPage::buildFetching()
{
    auto* content = new QWidget;
    QVBoxLayout* column = PageLayout::tightColumn(content);
    auto* label = new ThemedLabel(l10n::tr("loadingDownloadPdf"), activeTheme().text.bodyMedium);
    label->setAlignment(Qt::AlignCenter);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("pdfFetchProgress"));
    m_progress->setAccessibleName(label->text());
    m_progress->setTextVisible(false);
    column->addWidget(label);
    column->addSpacing(stateGap);
    column->addWidget(m_progress);
    showProgress(0, m_progressPercent < 0 ? -1 : 100);
    return PageLayout::centred(content, maxStateWidth, true);
}

QWidget* PdfViewerPage::buildFetchFailed()
{
    auto* content = new QWidget;
    QVBoxLayout* column = PageLayout::tightColumn(content);
    auto* error = new AppEmptyState(l10n::tr("pdfError"), AppIcons::errorOutline);
    error->setObjectName(QStringLiteral("pdfFetchError"));
    auto* retry = new AppButton(
        l10n::tr("retry"), [this] { fetchAgain(); }, activeTheme().scheme.primary);
    retry->setObjectName(QStringLiteral("pdfRetryButton"));
    column->addWidget(error);
    column->addSpacing(stateGap);
    column->addWidget(retry);
    return PageLayout::centred(content, maxStateWidth, true);
}

void PdfViewerPage::keepState()
{
    // The old content goes with the language; the viewer and its document stay with the page.
    m_viewer->hide();
    // Qt deletes children with their parent: left in the old stack, the viewer would go with it.
    // build() moves it into the new stack.
    m_viewer->setParent(this);
}

void PdfViewerPage::afterFirstFrame()
{
    runDetached(fetchDocument(), "Fetching a PDF document");
}

// Works only after a failed fetch. The first press sets Fetching, so a second one returns at the
// guard and no two fetches run side by side.
void PdfViewerPage::fetchAgain()
{
    if (m_state != State::FetchFailed)
        return;
    m_progressPercent = -1;
    showProgress(0, -1);
    // Set before the fetch starts: a fetch that ended without waiting would otherwise have its
    // result overwritten by Fetching.
    setState(State::Fetching);
    runDetached(fetchDocument(), "Fetching a PDF document");
}

// Tries the current kept copy, then the portal, then an older kept copy; a read that gives nothing
// falls through to the next source. Only when all of them give nothing does the page turn to
// FetchFailed.
QCoro::Task<> PdfViewerPage::fetchDocument()
{
    // Lives in the coroutine's own frame, so it can still be tested when the page, and m_transfer
    // with it, has gone during a wait.
    const QPointer<QObject> transfer(&m_transfer);
    std::optional<QByteArray> bytes;
    if (m_copies.isCurrent(m_document))
        bytes = co_await m_copies.read(m_document);
    if (!transfer)
        co_return;
    if (!bytes) {
        bytes = co_await fetchFromPortal();
        if (!transfer)
            co_return;
        // Marks the bytes as fetched, not read from a copy; keepFetchedCopy takes them from here
        // once the viewer has loaded them.
        if (bytes)
            m_unkept = *bytes;
    }
    // The portal could not give it: an older copy reads better than none.
    if (!bytes && m_copies.exists(m_document)) {
        bytes = co_await m_copies.read(m_document);
        if (!transfer)
            co_return;
    }
    if (!bytes) {
        setState(State::FetchFailed);
        co_return;
    }
    // An empty m_unkept means that the bytes came from a kept copy. This goes before openBytes,
    // because documentLoaded empties m_unkept, and the document would then count as kept before it
    // was written.
    setKept(m_unkept.isEmpty());
    m_viewer->openBytes(*bytes, m_document.documentName);
    setState(State::Shown);
}

// Turns a failed fetch into an empty result, so that fetchDocument can go on to an older copy.
QCoro::Task<std::optional<QByteArray>> PdfViewerPage::fetchFromPortal()
{
    const QPointer<QObject> transfer(&m_transfer);
    // The lambda holds its own QPointer, so a late report finds the page gone and does not reach
    // showProgress.
    const HttpClient::FetchProgress onProgress = [this, transfer](qint64 received, qint64 total) {
        if (transfer)
            showProgress(received, total);
    };
    try {
        co_return co_await m_httpClient.fetch(m_document.documentUrl, &m_transfer, onProgress);
    } catch (const std::exception& error) {
        // Uses no member: the error may arrive because the page is going.
        qCWarning(lcPdf).noquote() << "PDF document could not be fetched:" << error.what();
    }
    co_return std::nullopt;
}

QCoro::Task<> PdfViewerPage::keepFetchedCopy()
{
    // Kept only once the viewer has read it as a PDF document: an error page is not kept.
    if (m_unkept.isEmpty())
        co_return;
    const QPointer<QObject> transfer(&m_transfer);
    // Emptying m_unkept before the wait means that a second documentLoaded finds nothing and does
    // not write the document twice.
    QByteArray bytes = std::exchange(m_unkept, {});
    try {
        co_await m_copies.keep(m_document, std::move(bytes));
    } catch (const std::exception& error) {
        qCWarning(lcPdf).noquote() << "PDF document could not be kept:" << error.what();
        // The document stays on show, but m_kept stays false and both actions stay disabled. The
        // bytes are not held for another try.
        co_return;
    }
    if (transfer)
        setKept(true);
}

// The single place where m_kept changes. The buttons are null until build() has made them, and
// listeners hear only of real changes.
void PdfViewerPage::setKept(bool kept)
{
    if (m_kept == kept)
        return;
    m_kept = kept;
    for (AppIconButton* needsCopy : { m_saveButton, m_systemViewerButton }) {
        if (needsCopy)
            needsCopy->setEnabled(kept);
    }
    Q_EMIT keptChanged(kept);
}

void PdfViewerPage::saveCopy()
{
    // The method is public, so a disabled button alone does not keep calls out.
    if (!m_kept)
        return;
    QString base = safeFileBase(m_document.documentName);
    if (base.isEmpty())
        base = QStringLiteral("document");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString destination = QFileDialog::getSaveFileName(this, l10n::tr("pdfSaveCopy"),
        QDir(folder).filePath(base + QStringLiteral(".pdf")), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the user cancelled the dialog.
    if (!destination.isEmpty())
        runDetached(saveCopyTo(destination), "Saving a copy of a PDF document");
}

// Takes the path by value: the coroutine goes on after saveCopy has returned, and still needs the
// path for the message.
QCoro::Task<> PdfViewerPage::saveCopyTo(QString destination)
{
    QPointer self(this);
    const bool saved = co_await runOperation(m_copies.saveAs(m_document, destination));
    if (saved && self)
        showSnackBar(this, l10n::tr("pdfCopySaved").arg(QDir::toNativeSeparators(destination)));
}

// Hands over the kept file itself, not a copy of it. Without a kept copy nothing happens, not even
// a message.
void PdfViewerPage::openWithSystemViewer()
{
    if (m_kept && !ServiceLocator::instance().get<UrlLauncher>().openOwnFile(m_copies.pathOf(m_document)))
        showSnackBar(this, l10n::tr("pdfNoSystemViewer"));
}

void PdfViewerPage::showProgress(qint64 received, qint64 total)
{
    // 50 of 200 bytes give 25; 300 of 200 would give 150 and are held at 100. A total of 0 or less
    // gives -1, for an unknown size. The value is recorded even before there is a bar.
    m_progressPercent = total > 0 ? static_cast<int>(std::clamp<qint64>(received * 100 / total, 0, 100)) : -1;
    if (!m_progress)
        return;
    // No size known: the bar moves without telling a share.
    m_progress->setRange(0, m_progressPercent < 0 ? 0 : 100);
    m_progress->setValue(qMax(0, m_progressPercent));
}

void PdfViewerPage::setState(State state)
{
    if (m_state == state)
        return;
    // Stored before the signal goes out, so that a slot calling state() reads the new value.
    m_state = state;
    if (m_stack)
        m_stack->setCurrentIndex(static_cast<int>(state));
    if (m_controls)
        m_controls->setVisible(state == State::Shown);
    Q_EMIT stateChanged(state);
}

// The bookmark button is there in all states; before the document shows, pressing it does nothing.
void PdfViewerPage::showOutline()
{
    if (m_state == State::Shown)
        m_viewer->setOutlineShown(true);
}
