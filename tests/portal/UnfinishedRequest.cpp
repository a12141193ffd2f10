/*
 * Sends a POST over TLS whose Content-Length may exceed the body bytes it writes, then collects
 * the answer. send() has to succeed before waitForAnswer(), as both use the same socket and the
 * connection stays open between them. Received bytes pile up in a buffer that is parsed again from
 * the start after each read, until headers and body are complete.
 */
#include "UnfinishedRequest.h"

#include "PortalProcess.h"

#include <QDeadlineTimer>
#include <QSslConfiguration>

namespace {

constexpr int connectTimeoutMs = 30'000;

// The answer in `bytes` once it is complete.
std::optional<PortalAnswer> completeAnswer(const QByteArray& bytes)
{
    const qsizetype headersEnd = bytes.indexOf("\r\n\r\n");
    if (headersEnd < 0) {
        return std::nullopt;
    }
    PortalAnswer answer;
    answer.received = true;
    qsizetype bodyLength = 0;
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() removes.
    // From "HTTP/1.1 413 Too Large" the second word gives status 413; a line without one gives 0.
    const QList<QByteArray> lines = bytes.left(headersEnd).split('\n');
    answer.status = lines.value(0).split(' ').value(1).toInt();
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Header names are case-insensitive, hence the lower case.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            bodyLength = value.toLongLong();
        } else if (name == "content-type") {
            answer.contentType = value.toStdString();
        }
    }
    const QByteArray body = bytes.mid(headersEnd + 4);
    // Without a Content-Length the length stays 0, so such an answer counts as complete, with an
    // empty body, once its headers end.
    if (body.size() < bodyLength) {
        return std::nullopt;
    }
    answer.body = body.left(bodyLength).toStdString();
    return answer;
}

} // namespace

UnfinishedRequest::UnfinishedRequest(const PortalProcess& portal)
    : m_portal(portal)
{ }

bool UnfinishedRequest::send(const std::string& endpoint, const std::string& contentType,
    std::size_t declaredLength, const std::string& bodyStart)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Must be set before connecting, since the handshake checks the portal's certificate against
    // these authorities.
    configuration.setCaCertificates(QSslCertificate::fromPath(m_portal.caCertificatePath()));
    m_socket.setSslConfiguration(configuration);
    m_socket.connectToHostEncrypted(m_portal.host(), static_cast<quint16>(m_portal.port()));
    if (!m_socket.waitForEncrypted(connectTimeoutMs)) {
        qWarning("UnfinishedRequest: %s", qPrintable(m_socket.errorString()));
        return false;
    }
    const std::string head = "POST /mobile/" + endpoint
        + " HTTP/1.1\r\nHost: " + m_portal.host().toStdString() + "\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + std::to_string(declaredLength) + "\r\n\r\n";
    m_socket.write(QByteArray::fromStdString(head + bodyStart));
    const QDeadlineTimer deadline(connectTimeoutMs);
    // write() only queues the data; the loop pushes it out in waits of at most a second.
    while (m_socket.bytesToWrite() > 0 && !deadline.hasExpired()) {
        m_socket.waitForBytesWritten(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
    return true;
}

PortalAnswer UnfinishedRequest::waitForAnswer(int timeoutMs)
{
    QByteArray received;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        received += m_socket.readAll();
        if (const std::optional<PortalAnswer> answer = completeAnswer(received)) {
            return *answer;
        }
        // Checked after reading and parsing, so an answer sent just before the portal closed the
        // connection still counts.
        if (m_socket.state() != QAbstractSocket::ConnectedState) {
            break;
        }
        m_socket.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
    // Picks up what the last wait brought in as the deadline passed.
    received += m_socket.readAll();
    return completeAnswer(received).value_or(PortalAnswer {});
}
