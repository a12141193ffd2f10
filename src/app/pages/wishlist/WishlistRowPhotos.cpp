/*
 * Makes the camera button of a row and runs what a click on it starts: a coroutine opens the
 * gallery, waits for it to close and then stores the row. The coroutine can outlive the button, so
 * it watches it through a QPointer; the book is held by reference and must outlive both.
 */
#include "pages/wishlist/WishlistRowPhotos.h"

#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/Page.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QCoroFuture>
#include <QPointer>

namespace {

// The shared pointers come by value so that the coroutine keeps both models alive while it waits,
// even when the button and its captures are gone.
QCoro::Task<> openPhotos(QPointer<AppIconButton> button, WishlistBook& book,
    std::shared_ptr<WishlistModel> wishlist, std::shared_ptr<WishlistItemModel> row)
{
    const AppRoute gallery(WishlistCustomItemGalleryRouteArgs { .wishlistItemModel = row });
    QFuture<void> closed = AppRouter::of(button).push(gallery);
    co_await closed;
    // The row is stored also when its page went meanwhile: the photos belong to the row.
    const auto store = [&] { book.storeRow(wishlist, row); };
    // Checked only after the wait, during which the button may have been destroyed. Without it
    // there is no page to report a failure on, so the error is logged.
    if (button) {
        Page::runReportingFailure(button, store);
        co_return;
    }
    try {
        store();
    } catch (...) {
        qCWarning(lcStore) << "The photos of a row could not be stored:"
                           << describeError(std::current_exception());
    }
}

} // namespace

namespace WishlistRowPhotos {

AppIconButton* cameraButton(WishlistBook& book, const std::shared_ptr<WishlistModel>& wishlist,
    const std::shared_ptr<WishlistItemModel>& row)
{
    // Made without a parent, so the caller must give it one or delete it.
    auto* button = new AppIconButton(AppIcons::photoCamera,
        WishlistRowControls::controlName(WishlistRowControls::itemLabel(*row), l10n::tr("camera")), nullptr);
    button->setObjectName(QStringLiteral("cameraButton"));
    QObject::connect(button, &AppIconButton::clicked, button, [button, &book, wishlist, row] {
        runDetached(openPhotos(button, book, wishlist, row), "Opening the photos of a custom row");
    });
    return button;
}

} // namespace WishlistRowPhotos
