#pragma once

#include "store/ColumnValue.h"
#include "store/EntityType.h"
#include "store/MemberRelation.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// Declares an entity type member by member, in the order the class declares its fields:
//
//     EntityTypeBuilder<ItemModel>({ 6, 0x..., "ItemModel", 6 }, 0x... /* uid of id */)
//         .property(2, 0x..., "itemCode", &ItemModel::itemCode, SchemaIndex { 4, 0x... })
//         .build();
//
// Kind and presence follow the member's type: std::optional members are optional. A property
// that a later schema version added names that version last; migration N adds its column.
template <typename Entity> class EntityTypeBuilder
{
public:
    struct EntityIdentity
    {
        int id;
        quint64 uid;
        std::string name;
        int lastPropertyId;
    };

    EntityTypeBuilder(EntityIdentity entity, quint64 identityPropertyUid)
    {
        m_definition.id = entity.id;
        m_definition.uid = entity.uid;
        m_definition.name = std::move(entity.name);
        m_definition.lastPropertyId = entity.lastPropertyId;
        m_definition.properties.push_back(
            { 1, identityPropertyUid, "id", PropertyKind::Integer, Presence::Identity, std::nullopt, 1 });
    }

    template <typename Value>
    EntityTypeBuilder&& property(int id, quint64 uid, std::string name, Value Entity::*member,
        std::optional<SchemaIndex> uniqueIndex = std::nullopt, int sinceVersion = 1) &&
    {
        using Column = ColumnValue<Value>;
        SchemaProperty property { id, uid, std::move(name), Column::kind,
            Column::optional ? Presence::Optional : Presence::Required, uniqueIndex, sinceVersion };
        m_definition.properties.push_back(property);
        m_fields.push_back(std::make_unique<MemberField<Entity, Value>>(std::move(property), member));
        return std::move(*this);
    }

    template <typename Target>
    EntityTypeBuilder&& relation(int id, quint64 uid, std::string name, ToMany<Target> Entity::*member) &&
    {
        SchemaRelation relation { id, uid, std::move(name), entityType<Target>().definition.name, 1 };
        m_definition.relations.push_back(relation);
        m_relations.push_back(
            std::make_unique<MemberRelation<Entity, Target>>(m_definition, std::move(relation), member));
        return std::move(*this);
    }

    EntityType<Entity> build() &&
    {
        EntitySql sql(m_definition);
        std::vector<typename EntityType<Entity>::UniqueField> uniqueFields;
        for (const auto& field : m_fields) {
            if (field->property().uniqueIndex)
                uniqueFields.push_back({ field.get(), sql.deleteUniqueConflict(field->property()) });
        }
        return { std::move(m_definition), std::move(m_fields), std::move(m_relations), std::move(sql),
            std::move(uniqueFields) };
    }

private:
    SchemaEntity m_definition;
    std::vector<std::unique_ptr<const EntityField<Entity>>> m_fields;
    std::vector<std::unique_ptr<const EntityRelation<Entity>>> m_relations;
};
