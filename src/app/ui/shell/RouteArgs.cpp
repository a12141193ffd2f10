/*
 * Writes record fields as text, and passes printing, comparing and hashing of a RouteArgs on to
 * the record it holds, with its own answer when there is none.
 */
#include "ui/shell/RouteArgs.h"

namespace RouteArgsFields {

QString identityText(QLatin1StringView typeName, const void* model)
{
    // Base 16 without padding: a model at address 255 gives "NewsModel@0xff".
    return QStringLiteral("%1@0x%2").arg(typeName).arg(reinterpret_cast<quintptr>(model), 0, 16);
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

QString RouteArgs::toString() const
{
    return m_record ? m_record->text() : QStringLiteral("none");
}

bool operator==(const RouteArgs& left, const RouteArgs& right)
{
    if (!left.m_record || !right.m_record)
        return !left.m_record && !right.m_record;
    // The types are compared first because equals() casts the other record without checking.
    return left.m_record->type() == right.m_record->type() && left.m_record->equals(*right.m_record);
}

size_t qHash(const RouteArgs& args, size_t seed) noexcept
{
    return args.m_record ? args.m_record->hash(seed) : seed;
}
