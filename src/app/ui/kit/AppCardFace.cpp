/*
 * Paints a picture card in layers, back to front: the picture or placeholder with its shading,
 * press feedback, badge, tag, title and caption, border and focus ring. AppCardFace::paint drives
 * the order and hands the lower layers to the helpers, which read their sizes and colours from the
 * active theme. The face holds no pixmap of its own: it asks its cover callback for one at the
 * exact device size while painting. coverOf does the scaling and cropping such a callback needs.
 */
#include "ui/kit/AppCardFace.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/StyledText.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void paintPicture(QPainter& painter, const AppCardFace& face)
{
    const AppCardStyle& style = activeTheme().appCard;
    // No picture is no fault of the user's: a neutral fill with a faint picture glyph, not an error.
    const bool missing = face.picture == AppCardFace::Picture::Failed;
    painter.fillRect(face.box, missing ? style.missingFill : style.placeholderFill);
    if (missing)
        IconFont::paint(painter, face.box, AppIcons::image, style.missingIcon, style.missingIconSize);
    // The cover is requested in device pixels and then tagged with the ratio, so it is drawn at
    // the box's logical size without rescaling. A 200 by 100 box at ratio 2 asks for 400 by 200
    // pixels.
    if (face.picture == AppCardFace::Picture::Loaded && face.cover) {
        QPixmap cover = face.cover((face.box.size() * face.devicePixelRatio).toSize());
        cover.setDevicePixelRatio(face.devicePixelRatio);
        painter.drawPixmap(face.box.topLeft(), cover);
    }
    QLinearGradient shading(face.box.topLeft(), face.box.bottomLeft());
    // Colours and stops are paired by index, so shadingStops needs at least as many entries as
    // shading. The shading also covers the placeholder fills.
    for (std::size_t stop = 0; stop < style.shading.size(); ++stop)
        shading.setColorAt(style.shadingStops[stop], style.shading[stop]);
    painter.fillRect(face.box, shading);
}

void paintBadge(QPainter& painter, const QRectF& box)
{
    const AppCardStyle& style = activeTheme().appCard;
    const QRectF badge(box.right() - style.badgeInset - style.badgeSize, box.top() + style.badgeInset,
        style.badgeSize, style.badgeSize);
    // The pen is 1 wide and centred on its path, so the half-pixel inset keeps the stroke inside
    // the badge square.
    painter.setPen(QPen(style.badgeFill, 1));
    painter.setBrush(style.badgeFill);
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), style.badgeRadius, style.badgeRadius);
    IconFont::paint(painter, badge, AppIcons::northEast, style.badgeIcon, style.badgeIconSize);
}

void paintTag(QPainter& painter, const QRectF& box, const QString& tag)
{
    const AppCardStyle& style = activeTheme().appCard;
    // The tag is laid out on one line in half the box's width, which leaves the opposite corner to
    // the badge.
    const StyledText text(tag, style.tag, box.width() / 2, 1);
    const QRectF pill(box.left() + style.badgeInset, box.top() + style.badgeInset,
        text.naturalWidth() + 2 * style.tagPadding, style.badgeSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.tagFill);
    painter.drawRoundedRect(pill, style.badgeRadius, style.badgeRadius);
    text.paint(painter, QPointF(pill.left() + style.tagPadding, pill.center().y() - text.height() / 2));
}

} // namespace

void AppCardFace::paint(
    QPainter& painter, const std::function<void(const QPainterPath&)>& pressFeedback) const
{
    const AppCardStyle& style = activeTheme().appCard;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);

    // The clip is confined to the picture by this inner save and restore; left on, it would cut
    // off the focus ring, which lies outside the box.
    painter.save();
    painter.setClipPath(shape);
    paintPicture(painter, *this);
    painter.restore();
    if (pressFeedback)
        pressFeedback(shape);

    paintBadge(painter, box);
    if (!tag.isEmpty())
        paintTag(painter, box, tag);
    const QRectF titleArea
        = box.adjusted(style.titleInset, style.titleInset, -style.titleInset, -style.titleInset);
    const StyledText titleText(title, style.title, titleArea.width(), style.titleMaxLines);
    // The title is anchored to the bottom and grows upwards with its lines, and the caption is
    // then placed from the title's top.
    const qreal titleTop = titleArea.bottom() - titleText.height();
    titleText.paint(painter, QPointF(titleArea.left(), titleTop));
    if (!caption.isEmpty()) {
        const StyledText captionText(caption, style.caption, titleArea.width(), 1);
        captionText.paint(
            painter, QPointF(titleArea.left(), titleTop - style.captionGap - captionText.height()));
    }

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.border, 1));
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), style.radius, style.radius);
    if (focused) {
        // Adding the gap to the radius keeps the ring's corners concentric with the card's. The 2
        // wide stroke covers 2 to 4 outside the box, so the space around the box must hold that
        // much.
        constexpr qreal ringGap = 3;
        painter.setPen(QPen(activeTheme().scheme.primary, 2));
        painter.drawRoundedRect(box.adjusted(-ringGap, -ringGap, ringGap, ringGap), style.radius + ringGap,
            style.radius + ringGap);
    }
    painter.restore();
}

QPixmap AppCardFace::coverOf(const QImage& picture, const QSize& pixels)
{
    // Expanding makes the scaled picture at least as large as the target on both sides, and the
    // surplus is cut equally left and right but only from the bottom. For a 200 by 200 target, an
    // 800 by 400 picture becomes 400 by 200 and is cut from x = 100, while a 300 by 600 one
    // becomes 200 by 400 and keeps its top half.
    const QImage scaled = picture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return QPixmap::fromImage(
        scaled.copy((scaled.width() - pixels.width()) / 2, 0, pixels.width(), pixels.height()));
}
