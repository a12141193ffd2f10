/*
 * Sends the waiting wishlists through WishlistBook::sendWaiting and decides when to try again. The
 * book filling, the retry timer and the network coming back lead to sendInBackground, which starts
 * backgroundRun detached; that awaits sendNow, which a caller can also await directly. afterRun
 * then sets the next retry or resets the waits. m_generation is taken before an await and compared
 * after it, so a run from before a sign-out leaves the newer state alone.
 */
#include "content/WishlistOutbox.h"

#include "content/WishlistBook.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"

#include <QCoroSignal>
#include <QNetworkInformation>
#include <algorithm>

WishlistOutbox::WishlistOutbox(WishlistBook& book, OutboxRetry retry, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_retryTimes(retry)
    , m_nextWait(retry.firstRetry)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &WishlistOutbox::sendInBackground);
    connect(&book, &WishlistBook::wasReset, this, &WishlistOutbox::followBook);
    // A wishlist finalised without a send, or one put back, waits from now on.
    auto changed = [this] {
        // During a run nothing is set here, because afterRun sets the retry when it ends. A retry
        // already set keeps its time, so a stream of edits cannot push the send back.
        if (m_active && !m_sending && !m_retry.isActive() && m_book.waitingCount() > 0)
            setRetry();
    };
    connect(&book, &WishlistBook::changed, this, changed);
    connect(&book, &WishlistBook::inserted, this, changed);
    // Where the system has no backend the retry alone brings the wishlists out.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)
        && QNetworkInformation::instance()) {
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &WishlistOutbox::networkChanged);
    }
}

void WishlistOutbox::followBook()
{
    // A refill of a filled book keeps the retry, the waits and the generation.
    if (m_book.isFilled() == m_active)
        return;
    m_active = m_book.isFilled();
    ++m_generation;
    m_retry.stop();
    m_nextWait = m_retryTimes.firstRetry;
    m_failureSaid = false;
    if (m_active && m_book.waitingCount() > 0)
        sendInBackground();
}

void WishlistOutbox::networkChanged()
{
    if (QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online
        && m_active && !m_sending && m_book.waitingCount() > 0)
        sendInBackground();
}

void WishlistOutbox::sendInBackground()
{
    if (m_active && !m_sending)
        runDetached(backgroundRun(), "Sending the waiting wishlists");
}

QCoro::Task<> WishlistOutbox::backgroundRun()
{
    const quint64 generation = m_generation;
    try {
        co_await sendNow();
    } catch (...) {
        if (generation == m_generation && !m_failureSaid) {
            m_failureSaid = true;
            Q_EMIT failedInBackground(std::current_exception());
        }
    }
}

QCoro::Task<WishlistOutbox::Outcome> WishlistOutbox::sendNow()
{
    // A loop, since one sendingChanged can wake several waiters: the first to resume sets
    // m_sending again and the others must wait once more.
    while (m_sending)
        co_await qCoro(this, &WishlistOutbox::sendingChanged);
    m_sending = true;
    m_retry.stop();
    Q_EMIT sendingChanged();
    const quint64 generation = m_generation;
    bool reached = false;
    std::exception_ptr failure;
    try {
        reached = co_await m_book.sendWaiting();
    } catch (...) {
        // Held until m_sending is cleared, since otherwise every later send would wait for good.
        failure = std::current_exception();
    }
    m_sending = false;
    if (generation == m_generation)
        afterRun(reached, failure != nullptr);
    Q_EMIT sendingChanged();
    if (failure)
        std::rethrow_exception(failure);
    co_return reached ? Outcome::Sent : Outcome::Kept;
}

void WishlistOutbox::afterRun(bool reached, bool failed)
{
    if (!m_active)
        return;
    if (m_book.waitingCount() == 0) {
        m_nextWait = m_retryTimes.firstRetry;
        m_failureSaid = false;
        return;
    }
    if (reached && !failed)
        m_failureSaid = false;
    // The retry uses the wait before it is doubled: by default 30 seconds, then 1, 2, 4 and 8
    // minutes, then 10, as 16 would pass longestRetry.
    setRetry();
    m_nextWait = std::min(m_nextWait * 2, m_retryTimes.longestRetry);
}

void WishlistOutbox::setRetry()
{
    qCDebug(lcContent) << "Waiting wishlists are tried again in" << m_nextWait.count() << "ms";
    m_retry.start(m_nextWait);
}
