#include "pages/news/NewsItemPage.h"

#include "content/WishlistQuantityService.h"
#include "core/DetachedTask.h"
#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "pages/chrome/PageLayout.h"
#include "pages/news/NewsItemRow.h"
#include "pages/news/NewsItemRows.h"
#include "repository/Repository.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppModalHeader.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qreal panelRadius = 28;

} // namespace

NewsItemPage::NewsItemPage(const std::vector<std::shared_ptr<NewsItemModel>>& newsItems,
    std::shared_ptr<WishlistModel> wishlist, QWidget* parent)
    : QWidget(parent)
    , m_wishlist(std::move(wishlist))
    , m_rows(newsItemDisplayRows(newsItems, *m_wishlist))
{
    setObjectName(QStringLiteral("newsItemPage"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = PageLayout::tightColumn(this);

    auto* closeButton = new AppIconButton(AppIcons::close, l10n::tr("close"), [this] { closeSheet(); });
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* saveButton = new AppIconButton(AppIcons::save, l10n::tr("itemSaveButton"), [this] { save(); });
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
    WishlistQuantityStepper::Actions actions {
        .minus = [this, row] { runDetached(decrement(row), "Decreasing a news item's quantity"); },
        .plus = [this, row] { increment(row); },
        .quantityTyped = [this, row](const QString& text) { quantityTyped(row, text); },
    };
    return new NewsItemRow(row, std::move(actions));
}

WishlistQuantityService NewsItemPage::quantityService()
{
    const Repository& container = Page::repository();
    return { container.itemDatabaseRepository, container.documentDatabaseRepository };
}

void NewsItemPage::increment(const std::shared_ptr<WishlistItemModel>& row)
{
    quantityService().incrementWishlistItem(row, *m_wishlist, { .persistUpload = true });
}

QCoro::Task<> NewsItemPage::decrement(std::shared_ptr<WishlistItemModel> row)
{
    // The service keeps what it needs while the question is open, so the sheet may close meanwhile.
    auto question = PageDialogs::confirmRemoveItem(this);
    co_await quantityService().decrementOrClearWishlistItem(std::move(question), row, m_wishlist);
}

void NewsItemPage::quantityTyped(const std::shared_ptr<WishlistItemModel>& row, const QString& text)
{
    quantityService().changeWishlistItemQuantity(
        row, WishlistQuantityService::parse(text), *m_wishlist, { .removeItemCacheOnZero = true });
    const auto shown = std::find_if(m_rows.begin(), m_rows.end(),
        [&](const auto& candidate) { return candidate->itemCode == row->itemCode; });
    if (shown != m_rows.end())
        *shown = row;
}

void NewsItemPage::closeSheet()
{
    AppRouter::of(this).pop();
}

void NewsItemPage::save()
{
    Page::repository().documentDatabaseRepository.putWishlistUpload({ m_wishlist });
    AppRouter::of(this).pop();
}

void NewsItemPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeSheet();
        return;
    }
    QWidget::keyPressEvent(event);
}
