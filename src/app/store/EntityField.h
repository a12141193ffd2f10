#pragma once

#include "store/ColumnValue.h"
#include "store/Schema.h"

#include <SQLiteCpp/Statement.h>
#include <type_traits>
#include <utility>

// One stored property of an entity class (every one but the identity): writes the object's
// value as a statement parameter and reads it back from a result column.
template <typename Entity> class EntityField
{
public:
    explicit EntityField(SchemaProperty property)
        : m_property(std::move(property))
    { }
    virtual ~EntityField() = default;
    EntityField(const EntityField&) = delete;
    EntityField& operator=(const EntityField&) = delete;

    const SchemaProperty& property() const { return m_property; }

    // NULL for an absent optional value.
    virtual void bind(const Entity& object, SQLite::Statement& statement, int index) const = 0;
    virtual void read(Entity& object, const SQLite::Statement& row, int column) const = 0;
    virtual bool hasValue(const Entity& object) const = 0;

private:
    SchemaProperty m_property;
};

// The field stored from a data member of the entity class; its kind follows the member's type.
template <typename Entity, typename Value> class MemberField final : public EntityField<Entity>
{
public:
    MemberField(SchemaProperty property, Value Entity::*member)
        : EntityField<Entity>(std::move(property))
        , m_member(member)
    { }

    void bind(const Entity& object, SQLite::Statement& statement, int index) const override
    {
        ColumnValue<Value>::bind(statement, index, object.*m_member);
    }

    void read(Entity& object, const SQLite::Statement& row, int column) const override
    {
        object.*m_member = ColumnValue<Value>::read(row.getColumn(column));
    }

    bool hasValue(const Entity& object) const override
    {
        if constexpr (ColumnValue<Value>::optional)
            return (object.*m_member).has_value();
        else
            return true;
    }

private:
    Value Entity::*m_member;
};
