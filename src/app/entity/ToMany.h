#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// A to-many relation as its source object holds it in memory.
//
// A list made by a constructor is unbound and starts empty. The list of an object read from the
// local store is bound to it: its targets are read on the first access (size, element, iteration),
// in ascending order of their identities, and kept from then on. Adding and removing targets
// changes the list at once and records the change; the store applies the recorded changes in the
// same transaction as the source object and then forgets them. Targets added before the list was
// loaded stay in place and come after the stored ones.
//
// Targets are shared: the same row object may sit in a page's own list at the same time, and a
// change through one holder is seen through the other.
template <typename T> class ToMany
{
public:
    using Target = std::shared_ptr<T>;
    using Targets = std::vector<Target>;
    using Loader = std::function<Targets()>;
    using const_iterator = typename Targets::const_iterator;

    // What changed since the list was made, read or last stored.
    struct Changes
    {
        Targets added;
        Targets removed;
    };

    std::size_t size() const
    {
        ensureLoaded();
        return m_targets.size();
    }
    bool empty() const { return size() == 0; }
    const Target& operator[](std::size_t index) const
    {
        ensureLoaded();
        return m_targets[index];
    }
    const Target& at(std::size_t index) const
    {
        ensureLoaded();
        return m_targets.at(index);
    }
    const_iterator begin() const
    {
        ensureLoaded();
        return m_targets.cbegin();
    }
    const_iterator end() const
    {
        ensureLoaded();
        return m_targets.cend();
    }

    // Appends a target. Does not load the list.
    void add(Target target)
    {
        if (!eraseFirst(m_removed, target))
            m_added.push_back(target);
        m_targets.push_back(std::move(target));
    }

    // Puts a target at `index` (at most the size), as add() does at the end. Loads the list.
    void insert(std::size_t index, Target target)
    {
        ensureLoaded();
        if (!eraseFirst(m_removed, target))
            m_added.push_back(target);
        m_targets.insert(m_targets.begin() + static_cast<std::ptrdiff_t>(index), std::move(target));
    }

    // Takes the first occurrence of the target out of the list; false when it was not there.
    bool remove(const Target& target)
    {
        ensureLoaded();
        const auto position = std::find(m_targets.begin(), m_targets.end(), target);
        if (position == m_targets.end())
            return false;
        removeAt(static_cast<std::size_t>(position - m_targets.begin()));
        return true;
    }

    void removeAt(std::size_t index)
    {
        ensureLoaded();
        Target target = m_targets.at(index);
        m_targets.erase(m_targets.begin() + static_cast<std::ptrdiff_t>(index));
        if (!eraseFirst(m_added, target))
            m_removed.push_back(std::move(target));
    }

    // The store's side of the list.

    // Records a target of the list as added again, so that storing links it anew after its stored
    // copy went away. The list itself does not change.
    void relink(const Target& target)
    {
        if (std::find(m_added.begin(), m_added.end(), target) == m_added.end())
            m_added.push_back(target);
    }

    // Takes the stored targets read elsewhere (on a worker) as if the list had read them now; a
    // target held already under the same identity keeps its place. Does nothing to a loaded list.
    void adoptStored(Targets stored)
    {
        if (!m_loader)
            return;
        std::erase_if(stored, [this](const Target& target) {
            return std::any_of(m_targets.begin(), m_targets.end(),
                [&target](const Target& held) { return held->id == target->id; });
        });
        stored.insert(stored.end(), m_targets.begin(), m_targets.end());
        m_targets = std::move(stored);
        m_loader = nullptr;
    }
    // Binds an unloaded list to the reader of its stored targets.
    void bindLoader(Loader loader) { m_loader = std::move(loader); }
    bool isLoaded() const { return !m_loader; }
    bool hasPendingChanges() const { return !m_added.empty() || !m_removed.empty(); }

    // Hands the recorded changes to the store, which applies them with the source object.
    Changes takePendingChanges()
    {
        Changes changes { std::move(m_added), std::move(m_removed) };
        m_added.clear();
        m_removed.clear();
        return changes;
    }

    // Puts changes back in front of any recorded since, when storing them was rolled back.
    void restorePendingChanges(Changes changes)
    {
        changes.added.insert(changes.added.end(), m_added.begin(), m_added.end());
        changes.removed.insert(changes.removed.end(), m_removed.begin(), m_removed.end());
        m_added = std::move(changes.added);
        m_removed = std::move(changes.removed);
    }

private:
    void ensureLoaded() const
    {
        if (!m_loader)
            return;
        // A failing read leaves the list unloaded, so the next access tries again.
        Targets stored = m_loader();
        stored.insert(stored.end(), m_targets.begin(), m_targets.end());
        m_targets = std::move(stored);
        m_loader = nullptr;
    }

    static bool eraseFirst(Targets& targets, const Target& target)
    {
        const auto position = std::find(targets.begin(), targets.end(), target);
        if (position == targets.end())
            return false;
        targets.erase(position);
        return true;
    }

    mutable Loader m_loader;
    mutable Targets m_targets;
    Targets m_added;
    Targets m_removed;
};
