#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A TLS server on 127.0.0.1 that answers every connection with exactly the bytes it is given and
// then ends the connection in a chosen way, for answers whose end no HTTP library would write
// itself: a body delimited by the connection's end, with or without a TLS close notice, and a body
// cut short of its announced length. Its certificate is signed by a throw-away
// CA made at start.
class RawTlsServer
{
public:
    enum class Ending {
        // A TLS close notice, then the connection closed.
        CloseNotifyAndClose,
        // The connection closed without a close notice.
        CloseWithoutNotify,
    };

    RawTlsServer(QByteArray answer, Ending ending);
    ~RawTlsServer();
    RawTlsServer(const RawTlsServer&) = delete;
    RawTlsServer& operator=(const RawTlsServer&) = delete;

    // "https://127.0.0.1:<port>" followed by `path`.
    QString url(const QString& path) const;
    QString caCertificatePath() const;

private:
    class Engine;

    QTemporaryDir m_directory;
    QString m_caCertificatePath;
    std::unique_ptr<Engine> m_engine;
};
