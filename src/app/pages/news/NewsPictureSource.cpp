/*
 * Settles the state of one picture through the shared cache. An unusable address or a cached
 * picture settles it inside the constructor, without a signal; otherwise the cache's answer
 * arrives through setState().
 */
#include "pages/news/NewsPictureSource.h"

#include "ui/images/NetworkImageCache.h"

NewsPictureSource::NewsPictureSource(const QString& imageUrl, QObject* parent)
    : QObject(parent)
    , m_url(imageUrl)
{
    NetworkImageCache& cache = NetworkImageCache::shared();
    if (imageUrl.isEmpty() || !m_url.isValid() || m_url.isRelative()) {
        m_state = State::Failed;
        return;
    }
    if (const std::optional<QImage> cached = cache.cachedImage(m_url)) {
        m_image = *cached;
        m_state = State::Loaded;
        return;
    }
    // Both connections precede request(), so an answer given during that call is not missed.
    connect(&cache, &NetworkImageCache::loaded, this, [this](const QUrl& url, const QImage& image) {
        if (url != m_url)
            return;
        m_image = image;
        setState(State::Loaded);
    });
    connect(&cache, &NetworkImageCache::failed, this, [this](const QUrl& url) {
        if (url == m_url)
            setState(State::Failed);
    });
    cache.request(m_url);
}

void NewsPictureSource::setState(State state)
{
    m_state = state;
    Q_EMIT stateChanged(state);
}
