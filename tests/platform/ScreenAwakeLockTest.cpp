// The screen awake lock against a screen saver service on the private session bus of
// scripts/with-private-keyring.sh: one Inhibit per hold with the application and the reason, the
// same cookie given back however the hold ends (release, destruction, either before the answer
// came), and a desktop without the service.

#include "platform/ScreenAwakeLock.h"

#include "MessageCapture.h"
#include "RecordingScreenSaver.h"

#include <QCoreApplication>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives the lock against a recording service and compares the Inhibit calls that arrive with the
// cookies given back. Calls to the service are answered asynchronously, while isHeld() changes at
// once, so the tests wait with QTRY macros for whatever has to cross the bus. The service has to
// be registered before a lock is acquired, except in the last test, which leaves it out on
// purpose.
const QString kReason = u"Playing a video"_s;

} // namespace

class ScreenAwakeLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void holdEndsWithTheSameCookie_data();
    void holdEndsWithTheSameCookie();
    void onlyChangesReachTheDesktop();
    void withoutAServiceItCarriesOn();
};

void ScreenAwakeLockTest::initTestCase()
{
    // The lock is given only a reason, so the application name the service records has to come
    // from here.
    QCoreApplication::setApplicationName(u"veltra-test"_s);
}

void ScreenAwakeLockTest::holdEndsWithTheSameCookie_data()
{
    // The two flags are independent, which gives four ways for a hold to end.
    QTest::addColumn<bool>("byDestruction");
    QTest::addColumn<bool>("beforeTheAnswer");

    QTest::newRow("release") << false << false;
    QTest::newRow("destruction") << true << false;
    QTest::newRow("release before the answer") << false << true;
    QTest::newRow("destruction before the answer") << true << true;
}

void ScreenAwakeLockTest::holdEndsWithTheSameCookie()
{
    QFETCH(bool, byDestruction);
    QFETCH(bool, beforeTheAnswer);
    RecordingScreenSaver screenSaver;
    QVERIFY2(screenSaver.registerOnBus(), qPrintable(screenSaver.errorString()));

    auto lock = std::make_unique<ScreenAwakeLock>(kReason);
    lock->acquire();
    // Held is the state the caller asked for and does not wait for the service.
    QVERIFY(lock->isHeld());
    // Waiting here runs the event loop and lets the cookie arrive. Without the wait, the hold ends
    // while the request is still open and the lock does not know its cookie yet.
    if (!beforeTheAnswer) {
        QTRY_COMPARE(screenSaver.inhibitions().size(), 1);
        QCOMPARE(screenSaver.inhibitions()[0].application, u"veltra-test"_s);
        QCOMPARE(screenSaver.inhibitions()[0].reason, kReason);
        QVERIFY2(screenSaver.uninhibited().isEmpty(), "nothing is given back while the lock is held");
    }
    if (byDestruction) {
        // In the early case the cookie arrives after the lock object is gone and must still be
        // given back, or the screen would stay awake.
        lock.reset();
    } else {
        lock->release();
        QVERIFY(!lock->isHeld());
    }

    QTRY_COMPARE(screenSaver.uninhibited().size(), 1);
    QCOMPARE(screenSaver.inhibitions().size(), 1);
    QCOMPARE(screenSaver.uninhibited()[0], screenSaver.inhibitions()[0].cookie);
}

void ScreenAwakeLockTest::onlyChangesReachTheDesktop()
{
    RecordingScreenSaver screenSaver;
    QVERIFY2(screenSaver.registerOnBus(), qPrintable(screenSaver.errorString()));
    ScreenAwakeLock lock(kReason);

    lock.release(); // not held: nothing to give back
    lock.acquire();
    // Holds are not counted: the second call sends nothing, and a single release ends the hold.
    lock.acquire();
    QTRY_COMPARE(screenSaver.heldCookies().size(), 1);
    lock.release();
    lock.release();
    QTRY_VERIFY(screenSaver.heldCookies().isEmpty());
    lock.acquire();
    QTRY_COMPARE(screenSaver.heldCookies().size(), 1);

    QCOMPARE(screenSaver.inhibitions().size(), 2);
    // Exactly one cookie came back, so neither the release before the first hold nor the repeated
    // one reached the service.
    QCOMPARE(screenSaver.uninhibited(), QList<uint> { screenSaver.inhibitions()[0].cookie });
    QVERIFY2(screenSaver.inhibitions()[1].cookie != screenSaver.inhibitions()[0].cookie,
        "a new hold is a new inhibition");
}

void ScreenAwakeLockTest::withoutAServiceItCarriesOn()
{
    // Declared outside the inner block so that it outlives the lock and can still be read after
    // the destructor has run.
    const MessageCapture capture;
    {
        ScreenAwakeLock lock(kReason);
        lock.acquire();
        QVERIFY(lock.isHeld());
        // The missing service is noticed only when the call fails, so the warning comes later than
        // acquire().
        QTRY_COMPARE(capture.messagesOf("veltra.platform").size(), 1);
        lock.release();
        QVERIFY(!lock.isHeld());
        // Leaves the lock held at the end of the block, so its destructor also runs without a
        // service.
        lock.acquire();
    }
    QVERIFY2(capture.messagesOf("veltra.platform")[0].contains(u"screen saver"_s),
        qPrintable(capture.messagesOf("veltra.platform")[0]));
}

QTEST_GUILESS_MAIN(ScreenAwakeLockTest)
#include "ScreenAwakeLockTest.moc"
