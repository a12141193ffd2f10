/*
 * Paints a post's picture in a pressable box whose height follows its width. m_source loads the
 * image and signals its state; showState() then toggles the busy indicator and asks for a repaint,
 * and paintEvent() draws the image, the broken-image icon or just the backdrop.
 */
#include "pages/news/NewsPicture.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/InkRipple.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal aspectRatio = 1.6;
constexpr qreal topRadius = 28;
constexpr qreal brokenIconSize = 40;
// The warm backdrop behind pictures that do not fill the box; the theme has no such tint.
constexpr QColor pictureBackground(0xF2, 0xE6, 0xDA);

// A rectangle whose top corners are rounded.
QPainterPath topRoundedRect(const QRectF& box, qreal radius)
{
    QPainterPath path;
    path.moveTo(box.bottomLeft());
    path.lineTo(box.left(), box.top() + radius);
    // Qt counts angles anticlockwise from three o'clock, so 180 with a sweep of -90 runs clockwise
    // from the left side to the top. The arc's rectangle bounds the whole circle, hence twice the
    // radius: with 28 in a box at the origin, it goes from (0, 28) to (28, 0).
    path.arcTo(QRectF(box.left(), box.top(), 2 * radius, 2 * radius), 180, -90);
    path.lineTo(box.right() - radius, box.top());
    path.arcTo(QRectF(box.right() - 2 * radius, box.top(), 2 * radius, 2 * radius), 90, -90);
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    return path;
}

} // namespace

NewsPicture::NewsPicture(
    const QString& imageUrl, const QString& accessibleName, std::function<void()> onOpen, QWidget* parent)
    : PressableSurface(std::move(onOpen), parent)
    , m_source(new NewsPictureSource(imageUrl, this))
    , m_busyIndicator(new BusyIndicator(this))
{
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_source, &NewsPictureSource::stateChanged, this, &NewsPicture::showState);
    // The signal reports only later changes, so the state the source already has must be shown by
    // hand.
    showState();
}

int NewsPicture::heightForWidth(int width) const
{
    // A width of 480 gives a height of 300, which is also the size hint.
    return qRound(width / aspectRatio);
}

QSize NewsPicture::sizeHint() const
{
    return { 480, heightForWidth(480) };
}

void NewsPicture::showState()
{
    m_busyIndicator->setVisible(m_source->state() == NewsPictureSource::State::Loading);
    update();
}

void NewsPicture::resizeEvent(QResizeEvent*)
{
    // The indicator is in no layout, so it is centred again at each resize.
    QRect indicator(QPoint(), m_busyIndicator->sizeHint());
    indicator.moveCenter(rect().center());
    m_busyIndicator->setGeometry(indicator);
}

void NewsPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    const QPainterPath shape = topRoundedRect(box, topRadius);
    // Set before anything is drawn, so the backdrop, the picture and the ripple are all cut to the
    // rounded corners.
    painter.setClipPath(shape);
    painter.fillRect(box, pictureBackground);
    if (m_source->state() == NewsPictureSource::State::Loaded) {
        // A 400 by 400 image in a 480 by 300 box becomes 300 by 300, leaving 90 of backdrop on
        // either side.
        QRectF target(QPointF(), QSizeF(m_source->image().size()).scaled(box.size(), Qt::KeepAspectRatio));
        target.moveCenter(box.center());
        painter.drawImage(target, m_source->image());
    } else if (m_source->state() == NewsPictureSource::State::Failed) {
        IconFont::paint(painter, box, AppIcons::brokenImage, activeTheme().colors.mutedBrown, brokenIconSize);
    }
    // Painted after the picture, which would otherwise cover it.
    ripple().paint(painter, shape, QColor(255, 255, 255, 60));
    if (hasFocus()) {
        painter.setPen(QPen(activeTheme().scheme.primary, 3));
        // A pen of 3 reaches 1.5 to each side of its path. Moving the path in by 1.5 keeps the
        // whole focus ring inside the clip, and the radius shrinks to 26.5 so that its corners run
        // parallel to the box.
        painter.drawPath(topRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), topRadius - 1.5));
    }
}
