#pragma once

#include "store/EntityField.h"
#include "store/EntityRelation.h"
#include "store/EntitySql.h"
#include "store/Schema.h"

#include <memory>
#include <string>
#include <vector>

// Everything the store knows about one entity class: its schema entry, how each stored property
// moves between object and record, its to-many relations and the text of its statements. The
// class itself must have the identity member "qint64 id". Built once, by the schema definition.
template <typename Entity> struct EntityType
{
    SchemaEntity definition;
    // In the order of definition.properties, without the identity.
    std::vector<std::unique_ptr<const EntityField<Entity>>> fields;
    std::vector<std::unique_ptr<const EntityRelation<Entity>>> relations;
    EntitySql sql;

    // A unique property and the statement that removes the other record holding its value.
    struct UniqueField
    {
        const EntityField<Entity>* field;
        std::string deleteConflict;
    };
    std::vector<UniqueField> uniqueFields;
};

// The entity type of a class of the schema; the schema definition specialises it per class.
template <typename Entity> const EntityType<Entity>& entityType();
