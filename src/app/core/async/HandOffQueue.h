#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>

// Raised to the taking side of a HandOffQueue that was cancelled.
class HandOffCancelled : public std::runtime_error
{
public:
    HandOffCancelled()
        : std::runtime_error("the hand-off was cancelled")
    { }
};

// Items handed from one thread to another, in order. The giving side closes the queue when it
// has given everything; either side cancels it when it fails, so that the other one stops too.
template <typename Item> class HandOffQueue
{
public:
    // Adds an item for the taking side; false, dropping the item, once the queue is cancelled.
    bool give(Item item)
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (m_cancelled)
                return false;
            m_items.push_back(std::move(item));
        }
        m_changed.notify_one();
        return true;
    }

    // Everything has been given: the taking side ends once it has taken what is left.
    void close()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_closed = true;
        }
        m_changed.notify_one();
    }

    // Nothing more is given or taken: items still waiting are dropped.
    void cancel()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_cancelled = true;
            m_items.clear();
        }
        m_changed.notify_one();
    }

    // The next item, waiting for it; none once the queue is closed and every item taken. Raises
    // HandOffCancelled once the queue is cancelled.
    std::optional<Item> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_cancelled || m_closed || !m_items.empty(); });
        if (m_cancelled)
            throw HandOffCancelled();
        if (m_items.empty())
            return std::nullopt;
        Item next = std::move(m_items.front());
        m_items.pop_front();
        return next;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_items;
    bool m_closed = false;
    bool m_cancelled = false;
};
