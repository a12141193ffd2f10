#pragma once

#include "ui/shell/RouteName.h"

#include <QString>

#include <memory>
#include <optional>

struct PdfBrandModel;
struct WishlistModel;

// The prepared brand catalogue and the wishlist of a WishlistPdfBrandViewerPage.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistPdfBrandViewerRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfBrandViewer;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    std::shared_ptr<PdfBrandModel> pdfBrandModel = nullptr;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistPdfBrandViewerRouteArgs&) const = default;
    // "WishlistPdfBrandViewerRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistPdfBrandViewerRouteArgs& args, size_t seed = 0) noexcept;
