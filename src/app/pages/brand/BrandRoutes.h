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

// Where a catalogue opens when it is opened for one code: at its page (from 1), with that page's
// items panel open and the code first.
struct CatalogueLanding
{
    int page = 1;
    QString code;
};

inline QLatin1StringView routeArgsModelName(const CatalogueLanding*)
{
    return QLatin1StringView("CatalogueLanding");
}

struct WishlistPdfBrandViewerRouteArgs
{
    static constexpr RouteDefinition route = BrandRoutes::pdfBrandViewer;

    std::optional<QString> key = std::nullopt;
    // The prepared brand catalogue the page shows.
    std::shared_ptr<PdfBrandModel> pdfBrandModel = nullptr;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;
    // Null: the catalogue opens where the user left it.
    std::shared_ptr<CatalogueLanding> landing = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "pdfBrandModel", &pdfBrandModel },
            std::pair { "wishlistModel", &wishlistModel }, std::pair { "landing", &landing });
    }
};

// Registers a brand's catalogue cards, the catalogue viewer and the search over everything.
void registerBrandRoutes(AppRouter& router, const PageServices& services);
