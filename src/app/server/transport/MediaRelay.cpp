/*
 * Maps https addresses to random keys and accepts the loopback connections that ask for them.
 * relayAddress() is where a key comes into being; acceptConnections() gives each connection to a
 * RelayedRequest together with a lookup into the same table. Entries are added but not removed, so
 * an address once handed out stays valid as long as the relay lives.
 */
#include "server/transport/MediaRelay.h"

#include "core/ServerAddress.h"
#include "server/transport/RelayedRequest.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <array>
#include <stdexcept>

namespace {

// 128 random bits from the system's source, as hexadecimal text.
QByteArray newKey()
{
    // Four words of 32 bits are 16 bytes, which give 32 hexadecimal characters.
    std::array<quint32, 4> words {};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

} // namespace

MediaRelay::MediaRelay(const BuildSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_server(new QTcpServer(this))
{
    // Port 0 lets the system choose a free port; relayAddress() asks the server which one it got.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error(
            "The media relay cannot listen on 127.0.0.1: " + m_server->errorString().toStdString());
    connect(m_server, &QTcpServer::newConnection, this, &MediaRelay::acceptConnections);
}

MediaRelay::~MediaRelay() = default;

QUrl MediaRelay::relayAddress(const QUrl& httpsAddress)
{
    if (!admitServerAddress(httpsAddress))
        throw RefusedServerAddressError(httpsAddress);
    // A search by value through the whole table, empty when the address has no key yet. Reusing
    // the key is what makes the result the same for the same address.
    QByteArray key = m_addressByKey.key(httpsAddress);
    if (key.isEmpty()) {
        key = newKey();
        m_addressByKey.insert(key, httpsAddress);
    }
    // An address whose path ends in "/" has no file name and gets "media". The name plays no part
    // in addressOf(), which goes by the key alone.
    const QString name
        = httpsAddress.fileName().isEmpty() ? QStringLiteral("media") : httpsAddress.fileName();
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(QStringLiteral("127.0.0.1"));
    address.setPort(m_server->serverPort());
    address.setPath(QStringLiteral("/%1/%2").arg(QString::fromLatin1(key), name));
    return address;
}

QString MediaRelay::redacted(QString text) const
{
    for (auto entry = m_addressByKey.cbegin(); entry != m_addressByKey.cend(); ++entry)
        text.replace(QString::fromLatin1(entry.key()), QStringLiteral("[key]"));
    return text;
}

void MediaRelay::acceptConnections()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server->nextPendingConnection())
        new RelayedRequest(
            socket, [this](QByteArrayView key) { return addressOf(key); }, m_settings, this);
}

std::optional<QUrl> MediaRelay::addressOf(QByteArrayView key) const
{
    // An unknown key gives no address rather than an empty one. The result is a copy, so later
    // insertions into the table cannot invalidate it.
    const auto found = m_addressByKey.constFind(key.toByteArray());
    if (found == m_addressByKey.cend())
        return std::nullopt;
    return *found;
}
