#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

// The desktop's screen saver service (org.freedesktop.ScreenSaver) for one test, on a session-bus
// connection of its own (the private bus of scripts/with-private-keyring.sh), recording the calls
// it receives. Each Inhibit answers a new cookie.
class RecordingScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    struct Inhibition
    {
        QString application;
        QString reason;
        uint cookie;
    };

    RecordingScreenSaver();
    ~RecordingScreenSaver() override;

    // False with errorString() when the name or the object could not be registered.
    bool registerOnBus();
    QString errorString() const { return m_error; }

    QList<Inhibition> inhibitions() const { return m_inhibitions; }
    QList<uint> uninhibited() const { return m_uninhibited; }
    // Cookies handed out and not given back yet.
    QList<uint> heldCookies() const;

public Q_SLOTS:
    uint Inhibit(const QString& application, const QString& reason);
    void UnInhibit(uint cookie);

private:
    QDBusConnection m_connection;
    QString m_error;
    QList<Inhibition> m_inhibitions;
    QList<uint> m_uninhibited;
    uint m_nextCookie = 7001;
};
