#pragma once

#include "ui/shell/RouteName.h"

#include <QString>
#include <QList>

#include <memory>
#include <optional>

struct DocumentModel;
struct WishlistModel;

// The brand catalogues and the wishlist of a WishlistPdfBrandPage.
// Equal records hold equal flags and the same model objects (by identity).
struct WishlistPdfBrandRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfBrand;

    // The page's view key; no page uses one.
    std::optional<QString> key = std::nullopt;
    QList<std::shared_ptr<DocumentModel>> documents = {};
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistPdfBrandRouteArgs&) const = default;
    // "WishlistPdfBrandRouteArgs{key: ..., <field>: ...}"
    QString toString() const;
};

size_t qHash(const WishlistPdfBrandRouteArgs& args, size_t seed = 0) noexcept;
