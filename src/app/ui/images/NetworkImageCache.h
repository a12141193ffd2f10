#pragma once

#include <QCache>
#include <QCoroTask>
#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <optional>

struct BuildSettings;
class QNetworkDiskCache;

// The cached network image shared by every picture tile: one HTTP disk cache under the
// platform's cache directory ("images"), decoded pictures kept in memory, and one download per
// address however many tiles ask for it at once. A cached picture is shown without asking the
// server again; when the server cannot be reached an expired copy still serves.
class NetworkImageCache : public QObject
{
    Q_OBJECT

public:
    // The one cache of the application, owned by the application object: made by install(), or on
    // first use with the build's own settings when nothing installed it (a part tested alone).
    static NetworkImageCache& shared();
    // Makes the shared cache trust what `settings` trust (TlsTrust.h) from the next download on;
    // the settings outlive the cache. Start-up calls it with the run's settings.
    static NetworkImageCache& install(const BuildSettings& settings);

    // The decoded picture when it is already in memory.
    std::optional<QImage> cachedImage(const QUrl& url) const;
    // Keeps a picture made on this device under `url`, as if it had been loaded from there (the
    // component gallery shows its tiles this way, without a server).
    void remember(const QUrl& url, const QImage& image);
    // Starts loading `url` unless it is loaded or loading; the answer comes as loaded() or failed().
    // Only https addresses with a host are fetched (see core/ServerAddress.h); any other fails at
    // once, before a request is made or a file is read.
    void request(const QUrl& url);

    QString diskCacheDirectory() const;
    qint64 diskCacheSize() const;

Q_SIGNALS:
    void loaded(const QUrl& url, const QImage& image);
    void failed(const QUrl& url, const QString& reason);

private:
    NetworkImageCache(const BuildSettings& settings, QObject* parent);
    QCoro::Task<> fetch(QUrl url);
    QCoro::Task<QByteArray> download(const QUrl& url, QNetworkRequest::CacheLoadControl cacheControl);

    const BuildSettings* m_settings;
    QNetworkAccessManager m_network;
    QNetworkDiskCache* m_diskCache;
    QCache<QUrl, QImage> m_memory;
    QSet<QUrl> m_pending;
};
