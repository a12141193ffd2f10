#pragma once

#include "ui/shell/RouteDefinition.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>
#include <concepts>
#include <memory>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <utility>

// The argument record of a route: a plain aggregate that names the route it opens and lists its
// fields once, as (name, pointer) pairs:
//
//     struct NewsDetailRouteArgs
//     {
//         static constexpr RouteDefinition route = NewsRoutes::detail;
//         std::optional<QString> key = std::nullopt;
//         std::shared_ptr<NewsModel> newsModel = nullptr;
//         auto fields() const { return std::make_tuple(std::pair { "key", &key }, ...); }
//     };
//
// Equality, qHash and the text form of every record come from fields() (the templates below), so
// a record holds nothing else. They are free templates rather than a base class: designated
// initializers of an aggregate with a base make GCC warn at every call site.
template <typename Args>
concept RouteArgsRecord = requires(const Args& args)
{
    {
        Args::route
        } -> std::convertible_to<RouteDefinition>;
    args.fields();
};

// Text form and hash of the fields of the records. Model objects count by identity: the text
// names the object's type and address ("NewsModel@0x5617..."), the hash is the address's hash.
// The type's name comes from an overload `QLatin1StringView routeArgsModelName(const Model*)`
// that whoever declares a record over `Model` provides beside it.
namespace RouteArgsFields {

QString identityText(QLatin1StringView typeName, const void* model);

QString text(const std::optional<QString>& key);
QString text(bool flag);

template <typename Model> QString text(const std::shared_ptr<Model>& model)
{
    return model ? identityText(routeArgsModelName(static_cast<const Model*>(nullptr)), model.get())
                 : QStringLiteral("null");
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

// The record's fields as a tuple of references, for comparing them in order.
template <RouteArgsRecord Args> auto values(const Args& args)
{
    return std::apply([](const auto&... field) { return std::tie(*field.second...); }, args.fields());
}

} // namespace RouteArgsFields

// Two records are equal when all fields are: flags and keys by value, model objects by identity,
// lists element by element.
template <RouteArgsRecord Args> bool operator==(const Args& left, const Args& right)
{
    return RouteArgsFields::values(left) == RouteArgsFields::values(right);
}

// "WishlistBrandRouteArgs{key: k, addMode: true, wishlistModel: null}": a record is named after
// its route.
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
    const RouteDefinition route = Args::route;
    return route.name() + QStringLiteral("Args{") + texts.join(QStringLiteral(", ")) + u'}';
}

// The fields' hashes combined by exclusive or. The seed has no default: with one, Qt's own
// qHash(const T&, size_t) would match a record as well.
template <RouteArgsRecord Args> size_t qHash(const Args& args, size_t seed) noexcept
{
    return std::apply(
        [seed](const auto&... field) { return (RouteArgsFields::hash(*field.second, seed) ^ ...); },
        args.fields());
}

// The argument record of a route, of whatever type the route's family declared, or none for a
// route without arguments. Copies share the record, which never changes. Records of different
// types are never equal.
class RouteArgs
{
public:
    RouteArgs() = default;
    template <RouteArgsRecord Args>
    explicit RouteArgs(Args args)
        : m_record(std::make_shared<const Held<Args>>(std::move(args)))
    { }

    bool isEmpty() const { return !m_record; }
    // The record when it is an `Args`, else null.
    template <RouteArgsRecord Args> const Args* as() const
    {
        const auto* held = dynamic_cast<const Held<Args>*>(m_record.get());
        return held ? &held->record : nullptr;
    }

    // "none" for a route without arguments, else the record's text form.
    QString toString() const;

    friend bool operator==(const RouteArgs& left, const RouteArgs& right);
    friend size_t qHash(const RouteArgs& args, size_t seed) noexcept;

private:
    struct Record
    {
        virtual ~Record() = default;
        virtual const std::type_info& type() const = 0;
        virtual bool equals(const Record& other) const = 0;
        virtual QString text() const = 0;
        virtual size_t hash(size_t seed) const = 0;
    };

    template <RouteArgsRecord Args> struct Held final : Record
    {
        explicit Held(Args args)
            : record(std::move(args))
        { }
        const std::type_info& type() const override { return typeid(Args); }
        bool equals(const Record& other) const override
        {
            // Called only once the types are known to match.
            return record == static_cast<const Held&>(other).record;
        }
        QString text() const override { return routeArgsRecordText(record); }
        size_t hash(size_t seed) const override { return qHash(record, seed); }

        Args record;
    };

    std::shared_ptr<const Record> m_record;
};

size_t qHash(const RouteArgs& args, size_t seed = 0) noexcept;
