#include "server/transport/RelayedRequest.h"

#include "core/LogCategories.h"
#include "server/transport/HttpRequestHead.h"
#include "server/transport/NetworkExchange.h"

#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <chrono>

namespace {

// A request head longer than this is refused: a player's heads are a few hundred bytes.
constexpr qsizetype kMaxHeadBytes = 16 * 1024;
// A connection that has not sent its head by then is closed, so idle connections do not pile up.
constexpr std::chrono::seconds kHeadTimeLimit { 15 };
// What the server's reply holds before Qt stops reading from its connection, and what may wait in
// the player's socket before the relay stops taking bytes from the reply: together they bound the
// memory of a relayed video whatever its size.
constexpr qint64 kUpstreamBufferBytes = 256 * 1024;
constexpr qint64 kSocketBacklogBytes = 512 * 1024;
constexpr qint64 kChunkBytes = 64 * 1024;

// The headers of the server's answer that the player needs to seek and to recognise the video.
constexpr QByteArrayView kPassedHeaders[]
    = { "Content-Type", "Content-Length", "Content-Range", "Accept-Ranges", "Last-Modified", "ETag" };

// The key in a relay path "/<key>/<name>".
QByteArrayView keyOfTarget(QByteArrayView target)
{
    QByteArrayView path = target.sliced(1);
    const qsizetype end = path.indexOf('/');
    return end < 0 ? QByteArrayView() : path.first(end);
}

} // namespace

RelayedRequest::RelayedRequest(
    QTcpSocket* socket, AddressLookup lookup, const BuildSettings& settings, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_lookup(std::move(lookup))
    , m_settings(settings)
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &RelayedRequest::readHead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &RelayedRequest::pump);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        stopUpstream();
        deleteLater();
    });
    QTimer::singleShot(kHeadTimeLimit, this, [this] {
        if (!m_headRead)
            m_socket->abort();
    });
    readHead();
}

RelayedRequest::~RelayedRequest()
{
    stopUpstream();
}

void RelayedRequest::stopUpstream()
{
    if (!m_reply || m_reply->isFinished())
        return;
    // The player went: the rest of the video would only be thrown away.
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
}

void RelayedRequest::readHead()
{
    if (m_headRead) {
        m_socket->readAll(); // one request per connection: anything after its head is ignored
        return;
    }
    m_received += m_socket->read(kMaxHeadBytes + 1 - m_received.size());
    const std::optional<qsizetype> length = HttpRequestHead::lengthIn(m_received);
    if (!length) {
        if (m_received.size() > kMaxHeadBytes) {
            m_headRead = true;
            refuse(431, "Request Header Fields Too Large");
        }
        return;
    }
    m_headRead = true;
    const std::optional<HttpRequestHead> head
        = HttpRequestHead::parse(QByteArrayView(m_received).first(*length));
    m_received.clear();
    if (!head) {
        refuse(400, "Bad Request");
        return;
    }
    answer(*head);
}

void RelayedRequest::answer(const HttpRequestHead& head)
{
    if (head.method != "GET" && head.method != "HEAD") {
        refuse(405, "Method Not Allowed", "Allow: GET, HEAD\r\n");
        return;
    }
    const std::optional<QUrl> address = m_lookup(keyOfTarget(head.target));
    if (!address) {
        refuse(404, "Not Found");
        return;
    }
    fetch(*address, head);
}

void RelayedRequest::fetch(const QUrl& address, const HttpRequestHead& head)
{
    m_exchange = std::make_unique<NetworkExchange>(address.toString(), m_settings);
    QNetworkRequest& request = m_exchange->request();
    // The bytes pass through as the server stores them: a compressed answer would not match the
    // ranges and lengths the player asks for.
    request.setRawHeader("Accept-Encoding", "identity");
    const QByteArray range = head.header("Range");
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    m_reply = head.method == "HEAD" ? m_exchange->head() : m_exchange->get();
    m_reply->setReadBufferSize(kUpstreamBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RelayedRequest::writeUpstreamHead);
    connect(m_reply, &QNetworkReply::readyRead, this, &RelayedRequest::pump);
    connect(m_reply, &QNetworkReply::finished, this, &RelayedRequest::upstreamFinished);
}

void RelayedRequest::writeUpstreamHead()
{
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (m_answerHeadWritten || !status.isValid())
        return;
    m_answerHeadWritten = true;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status.toInt()) + ' '
        + m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray() + "\r\n";
    for (const QByteArrayView name : kPassedHeaders) {
        const QByteArray nameBytes = name.toByteArray();
        if (m_reply->hasRawHeader(nameBytes))
            head += nameBytes + ": " + m_reply->rawHeader(nameBytes) + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    m_socket->write(head);
    qCDebug(lcHttp).noquote() << "Relaying" << m_exchange->displayAddress() << "answered" << status.toInt();
}

void RelayedRequest::pump()
{
    if (!m_reply || !m_answerHeadWritten)
        return;
    while (m_socket->bytesToWrite() < kSocketBacklogBytes) {
        const QByteArray chunk = m_reply->read(kChunkBytes);
        if (chunk.isEmpty())
            break;
        m_socket->write(chunk);
    }
    if (m_reply->isFinished() && m_reply->bytesAvailable() == 0)
        m_socket->disconnectFromHost(); // after what is still queued has been written
}

void RelayedRequest::upstreamFinished()
{
    if (const std::optional<QString> failure = m_exchange->transportFailure()) {
        qCDebug(lcHttp).noquote() << "Relaying" << m_exchange->displayAddress() << "failed:" << *failure;
        if (!m_answerHeadWritten) {
            refuse(502, "Bad Gateway");
            return;
        }
        // The answer was cut: the player must not take the bytes it got for the whole video.
        m_socket->abort();
        return;
    }
    writeUpstreamHead();
    if (!m_answerHeadWritten) {
        refuse(502, "Bad Gateway");
        return;
    }
    pump();
}

void RelayedRequest::refuse(int status, QByteArrayView reason, QByteArrayView extraHeaders)
{
    m_answerHeadWritten = true;
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason.toByteArray() + "\r\n"
        + extraHeaders.toByteArray() + "Content-Length: 0\r\nConnection: close\r\n\r\n");
    m_socket->disconnectFromHost();
}
