#pragma once

#include "store/Condition.h"
#include "store/EntityTable.h"
#include "store/ObjectStore.h"
#include "store/StoreError.h"
#include "store/WriteTransaction.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The generic store operations on one entity. Answers are new objects, in ascending identity
// order, owned by the caller. Every operation is atomic; a failing one throws StoreError and
// leaves the store (and the identities and relation changes of the objects given) as before.
template <typename Entity> class Box
{
public:
    explicit Box(ObjectStore& store)
        : m_store(store)
    { }

    // `adjust`, when given, sees each object as soon as it is read (see EntityTable::select).
    std::vector<std::shared_ptr<Entity>> getAll(const std::function<void(Entity&)>& adjust = {}) const
    {
        return withStoreErrors(
            action("read"), [&] { return table().select(type().sql.selectAll(), {}, adjust); });
    }

    std::vector<std::shared_ptr<Entity>> find(const Condition<Entity>& condition) const
    {
        return withStoreErrors(action("query"), [&] {
            auto [where, parameters] = rendered(condition);
            return table().select(type().sql.selectWhere(where), parameters);
        });
    }

    // The first object that meets the condition, or null.
    // The `count` objects with the greatest values of a stored property, greatest first, equal
    // values in identity order: the head of getAll() sorted stably by that property, descending.
    std::vector<std::shared_ptr<Entity>> greatestBy(std::string_view propertyName, int count) const
    {
        return withStoreErrors(action("query"), [&] {
            const SchemaProperty* property = type().definition.property(propertyName);
            if (!property)
                throw StoreError(
                    type().definition.name + " has no stored property " + std::string(propertyName));
            return table().select(type().sql.selectGreatest(property->name, std::max(count, 0)), {});
        });
    }

    std::shared_ptr<Entity> findFirst(const Condition<Entity>& condition) const
    {
        return withStoreErrors(action("query"), [&] {
            auto [where, parameters] = rendered(condition);
            auto found = table().select(type().sql.selectFirstWhere(where), parameters);
            return found.empty() ? nullptr : found.front();
        });
    }

    void put(const std::shared_ptr<Entity>& object) const { putMany({ object }); }

    // Stores the objects in order, in one write transaction.
    void putMany(const std::vector<std::shared_ptr<Entity>>& objects) const
    {
        if (objects.empty())
            return;
        withStoreErrors(action("store"), [&] {
            WriteTransaction transaction(m_store);
            EntityTable<Entity> entities = table();
            for (const auto& object : objects)
                entities.put(object);
            transaction.commit();
        });
    }

    // Lets objects read over another connection (a worker's) load their relations from this
    // store. Reads nothing: a worker may call it for the connection of another thread.
    void bindRelations(const std::vector<std::shared_ptr<Entity>>& objects) const
    {
        const std::weak_ptr<ObjectStore> store = m_store.weak_from_this();
        for (const auto& object : objects) {
            for (const auto& relation : type().relations)
                relation->bindToStore(*object, store);
        }
    }

    // Whether an object with this identity is stored.
    bool contains(qint64 id) const
    {
        return withStoreErrors(action("read"), [&] { return table().contains(id); });
    }

    // Answers the number of objects removed. Their links as a source go with them.
    int removeAll() const
    {
        return withStoreErrors(action("remove"), [&] { return table().remove(type().sql.deleteAll(), {}); });
    }

    int remove(const Condition<Entity>& condition) const
    {
        return withStoreErrors(action("remove"), [&] {
            auto [where, parameters] = rendered(condition);
            return table().remove(type().sql.deleteWhere(where), parameters);
        });
    }

private:
    static const EntityType<Entity>& type() { return entityType<Entity>(); }
    EntityTable<Entity> table() const { return EntityTable<Entity>(m_store); }

    static std::string action(const char* verb)
    {
        return std::string("Cannot ") + verb + ' ' + type().definition.name;
    }

    static std::pair<std::string, std::vector<StoreValue>> rendered(const Condition<Entity>& condition)
    {
        std::pair<std::string, std::vector<StoreValue>> clause;
        condition.expression().appendSql(clause.first, clause.second);
        return clause;
    }

    ObjectStore& m_store;
};

template <typename Entity> Box<Entity> ObjectStore::box()
{
    return Box<Entity>(*this);
}
