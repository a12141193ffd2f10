/*
 * Keeps a ToMany member and its link table in step. The constructor prepares the SQL texts;
 * bindToStore gives the member a loader that runs the select later, and storeChanges writes the
 * pending additions and removals as (source id, target id) pairs. Storing needs an open write
 * transaction and a source that already has its id, since the pairs refer to it.
 */
#pragma once

#include "entity/ToMany.h"
#include "store/EntityRelation.h"
#include "store/EntitySql.h"
#include "store/EntityTable.h"
#include "store/ObjectStore.h"
#include "store/StoreError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

// The to-many relation held in a ToMany<Target> member of Source.
template <typename Source, typename Target> class MemberRelation final : public EntityRelation<Source>
{
public:
    MemberRelation(const SchemaEntity& source, SchemaRelation definition, ToMany<Target> Source::*member)
        : m_definition(std::move(definition))
        , m_member(member)
        , m_linkTable(EntitySql::linkTable(source, m_definition))
        , m_selectTargets(entityType<Target>().sql.selectLinked(m_linkTable))
        , m_insertLink(EntitySql::insertLink(m_linkTable))
        , m_deleteLink(EntitySql::deleteLink(m_linkTable))
        , m_loadAction("Cannot load the relation " + m_linkTable)
    { }

    const SchemaRelation& definition() const override { return m_definition; }

    void bindToStore(Source& source, const std::weak_ptr<ObjectStore>& store) const override
    {
        (source.*m_member).bindLoader([this, store, sourceId = source.id] {
            return loadTargets(store, sourceId);
        });
    }

    // Links each added target, storing it first when it has no record yet (so a new row with
    // its photos is stored whole); unlinks each removed one. Targets already stored are not
    // written again.
    void storeChanges(const std::shared_ptr<Source>& source, ObjectStore& store) const override
    {
        ToMany<Target>& relation = (*source).*m_member;
        if (!relation.hasPendingChanges())
            return;
        typename ToMany<Target>::Changes changes = relation.takePendingChanges();
        // Registered before the first SQL statement, so a failure in any write below still gives
        // the taken changes back. The lambda holds its own copy because the loops go on reading
        // changes.
        store.recordUndo([weakSource = std::weak_ptr<Source>(source), member = m_member, changes]() mutable {
            if (const auto rolledBack = weakSource.lock())
                ((*rolledBack).*member).restorePendingChanges(std::move(changes));
        });

        if (!changes.removed.empty()) {
            auto unlink = store.statements().acquire(m_deleteLink);
            for (const auto& target : changes.removed) {
                // Id 0 means the target was never stored, so no link row can exist for it.
                if (target->id != 0)
                    runOnPair(*unlink, source->id, target->id);
            }
        }
        if (!changes.added.empty()) {
            EntityTable<Target> targets(store);
            auto link = store.statements().acquire(m_insertLink);
            for (const auto& target : changes.added) {
                // The second test catches an object that still carries an id, say 7, whose record
                // has since been removed; linking it unstored would break the foreign key.
                if (target->id == 0 || !targets.contains(target->id))
                    targets.put(target);
                // Reads the id after the put, so a new target is linked under its new identity.
                runOnPair(*link, source->id, target->id);
            }
        }
    }

private:
    typename ToMany<Target>::Targets loadTargets(
        const std::weak_ptr<ObjectStore>& store, qint64 sourceId) const
    {
        const auto openStore = store.lock();
        if (!openStore)
            throw StoreError(m_loadAction + ": the local store was closed");
        return withStoreErrors(m_loadAction,
            [&] { return EntityTable<Target>(*openStore).select(m_selectTargets, { sourceId }); });
    }

    static void runOnPair(SQLite::Statement& statement, qint64 sourceId, qint64 targetId)
    {
        statement.bind(1, static_cast<int64_t>(sourceId));
        statement.bind(2, static_cast<int64_t>(targetId));
        statement.exec();
        // SQLite refuses new bindings on a statement that has been stepped but not reset, so the
        // next pair depends on this.
        statement.tryReset();
    }

    // Members initialize in this order: the link table name needs the definition, and the SQL
    // texts and the load action need the name.
    SchemaRelation m_definition;
    ToMany<Target> Source::*m_member;
    std::string m_linkTable;
    std::string m_selectTargets;
    std::string m_insertLink;
    std::string m_deleteLink;
    std::string m_loadAction;
};
