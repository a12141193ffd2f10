#include "ui/kit/AppCard.h"

#include "ui/images/NetworkImageCache.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/ShadowCaster.h"
#include "ui/kit/StyledText.h"

#include <QHash>
#include <QLinearGradient>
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

    void deliver(const QUrl& url, const QImage* image)
    {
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
        setPicture(*cached);
        return;
    }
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
    if (m_cover.size() == pixels)
        return m_cover;
    // Scaled to cover the tile, aligned to the top centre.
    const QImage scaled = m_picture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    m_cover = QPixmap::fromImage(
        scaled.copy((scaled.width() - pixels.width()) / 2, 0, pixels.width(), pixels.height()));
    return m_cover;
}

void AppCard::paintPicture(QPainter& painter, const QRectF& box)
{
    const AppCardStyle& style = activeTheme().appCard;
    const bool missing = m_state == PictureState::Failed;
    painter.fillRect(box, missing ? style.missingFill : style.placeholderFill);
    if (missing)
        IconFont::paint(painter, box, AppIcons::image, style.missingIcon, style.missingIconSize);
    if (m_state == PictureState::Loaded) {
        const qreal ratio = devicePixelRatioF();
        QPixmap cover = coverPixmap((box.size() * ratio).toSize());
        cover.setDevicePixelRatio(ratio);
        painter.drawPixmap(box.topLeft(), cover);
    }
    QLinearGradient shading(box.topLeft(), box.bottomLeft());
    for (std::size_t stop = 0; stop < style.shading.size(); ++stop)
        shading.setColorAt(style.shadingStops[stop], style.shading[stop]);
    painter.fillRect(box, shading);
}

void AppCard::paintBadge(QPainter& painter, const QRectF& box) const
{
    const AppCardStyle& style = activeTheme().appCard;
    const QRectF badge(box.right() - style.badgeInset - style.badgeSize, box.top() + style.badgeInset,
        style.badgeSize, style.badgeSize);
    painter.setPen(QPen(style.badgeFill, 1));
    painter.setBrush(style.badgeFill);
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), style.badgeRadius, style.badgeRadius);
    IconFont::paint(painter, badge, AppIcons::northEast, style.badgeIcon, style.badgeIconSize);
}

void AppCard::paintEvent(QPaintEvent*)
{
    const AppCardStyle& style = activeTheme().appCard;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF box = body();
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);

    painter.save();
    painter.setClipPath(shape);
    paintPicture(painter, box);
    painter.restore();
    ripple().paint(painter, shape, withOpacity(style.title.color, activeTheme().ripple.opacity));

    paintBadge(painter, box);
    const QRectF titleArea
        = box.adjusted(style.titleInset, style.titleInset, -style.titleInset, -style.titleInset);
    const StyledText title(text(), style.title, titleArea.width(), style.titleMaxLines);
    title.paint(painter, QPointF(titleArea.left(), titleArea.bottom() - title.height()));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.border, 1));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), style.radius, style.radius);
    if (hasFocus()) {
        constexpr qreal ringGap = 3;
        painter.setPen(QPen(activeTheme().scheme.primary, 2));
        painter.drawRoundedRect(box.adjusted(-ringGap, -ringGap, ringGap, ringGap), style.radius + ringGap,
            style.radius + ringGap);
    }
}

void AppCard::resizeEvent(QResizeEvent* event)
{
    PressableSurface::resizeEvent(event);
    const QSize size = m_busyIndicator->sizeHint();
    m_busyIndicator->setGeometry(QRect(rect().center() - QPoint(size.width() / 2, size.height() / 2), size));
}
