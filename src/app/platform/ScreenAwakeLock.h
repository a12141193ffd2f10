#pragma once

#include <QObject>
#include <QString>
#include <optional>

// Keeps the screen on and unlocked while it is held, for a video that plays without anyone
// touching the keyboard. On Linux it asks the desktop's screen saver over the session bus
// (org.freedesktop.ScreenSaver); a desktop without that service is noted once in the debug log and
// the lock does nothing. On Windows it marks the thread's execution state.
//
// The desktop answers asynchronously, so the window never waits for it: a release before the
// answer ends the inhibition as soon as the answer comes, even after the lock itself is gone.
class ScreenAwakeLock : public QObject
{
    Q_OBJECT

public:
    // `reason` is what the desktop shows as the reason the screen stays on.
    explicit ScreenAwakeLock(QString reason, QObject* parent = nullptr);
    // Releases the lock.
    ~ScreenAwakeLock() override;
    ScreenAwakeLock(const ScreenAwakeLock&) = delete;
    ScreenAwakeLock& operator=(const ScreenAwakeLock&) = delete;

    // Both may be called any number of times; only a change does anything.
    void acquire();
    void release();
    bool isHeld() const { return m_held; }

private:
    // Per platform: ScreenAwakeLockDBus.cpp or ScreenAwakeLockWindows.cpp.
    void startInhibition();
    void endInhibition();

    QString m_reason;
    bool m_held = false;
    // The screen saver's handle of the inhibition once it answered (session bus only).
    std::optional<quint32> m_cookie;
    bool m_awaitingCookie = false;
};
