#pragma once

#include "store/Schema.h"

#include <memory>

class ObjectStore;

// One to-many relation of a source entity class, stored as links (source id, target id).
template <typename Source> class EntityRelation
{
public:
    virtual ~EntityRelation() = default;

    virtual const SchemaRelation& definition() const = 0;
    // Makes the relation of an object just read from the store load its targets on first access.
    virtual void bindToStore(Source& source, const std::weak_ptr<ObjectStore>& store) const = 0;
    // Applies the relation's recorded changes, within the write transaction that stores the
    // source object (which has its id by now).
    virtual void storeChanges(const std::shared_ptr<Source>& source, ObjectStore& store) const = 0;
};
