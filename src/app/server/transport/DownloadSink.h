#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSaveFile>

class QNetworkReply;

// Streams the body of a download into a file that replaces the target only once the whole body
// has arrived: memory stays constant whatever the size, and a failed, cut or abandoned download
// leaves no partial file behind and an older copy as it was. The body of an error answer is kept
// (up to a limit) for the error instead of being written.
class DownloadSink
{
public:
    // Throws std::runtime_error when the target cannot be written.
    explicit DownloadSink(const QString& targetPath);
    // Cancels a reply that is still running: its body would only be thrown away.
    ~DownloadSink();
    DownloadSink(const DownloadSink&) = delete;
    DownloadSink& operator=(const DownloadSink&) = delete;

    void receive(QNetworkReply* reply);

    // For the finished reply: the error answer's body, or empty after a success status.
    // Throws std::runtime_error when writing the file failed.
    QByteArray finish();
    // Puts the downloaded file in place of the target; throws std::runtime_error when it cannot.
    void commit();

private:
    void drain();
    bool isSuccessStatus() const;

    QSaveFile m_file;
    QPointer<QNetworkReply> m_reply;
    QMetaObject::Connection m_readyRead;
    QByteArray m_chunk;
    QByteArray m_errorBody;
    QString m_writeFailure;
};
