/*
 * Changes the quantities of wishlist rows and keeps the row's itemQuantity, the text of its
 * controller and, as the options ask, the stored records in step. Increment, decrement and clear
 * all end in changeWishlistItemQuantity, which sets the row, merges it into the wishlist through
 * upsertWishlistItem and then stores or removes it. Quantities are set through bounded, so they
 * stay between minimumQuantity and maximumQuantity.
 */
#include "content/WishlistQuantityService.h"

#include "content/QuantityValidator.h"
#include "repository/Repository.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"

#include <algorithm>

WishlistQuantityService::WishlistQuantityService(const ItemDatabaseRepository& itemDatabaseRepository,
    const DocumentDatabaseRepository& documentDatabaseRepository)
    : m_itemDatabaseRepository(itemDatabaseRepository)
    , m_documentDatabaseRepository(documentDatabaseRepository)
{ }

WishlistQuantityService::WishlistQuantityService(const Repository& container)
    : WishlistQuantityService(container.itemDatabaseRepository, container.documentDatabaseRepository)
{ }

qint64 WishlistQuantityService::parse(const QString& text)
{
    if (text.isEmpty())
        return minimumQuantity;
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber, 10);
    // toLongLong also fails on a number too long for 64 bits, so twenty nines give
    // maximumQuantity, as does text that is no number.
    return isNumber ? bounded(value) : maximumQuantity;
}

qint64 WishlistQuantityService::bounded(qint64 value)
{
    return std::clamp(value, minimumQuantity, maximumQuantity);
}

qint64 WishlistQuantityService::incrementValue(qint64 value)
{
    // The limit is tested before adding, since adding 1 to the largest qint64 would overflow; a
    // value below the range is still brought up by bounded.
    return value >= maximumQuantity ? maximumQuantity : bounded(value + 1);
}

qint64 WishlistQuantityService::decrementValue(qint64 value)
{
    return value <= minimumQuantity ? minimumQuantity : bounded(value - 1);
}

qint64 WishlistQuantityService::quantityFromItem(const WishlistItemModel& row, bool preferController)
{
    // The text in the field can differ from itemQuantity, so the caller chooses which one counts.
    // Without a controller itemQuantity is used, and a missing quantity counts as 0.
    if (preferController && row.quantityController)
        return parse(row.quantityController->text());
    return bounded(row.itemQuantity.value_or(0));
}

void WishlistQuantityService::setItemQuantity(WishlistItemModel& row, qint64 value)
{
    row.itemQuantity = bounded(value);
    setControllerText(row.quantityController.get(), *row.itemQuantity);
}

void WishlistQuantityService::setControllerText(QuantityController* controller, qint64 value)
{
    if (!controller)
        return;
    const QString text = QString::number(bounded(value));
    // Compared as text, not as a number: "007" in the field for a quantity of 7 is rewritten as
    // "7", while a field already showing "7" is left alone.
    if (controller->text() == text)
        return;
    const int end = static_cast<int>(text.size());
    controller->setValue(text, end, end);
}

void WishlistQuantityService::ensureController(WishlistItemModel& row)
{
    const qint64 quantity = row.itemQuantity.value_or(0);
    if (!row.quantityController)
        row.quantityController = std::make_shared<QuantityController>(QString::number(bounded(quantity)));
    setControllerText(row.quantityController.get(), quantity);
}

// Matches rows by itemCode. A held row with the same code keeps its place and object and takes
// over the quantity and the controller, which both rows then share. The answer is the index of the
// held row, which may be another object than `row`.
std::size_t WishlistQuantityService::upsertWishlistItem(
    WishlistModel& wishlist, const std::shared_ptr<WishlistItemModel>& row)
{
    const auto& rows = wishlist.wishlistItems;
    const auto same = std::find_if(
        rows.begin(), rows.end(), [&](const auto& existing) { return existing->itemCode == row->itemCode; });
    if (same == rows.end()) {
        wishlist.wishlistItems.add(row);
        return rows.size() - 1;
    }
    (*same)->itemQuantity = row->itemQuantity;
    (*same)->quantityController = row->quantityController;
    return static_cast<std::size_t>(same - rows.begin());
}

void WishlistQuantityService::changeWishlistItemQuantity(const std::shared_ptr<WishlistItemModel>& row,
    qint64 value, WishlistModel& wishlist, QuantityChangeOptions options) const
{
    setItemQuantity(*row, value);
    const std::size_t held = upsertWishlistItem(wishlist, row);
    // A row set to 0 stays in the wishlist in memory; the options only decide which stored records
    // go.
    if (*row->itemQuantity == 0) {
        if (options.removeItemCacheOnZero) {
            // A page's copy stands for the wishlist's own row of the item: both leave the store.
            m_itemDatabaseRepository.removeWishlistItems(*row);
            if (const auto& own = wishlist.wishlistItems[held]; own != row)
                m_itemDatabaseRepository.removeWishlistItems(*own);
        }
        if (options.removeUploadOnZero)
            m_documentDatabaseRepository.removeWishlistItemUpload(*row);
    } else if (options.persistUpload) {
        m_documentDatabaseRepository.putWishlistItemUpload(row);
    }
}

void WishlistQuantityService::incrementWishlistItem(const std::shared_ptr<WishlistItemModel>& row,
    WishlistModel& wishlist, QuantityIncrementOptions options) const
{
    changeWishlistItemQuantity(row, incrementValue(quantityFromItem(*row, options.preferController)),
        wishlist, { .persistUpload = options.persistUpload });
}

void WishlistQuantityService::decrementWishlistItem(const std::shared_ptr<WishlistItemModel>& row,
    WishlistModel& wishlist, QuantityDecrementOptions options) const
{
    changeWishlistItemQuantity(row, decrementValue(quantityFromItem(*row, options.preferController)),
        wishlist,
        { .persistUpload = options.persistUpload, .removeItemCacheOnZero = options.removeItemCacheOnZero });
}

QCoro::Task<bool> WishlistQuantityService::decrementOrClearWishlistItem(RemovalQuestion confirmRemoval,
    std::shared_ptr<WishlistItemModel> row, std::shared_ptr<WishlistModel> wishlist) const
{
    // A quantity of 2 or more is lowered without asking. At 1, 0 or no quantity the user is asked
    // first, and a no leaves the row and the wishlist as they were.
    if (row->itemQuantity.value_or(0) > 1) {
        decrementWishlistItem(row, *wishlist, { .persistUpload = true });
        co_return true;
    }
    // The service object may be a temporary that is gone once the question is answered; the
    // repositories it refers to live in the service container.
    const WishlistQuantityService service = *this;
    if (!co_await confirmRemoval())
        co_return false;
    // The coroutine holds `row` and `wishlist` by value, so both are still alive here however long
    // the answer took.
    service.changeWishlistItemQuantity(row, 0, *wishlist, { .removeUploadOnZero = true });
    co_return true;
}

QValidator* WishlistQuantityService::inputFormatters(QObject* parent)
{
    return new QuantityValidator(parent);
}
