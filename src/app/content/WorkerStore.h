#pragma once

#include "store/ObjectStore.h"
#include "store/StoreScope.h"

#include <memory>
#include <utility>

// The store of a worker thread: a connection of its own to the store of a scope, opened on the
// worker that uses it and closed when its work ends, so that a long read or write leaves the UI
// thread's connection free. Without a store, the repository has none either.
template <typename Repository> class WorkerStore
{
public:
    explicit WorkerStore(const StoreScope& scope)
        : m_store(scope.store)
        , m_account(scope.account)
    { }

    template <typename Use> auto use(Use&& work) const
    {
        StoreScope scope { m_store ? m_store->openConnection() : nullptr, m_account };
        return std::forward<Use>(work)(Repository(scope));
    }

private:
    std::shared_ptr<ObjectStore> m_store;
    QString m_account;
};
