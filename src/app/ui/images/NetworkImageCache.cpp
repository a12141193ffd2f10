/*
 * Loads pictures by address, keeps the decoded ones in memory and announces each outcome by
 * signal. request() checks the address and marks it in m_pending; fetch() then downloads the
 * bytes, hands them to the worker pool for decoding and ends in loaded() or failed(). Both ends
 * clear the mark first, so the address can be asked for again. download() goes through the network
 * manager and its disk cache, and reads the settings afresh for each request.
 */
#include "ui/images/NetworkImageCache.h"

#include "core/BuildSettings.h"
#include "core/DetachedTask.h"
#include "core/LogCategories.h"
#include "core/ServerAddress.h"
#include "core/TlsTrust.h"
#include "core/async/WorkerPool.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <stdexcept>

namespace {

constexpr qint64 diskCacheBytes = 200LL * 1024 * 1024;
constexpr int memoryCacheKilobytes = 96 * 1024;
constexpr int transferTimeoutMilliseconds = 30000;
// Pictures are shown as tiles; anything larger is reduced on decoding to spare memory.
constexpr int largestSide = 1600;

QImage decodePicture(const QByteArray& bytes)
{
    QImage image = QImage::fromData(bytes);
    // Unreadable bytes give a null image of size 0 x 0, which skips the scaling and is turned into
    // a failure by fetch(). A 4000 x 3000 picture becomes 1600 x 1200; one of 1600 x 900 stays as
    // it is.
    if (image.width() > largestSide || image.height() > largestSide)
        image = image.scaled(largestSide, largestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool isNetworkFailure(QNetworkReply::NetworkError error)
{
    // Qt groups its error codes by layer, and this half-open range is the network layer: host not
    // found and timeouts count, while proxy errors and HTTP answers such as 404 do not.
    return error >= QNetworkReply::ConnectionRefusedError
        && error < QNetworkReply::ProxyConnectionRefusedError;
}

class DownloadError : public std::runtime_error
{
public:
    DownloadError(const QString& text, bool unreachable)
        : std::runtime_error(text.toStdString())
        , m_unreachable(unreachable)
    { }
    bool unreachable() const { return m_unreachable; }

private:
    bool m_unreachable;
};

QPointer<NetworkImageCache>& sharedInstance()
{
    // The application object deletes the cache with its other children; the QPointer then reads
    // null, and the next call makes a new cache.
    static QPointer<NetworkImageCache> instance;
    return instance;
}

} // namespace

NetworkImageCache& NetworkImageCache::shared()
{
    // Static, because the cache keeps only a pointer to the settings.
    static const BuildSettings buildSettings = BuildSettings::fromBuild();
    QPointer<NetworkImageCache>& instance = sharedInstance();
    if (!instance)
        instance = new NetworkImageCache(buildSettings, QCoreApplication::instance());
    return *instance;
}

NetworkImageCache& NetworkImageCache::install(const BuildSettings& settings)
{
    QPointer<NetworkImageCache>& instance = sharedInstance();
    if (!instance)
        instance = new NetworkImageCache(settings, QCoreApplication::instance());
    // Also set on a cache that shared() made earlier, so later downloads use these settings.
    instance->m_settings = &settings;
    return *instance;
}

NetworkImageCache::NetworkImageCache(const BuildSettings& settings, QObject* parent)
    : QObject(parent)
    , m_settings(&settings)
    , m_diskCache(new QNetworkDiskCache)
    , m_memory(memoryCacheKilobytes)
{
    m_diskCache->setCacheDirectory(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images"));
    m_diskCache->setMaximumCacheSize(diskCacheBytes);
    m_network.setCache(m_diskCache); // the manager takes ownership
}

std::optional<QImage> NetworkImageCache::cachedImage(const QUrl& url) const
{
    if (const QImage* image = m_memory.object(url))
        return *image;
    return std::nullopt;
}

void NetworkImageCache::remember(const QUrl& url, const QImage& image)
{
    // The cost is in kilobytes, at least 1 so that tiny pictures count too. At 4 bytes a pixel,
    // 1600 x 1200 costs 7500, so 13 such pictures fit.
    m_memory.insert(url, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
    Q_EMIT loaded(url, image);
}

void NetworkImageCache::request(const QUrl& url)
{
    if (!admitServerAddress(url)) {
        Q_EMIT failed(url, QStringLiteral("the address is not https with a host"));
        return;
    }
    // No signal follows for a picture already in memory, so callers look at cachedImage() first.
    if (m_memory.contains(url) || m_pending.contains(url))
        return;
    m_pending.insert(url);
    runDetached(fetch(url), "Picture loading");
}

QString NetworkImageCache::diskCacheDirectory() const
{
    return m_diskCache->cacheDirectory();
}

qint64 NetworkImageCache::diskCacheSize() const
{
    return m_diskCache->cacheSize();
}

// The address is taken by value because the coroutine outlives the caller's reference.
QCoro::Task<> NetworkImageCache::fetch(QUrl url)
{
    QPointer self(this);
    QString failure;
    try {
        QByteArray bytes;
        bool unreachable = false;
        try {
            bytes = co_await download(url, QNetworkRequest::PreferCache);
        } catch (const DownloadError& error) {
            if (!error.unreachable())
                throw;
            // C++ forbids co_await inside a handler, so the second attempt waits until after it.
            unreachable = true;
        }
        // Offline: an expired copy is better than no picture.
        if (unreachable)
            bytes = co_await download(url, QNetworkRequest::AlwaysCache);
        const QImage image = co_await QtConcurrent::run(workerPool(), decodePicture, bytes);
        if (!self)
            co_return;
        if (image.isNull())
            throw std::runtime_error("the answer is not a picture");
        // Unmarked before the signal, so a slot that requests the address again is not ignored.
        m_pending.remove(url);
        remember(url, image);
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    qCDebug(lcUi).noquote() << "Picture loading failed:" << url.toDisplayString() << failure;
    m_pending.remove(url);
    Q_EMIT failed(url, failure);
}

QCoro::Task<QByteArray> NetworkImageCache::download(
    const QUrl& url, QNetworkRequest::CacheLoadControl cacheControl)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, cacheControl);
    request.setTransferTimeout(transferTimeoutMilliseconds);
    request.setSslConfiguration(veltraSslConfiguration(*m_settings));
    // The coroutine may resume from inside the reply's own signal, so the reply is deleted later,
    // from the event loop.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        m_network.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    co_await reply.get();
    if (reply->error() != QNetworkReply::NoError)
        throw DownloadError(reply->errorString(), isNetworkFailure(reply->error()));
    co_return reply->readAll();
}
