/*
 * Shows one wishlist for editing and takes it through the checkout. Drawing fills m_drawnRows in
 * the same order as m_rowList, so an index reported by the list finds its model row; code that
 * adds or removes a tile has to change both. Edits go through the book, after which the page
 * rebinds the text states of the quantity boxes or inserts or removes a single tile instead of
 * building all the rows again. The counts follow the book's changed signal. The coroutines take
 * what they need out of the page before they wait and check a QPointer before they touch it again.
 */
#include "pages/wishlist/WishlistChartPage.h"

#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/DetachedTask.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/LoadingView.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/wishlist/WishlistExportActions.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowPhotos.h"
#include "pages/wishlist/WishlistRowTexts.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "server/ErrorManagement.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppPageBackground.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistQuantityStepper.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr qreal panelRadius = 28;
constexpr int panelInsets = 18;
constexpr int rowsInsets = 8;
constexpr int sectionGap = 16;
constexpr int finalGap = 20;
constexpr int noteMaxLines = 100;

} // namespace

WishlistChartPage::WishlistChartPage(
    WishlistBook& book, WishlistOutbox& outbox, std::shared_ptr<WishlistModel> wishlistModel, QWidget* parent)
    : Page(parent)
    , m_book(book)
    , m_outbox(outbox)
    , m_wishlist(std::move(wishlistModel))
{
    setObjectName(QStringLiteral("WishlistChartRoute"));
    rebuild();
    // Every change of the rows goes through the book, which tells it.
    connect(&m_book, &WishlistBook::changed, this, [this](int index) {
        // Signals about other wishlists are ignored. The index is looked up at each signal instead
        // of being remembered, so a wishlist that has moved within the book still matches.
        if (index == m_book.indexOf(*m_wishlist))
            showCounts();
    });
    AppShortcuts::install(this, AppShortcut::Complete, [this] {
        // The shortcut does not pass through the button, so it has to ask for the enabled state
        // itself. Without this check a second checkout could start while the first is still
        // sending.
        if (m_doneButton->isEnabled())
            runDetached(checkout(), "The checkout of a wishlist");
    });
}

QWidget* WishlistChartPage::build()
{
    auto* topBar = new AppTopBar(l10n::tr("wishlistChart"), AppTopBar::Leading::Back);
    topBar->installBackShortcut(this);
    AppIconButton* exports
        = topBar->addIconAction(AppIcons::moreVert, l10n::tr("wishlistExportMenu"), nullptr);
    exports->setObjectName(QStringLiteral("exportMenu"));
    connect(exports, &AppIconButton::clicked, this, [this, exports] {
        QMenu menu(this);
        // The menu is filled at each click, so the exports carry the waiting state of that moment.
        WishlistExportActions::addTo(menu, this, m_wishlist, m_book.isWaiting(*m_wishlist));
        menu.exec(exports->mapToGlobal(QPoint(0, exports->height())));
    });
    m_doneButton = topBar->addTextAction(
        l10n::tr("wishlistDone"), [this] { runDetached(checkout(), "The checkout of a wishlist"); });
    m_doneButton->setObjectName(QStringLiteral("doneButton"));
    m_doneButton->setToolTip(AppShortcuts::tooltip(l10n::tr("wishlistDone"), AppShortcut::Complete));

    auto* column = new QWidget;
    auto* layout = PageLayout::tightColumn(column);
    layout->addWidget(PageLayout::centred(buildCounts(), PageLayout::readingWidth, false));
    layout->addSpacing(sectionGap / 2);
    layout->addWidget(PageLayout::scrollingColumn(buildContent(), PageLayout::readingWidth), 1);
    m_body = new LoadingView(column);
    // A new build makes a new body and a new Done button, so the current busy state is applied to
    // them again. Both members must be set before this call, which uses them without a check.
    setLoading(m_busy);
    auto* background = new AppPageBackground(m_body, QMargins(16, 8, 16, 0), false, false);
    return new PageScaffold(topBar, background, nullptr);
}

QWidget* WishlistChartPage::buildContent()
{
    auto* content = new QWidget;
    auto* layout = PageLayout::tightColumn(content);
    layout->addWidget(buildRowsCard());
    layout->addSpacing(sectionGap);
    layout->addWidget(buildNoteCard());
    layout->addSpacing(finalGap);
    layout->addStretch(1);
    return content;
}

QWidget* WishlistChartPage::buildCounts()
{
    // Stored in the member before showCounts is called, since that method fills whatever label
    // m_counts points to.
    m_counts = new ThemedLabel(QString(), activeTheme().text.bodyMedium);
    m_counts->setObjectName(QStringLiteral("chartCounts"));
    showCounts();
    return m_counts;
}

void WishlistChartPage::showCounts()
{
    // There is no label until the counts have been built. The subtitle may span lines, and this
    // label shows it on one: "a", a line break and "b" become "a  ·  b".
    if (m_counts)
        m_counts->setText(WishlistRowTexts::subtitle(*m_wishlist).replace(u'\n', QStringLiteral("  ·  ")));
}

QWidget* WishlistChartPage::buildRowsCard()
{
    // The old entries point to steppers of an earlier build. They go before buildRow appends the
    // new ones in wishlist order, so that entry and tile with the same index stand for the same
    // row.
    m_drawnRows.clear();
    m_rowList = new WishlistRowList;
    m_rowList->setObjectName(QStringLiteral("chartRows"));
    connect(m_rowList, &WishlistRowList::removeRequested, this, &WishlistChartPage::removeRow);
    connect(m_rowList, &WishlistRowList::menuRequested, this, &WishlistChartPage::showRowMenu);
    for (const auto& row : m_wishlist->wishlistItems)
        m_rowList->addRow(buildRow(row));
    return new AppSurfaceCard(m_rowList, QMargins(0, rowsInsets, 0, rowsInsets), panelRadius);
}

WishlistRowTile* WishlistChartPage::buildRow(const std::shared_ptr<WishlistItemModel>& row)
{
    // Comes first because the controller is bound to the stepper and noted in m_drawnRows below.
    WishlistQuantityService::ensureController(*row);
    const WishlistQuantityStepper::Names names { .item = WishlistRowControls::itemLabel(*row),
        .less = l10n::tr("itemQuantityLess"),
        .more = l10n::tr("itemQuantityMore") };
    // Plus and typing are done when the call returns. Minus may have to wait for an answer, so it
    // runs as a detached task.
    WishlistQuantityStepper::Actions actions {
        .minus = [this, row] { runDetached(decrement(row), "Decreasing a chart row's quantity"); },
        .plus = [this, row] { increment(row); },
        .quantityTyped = [this, row](const QString& text) { quantityTyped(row, text); },
    };
    auto* stepper
        = new WishlistQuantityStepper(names, std::move(actions), activeTheme().quantityField.height);
    stepper->bindTextState(row->quantityController.get());
    // Notes which text state the box is bound to, so that redrawRows can tell when the row has
    // been given another one.
    m_drawnRows.push_back({ row, stepper, row->quantityController.get() });

    AppIconButton* camera
        = row->isCustom == true ? WishlistRowPhotos::cameraButton(m_book, m_wishlist, row) : nullptr;
    const WishlistRowTile::Keys keys {
        .entry = stepper->quantityField(), .less = stepper->minusButton(), .more = stepper->plusButton()
    };
    auto* tile = new WishlistRowTile(*row, camera, stepper, keys);
    tile->setObjectName(QStringLiteral("chartRow"));
    return tile;
}

QWidget* WishlistChartPage::buildNoteCard()
{
    auto* note = new AppFormField(l10n::tr("wishlistNote"),
        { .keyboardType = KeyboardType::Text,
            .capitalization = TextCapitalization::None,
            .enabled = true,
            .onChanged = [this](const QString& text) { noteChanged(text); },
            .maxLines = noteMaxLines });
    note->setObjectName(QStringLiteral("wishlistNote"));
    // A wishlist without a note shows an empty field.
    note->setText(m_wishlist->note.value_or(QString()));
    const QMargins insets(panelInsets, panelInsets, panelInsets, panelInsets);
    return new AppSurfaceCard(note, insets, panelRadius);
}

void WishlistChartPage::setLoading(bool loading)
{
    m_busy = loading;
    m_body->setLoading(loading);
    // One checkout at a time: the photo archive has a single path.
    m_doneButton->setEnabled(!loading);
}

void WishlistChartPage::redrawRows()
{
    for (DrawnRow& drawn : m_drawnRows) {
        WishlistQuantityService::ensureController(*drawn.row);
        QuantityController* state = drawn.row->quantityController.get();
        // Only a changed pointer leads to a new binding. If typing in row 2 merges it into row 0,
        // row 2 then holds the controller of row 0, which differs from its shownState, so its box
        // is bound again; the other boxes are left alone.
        if (state != drawn.shownState) {
            drawn.stepper->bindTextState(state);
            drawn.shownState = state;
        }
    }
}

// The callers pass lambdas that capture by reference, so the change has to run before this method
// returns. On a failure the result is empty, and the boxes are still brought in line with the
// rows, which may have been partly changed.
WishlistBook::Restore WishlistChartPage::changeRows(
    const std::shared_ptr<WishlistItemModel>& row, const WishlistBook::RowsChange& change)
{
    WishlistBook::Restore restore;
    runReportingFailure(this, [&] { restore = m_book.changeRows(m_wishlist, row, change); });
    redrawRows();
    return restore;
}

void WishlistChartPage::increment(const std::shared_ptr<WishlistItemModel>& row)
{
    changeRows(row, [&](const WishlistQuantityService& rules) {
        rules.incrementWishlistItem(row, *m_wishlist, { .persistUpload = true });
    });
}

QCoro::Task<> WishlistChartPage::decrement(std::shared_ptr<WishlistItemModel> row)
{
    QPointer self(this);
    // The reference is bound to the book itself and the shared pointer is a copy, so neither
    // depends on the page while the question is open.
    WishlistBook& book = m_book;
    const std::shared_ptr<WishlistModel> wishlist = m_wishlist;
    auto question = PageDialogs::confirmRemoveItem(this);
    std::exception_ptr failure;
    try {
        co_await book.decrementOrClear(std::move(question), std::move(row), wishlist);
    } catch (...) {
        // Kept instead of shown here, so that the single check of self below covers success and
        // failure alike.
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        showSnackBar(this, errorManagement(failure));
    redrawRows();
}

void WishlistChartPage::quantityTyped(const std::shared_ptr<WishlistItemModel>& row, const QString& text)
{
    WishlistBook::Restore restore = changeRows(row, [&](const WishlistQuantityService& rules) {
        rules.changeWishlistItemQuantity(
            row, WishlistQuantityService::parse(text), *m_wishlist, { .removeItemCacheOnZero = true });
    });
    // Empty after a failure or when the book has nothing to put back; then there is no Undo to
    // offer.
    if (!restore)
        return;
    QPointer self(this);
    // Typing a quantity never takes the tile off the page. Undo therefore only has to refresh the
    // text states, unlike in removeRow, where the tile must be inserted again.
    offerUndo(this, l10n::tr("wishlistRowRemoved"), [self, restore = std::move(restore)] {
        restore();
        if (self)
            self->redrawRows();
    });
}

void WishlistChartPage::showRowMenu(int index, QPoint globalPosition)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chartRowMenu"));
    QAction* remove = menu.addAction(l10n::tr("wishlistRemoveRow"));
    remove->setShortcut(Qt::Key_Delete);
    // Acted on once the menu has closed, so that the focus it gives back lands where the removal
    // puts it.
    if (menu.exec(globalPosition) == remove)
        removeRow(index);
}

void WishlistChartPage::removeRow(int index)
{
    // Guards the access to m_drawnRows, as the index comes from outside this method.
    if (index < 0 || index >= int(m_drawnRows.size()))
        return;
    // A copy, not a reference: the erase below destroys the entry, while the Undo handler still
    // needs the row.
    const std::shared_ptr<WishlistItemModel> row = m_drawnRows[std::size_t(index)].row;
    WishlistBook::Restore restore;
    // The page is changed only after the book has removed the row, so a failure leaves tiles and
    // wishlist matching.
    if (!runReportingFailure(this, [&] { restore = m_book.removeRow(m_wishlist, row); }) || !restore)
        return;
    // The entry and the tile go together, or later indexes from the list would point to the wrong
    // model row.
    m_drawnRows.erase(m_drawnRows.begin() + index);
    m_rowList->removeRow(index);
    // The focus goes on with the row that took the removed one's place.
    const QList<WishlistRowTile*>& tiles = m_rowList->tiles();
    // When the last of three rows goes, index is 2 and two tiles remain, so min(2, 1) focuses the
    // new last row. With no tiles left there is nothing to focus.
    if (!tiles.isEmpty())
        tiles[std::min<qsizetype>(index, tiles.size() - 1)]->setFocus(Qt::OtherFocusReason);
    showCounts();
    QPointer self(this);
    offerUndo(this, l10n::tr("wishlistRowRemoved"), [self, row, restore = std::move(restore)] {
        restore();
        if (self)
            self->showRestoredRow(row);
    });
}

void WishlistChartPage::showRestoredRow(const std::shared_ptr<WishlistItemModel>& row)
{
    const auto& rows = m_wishlist->wishlistItems;
    // Compares pointers, so another row with the same item code is not mistaken for this one. The
    // place is searched anew because rows may have come or gone since the removal; if the row is
    // not back in the wishlist, the page stays as it is.
    const auto position = std::find(rows.begin(), rows.end(), row);
    if (position == rows.end())
        return;
    // Held to the number of drawn rows, since the wishlist may contain more than the page shows:
    // position 4 with three rows drawn becomes 3, which appends.
    const int index = std::min(int(position - rows.begin()), int(m_drawnRows.size()));
    // buildRow appends what it draws; the restored row belongs where the wishlist holds it.
    WishlistRowTile* tile = buildRow(row);
    DrawnRow drawn = m_drawnRows.back();
    m_drawnRows.pop_back();
    m_drawnRows.insert(m_drawnRows.begin() + index, drawn);
    m_rowList->insertRow(index, tile);
    tile->setFocus(Qt::OtherFocusReason);
    PageLayout::scrollIntoView(tile);
    showCounts();
}

void WishlistChartPage::noteChanged(const QString& text)
{
    runReportingFailure(this, [&] { m_book.setNote(m_wishlist, text); });
}

QCoro::Task<> WishlistChartPage::checkout()
{
    QPointer self(this);
    WishlistBook& book = m_book;
    const std::shared_ptr<WishlistModel> wishlist = m_wishlist;
    // Stored before the question, so the edits are kept whichever answer follows. If storing
    // fails, the checkout ends and the page stays open.
    if (!runReportingFailure(this, [&] { book.store(wishlist); }))
        co_return;
    QList<DialogButton> buttons = PageDialogs::checkoutButtons();
    const DialogValue choice = co_await showDialogUtil(this, std::move(buttons),
        l10n::tr("wishlistChartCheckoutMessage"), l10n::tr("wishlistChartCheckoutAlert"));
    using enum PageDialogs::CheckoutAnswer;
    // Any answer but these two leaves the wishlist open and the page in place. A draft needs no
    // further step, as the wishlist has been stored above.
    if (!self || (choice != DialogValue(int(Finalise)) && choice != DialogValue(int(Draft))))
        co_return;
    if (choice == DialogValue(int(Finalise))) {
        // Closing comes before sending. If it fails nothing is sent, and once it has succeeded a
        // failed sending no longer undoes the finalising.
        if (!runReportingFailure(this, [&] { book.close(wishlist); }))
            co_return;
        // Busy while it runs; the outcome shows in the snack bar. Either way the page goes on.
        const std::optional<QString> told = co_await runOperation(sendFinalised(m_outbox, wishlist));
        if (!self)
            co_return;
        // Shown while the page is still in place, before the navigation below leaves it.
        if (told)
            showSnackBar(this, *told);
    }
    AppRouter::of(this).popToRoot();
}

// Static, with all it needs passed in, so that the sending does not rely on the page, which may be
// gone before the answer arrives. A failure of the sending is turned into a message instead of
// reaching the caller.
QCoro::Task<QString> WishlistChartPage::sendFinalised(
    WishlistOutbox& outbox, std::shared_ptr<WishlistModel> wishlist)
{
    try {
        co_await outbox.sendNow();
    } catch (...) {
        // It stays finalised; the outbox sends it once the portal takes it.
        co_return l10n::tr("wishlistNotSent").arg(failureText(std::current_exception())) + QLatin1Char('\n')
            + l10n::tr("wishlistKeptToSend");
    }
    // A return without an exception does not mean that this wishlist went out; its own synced flag
    // decides which message is given.
    co_return wishlist->synced ? l10n::tr("wishlistSent") : l10n::tr("wishlistKeptToSend");
}
