/*
 * Runs a search as the user types and opens or prepares the catalogue behind the chosen row.
 * loadCorpus() reads the corpus off the UI thread; search() then hands it with the text to the
 * worker pool, and the parts come back as queued calls that append to m_model. Each search owns a
 * cancel flag shared with its queued calls, so a newer text silences the older search. The widgets
 * and the model are touched on the UI thread alone. Coroutines hold a QPointer to the page and
 * check it after waiting, as the page may be gone by then.
 */
#include "pages/brand/SearchEverywherePage.h"

#include "content/EverywhereSearch.h"
#include "content/PdfBrandPreparation.h"
#include "content/SearchCorpusLoader.h"
#include "content/WishlistBook.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/async/WorkerPool.h"
#include "core/async/WorkerTask.h"
#include "pages/brand/BrandPreparationDialogs.h"
#include "pages/brand/BrandRoutes.h"
#include "pages/brand/SearchPageThumbnails.h"
#include "pages/brand/SearchResultDelegate.h"
#include "pages/brand/SearchResultModel.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pdf/catalogue/CatalogueFindsFile.h"
#include "repository/Repository.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

SearchEverywherePage::SearchEverywherePage(
    Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : Page(parent)
    , m_repository(repository)
    , m_book(book)
    , m_wishlist(wishlist ? std::move(wishlist) : WishlistBook::newWishlist())
    , m_model(new SearchResultModel(this))
    , m_thumbnails(new SearchPageThumbnails(this))
    , m_receiver(new QObject(this))
{
    setObjectName(QStringLiteral("SearchEverywhereRoute"));
    // The lambda holds the thumbnails object, not the page; both it and the model are children of
    // this page.
    m_model->setThumbnails([thumbnails = m_thumbnails](const SearchCorpus::Catalogue& catalogue, int page) {
        return thumbnails->thumbnail(catalogue.parsedCopyPath, page);
    });
    connect(m_thumbnails, &SearchPageThumbnails::drawn, m_model, &SearchResultModel::thumbnailDrawn);
    connect(&book, &WishlistBook::changed, this, [this] { refreshQuantities(); });
    rebuild();
}

SearchEverywherePage::~SearchEverywherePage()
{
    // The flag must be raised before the wait below, or closing the page would last as long as a
    // full search.
    if (m_cancelled)
        m_cancelled->store(true);
    // The searches post to this page: it waits for them, which a cancelled search makes short.
    for (QFuture<void>& running : m_searches)
        running.waitForFinished();
}

QWidget* SearchEverywherePage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("searchEverywhere"), AppTopBar::Leading::Back);
    topBar->installBackShortcut(this);

    // The kept text goes in before textChanged is connected, so rebuilding the widgets doesn't
    // start the search again; the model still holds its rows.
    m_field = new QLineEdit(m_text);
    m_field->setObjectName(QStringLiteral("searchEverywhereField"));
    m_field->setPlaceholderText(l10n::tr("searchEverywhereField"));
    m_field->setAccessibleName(l10n::tr("searchEverywhere"));
    m_field->setClearButtonEnabled(true);
    // Lets eventFilter() see Enter and Down in the field before the line edit does; the list gets
    // the same filter for Up.
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& text) { search(text); });

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("searchEverywhereStatus"));
    m_status->setWordWrap(true);

    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("searchEverywhereResults"));
    m_list->setAccessibleName(l10n::tr("searchEverywhereResults"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new SearchResultDelegate(m_list));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tens of thousands of rows of unequal heights are laid out a part per turn of the event loop.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(200);
    m_list->setMouseTracking(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& index) { choose(index.row()); });
    connect(m_list, &QListView::activated, this, [this](const QModelIndex& index) { choose(index.row()); });

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(m_field);
    layout->addWidget(m_status);
    layout->addWidget(m_list, 1);
    showStatus();

    auto* background = new AppPageBackground(
        PageLayout::fixedColumn(column, PageLayout::readingWidth), QMargins(16, 8, 16, 20), false, false);
    return new PageScaffold(topBar, background, nullptr);
}

// Saves the typed text for the next build(), which creates a new field from m_text.
void SearchEverywherePage::keepState()
{
    if (m_field)
        m_text = m_field->text();
}

void SearchEverywherePage::afterFirstFrame()
{
    m_field->setFocus(Qt::OtherFocusReason);
    runDetached(loadCorpus(), "Reading what a search looks through");
}

void SearchEverywherePage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Back from an opened page, whose panel may have changed quantities.
    refreshQuantities();
}

// Runs at the start and again after a catalogue was prepared. If the operation gives no result,
// the corpus read before, if there is one, stays in use.
QCoro::Task<> SearchEverywherePage::loadCorpus()
{
    QPointer self(this);
    m_settled = false;
    const SearchCorpusLoader loader(m_repository, appContext().pathOf(QStringLiteral("brand")));
    const std::optional<std::shared_ptr<const SearchCorpus>> corpus = co_await runOperation(loader.load());
    if (!self)
        co_return;
    if (corpus)
        m_corpus = *corpus;
    // Rows refer to catalogues and terms by index into the corpus, so the page and the model must
    // change to the new one together; search() then drops the rows of the old one.
    m_model->setCorpus(m_corpus);
    refreshQuantities();
    // The text is taken now, not before the wait, because the user may have typed while the corpus
    // was being read.
    search(m_field ? m_field->text() : m_text);
}

// Replaces the current answer: cancels the running search, empties the model, then starts a worker
// for the new text. It is also called before the corpus is there; the text is then just
// remembered, and loadCorpus() searches for it later.
void SearchEverywherePage::search(const QString& text)
{
    m_text = text;
    if (m_cancelled)
        m_cancelled->store(true);
    m_cancelled.reset();
    m_model->clearResults();
    if (!m_corpus || text.trimmed().isEmpty()) {
        // An empty text counts as answered once there is a corpus; before that the page is still
        // reading and stays unsettled.
        m_settled = m_corpus != nullptr;
        showStatus();
        if (m_settled)
            Q_EMIT settled();
        return;
    }
    m_settled = false;
    // A new flag for each search, never a reset one: setting the old flag back to false would let
    // the replaced search and its queued parts go on.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    // Alive until every search has ended: the destructor waits for them.
    QObject* receiver = m_receiver;
    QPointer<SearchEverywherePage> self(this);
    // Each part crosses to the UI thread on its own, so rows show while the rest is looked for;
    // parts of an answer that was replaced meanwhile are dropped there.
    const auto deliver = [receiver, self, cancelled](SearchBatch batch) {
        QMetaObject::invokeMethod(
            receiver,
            [self, cancelled, batch = std::move(batch)]() mutable {
                if (self && !cancelled->load())
                    self->m_model->append(std::move(batch));
            },
            Qt::QueuedConnection);
    };
    // Drops the ended searches, so the list the destructor waits on doesn't grow with every
    // keystroke. Cancelled ones still winding down stay in it.
    std::erase_if(m_searches, [](const QFuture<void>& running) { return running.isFinished(); });
    m_searches.push_back(
        QtConcurrent::run(workerPool(), [corpus = m_corpus, text, cancelled, deliver, receiver, self] {
            EverywhereSearch::run(*corpus, text, *cancelled, deliver);
            // Posted to the same receiver after the parts, so it runs after them: when settled()
            // is emitted the rows are in the model and the count shown is final.
            QMetaObject::invokeMethod(
                receiver,
                [self, cancelled] {
                    if (!self || cancelled->load())
                        return;
                    self->m_settled = true;
                    self->showStatus();
                    Q_EMIT self->settled();
                },
                Qt::QueuedConnection);
        }));
    showStatus();
}

// Picks the text by priority: no corpus, empty text, no match, count. While a search is running
// none of these holds, so the label is hidden and the rows arriving are the only sign of progress.
void SearchEverywherePage::showStatus()
{
    if (!m_status)
        return;
    QString status;
    if (!m_corpus)
        status = l10n::tr("searchEverywhereReading");
    else if (m_text.trimmed().isEmpty())
        status = l10n::tr("searchEverywhereHint");
    else if (m_settled && m_model->resultCount() == 0)
        status = l10n::tr("searchEverywhereNoMatch").arg(m_text.trimmed());
    else if (m_settled)
        status = l10n::tr("searchEverywhereCount").arg(m_model->resultCount());
    m_status->setText(status);
    m_status->setVisible(!status.isEmpty());
}

// Rows with quantity 0 or none are passed over, and later rows of a code don't add up: A with 0,
// then A with 3, then A with 5 gives 3.
void SearchEverywherePage::refreshQuantities()
{
    QHash<QString, qint64> quantities;
    // The first row with a code above 0 is the one the item list shows.
    for (const auto& row : m_wishlist->wishlistItems) {
        const QString code = row->itemCode.value_or(QString());
        const qint64 quantity = row->itemQuantity.value_or(0);
        if (quantity > 0 && !quantities.contains(code))
            quantities.insert(code, quantity);
    }
    m_model->setQuantities(std::move(quantities));
}

bool SearchEverywherePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return Page::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == m_field && (enter || key->key() == Qt::Key_Down)) {
        const int current = m_list->currentIndex().isValid() ? m_list->currentIndex().row() : -1;
        // Without a current row the first choosable one is taken, which skips rows such as
        // headings. A negative answer means there is none, and the key is swallowed.
        const int target = current >= 0 ? current : m_model->nextChoosable(0);
        if (target < 0)
            return true;
        if (enter) {
            choose(target);
        } else {
            m_list->setFocus(Qt::TabFocusReason);
            m_list->setCurrentIndex(m_model->index(target));
        }
        return true;
    }
    // Up leaves the list when no choosable row lies above. With a heading at row 0 and the first
    // choosable row at 1, Up on row 1 returns to the field; no current row counts as -1 and does
    // the same.
    if (watched == m_list && key->key() == Qt::Key_Up
        && m_list->currentIndex().row() <= m_model->nextChoosable(0)) {
        m_field->setFocus(Qt::TabFocusReason);
        return true;
    }
    return Page::eventFilter(watched, event);
}

void SearchEverywherePage::choose(int row)
{
    const SearchResultModel::Row* chosen = m_model->rowAt(row);
    // m_busy keeps a second click from opening or preparing something while the first is still
    // under way.
    if (!chosen || m_busy || !m_corpus)
        return;
    // The first matched term gives the code passed on as the landing. It goes by value, as the
    // coroutine outlives this call and the row may be cleared meanwhile.
    if (chosen->kind == SearchResultModel::Kind::Page)
        runDetached(openPage(chosen->catalogue, chosen->page, m_corpus->terms[chosen->terms.front()].code),
            "Opening a catalogue page");
    else if (chosen->kind == SearchResultModel::Kind::Unprepared)
        runDetached(
            prepare(m_corpus->catalogues[std::size_t(chosen->catalogue)].document), "Preparing a catalogue");
}

QCoro::Task<> SearchEverywherePage::openPage(int catalogue, int page, QString code)
{
    QPointer self(this);
    // This reference is used only before the wait; the path is copied into the worker's function,
    // and the brand takes its own name and path, since a reload could replace the corpus.
    const SearchCorpus::Catalogue& shown = m_corpus->catalogues[std::size_t(catalogue)];
    std::function<std::vector<ItemPdfModel>()> reading
        = [path = shown.findsPath] { return CatalogueFindsFile::read(path); };
    auto brand = std::make_shared<PdfBrandModel>();
    brand->name = shown.name;
    brand->path = shown.parsedCopyPath;
    m_busy = true;
    const std::optional<std::vector<ItemPdfModel>> finds
        = co_await runOperation(runOnWorker(std::move(reading)));
    if (!self)
        co_return;
    m_busy = false;
    if (!finds)
        co_return;
    for (const ItemPdfModel& find : *finds)
        brand->items.add(std::make_shared<ItemPdfModel>(find));
    const AppRoute route(WishlistPdfBrandViewerRouteArgs { .pdfBrandModel = brand,
        .wishlistModel = m_wishlist,
        .landing = std::make_shared<CatalogueLanding>(CatalogueLanding { page, code }) });
    (void)AppRouter::of(this).push(route);
}

// Takes the document by value, because the corpus it came from may be replaced while the
// preparation runs.
QCoro::Task<> SearchEverywherePage::prepare(DocumentModel document)
{
    QPointer self(this);
    m_busy = true;
    // Both live in this frame: the preparation may outlast the page and still asks the dialogs.
    BrandPreparationDialogs dialogs(this);
    PdfBrandPreparation preparation(m_repository, appContext().pathOf(QStringLiteral("brand")), dialogs);
    const std::shared_ptr<PdfBrandModel> brand = co_await preparation.prepare(std::move(document));
    // Done before the check on the page: the items belong to the application, so they are taken
    // over even if the page was closed meanwhile.
    if (const auto& brandItems = preparation.brandItems())
        appContext().items = brandItems->items;
    if (!self)
        co_return;
    // Cleared before the reload, so rows can be chosen again while the corpus is read.
    m_busy = false;
    if (brand)
        co_await loadCorpus();
}
