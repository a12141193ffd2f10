/*
 * Builds wishlists in memory, writes them through the client's repository and reads them back, so
 * that a test can compare what a page shows with what was stored. The builders give a fresh uuid
 * to the wishlist and its rows, and that uuid is the key by which the read functions later find
 * them. Both writing and reading fetch the repository from the service locator at the time of the
 * call, so a client must be registered there first.
 */
#include "WishlistScript.h"

#include "PageTestWindow.h"
#include "core/ServiceLocator.h"
#include "pages/chrome/CommonRoutes.h"
#include "repository/Repository.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/QueryProperty.h"

#include <QUuid>

namespace {

QString uuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::shared_ptr<WishlistItemModel> row(const QString& code, const QString& name, qint64 quantity, bool custom)
{
    return std::make_shared<WishlistItemModel>(WishlistItemModel { .uuidRow = uuid(),
        .itemCode = code,
        .itemName = name,
        .itemQuantity = quantity,
        .isCustom = custom });
}

} // namespace

namespace WishlistScript {

bool reachHome(PageTestWindow& window)
{
    return window.waitForOnlyPage(CommonRoutes::home);
}

std::shared_ptr<WishlistModel> newWishlist(const QString& name)
{
    return std::make_shared<WishlistModel>(
        WishlistModel { .uuid = uuid(), .name = name, .createdAt = QDateTime::currentDateTime() });
}

// The container of the fixture in the service locator, whose store the pages use.
const Repository& client()
{
    return ServiceLocator::instance().get<Repository>();
}

std::shared_ptr<WishlistItemModel> catalogueRow(const QString& code, const QString& name, qint64 quantity)
{
    return row(code, name, quantity, false);
}

std::shared_ptr<WishlistItemModel> customRow(const QString& code, const QString& name, qint64 quantity)
{
    return row(code, name, quantity, true);
}

void store(const std::shared_ptr<WishlistModel>& wishlist)
{
    client().documentDatabaseRepository.putWishlistUpload({ wishlist });
}

std::shared_ptr<WishlistModel> storedWishlist(const QString& uuid)
{
    const auto found = client().documentDatabaseRepository.getWishlistUpload(
        QueryProperty<WishlistModel>("uuid").equals(uuid));
    // The uuid is taken as unique: the first match is answered, and null stands for no match.
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<WishlistItemModel> storedRow(const QString& uuidRow)
{
    const auto found = client().itemDatabaseRepository.getWishlistItems(
        QueryProperty<WishlistItemModel>("uuidRow").equals(uuidRow));
    return found.empty() ? nullptr : found.front();
}

std::optional<qint64> storedQuantity(const WishlistItemModel& row)
{
    const auto stored = storedRow(row.uuidRow.value_or(QString()));
    // Deleting a row and setting it to 0 stay distinguishable: the first gives no value, the
    // second gives 0.
    return stored ? std::optional(stored->itemQuantity.value_or(0)) : std::nullopt;
}

} // namespace WishlistScript
