/*
 * Turns a property name and a C++ value into a Condition. The constructor looks the name up in the
 * entity's definition; equals and contains then check the property's kind before they build the
 * expression, so a mismatch fails before any SQL runs.
 */
#pragma once

#include "store/Condition.h"
#include "store/StoreError.h"
#include "store/VeltraSchema.h"

#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <type_traits>

// A stored property of Entity, named as the schema names it, from which conditions are formed:
//
//     QueryProperty<WishlistModel>("closed").equals(true)
//         && (QueryProperty<WishlistModel>("synced").equals(false)
//             || QueryProperty<WishlistModel>("synced").isAbsent())
//
// A name the entity does not have, or a value of another kind than the property's, throws
// StoreError.
template <typename Entity> class QueryProperty
{
public:
    explicit QueryProperty(std::string_view name)
        : m_entity(entityType<Entity>().definition)
        , m_property(m_entity.property(name))
    {
        if (!m_property)
            throw StoreError(m_entity.name + " has no stored property " + std::string(name));
    }

    template <typename Value> Condition<Entity> equals(const Value& value) const
    {
        // Must come before the integral test, because bool is an integral type too: equals(true)
        // would otherwise ask for an Integer property.
        if constexpr (std::is_same_v<Value, bool>) {
            requireKind(PropertyKind::Boolean);
            return test(value);
        } else if constexpr (std::is_integral_v<Value>) {
            requireKind(PropertyKind::Integer);
            return test(static_cast<qint64>(value));
        } else if constexpr (std::is_same_v<Value, QDateTime>) {
            requireKind(PropertyKind::Date);
            // Dates compare as stored, in milliseconds since the epoch: 1970-01-01T00:00:01Z
            // becomes 1000.
            return test(value.toMSecsSinceEpoch());
        } else {
            static_assert(std::is_convertible_v<const Value&, QString>, "no stored kind for this value type");
            requireKind(PropertyKind::Text);
            return test(QString(value));
        }
    }

    // The property's text holds text as a substring.
    Condition<Entity> contains(const QString& text) const
    {
        requireKind(PropertyKind::Text);
        return Condition<Entity>(ConditionExpression::contains(m_property->name, text));
    }

    // Needs no kind check, as a value of any kind can be absent.
    Condition<Entity> isAbsent() const
    {
        return Condition<Entity>(ConditionExpression::isAbsent(m_property->name));
    }

private:
    Condition<Entity> test(StoreValue value) const
    {
        return Condition<Entity>(ConditionExpression::equals(m_property->name, std::move(value)));
    }

    void requireKind(PropertyKind kind) const
    {
        if (m_property->kind != kind)
            throw StoreError(
                m_entity.name + '.' + m_property->name + " cannot be compared with a value of another kind");
    }

    // Both refer into the entity's static description, which lives until the program ends, so
    // copies of this object stay valid.
    const SchemaEntity& m_entity;
    const SchemaProperty* m_property;
};
