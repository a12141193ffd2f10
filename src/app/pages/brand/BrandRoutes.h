#pragma once

#include "pages/chrome/CommonRoutes.h"

#include <QString>
#include <memory>
#include <optional>

class AppRouter;
struct PageServices;
struct PdfBrandModel;
struct WishlistModel;

// The catalogue viewer; a brand's catalogue cards are a common route (the wishlist's brand page
// opens them).
namespace BrandRoutes {

inline constexpr RouteDefinition pdfBrandViewer { "WishlistPdfBrandViewerRoute", RouteKind::Plain };

} // namespace BrandRoutes

inline QLatin1StringView routeArgsModelName(const PdfBrandModel*)
{
    return QLatin1StringView("PdfBrandModel");
}

struct WishlistPdfBrandViewerRouteArgs
{
    static constexpr RouteDefinition route = BrandRoutes::pdfBrandViewer;

    std::optional<QString> key = std::nullopt;
    // The prepared brand catalogue the page shows.
    std::shared_ptr<PdfBrandModel> pdfBrandModel = nullptr;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "pdfBrandModel", &pdfBrandModel },
            std::pair { "wishlistModel", &wishlistModel });
    }
};

// Registers a brand's catalogue cards and the catalogue viewer.
void registerBrandRoutes(AppRouter& router, const PageServices& services);
