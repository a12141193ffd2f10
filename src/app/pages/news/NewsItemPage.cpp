/*
 * Edits the quantities of a post's items for a wishlist and guards against losing them. The models
 * in m_rows are the shared state: the row widgets are made on them, quantities() reads them, and
 * m_savedQuantities holds the reading taken at opening and after each successful save.
 * hasUnsavedChanges() compares the two, and confirmLeave() uses the result to decide whether to
 * ask. Close and Escape leave through goBackFrom(), whereas the save button pops the sheet itself
 * once save() has succeeded.
 */
#include "pages/news/NewsItemPage.h"

#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/chrome/UndoOffer.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/ItemQuantityRows.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr qreal panelRadius = 28;

} // namespace

NewsItemPage::NewsItemPage(const std::vector<std::shared_ptr<NewsItemModel>>& newsItems, WishlistBook& book,
    std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : QWidget(parent)
    , m_book(book)
    , m_wishlist(std::move(wishlist))
    , m_rows(itemQuantityRows(listedItems(newsItems), *m_wishlist))
    , m_rowActions(book, m_wishlist, PageDialogs::confirmRemoveItem(this), Page::failureReport(this),
          rowRemovalUndo(this))
{
    setObjectName(QStringLiteral("newsItemPage"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = PageLayout::tightColumn(this);

    // Has to be read after m_rows is made and before the user can change a row, or later
    // comparisons would start from the wrong quantities.
    m_savedQuantities = quantities();
    auto* closeButton = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { goBackFrom(this); });
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* saveButton
        = new AppIconButton(AppIcons::save, l10n::tr("itemSaveButton"), [this] { saveAndClose(); });
    saveButton->setObjectName(QStringLiteral("saveButton"));
    layout->addWidget(new AppModalHeader(l10n::tr("itemPage"), closeButton, saveButton));

    auto* panel = new AppSurfaceCard(PageLayout::scrolling(buildList()), QMargins(), panelRadius);
    panel->setMargin(QMargins(16, 0, 16, 16));
    layout->addWidget(panel, 1);
}

QWidget* NewsItemPage::buildList()
{
    auto* list = new QWidget;
    auto* layout = PageLayout::tightColumn(list);
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        if (index > 0)
            layout->addWidget(PageLayout::divider());
        layout->addWidget(buildRow(m_rows[index]));
    }
    layout->addStretch(1);
    return list;
}

QWidget* NewsItemPage::buildRow(const std::shared_ptr<WishlistItemModel>& row)
{
    const WishlistQuantityRow::Options options { .lessCaption = l10n::tr("itemQuantityLess"),
        .moreCaption = l10n::tr("itemQuantityMore"),
        .withAvatar = true,
        .fieldHeight = activeTheme().quantityField.newsItemHeight };
    return new WishlistQuantityRow(row, m_rowActions.forRow(row), options);
}

std::vector<int> NewsItemPage::quantities() const
{
    // Positions follow m_rows, and a row without a quantity counts as 0: rows of 2, none and 5
    // give {2, 0, 5}, so going from none to 0 is no change.
    std::vector<int> quantities;
    quantities.reserve(m_rows.size());
    for (const auto& row : m_rows)
        quantities.push_back(row->itemQuantity.value_or(0));
    return quantities;
}

bool NewsItemPage::hasUnsavedChanges() const
{
    return quantities() != m_savedQuantities;
}

QCoro::Task<bool> NewsItemPage::confirmLeave()
{
    if (!hasUnsavedChanges())
        co_return true;
    // One question at a time: another way out while it shows is the same request.
    if (m_asking)
        co_return false;
    // The page can be destroyed while the question is open. self is then null when the coroutine
    // resumes, and no member may be touched, not even to clear m_asking.
    QPointer self(this);
    m_asking = true;
    const PageDialogs::LeaveAnswer answer = co_await PageDialogs::askLeaveUnsaved(this);
    if (!self)
        co_return false;
    m_asking = false;
    switch (answer) {
    case PageDialogs::LeaveAnswer::QuitWithoutSaving:
        co_return true;
    case PageDialogs::LeaveAnswer::Save:
        // A failed save answers false, so the sheet stays open with its quantities.
        co_return save();
    case PageDialogs::LeaveAnswer::Remain:
        break;
    }
    co_return false;
}

bool NewsItemPage::save()
{
    if (!Page::runReportingFailure(this, [this] { m_book.store(m_wishlist); }))
        return false;
    // Reached only when the store succeeded; a failure returns earlier and leaves the changes
    // counted as unsaved.
    m_savedQuantities = quantities();
    return true;
}

void NewsItemPage::saveAndClose()
{
    if (save())
        AppRouter::of(this).pop();
}

void NewsItemPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        goBackFrom(this);
        return;
    }
    QWidget::keyPressEvent(event);
}
