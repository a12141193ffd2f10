#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>
#include <optional>

struct BuildSettings;
class QTcpServer;

// Hands the media player a loopback address for a video on the server. The player's own HTTP
// source knows nothing of the client's TLS trust, and a player reading from a network device ends
// the video whenever that device has no bytes ready; so the player asks this relay on 127.0.0.1
// instead, and each request is fetched from the https address through the client's own network
// stack, ranges included, and streamed back as it arrives.
//
// Every relayed address gets a random 128-bit key of its own in its loopback path; a request
// without a key of this relay is answered 404 and nothing is fetched, so another local program
// cannot use the relay to reach the server. Keys are secrets: messages never show them.
class MediaRelay : public QObject
{
    Q_OBJECT

public:
    // Listens on a free port of 127.0.0.1; throws std::runtime_error when it cannot. Fetches
    // with the TLS trust of `settings`, which outlive the relay.
    explicit MediaRelay(const BuildSettings& settings, QObject* parent = nullptr);
    ~MediaRelay() override;

    // "http://127.0.0.1:<port>/<key>/<file name>" for `httpsAddress`, the same for the same address.
    // Throws RefusedServerAddressError for an address that is not https with a host.
    QUrl relayAddress(const QUrl& httpsAddress);
    // `text` with every key of this relay blotted out, for messages that may quote a relay address.
    QString redacted(QString text) const;

private:
    void acceptConnections();
    std::optional<QUrl> addressOf(QByteArrayView key) const;

    const BuildSettings& m_settings;
    QTcpServer* m_server;
    QHash<QByteArray, QUrl> m_addressByKey;
};
