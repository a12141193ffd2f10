/*
 * Draws a wishlist as a sheet of rows whose plus and minus act on the first row with the same item
 * code, which need not be the row they sit in. A change goes through the book and is followed by
 * showRows, which discards the row widgets and builds new ones from the model, so no widget has to
 * be kept in step with a quantity. The synced flag, read once in the constructor, decides in
 * buildRow whether a row gets controls. Taking out a whole row is a coroutine that waits for the
 * user, so it checks that the page still exists before it goes on.
 */
#include "pages/wishlist/WishlistChartDetailPage.h"

#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/wishlist/WishlistRowList.h"
#include "pages/wishlist/WishlistRowPhotos.h"
#include "pages/wishlist/WishlistRowTile.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/ThemedLabel.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr qreal panelRadius = 28;
constexpr int quantityWidth = 48;

WishlistRowTile* namedTile(WishlistRowTile* tile)
{
    tile->setObjectName(QStringLiteral("chartDetailRow"));
    return tile;
}

} // namespace

// m_synced and the rest read m_wishlist, not the parameter, which is empty once it has been moved
// from. This relies on m_wishlist being declared before m_synced in the class, since members are
// initialised in that order.
WishlistChartDetailPage::WishlistChartDetailPage(
    WishlistBook& book, std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : QWidget(parent)
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_synced(m_wishlist->synced)
    , m_scroll(PageLayout::scrolling(new QWidget))
{
    setObjectName(QStringLiteral("wishlistChartDetailPage"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = PageLayout::tightColumn(this);

    auto* closeButton = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { closeSheet(); });
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(new AppModalHeader(l10n::tr("itemPage"), closeButton));

    auto* panel = new AppSurfaceCard(m_scroll, QMargins(), panelRadius);
    panel->setMargin(QMargins(16, 0, 16, 16));
    layout->addWidget(panel, 1);
    showRows();
}

void WishlistChartDetailPage::showRows()
{
    // Read before m_rowList is replaced. The focus is remembered as a row index and the object
    // name of the control, because the widgets themselves are about to go. On the first call there
    // is no list yet, so the index is -1 and the focus is left alone.
    const int focusedRow = m_rowList ? m_rowList->focusedRow() : -1;
    const QString focusedControl = focusedRow >= 0 ? QApplication::focusWidget()->objectName() : QString();

    m_rowList = new WishlistRowList;
    m_rowList->setObjectName(QStringLiteral("chartDetailRows"));
    for (const auto& row : m_wishlist->wishlistItems)
        m_rowList->addRow(buildRow(row));
    auto* content = new QWidget;
    auto* column = PageLayout::tightColumn(content);
    column->addWidget(m_rowList);
    column->addStretch(1);
    // The control that asked for the redraw may be in the old rows: they go once it is done.
    if (QWidget* previous = m_scroll->takeWidget())
        previous->deleteLater();
    m_scroll->setWidget(content);
    // Has to follow setWidget, which switches the automatic background of the widget it is given
    // on.
    content->setAutoFillBackground(false);

    if (focusedRow < 0 || m_rowList->tiles().isEmpty())
        return;
    // The list may have become shorter, so the index is held to the last row: with the focus on
    // row 2 and two rows left, min(2, 1) picks row 1.
    WishlistRowTile* tile = m_rowList->tiles().value(qMin(focusedRow, int(m_rowList->tiles().size()) - 1));
    // The names given in buildRow, such as removeButton, find the same control in the new tile.
    // Without a name or a match the tile itself takes the focus.
    QWidget* control = focusedControl.isEmpty() ? nullptr : tile->findChild<QWidget*>(focusedControl);
    (control ? control : tile)->setFocus(Qt::OtherFocusReason);
}

WishlistRowTile* WishlistChartDetailPage::buildRow(const std::shared_ptr<WishlistItemModel>& row)
{
    // The number comes from the first row with this code. With two rows of one code holding 3 and
    // 5 pieces, both tiles show 3; an unset quantity shows as 0.
    const std::shared_ptr<WishlistItemModel> counted = firstWithCode(*row);
    auto* quantity = new ThemedLabel(
        QString::number(counted ? counted->itemQuantity.value_or(0) : 0), activeTheme().text.bodyLarge);
    quantity->setObjectName(QStringLiteral("quantityText"));
    quantity->setAlignment(Qt::AlignCenter);
    quantity->setMinimumWidth(quantityWidth);
    // The bare label stands where the controls would be, and the empty keys leave the tile without
    // a less or more button to drive.
    if (m_synced)
        return namedTile(new WishlistRowTile(*row, nullptr, quantity, {}));

    const QString item = WishlistRowControls::itemLabel(*row);
    // The handlers hold the row by shared pointer, so it stays valid for the button even after the
    // wishlist has dropped it.
    auto* removeButton = WishlistRowControls::lessButton(
        WishlistRowControls::controlName(item, l10n::tr("itemQuantityLess")),
        [this, row] { runDetached(remove(row), "Removing from a chart detail row"); });
    removeButton->setObjectName(QStringLiteral("removeButton"));
    auto* addButton = WishlistRowControls::moreButton(
        WishlistRowControls::controlName(item, l10n::tr("itemQuantityMore")), [this, row] { add(row); });
    addButton->setObjectName(QStringLiteral("addButton"));
    auto* controls = new QWidget;
    auto* controlsLayout = new QHBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(0);
    controlsLayout->addWidget(removeButton);
    controlsLayout->addWidget(quantity);
    controlsLayout->addWidget(addButton);

    AppIconButton* camera
        = row->isCustom == true ? WishlistRowPhotos::cameraButton(m_book, m_wishlist, row) : nullptr;
    return namedTile(
        new WishlistRowTile(*row, camera, controls, { .less = removeButton, .more = addButton }));
}

std::shared_ptr<WishlistItemModel> WishlistChartDetailPage::firstWithCode(const WishlistItemModel& row) const
{
    for (const auto& candidate : m_wishlist->wishlistItems) {
        if (candidate->itemCode == row.itemCode)
            return candidate;
    }
    return nullptr;
}

void WishlistChartDetailPage::add(const std::shared_ptr<WishlistItemModel>& row)
{
    // Looked up at the press, not when the row was drawn, so the step lands on the row that is
    // first at this moment.
    const std::shared_ptr<WishlistItemModel> counted = firstWithCode(*row);
    Page::runReportingFailure(this, [&] {
        if (counted) {
            m_book.changeRows(m_wishlist, counted, [&](const WishlistQuantityService& rules) {
                rules.incrementWishlistItem(counted, *m_wishlist, { .persistUpload = true });
            });
            return;
        }
        // Reached when no row carries the code any more. The new row gets an id of its own and 1
        // piece, takes over only code and name, and is not custom whatever the pressed row was.
        m_book.addRow(m_wishlist,
            std::make_shared<WishlistItemModel>(
                WishlistItemModel { .uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces),
                    .itemCode = row->itemCode,
                    .itemName = row->itemName,
                    .itemQuantity = 1,
                    .isCustom = false }));
    });
    showRows();
}

// The row is taken by value so that the coroutine keeps it alive while the question is open.
QCoro::Task<> WishlistChartDetailPage::remove(std::shared_ptr<WishlistItemModel> row)
{
    const std::shared_ptr<WishlistItemModel> counted = firstWithCode(*row);
    if (!counted)
        co_return;
    // From 2 pieces up, one goes without a question. At 1, at 0 or with no quantity set the whole
    // row would go, which needs the user's consent.
    if (counted->itemQuantity.value_or(0) >= 2) {
        Page::runReportingFailure(this, [&] {
            m_book.changeRows(m_wishlist, counted, [&](const WishlistQuantityService& rules) {
                rules.decrementWishlistItem(counted, *m_wishlist, { .persistUpload = true });
            });
        });
        showRows();
        co_return;
    }
    // The sheet can close while the question is open. After the wait, members may be used only if
    // self is still set.
    QPointer self(this);
    auto question = PageDialogs::confirmRemoveItem(this);
    if (!co_await question() || !self)
        co_return;
    // Stays empty when the removal fails. The rows are then still drawn anew, but no Undo is
    // offered.
    WishlistBook::Restore restore;
    Page::runReportingFailure(this, [&] { restore = m_book.removeRow(m_wishlist, counted); });
    showRows();
    if (!restore)
        co_return;
    // The handler puts the row back without needing the page; only the redraw depends on self.
    offerUndo(this, l10n::tr("wishlistRowRemoved"), [self, restore = std::move(restore)] {
        restore();
        if (self)
            self->showRows();
    });
}

void WishlistChartDetailPage::closeSheet()
{
    AppRouter::of(this).pop();
}

void WishlistChartDetailPage::keyPressEvent(QKeyEvent* event)
{
    // Returns without the base call, so Escape ends here, while other keys keep the default
    // handling of QWidget.
    if (event->key() == Qt::Key_Escape) {
        closeSheet();
        return;
    }
    QWidget::keyPressEvent(event);
}
