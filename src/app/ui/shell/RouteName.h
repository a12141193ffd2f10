#pragma once

#include <QHashFunctions>

// Every named page of the client, in the order of the route table.
enum class RouteName {
    Splash,
    SignIn,
    SignUp,
    Home,
    WishlistList,
    WishlistBrand,
    WishlistPdfBrand,
    WishlistPdfBrandViewer,
    WishlistPdfItem,
    WishlistCustomItem,
    WishlistCustomItemGallery,
    WishlistChart,
    DocumentList,
    NewsList,
    NewsDetail,
    NewsItem,
    Profile,
    ChangePassword,
};

inline size_t qHash(RouteName name, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(name), seed);
}
