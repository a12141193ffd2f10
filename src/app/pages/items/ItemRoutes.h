#pragma once

#include "pages/chrome/CommonRoutes.h"

#include <QString>
#include <memory>
#include <optional>

class AppRouter;
struct PageServices;
struct WishlistItemModel;
struct WishlistModel;

// A custom row's editor, and the items panel of a catalogue page, which the catalogue viewer
// places itself.
namespace ItemRoutes {

inline constexpr RouteDefinition customItem { "WishlistCustomItemRoute", RouteKind::Plain };
inline constexpr RouteDefinition pdfItem { "WishlistPdfItemRoute", RouteKind::NeverOpened };

} // namespace ItemRoutes

struct WishlistCustomItemRouteArgs
{
    static constexpr RouteDefinition route = ItemRoutes::customItem;

    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;
    // The (fresh) custom row the page edits.
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "wishlistModel", &wishlistModel },
            std::pair { "wishlistItemModel", &wishlistItemModel });
    }
};

struct WishlistPdfItemRouteArgs
{
    static constexpr RouteDefinition route = ItemRoutes::pdfItem;

    std::optional<QString> key = std::nullopt;

    auto fields() const { return std::make_tuple(std::pair { "key", &key }); }
};

// Registers the custom row's editor and the items panel's route.
void registerItemRoutes(AppRouter& router, const PageServices& services);
