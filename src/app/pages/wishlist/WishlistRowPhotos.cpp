#include "pages/wishlist/WishlistRowPhotos.h"

#include "core/DetachedTask.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/Page.h"
#include "repository/Repository.h"
#include "ui/kit/AppIconButton.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QCoroFuture>
#include <QPointer>

namespace {

QCoro::Task<> openPhotos(QPointer<AppIconButton> button, std::shared_ptr<WishlistItemModel> row)
{
    const AppRoute gallery(WishlistCustomItemGalleryRouteArgs { .wishlistItemModel = row });
    QFuture<void> closed = AppRouter::of(button).push(gallery);
    co_await closed;
    // The row is stored also when its page went meanwhile: the photos belong to the row.
    const auto store = [&row] { Page::repository().documentDatabaseRepository.putWishlistItemUpload(row); };
    if (button)
        Page::runReportingFailure(button, store);
    else
        store();
}

} // namespace

namespace WishlistRowPhotos {

AppIconButton* cameraButton(const std::shared_ptr<WishlistItemModel>& row)
{
    auto* button = new AppIconButton(AppIcons::photoCamera,
        WishlistRowControls::controlName(WishlistRowControls::itemLabel(*row), l10n::tr("camera")), nullptr);
    button->setObjectName(QStringLiteral("cameraButton"));
    QObject::connect(button, &AppIconButton::clicked, button,
        [button, row] { runDetached(openPhotos(button, row), "Opening the photos of a custom row"); });
    return button;
}

} // namespace WishlistRowPhotos
