#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The description of the store's schema: entities, their stored properties, unique indexes and
// to-many relations. Every element carries a small id, handed out in increasing order and never
// reused (a gap marks a removed element), and a fixed random uid that identifies it across
// schema versions, for example after a rename. sinceVersion is the schema version that
// introduced the element; the migrations create what each version added.

enum class PropertyKind {
    Integer, // signed 64-bit
    Text, // UTF-8
    Boolean,
    Date, // milliseconds since 1970-01-01T00:00:00Z; read back in local time
};

enum class Presence {
    Identity, // the object's id; 0 while never stored
    Required, // always written; a record without it reads back with the kind's default
    Optional, // absent values are stored as NULL and read back as absent
};

struct SchemaIndex
{
    int id = 0;
    quint64 uid = 0;
};

struct SchemaProperty
{
    int id = 0;
    quint64 uid = 0;
    std::string name;
    PropertyKind kind = PropertyKind::Text;
    Presence presence = Presence::Required;
    // Text properties only: storing an object removes the other object holding the same value.
    std::optional<SchemaIndex> uniqueIndex;
    int sinceVersion = 1;
};

struct SchemaRelation
{
    int id = 0;
    quint64 uid = 0;
    std::string name;
    std::string targetEntity;
    int sinceVersion = 1;
};

struct SchemaEntity
{
    int id = 0;
    quint64 uid = 0;
    std::string name;
    int lastPropertyId = 0;
    // The identity property comes first, the others in the order the class declares them.
    std::vector<SchemaProperty> properties;
    std::vector<SchemaRelation> relations;
    int sinceVersion = 1;

    const SchemaProperty* property(std::string_view propertyName) const;
};

struct Schema
{
    // The version the migrations bring a store file to (PRAGMA user_version).
    int version = 1;
    int lastEntityId = 0;
    int lastIndexId = 0;
    int lastRelationId = 0;
    std::vector<SchemaEntity> entities;

    const SchemaEntity* entity(std::string_view entityName) const;
};
