#pragma once

#include "ui/shell/RouteName.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <memory>
#include <optional>
#include <tuple>
#include <variant>

struct DocumentModel;
struct NewsModel;
struct PdfBrandModel;
struct WishlistItemModel;
struct WishlistModel;

// A record type names the route it belongs to.
template <typename Args>
concept RouteArgsRecord = requires(const Args& args)
{
    {
        Args::route
        } -> std::convertible_to<RouteName>;
    args.fields();
};

// Text form and hash of the fields of the records. Model objects count by identity: the text
// names the object's type and address ("NewsModel@0x5617..."), the hash is the address's hash.
namespace RouteArgsFields {

QString describe(const DocumentModel* model);
QString describe(const NewsModel* model);
QString describe(const PdfBrandModel* model);
QString describe(const WishlistItemModel* model);
QString describe(const WishlistModel* model);

QString text(const std::optional<QString>& key);
QString text(bool flag);

template <typename Model> QString text(const std::shared_ptr<Model>& model)
{
    return model ? describe(model.get()) : QStringLiteral("null");
}

template <typename Model> QString text(const QList<std::shared_ptr<Model>>& models)
{
    QStringList texts;
    for (const auto& model : models)
        texts.append(text(model));
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

inline size_t hash(const std::optional<QString>& key, size_t seed)
{
    return key ? qHash(*key, seed) : qHash(nullptr, seed);
}

inline size_t hash(bool flag, size_t seed)
{
    return qHash(flag, seed);
}

template <typename Model> size_t hash(const std::shared_ptr<Model>& model, size_t seed)
{
    return qHash(static_cast<const void*>(model.get()), seed);
}

template <typename Model> size_t hash(const QList<std::shared_ptr<Model>>& models, size_t seed)
{
    // Ordered, like the list equality it goes with.
    size_t combined = qHash(models.size(), seed);
    for (const auto& model : models)
        combined = qHashMulti(seed, combined, static_cast<const void*>(model.get()));
    return combined;
}

} // namespace RouteArgsFields

// "WishlistBrandRouteArgs{key: k, addMode: true, wishlistModel: null}"
template <RouteArgsRecord Args> QString routeArgsRecordText(const Args& args)
{
    QStringList texts;
    std::apply(
        [&texts](const auto&... field) {
            (texts.append(QLatin1StringView(field.first) + QStringLiteral(": ")
                 + RouteArgsFields::text(*field.second)),
                ...);
        },
        args.fields());
    return QLatin1StringView(Args::typeName) + u'{' + texts.join(QStringLiteral(", ")) + u'}';
}

// The fields' hashes combined by exclusive or.
template <RouteArgsRecord Args> size_t routeArgsRecordHash(const Args& args, size_t seed) noexcept
{
    return std::apply(
        [seed](const auto&... field) { return (RouteArgsFields::hash(*field.second, seed) ^ ...); },
        args.fields());
}

// The argument records of the routes. Each is a plain aggregate: two records are equal when all
// fields are, flags by value and model objects by identity (the `documents` list element by
// element). Every record also holds the page's view key `key`, which no page uses. fields() names
// the fields once; routeArgsRecordText and routeArgsRecordHash make the text form and hash of them.

struct NewsDetailRouteArgs
{
    static constexpr RouteName route = RouteName::NewsDetail;
    static constexpr const char* typeName = "NewsDetailRouteArgs";

    std::optional<QString> key = std::nullopt;
    // The post the page shows.
    std::shared_ptr<NewsModel> newsModel = nullptr;

    bool operator==(const NewsDetailRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "newsModel", &newsModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const NewsDetailRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct NewsItemRouteArgs
{
    static constexpr RouteName route = RouteName::NewsItem;
    static constexpr const char* typeName = "NewsItemRouteArgs";

    std::optional<QString> key = std::nullopt;

    bool operator==(const NewsItemRouteArgs&) const = default;
    auto fields() const { return std::make_tuple(std::pair { "key", &key }); }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const NewsItemRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistBrandRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistBrand;
    static constexpr const char* typeName = "WishlistBrandRouteArgs";

    std::optional<QString> key = std::nullopt;
    // True from the wishlist list's add action, false from a row; the page itself does not read it.
    bool addMode = false;
    // The wishlist the page names and fills.
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistBrandRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "addMode", &addMode },
            std::pair { "wishlistModel", &wishlistModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistBrandRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistChartRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistChart;
    static constexpr const char* typeName = "WishlistChartRouteArgs";

    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistChartRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "wishlistModel", &wishlistModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistChartRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistCustomItemGalleryRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistCustomItemGallery;
    static constexpr const char* typeName = "WishlistCustomItemGalleryRouteArgs";

    std::optional<QString> key = std::nullopt;
    // The row whose photos the page shows.
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    bool operator==(const WishlistCustomItemGalleryRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(
            std::pair { "key", &key }, std::pair { "wishlistItemModel", &wishlistItemModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistCustomItemGalleryRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistCustomItemRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistCustomItem;
    static constexpr const char* typeName = "WishlistCustomItemRouteArgs";

    std::optional<QString> key = std::nullopt;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;
    // The (fresh) custom row the page edits.
    std::shared_ptr<WishlistItemModel> wishlistItemModel = nullptr;

    bool operator==(const WishlistCustomItemRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "wishlistModel", &wishlistModel },
            std::pair { "wishlistItemModel", &wishlistItemModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistCustomItemRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistPdfBrandRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfBrand;
    static constexpr const char* typeName = "WishlistPdfBrandRouteArgs";

    std::optional<QString> key = std::nullopt;
    // The brand catalogues the page offers.
    QList<std::shared_ptr<DocumentModel>> documents = {};
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistPdfBrandRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "documents", &documents },
            std::pair { "wishlistModel", &wishlistModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistPdfBrandRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistPdfBrandViewerRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfBrandViewer;
    static constexpr const char* typeName = "WishlistPdfBrandViewerRouteArgs";

    std::optional<QString> key = std::nullopt;
    // The prepared brand catalogue the page shows.
    std::shared_ptr<PdfBrandModel> pdfBrandModel = nullptr;
    std::shared_ptr<WishlistModel> wishlistModel = nullptr;

    bool operator==(const WishlistPdfBrandViewerRouteArgs&) const = default;
    auto fields() const
    {
        return std::make_tuple(std::pair { "key", &key }, std::pair { "pdfBrandModel", &pdfBrandModel },
            std::pair { "wishlistModel", &wishlistModel });
    }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistPdfBrandViewerRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

struct WishlistPdfItemRouteArgs
{
    static constexpr RouteName route = RouteName::WishlistPdfItem;
    static constexpr const char* typeName = "WishlistPdfItemRouteArgs";

    std::optional<QString> key = std::nullopt;

    bool operator==(const WishlistPdfItemRouteArgs&) const = default;
    auto fields() const { return std::make_tuple(std::pair { "key", &key }); }
    QString toString() const { return routeArgsRecordText(*this); }
    friend size_t qHash(const WishlistPdfItemRouteArgs& args, size_t seed = 0) noexcept
    {
        return routeArgsRecordHash(args, seed);
    }
};

// The argument record of a route, or none (std::monostate) for a route without arguments.
// Records of different types are never equal.
using RouteArgs = std::variant<std::monostate, NewsDetailRouteArgs, NewsItemRouteArgs, WishlistBrandRouteArgs,
    WishlistChartRouteArgs, WishlistCustomItemGalleryRouteArgs, WishlistCustomItemRouteArgs,
    WishlistPdfBrandRouteArgs, WishlistPdfBrandViewerRouteArgs, WishlistPdfItemRouteArgs>;

// "none" for a route without arguments, else the record's text form.
QString routeArgsText(const RouteArgs& args);
size_t qHash(const RouteArgs& args, size_t seed = 0) noexcept;
