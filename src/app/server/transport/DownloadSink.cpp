#include "server/transport/DownloadSink.h"

#include <QNetworkReply>
#include <algorithm>
#include <stdexcept>

namespace {

// The reply holds at most this much before Qt stops reading from the connection. Small chunks
// keep memory flat and, measured against curl, download no slower than larger ones.
constexpr qint64 kReadBufferBytes = 64 * 1024;
// Error answers carry a short code; a longer body is cut, which only makes it unreadable as JSON.
constexpr qsizetype kMaxErrorBodyBytes = 64 * 1024;

} // namespace

DownloadSink::DownloadSink(const QString& targetPath)
    : m_file(targetPath)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(targetPath, m_file.errorString()).toStdString());
}

DownloadSink::~DownloadSink()
{
    if (m_reply && !m_reply->isFinished()) {
        QObject::disconnect(m_readyRead);
        m_reply->abort();
    }
}

void DownloadSink::receive(QNetworkReply* reply)
{
    m_reply = reply;
    reply->setReadBufferSize(kReadBufferBytes);
    m_readyRead = QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { drain(); });
}

void DownloadSink::drain()
{
    // One buffer for every chunk: a fresh array per chunk costs more CPU than the copy it saves.
    if (m_chunk.isEmpty())
        m_chunk.resize(kReadBufferBytes);
    // Each read frees room in the reply, which the network thread is told of: no read for nothing.
    while (m_reply->bytesAvailable() > 0 && m_writeFailure.isEmpty()) {
        const qint64 read = m_reply->read(m_chunk.data(), m_chunk.size());
        if (read <= 0)
            return;
        if (!isSuccessStatus()) {
            m_errorBody.append(m_chunk.constData(), std::min(read, kMaxErrorBodyBytes - m_errorBody.size()));
            continue;
        }
        if (m_file.write(m_chunk.constData(), read) != read) {
            m_writeFailure = m_file.errorString();
            m_reply->abort();
            return;
        }
    }
}

bool DownloadSink::isSuccessStatus() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

QByteArray DownloadSink::finish()
{
    drain();
    if (!m_writeFailure.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(m_file.fileName(), m_writeFailure).toStdString());
    return m_errorBody;
}

void DownloadSink::commit()
{
    if (!m_file.commit())
        throw std::runtime_error(QStringLiteral("Cannot replace %1: %2")
                                     .arg(m_file.fileName(), m_file.errorString())
                                     .toStdString());
}
