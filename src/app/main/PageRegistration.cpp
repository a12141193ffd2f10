/*
 * Readies the router for its first page: it puts a URL launcher in the service locator when none
 * is there, then passes the router and the shared page services to one registration function per
 * page family.
 */
#include "main/PageRegistration.h"

#include "core/ServiceLocator.h"
#include "pages/auth/AuthRoutes.h"
#include "pages/brand/BrandRoutes.h"
#include "pages/documents/DocumentRoutes.h"
#include "pages/home/HomeRoutes.h"
#include "pages/items/ItemRoutes.h"
#include "pages/news/NewsRoutes.h"
#include "pages/photos/PhotoRoutes.h"
#include "pages/profile/ProfileRoutes.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "platform/UrlLauncher.h"

#include <memory>

void registerPages(AppRouter& router, const PageServices& services)
{
    ServiceLocator& locator = ServiceLocator::instance();
    // The launcher goes in ahead of the route calls, so a page builder that runs later can already
    // find it.
    if (!locator.isRegistered<UrlLauncher>())
        locator.registerSingleton(std::make_shared<UrlLauncher>());

    // The page families, in the order their routes are listed.
    registerAuthRoutes(router, services);
    registerHomeRoutes(router, services);
    registerWishlistRoutes(router, services);
    registerBrandRoutes(router, services);
    registerItemRoutes(router, services);
    registerPhotoRoutes(router, services);
    registerDocumentRoutes(router, services);
    registerNewsRoutes(router, services);
    registerProfileRoutes(router, services);
}
