// Handing items from one thread to another: order, the end of the items, and cancelling from
// either side.

#include "core/async/HandOffQueue.h"

#include <QTest>
#include <chrono>
#include <future>
#include <thread>

namespace {

// An upper limit for a wait that should end at once: wait_for returns as soon as the result is
// ready, so the length costs time only when the test fails.
constexpr auto kGenerousWait = std::chrono::seconds(10);

} // namespace

class HandOffQueueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemsArriveInOrderFromAnotherThread();
    void takerDrainsWhatIsLeftAfterClose();
    void cancelWakesAWaitingTaker();
    void cancelRefusesLaterItems();
};

void HandOffQueueTest::itemsArriveInOrderFromAnotherThread()
{
    constexpr int kItems = 10000;
    HandOffQueue<int> queue;
    std::thread giver([&queue] {
        for (int item = 0; item < kItems; ++item)
            queue.give(item);
        // Ends the loop below: after the last item take gives an empty optional instead of waiting
        // for more.
        queue.close();
    });
    int expected = 0;
    // The condition asks whether an item is present, not for its value, so item 0 does not end the
    // loop.
    while (const std::optional<int> item = queue.take()) {
        // A failing QCOMPARE here would leave the function with the thread still joinable, which
        // ends the program. Breaking off keeps the count short of kItems, and the check after join
        // reports it.
        if (*item != expected)
            break;
        ++expected;
    }
    giver.join();
    QCOMPARE(expected, kItems);
}

void HandOffQueueTest::takerDrainsWhatIsLeftAfterClose()
{
    HandOffQueue<QString> queue;
    QVERIFY(queue.give(QStringLiteral("first")));
    QVERIFY(queue.give(QStringLiteral("second")));
    queue.close();

    QCOMPARE(queue.take(), std::optional<QString>(QStringLiteral("first")));
    QCOMPARE(queue.take(), std::optional<QString>(QStringLiteral("second")));
    QCOMPARE(queue.take(), std::optional<QString>());
}

void HandOffQueueTest::cancelWakesAWaitingTaker()
{
    HandOffQueue<int> queue;
    // std::launch::async forces a separate thread; a deferred call would not start until get and
    // could not be seen waiting.
    std::future<std::optional<int>> taken = std::async(std::launch::async, [&queue] { return queue.take(); });
    // The taker waits: nothing was given.
    QCOMPARE(taken.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);

    queue.cancel();
    QCOMPARE(taken.wait_for(kGenerousWait), std::future_status::ready);
    // The exception is raised in the other thread; the future carries it over and get throws it
    // here.
    QVERIFY_THROWS_EXCEPTION(HandOffCancelled, taken.get());
}

void HandOffQueueTest::cancelRefusesLaterItems()
{
    HandOffQueue<int> queue;
    QVERIFY(queue.give(1));
    queue.cancel();

    // The giving side learns of the cancel from the return value, the taking side from an
    // exception.
    QVERIFY(!queue.give(2));
    // Items given before the cancel are dropped too.
    QVERIFY_THROWS_EXCEPTION(HandOffCancelled, queue.take());
}

QTEST_APPLESS_MAIN(HandOffQueueTest)
#include "HandOffQueueTest.moc"
