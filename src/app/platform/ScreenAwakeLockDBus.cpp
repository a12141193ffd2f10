#include "core/LogCategories.h"
#include "platform/ScreenAwakeLock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <atomic>

namespace {

constexpr auto kService = "org.freedesktop.ScreenSaver";
constexpr auto kPath = "/org/freedesktop/ScreenSaver";
constexpr auto kInterface = "org.freedesktop.ScreenSaver";

QDBusMessage screenSaverCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1StringView(kService), QLatin1StringView(kPath),
        QLatin1StringView(kInterface), QLatin1StringView(method));
}

void uninhibit(quint32 cookie)
{
    QDBusMessage message = screenSaverCall("UnInhibit");
    message << cookie;
    QDBusConnection::sessionBus().send(message);
}

// Desktops without the service stay without it for the whole run: one line is enough.
void noteMissingScreenSaver(const QString& error)
{
    static std::atomic_bool noted = false;
    if (!noted.exchange(true))
        qCDebug(lcPlatform).noquote() << "The screen saver cannot be held off; the screen may blank during a "
                                         "video:"
                                      << error;
}

} // namespace

void ScreenAwakeLock::startInhibition()
{
    if (m_cookie || m_awaitingCookie)
        return;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        noteMissingScreenSaver(QStringLiteral("no session bus"));
        return;
    }
    QDBusMessage message = screenSaverCall("Inhibit");
    message << QCoreApplication::applicationName() << m_reason;
    m_awaitingCookie = true;
    // Not a child of the lock: the answer must still be handled when the lock has gone meanwhile.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [lock = QPointer(this), watcher] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        if (lock)
            lock->m_awaitingCookie = false;
        if (reply.isError()) {
            noteMissingScreenSaver(reply.error().message());
            return;
        }
        if (lock && lock->m_held)
            lock->m_cookie = reply.value();
        else
            uninhibit(reply.value());
    });
}

void ScreenAwakeLock::endInhibition()
{
    if (!m_cookie)
        return; // none yet, or an answer still on its way: its handler ends it
    uninhibit(*m_cookie);
    m_cookie.reset();
}
