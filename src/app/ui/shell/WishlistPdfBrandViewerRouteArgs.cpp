/*
 * Renders the catalogue viewer's arguments as text and combines their field hashes, using
 * RouteArgsFields for the key and both models.
 */
#include "ui/shell/WishlistPdfBrandViewerRouteArgs.h"

#include "ui/shell/RouteArgsFields.h"

using namespace Qt::StringLiterals;

QString WishlistPdfBrandViewerRouteArgs::toString() const
{
    return u"WishlistPdfBrandViewerRouteArgs{"_s + u"key: "_s + RouteArgsFields::text(key)
        + u", pdfBrandModel: "_s + RouteArgsFields::text(pdfBrandModel)
        + u", wishlistModel: "_s + RouteArgsFields::text(wishlistModel) + u"}"_s;
}

// The fields are those of operator==; the seed goes into each field's hash rather than being
// chained.
size_t qHash(const WishlistPdfBrandViewerRouteArgs& args, size_t seed) noexcept
{
    return RouteArgsFields::hash(args.key, seed)
        ^ RouteArgsFields::hash(args.pdfBrandModel, seed)
        ^ RouteArgsFields::hash(args.wishlistModel, seed);
}
