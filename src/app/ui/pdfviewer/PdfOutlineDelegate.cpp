/*
 * Paints the rows of the outline tree from the active theme and gives them one fixed height.
 * Painting goes back to front: the surface, then a tinted band if the row is selected or under the
 * pointer, then the title. The painter is saved and restored around this because the view goes on
 * using it for other rows.
 */
#include "ui/pdfviewer/PdfOutlineDelegate.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr qreal bandRadius = 10;
constexpr int textInset = 8;

} // namespace

QSize PdfOutlineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width(), rowHeight };
}

void PdfOutlineDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VeltraTheme& theme = activeTheme();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(option.rect, theme.scheme.surface);
    // A 2-pixel pen reaches 1 pixel past the band's edge, so these insets keep the focus ring
    // inside the row.
    const QRectF band = QRectF(option.rect).adjusted(1, 2, -2, -2);
    const bool current = option.state & QStyle::State_Selected;
    if (current || (option.state & QStyle::State_MouseOver)) {
        painter->setPen((current && (option.state & QStyle::State_HasFocus)) ? QPen(theme.scheme.primary, 2)
                                                                             : QPen(Qt::NoPen));
        painter->setBrush(withOpacity(theme.scheme.primary, current ? 0.10 : 0.05));
        painter->drawRoundedRect(band, bandRadius, bandRadius);
    }
    const TextStyle style
        = theme.text.bodyMedium.withColor(theme.scheme.onSurface).withWeight(current ? 600 : 400);
    painter->setFont(style.font());
    painter->setPen(style.color);
    // A row 200 wide has a band of 197 and 181 left for the title; a longer one is cut with an
    // ellipsis.
    const QRectF text = band.adjusted(textInset, 0, -textInset, 0);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(style.font()).elidedText(index.data().toString(), Qt::ElideRight, int(text.width())));
    painter->restore();
}
