#pragma once

#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <exception>

class WishlistBook;

// How soon a send that left something waiting is tried again: first after `firstRetry`, then
// twice as long each time, never longer than `longestRetry`; a run that leaves nothing waiting
// starts again from the first.
struct OutboxRetry
{
    std::chrono::milliseconds firstRetry = std::chrono::seconds(30);
    std::chrono::milliseconds longestRetry = std::chrono::minutes(10);
};

// What the user finished leaves as soon as the portal can be reached. While the book holds a
// signed-in account's wishlists the outbox sends what waits (WishlistBook::isWaiting): once when
// the book is filled after sign-in or start-up, when the system reports the network back, and by
// a retry while anything waits. Nothing runs and no timer is set while nothing waits. One run at
// a time: a send asked for during a run starts when it ends. Clearing the book (sign-out) stops
// the outbox; a run still on its way ends without scheduling anything for the next account.
class WishlistOutbox : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        // The portal was reached and the upload went through.
        Sent,
        // The portal could not be reached: everything stays to be sent later.
        Kept,
    };

    WishlistOutbox(WishlistBook& book, OutboxRetry retry = {}, QObject* parent = nullptr);

    bool isActive() const { return m_active; }
    bool isSending() const { return m_sending; }
    // Whether a retry is set, and in how long from when it was set.
    bool isRetrySet() const { return m_retry.isActive(); }
    std::chrono::milliseconds retryInterval() const { return m_retry.intervalAsDuration(); }

    // Sends what waits now, after the run on its way if there is one. Raises the run's failure.
    QCoro::Task<Outcome> sendNow();

Q_SIGNALS:
    // A run started or ended.
    void sendingChanged();
    // A run the outbox started by itself failed. Said once until a run succeeds again.
    void failedInBackground(std::exception_ptr failure);

private:
    void followBook();
    void networkChanged();
    void sendInBackground();
    QCoro::Task<> backgroundRun();
    void afterRun(bool reached, bool failed);
    void setRetry();

    WishlistBook& m_book;
    const OutboxRetry m_retryTimes;
    QTimer m_retry;
    std::chrono::milliseconds m_nextWait;
    bool m_active = false;
    bool m_sending = false;
    bool m_failureSaid = false;
    // Changes with each sign-in and sign-out, so a run of an earlier account changes nothing.
    quint64 m_generation = 0;
};
