/*
 * Shows a pressable card with a title and a picture fetched through the shared image cache. The
 * constructor uses the picture at once when it is in memory; otherwise it enters the card in
 * CardPictureDispatch and then requests the address. The answer arrives as setPicture() or as the
 * Failed state, and both pass through setState(), which shows or hides the busy indicator and
 * repaints. Painting describes the card to an AppCardFace, which draws it.
 */
#include "ui/kit/AppCard.h"

#include "ui/images/NetworkImageCache.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppCardFace.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/ShadowCaster.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

// Hands each picture the cache delivers to the cards waiting for its address only. Cards that
// each heard every delivery made a grid of n cards cost n deliveries per picture, so filling it
// took time growing with the square of its cards.
class CardPictureDispatch : public QObject
{
public:
    static CardPictureDispatch& shared()
    {
        static auto* dispatch = new CardPictureDispatch(NetworkImageCache::shared());
        return *dispatch;
    }

    void wait(const QUrl& url, AppCard* card, std::function<void(const QImage*)> deliver)
    {
        m_waiting[url].append({ card, std::move(deliver) });
    }

private:
    struct Waiting
    {
        // A card may be deleted while its picture loads; its entry stays until the answer comes
        // and is then skipped, so the callback never touches a dead card.
        QPointer<AppCard> card;
        std::function<void(const QImage*)> deliver;
    };

    explicit CardPictureDispatch(NetworkImageCache& cache)
        : QObject(&cache)
    {
        connect(&cache, &NetworkImageCache::loaded, this,
            [this](const QUrl& url, const QImage& image) { deliver(url, &image); });
        connect(&cache, &NetworkImageCache::failed, this, [this](const QUrl& url) { deliver(url, nullptr); });
    }

    // A null image means that loading failed.
    void deliver(const QUrl& url, const QImage* image)
    {
        // The list is taken out before any callback runs, so a card that starts waiting for the
        // same address meanwhile joins a new list and not the one being walked. Each entry is
        // served once.
        const QList<Waiting> waiting = m_waiting.take(url);
        for (const Waiting& entry : waiting) {
            if (entry.card)
                entry.deliver(image);
        }
    }

    QHash<QUrl, QList<Waiting>> m_waiting;
};

} // namespace

AppCard::AppCard(std::function<void()> onTap, const QString& imageUrl, const QString& title, QWidget* parent)
    : PressableSurface(std::move(onTap), parent)
    , m_url(QUrl(imageUrl))
    , m_busyIndicator(new BusyIndicator(this))
{
    setText(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    new ShadowCaster(this, [this] {
        const AppCardStyle& style = activeTheme().appCard;
        return CastShadowShape { body(), style.radius, style.shadow };
    });

    NetworkImageCache& cache = NetworkImageCache::shared();
    if (const std::optional<QImage> cached = cache.cachedImage(m_url)) {
        // The state signal goes out during construction, before the creator of the card can
        // connect to it.
        setPicture(*cached);
        return;
    }
    // Waiting must come before request(): a refused address, such as one with http, makes the
    // cache emit failed() within that call, and the card would otherwise stay in Loading.
    CardPictureDispatch::shared().wait(m_url, this, [this](const QImage* image) {
        if (image)
            setPicture(*image);
        else
            setState(PictureState::Failed);
    });
    cache.request(m_url);
}

QSize AppCard::sizeHint() const
{
    const AppCardStyle& style = activeTheme().appCard;
    return { style.openHeight, style.openHeight };
}

QSize AppCard::minimumSizeHint() const
{
    const AppCardStyle& style = activeTheme().appCard;
    // Room for the badge with its inset and the outer space on both sides: 4 outside, 8 inset and
    // a badge of 24 would give 48.
    const int side = 2 * (style.outerSpace + style.badgeInset) + style.badgeSize;
    return { side, side };
}

QRectF AppCard::body() const
{
    const int space = activeTheme().appCard.outerSpace;
    return QRectF(rect()).adjusted(space, space, -space, -space);
}

void AppCard::setPicture(const QImage& image)
{
    m_picture = image;
    // Dropped because coverPixmap() compares sizes only and would keep the old picture's cover at
    // an unchanged size.
    m_cover = QPixmap();
    setState(PictureState::Loaded);
}

void AppCard::setState(PictureState state)
{
    m_state = state;
    m_busyIndicator->setVisible(state == PictureState::Loading);
    update();
    Q_EMIT pictureStateChanged(state);
}

const QPixmap& AppCard::coverPixmap(const QSize& pixels)
{
    // Scaling is costly, so the cover is kept until another pixel size is asked for.
    if (m_cover.size() != pixels)
        m_cover = AppCardFace::coverOf(m_picture, pixels);
    return m_cover;
}

void AppCard::paintEvent(QPaintEvent*)
{
    static constexpr auto faceState = [](PictureState state) {
        switch (state) {
        case PictureState::Loaded:
            return AppCardFace::Picture::Loaded;
        case PictureState::Failed:
            return AppCardFace::Picture::Failed;
        case PictureState::Loading:
            break;
        }
        return AppCardFace::Picture::Loading;
    };
    const AppCardFace face { .box = body(),
        .title = text(),
        .caption = {},
        .tag = {},
        .picture = faceState(m_state),
        .cover = [this](const QSize& pixels) { return coverPixmap(pixels); },
        .devicePixelRatio = devicePixelRatioF(),
        .focused = hasFocus() };
    QPainter painter(this);
    face.paint(painter, [&](const QPainterPath& shape) {
        ripple().paint(
            painter, shape, withOpacity(activeTheme().appCard.title.color, activeTheme().ripple.opacity));
    });
}

void AppCard::resizeEvent(QResizeEvent* event)
{
    PressableSurface::resizeEvent(event);
    const QSize size = m_busyIndicator->sizeHint();
    // Centres the indicator: on a 200 x 100 card the centre is (99, 49), so one of 22 x 22 starts
    // at (88, 38).
    m_busyIndicator->setGeometry(QRect(rect().center() - QPoint(size.width() / 2, size.height() / 2), size));
}
