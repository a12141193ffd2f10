/*
 * Plays the desktop's screen saver service on a named bus connection of its own and keeps the
 * calls for a test to compare. registerOnBus() has to succeed before callers can reach the slots.
 * From then on Inhibit and UnInhibit each append to their own list, and heldCookies() works out
 * its answer from both lists when asked.
 */
#include "RecordingScreenSaver.h"

#include <QDBusConnectionInterface>

namespace {

constexpr auto kService = "org.freedesktop.ScreenSaver";
constexpr auto kPath = "/org/freedesktop/ScreenSaver";
constexpr auto kConnectionName = "veltra-test-screen-saver";

} // namespace

RecordingScreenSaver::RecordingScreenSaver()
    : m_connection(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QLatin1StringView(kConnectionName)))
{ }

RecordingScreenSaver::~RecordingScreenSaver()
{
    m_connection.unregisterObject(QLatin1StringView(kPath));
    m_connection.unregisterService(QLatin1StringView(kService));
    QDBusConnection::disconnectFromBus(QLatin1StringView(kConnectionName));
}

bool RecordingScreenSaver::registerOnBus()
{
    if (!m_connection.isConnected()) {
        m_error = QStringLiteral("no session bus: ") + m_connection.lastError().message();
        return false;
    }
    // The object goes up before the name, so a caller that sees the name owned already finds the
    // slots behind it.
    if (!m_connection.registerObject(QLatin1StringView(kPath), this, QDBusConnection::ExportAllSlots)) {
        m_error = QStringLiteral("cannot register the object: ") + m_connection.lastError().message();
        return false;
    }
    if (!m_connection.registerService(QLatin1StringView(kService))) {
        m_error = QStringLiteral("cannot own the name: ") + m_connection.lastError().message();
        return false;
    }
    return true;
}

QList<uint> RecordingScreenSaver::heldCookies() const
{
    QList<uint> held;
    for (const Inhibition& inhibition : m_inhibitions) {
        // Matches by cookie, not by order: with 7001 and 7002 handed out and 7001 given back, only
        // 7002 is left.
        if (!m_uninhibited.contains(inhibition.cookie))
            held.append(inhibition.cookie);
    }
    return held;
}

uint RecordingScreenSaver::Inhibit(const QString& application, const QString& reason)
{
    const uint cookie = m_nextCookie++;
    m_inhibitions.append({ application, reason, cookie });
    return cookie;
}

void RecordingScreenSaver::UnInhibit(uint cookie)
{
    m_uninhibited.append(cookie);
}
