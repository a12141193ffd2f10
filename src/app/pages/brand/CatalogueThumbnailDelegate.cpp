/*
 * Lays out and paints one page button per row, reading the page's bitmap, shape, state and current
 * mark through the model's roles. sizeHint and paint share thumbnailBox and the spacing constants,
 * so a change to the layout in one has to be matched in the other, or the number no longer fits
 * under the thumbnail. Painting a busy ring also calls back to the owner, which uses that to
 * decide whether the rings go on turning.
 */
#include "pages/brand/CatalogueThumbnailDelegate.h"

#include "pages/brand/CatalogueThumbnailModel.h"
#include "pages/brand/CatalogueThumbnails.h"
#include "pdf/viewer/PdfThumbnailSize.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int innerSpace = 6;
constexpr qreal buttonRadius = 14;
constexpr qreal thumbnailRadius = 8;
constexpr int markSize = 18;
constexpr qreal ringStroke = 2;

TextStyle pageNumberStyle(bool current)
{
    const VeltraTheme& theme = activeTheme();
    const TextStyle label = theme.text.labelLarge.withSize(12);
    return current ? label.withColor(theme.scheme.primary).withWeight(700) : label.withWeight(500);
}

// The thumbnail's box inside a button of `buttonWidth` for a page of `aspectRatio`.
QSizeF thumbnailBox(int buttonWidth, double aspectRatio)
{
    const qreal width = buttonWidth - 2 * innerSpace;
    // A ratio of 0 or less gives a square instead of a division by zero. A button 116 wide has a
    // box 104 wide, and a ratio of 0.5 makes that 208 high.
    return { width, aspectRatio > 0 ? width / aspectRatio : width };
}

} // namespace

QSize CatalogueThumbnailDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The lower bound leaves room for a full-width thumbnail even when the view passes a narrow or
    // empty rectangle.
    const int width = qMax(option.rect.width(), PdfThumbnailSize::width + 2 * innerSpace);
    const QSizeF box = thumbnailBox(width, index.data(CatalogueThumbnailModel::AspectRatioRole).toDouble());
    // Measured in the current page's heavier style for every row, so a row keeps its height when
    // the current page moves.
    const int label = QFontMetrics(pageNumberStyle(true).font()).height();
    // The three spaces lie above the thumbnail, between it and the number, and below the number.
    // The gap belongs to the row's height because paint leaves it empty at the bottom.
    return { width, int(std::ceil(box.height())) + label + 3 * innerSpace + buttonGap };
}

void CatalogueThumbnailDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VeltraTheme& theme = activeTheme();
    const bool current = index.data(CatalogueThumbnailModel::CurrentPageRole).toBool();
    // The half-pixel inset puts a one-pixel antialiased outline on whole pixels and inside the
    // row.
    const QRectF button = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - buttonGap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setBrush(current ? withOpacity(theme.scheme.primary, 0.10) : QColor(Qt::transparent));
    painter->setPen(QPen(current ? theme.scheme.primary : withOpacity(theme.scheme.divider, 0.35),
        option.state & QStyle::State_HasFocus ? 2 : 1));
    painter->drawRoundedRect(button, buttonRadius, buttonRadius);

    const QImage image = index.data(CatalogueThumbnailModel::ThumbnailRole).value<QImage>();
    // Once there is a bitmap its own proportions shape the box, so drawImage does not distort it.
    const double aspect = image.isNull() ? index.data(CatalogueThumbnailModel::AspectRatioRole).toDouble()
                                         : double(PdfThumbnailSize::width) / image.height();
    const QRectF box(
        button.topLeft() + QPointF(innerSpace, innerSpace), thumbnailBox(option.rect.width(), aspect));
    QPainterPath clip;
    clip.addRoundedRect(box, thumbnailRadius, thumbnailRadius);
    painter->setPen(Qt::NoPen);
    if (image.isNull()) {
        painter->fillPath(clip, theme.scheme.surface);
        const QRectF mark(box.center() - QPointF(markSize / 2.0, markSize / 2.0), QSizeF(markSize, markSize));
        const auto state
            = CatalogueThumbnails::State(index.data(CatalogueThumbnailModel::ThumbnailStateRole).toInt());
        if (state == CatalogueThumbnails::State::Failed) {
            IconFont::paint(*painter, mark, AppIcons::errorOutline, theme.scheme.error, markSize);
        } else {
            // Every state but Failed gets the ring, and all rings share m_phase, so they turn in
            // step.
            BusyIndicator::paintArc(*painter, mark, { theme.progress.color, markSize, ringStroke }, m_phase);
            if (m_onRingPainted)
                m_onRingPainted();
        }
    } else {
        painter->fillPath(clip, Qt::white);
        painter->setClipPath(clip);
        painter->drawImage(box, image);
        // The number lies below the box and would be cut away by the thumbnail's clip.
        painter->setClipping(false);
    }

    const TextStyle style = pageNumberStyle(current);
    painter->setFont(style.font());
    painter->setPen(style.color);
    const QRectF label(button.left(), box.bottom() + innerSpace, button.width(),
        button.bottom() - box.bottom() - innerSpace);
    painter->drawText(label, Qt::AlignHCenter | Qt::AlignTop, QString::number(index.row() + 1));
    painter->restore();
}
