/*
 * Turns single record fields into text. A model object becomes its type name and address, an unset
 * key becomes null and a flag becomes true or false. The describe overloads share one helper,
 * which keeps their texts in one shape.
 */
#include "ui/shell/RouteArgs.h"

namespace RouteArgsFields {

namespace {

QString identityText(QLatin1StringView type, const void* model)
{
    // The address is hexadecimal without padding: a NewsModel at 4096 gives NewsModel@0x1000.
    return QStringLiteral("%1@0x%2").arg(type).arg(reinterpret_cast<quintptr>(model), 0, 16);
}

} // namespace

QString describe(const DocumentModel* model)
{
    return identityText(QLatin1StringView("DocumentModel"), model);
}

QString describe(const NewsModel* model)
{
    return identityText(QLatin1StringView("NewsModel"), model);
}

QString describe(const PdfBrandModel* model)
{
    return identityText(QLatin1StringView("PdfBrandModel"), model);
}

QString describe(const WishlistItemModel* model)
{
    return identityText(QLatin1StringView("WishlistItemModel"), model);
}

QString describe(const WishlistModel* model)
{
    return identityText(QLatin1StringView("WishlistModel"), model);
}

QString text(const std::optional<QString>& key)
{
    return key ? *key : QStringLiteral("null");
}

QString text(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace RouteArgsFields
