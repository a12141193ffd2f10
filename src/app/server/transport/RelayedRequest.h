#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

struct BuildSettings;
class NetworkExchange;
class QNetworkReply;
class QTcpSocket;
struct HttpRequestHead;

// One connection to the media relay: reads the request head, fetches the https address it names
// through the client's own network stack (its TLS trust included) and writes the answer back
// while it arrives, reading from the server only as fast as the player takes the bytes. One
// request per connection; the object deletes itself once the connection has closed.
class RelayedRequest : public QObject
{
    Q_OBJECT

public:
    // Answers the https address relayed under a path key, or none for a key the relay never made.
    using AddressLookup = std::function<std::optional<QUrl>(QByteArrayView key)>;

    // Takes ownership of `socket`, a connection that was just accepted. `settings` outlive the
    // request.
    RelayedRequest(QTcpSocket* socket, AddressLookup lookup, const BuildSettings& settings, QObject* parent);
    ~RelayedRequest() override;

private:
    void readHead();
    void answer(const HttpRequestHead& head);
    void fetch(const QUrl& address, const HttpRequestHead& head);
    void writeUpstreamHead();
    void pump();
    void upstreamFinished();
    // Writes a head without a body, then closes the connection.
    void refuse(int status, QByteArrayView reason, QByteArrayView extraHeaders = {});
    void stopUpstream();

    QTcpSocket* m_socket;
    AddressLookup m_lookup;
    const BuildSettings& m_settings;
    QByteArray m_received;
    bool m_headRead = false;
    std::unique_ptr<NetworkExchange> m_exchange;
    QPointer<QNetworkReply> m_reply;
    bool m_answerHeadWritten = false;
};
