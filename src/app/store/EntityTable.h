#pragma once

#include "store/EntityType.h"
#include "store/ObjectStore.h"
#include "store/StoreValue.h"
#include "store/VeltraSchema.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The rows of one entity's table, read into new objects and written from them. Throws
// SQLite::Exception; put() must run inside a WriteTransaction. Lives for one store operation
// and keeps its write statements for all the objects that operation writes.
template <typename Entity> class EntityTable
{
public:
    explicit EntityTable(ObjectStore& store)
        : m_store(store)
        , m_type(entityType<Entity>())
        , m_uniqueConflicts(m_type.uniqueFields.size())
    { }

    // Runs a query over the entity's columns; every row becomes a new object whose relations
    // load their targets on first access. `adjust`, when given, sees each object as soon as it
    // is read, before the next row is.
    std::vector<std::shared_ptr<Entity>> select(const std::string& sql,
        const std::vector<StoreValue>& parameters, const std::function<void(Entity&)>& adjust = {})
    {
        auto statement = m_store.statements().acquire(sql);
        bindAll(*statement, parameters);
        const std::weak_ptr<ObjectStore> store = m_store.weak_from_this();
        std::vector<std::shared_ptr<Entity>> objects;
        while (statement->executeStep()) {
            auto object = std::make_shared<Entity>();
            object->id = statement->getColumn(0).getInt64();
            int column = 1;
            for (const auto& field : m_type.fields)
                field->read(*object, *statement, column++);
            for (const auto& relation : m_type.relations)
                relation->bindToStore(*object, store);
            if (adjust)
                adjust(*object);
            objects.push_back(std::move(object));
        }
        return objects;
    }

    // Stores one object: first removes other records holding one of its unique values (their
    // links go with them), then inserts it under the next identity (id 0, written back into the
    // object) or overwrites the record with its id (inserting one under that id when there is
    // none), then applies the recorded changes of its relations.
    void put(const std::shared_ptr<Entity>& object)
    {
        Entity& entity = *object;
        removeUniqueConflicts(entity);
        SQLite::Statement& upsert = leased(m_upsert, m_type.sql.upsert());
        if (entity.id == 0)
            upsert.bind(1);
        else
            upsert.bind(1, static_cast<int64_t>(entity.id));
        int index = 2;
        for (const auto& field : m_type.fields)
            field->bind(entity, upsert, index++);
        run(upsert);
        if (entity.id == 0)
            assignIdentity(object, m_store.database().getLastInsertRowid());
        for (const auto& relation : m_type.relations)
            relation->storeChanges(object, m_store);
    }

    bool contains(qint64 id)
    {
        SQLite::Statement& exists = leased(m_exists, m_type.sql.exists());
        exists.bind(1, static_cast<int64_t>(id));
        const bool found = exists.executeStep();
        exists.tryReset();
        return found;
    }

    // Runs a DELETE on the entity's table; answers the number of records removed.
    int remove(const std::string& sql, const std::vector<StoreValue>& parameters)
    {
        auto statement = m_store.statements().acquire(sql);
        bindAll(*statement, parameters);
        return statement->exec();
    }

private:
    using AssignedIdentities = std::vector<std::pair<std::weak_ptr<Entity>, qint64>>;

    static void bindAll(SQLite::Statement& statement, const std::vector<StoreValue>& parameters)
    {
        int index = 1;
        for (const StoreValue& parameter : parameters)
            bindStoreValue(statement, index++, parameter);
    }

    static int run(SQLite::Statement& statement)
    {
        const int changes = statement.exec();
        statement.tryReset();
        return changes;
    }

    SQLite::Statement& leased(std::optional<StatementCache::Lease>& lease, const std::string& sql)
    {
        if (!lease)
            lease.emplace(m_store.statements().acquire(sql));
        return **lease;
    }

    void removeUniqueConflicts(const Entity& entity)
    {
        for (std::size_t i = 0; i < m_type.uniqueFields.size(); ++i) {
            const auto& unique = m_type.uniqueFields[i];
            if (!unique.field->hasValue(entity))
                continue;
            SQLite::Statement& remove = leased(m_uniqueConflicts[i], unique.deleteConflict);
            unique.field->bind(entity, remove, 1);
            remove.bind(2, static_cast<int64_t>(entity.id));
            run(remove);
        }
    }

    // Identities handed out are taken back when the write transaction is rolled back, so that
    // no object claims a record that does not exist.
    void assignIdentity(const std::shared_ptr<Entity>& object, qint64 id)
    {
        object->id = id;
        if (!m_assigned) {
            m_assigned = std::make_shared<AssignedIdentities>();
            m_store.recordUndo([assigned = m_assigned] {
                for (const auto& [weakObject, identity] : *assigned) {
                    const auto rolledBack = weakObject.lock();
                    if (rolledBack && rolledBack->id == identity)
                        rolledBack->id = 0;
                }
            });
        }
        m_assigned->emplace_back(object, id);
    }

    ObjectStore& m_store;
    const EntityType<Entity>& m_type;
    std::optional<StatementCache::Lease> m_upsert;
    std::optional<StatementCache::Lease> m_exists;
    std::vector<std::optional<StatementCache::Lease>> m_uniqueConflicts;
    std::shared_ptr<AssignedIdentities> m_assigned;
};
