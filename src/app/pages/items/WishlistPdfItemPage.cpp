/*
 * Shows a scrollable list of quantity rows in a floating panel and ties the rows to a code pointed
 * at elsewhere. The constructor makes the row models at once but leaves their widgets to
 * addBatch(), which a zero timer runs until m_rowList holds one widget per entry of m_rows. A
 * widget and its model share an index, and setPointedCode() and eventFilter() depend on that to
 * get from one to the other. The pointed code is kept in m_pointedCode, so batches made later pick
 * it up as well.
 */
#include "pages/items/WishlistPdfItemPage.h"

#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/UndoOffer.h"
#include "pages/items/PdfItemRowList.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/ItemQuantityRows.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qreal panelRadius = 28;
// Keeps the first and last rows' highlight clear of the panel's rounded corners.
constexpr QMargins panelInsets(0, 8, 0, 8);

// The code whose rows are highlighted: the first entry's, when the viewer put the tapped item there.
std::optional<QString> selectedCode(
    const std::vector<std::shared_ptr<ItemPdfModel>>& pageItems, bool selectedFirst)
{
    if (!selectedFirst || pageItems.empty())
        return std::nullopt;
    return pageItems.front()->itemCode;
}

} // namespace

// m_wishlist is dereferenced while m_rows is initialised, so it must not be null and has to stay
// declared before m_rows and m_rowActions: members are initialised in the order of their
// declaration.
WishlistPdfItemPage::WishlistPdfItemPage(WishlistBook& book,
    const std::vector<std::shared_ptr<ItemPdfModel>>& pageItems, bool selectedFirst,
    std::shared_ptr<WishlistModel> wishlist, std::function<void()> closeAction, QWidget* parent)
    : QWidget(parent)
    , m_wishlist(std::move(wishlist))
    , m_rows(itemQuantityRows(listedItems(pageItems), *m_wishlist))
    , m_rowActions(book, m_wishlist, PageDialogs::confirmRemoveItem(this), Page::failureReport(this),
          rowRemovalUndo(this))
    , m_close(std::move(closeAction))
    , m_highlightedCode(selectedCode(pageItems, selectedFirst))
    , m_rowList(new PdfItemRowList)
    , m_nextBatch(new QTimer(this))
{
    setObjectName(QStringLiteral("wishlistPdfItemPage"));
    // The header and the rows' panel float over whatever holds the page: the catalogue page, a sheet.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = PageLayout::tightColumn(this);

    auto* closeButton = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { closePanel(); });
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(new AppModalHeader(l10n::tr("itemPage"), closeButton));

    m_nextBatch->setSingleShot(true);
    m_nextBatch->setInterval(0);
    connect(m_nextBatch, &QTimer::timeout, this, &WishlistPdfItemPage::addBatch);
    m_nextBatch->start();
    QScrollArea* scrolling = PageLayout::scrolling(m_rowList);
    // The rows' controls take the focus and the area scrolls to them, so Tab skips the area itself.
    scrolling->setFocusPolicy(Qt::NoFocus);
    auto* panel = new AppSurfaceCard(scrolling, panelInsets, panelRadius);
    panel->setMargin(QMargins(16, 0, 16, 16));
    layout->addWidget(panel, 1);
}

void WishlistPdfItemPage::addBatch()
{
    // The widgets already in the list tell where to go on, so no separate counter is needed: with
    // 30 rows the batches cover 0 to 11, 12 to 23 and 24 to 29, and then the timer is not started
    // again. With no rows both the loop and the restart are skipped.
    const auto made = std::size_t(m_rowList->rows().size());
    const std::size_t end = std::min(m_rows.size(), made + rowsPerBatch);
    for (std::size_t index = made; index < end; ++index) {
        const std::shared_ptr<WishlistItemModel>& row = m_rows[index];
        // Two empty optionals compare equal, so without the has_value() test a row lacking a code
        // would be highlighted when nothing is selected. The setPointed() call below needs the
        // same test.
        const WishlistQuantityRow::Options options { .lessCaption = l10n::tr("itemQuantityLess"),
            .moreCaption = l10n::tr("itemQuantityMore"),
            .fieldHeight = activeTheme().quantityField.height,
            .highlighted = m_highlightedCode.has_value() && row->itemCode == m_highlightedCode };
        auto* shown = new WishlistQuantityRow(row, m_rowActions.forRow(row), options);
        shown->setPointed(m_pointedCode.has_value() && row->itemCode == m_pointedCode);
        shown->installEventFilter(this);
        m_rowList->addRow(shown);
    }
    if (end < m_rows.size())
        m_nextBatch->start();
}

void WishlistPdfItemPage::setPointedCode(const std::optional<QString>& code)
{
    m_pointedCode = code;
    const auto& shown = m_rowList->rows();
    for (qsizetype index = 0; index < shown.size(); ++index)
        shown[index]->setPointed(code.has_value() && m_rows[std::size_t(index)]->itemCode == code);
}

bool WishlistPdfItemPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        // Anything that is not a row casts to null, which is not in the list, so indexOf() gives
        // -1 and no signal is sent.
        const qsizetype index = m_rowList->rows().indexOf(qobject_cast<WishlistQuantityRow*>(watched));
        if (index >= 0)
            Q_EMIT rowPointed(
                event->type() == QEvent::Enter ? m_rows[std::size_t(index)]->itemCode : std::nullopt);
    }
    return QWidget::eventFilter(watched, event);
}

void WishlistPdfItemPage::closePanel()
{
    if (m_close)
        m_close();
    else
        AppRouter::of(this).pop();
}

void WishlistPdfItemPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Returning without calling the base class leaves the event accepted, so Escape does not
        // travel on to the parent widget.
        closePanel();
        return;
    }
    QWidget::keyPressEvent(event);
}
