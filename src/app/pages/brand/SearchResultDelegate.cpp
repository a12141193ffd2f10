/*
 * Paints the four kinds of result row: headings, stored items, catalogue pages and unprepared
 * catalogues. sizeHint() gives each kind its fixed height, and paint() relies on those heights for
 * its offsets, so the two must change together. For each row paint() draws the highlight first,
 * then narrows a content rectangle as the pill or the picture takes its share, and the text is cut
 * to what remains. The data comes through the model's roles, and nothing is kept between calls.
 */
#include "pages/brand/SearchResultDelegate.h"

#include "pages/brand/SearchPageThumbnails.h"
#include "pages/brand/SearchResultModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/shell/Translate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

using Kind = SearchResultModel::Kind;

constexpr int headingHeight = 34;
constexpr int rowHeight = 48;
constexpr int pageRowHeight = 76;
constexpr int inset = 12;
constexpr int gap = 10;
constexpr qreal rowRadius = 12;

Kind kindOf(const QModelIndex& index)
{
    return Kind(index.data(SearchResultModel::KindRole).toInt());
}

// Sets the painter's font and pen without restoring them, and cuts text that is too long with an
// ellipsis at the right.
void drawText(QPainter* painter, const QRectF& box, const TextStyle& style, const QString& text,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    painter->setFont(style.font());
    painter->setPen(style.color);
    const QString shown = QFontMetrics(style.font()).elidedText(text, Qt::ElideRight, int(box.width()));
    painter->drawText(box, int(alignment), shown);
}

// A pill at the row's end; answers the room left before it.
qreal drawEndPill(
    QPainter* painter, const QRectF& row, const QString& text, const QColor& fill, const TextStyle& style)
{
    // With a row ending at 400 and text 60 wide, the pill is 80 wide and spans 308 to 388; the
    // answer is 298, after the gap.
    const QFontMetrics metrics(style.font());
    const qreal width = metrics.horizontalAdvance(text) + 20;
    const QRectF pill(row.right() - inset - width, row.center().y() - 13, width, 26);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(pill, 13, 13);
    drawText(painter, pill, style, text, Qt::AlignCenter);
    return pill.left() - gap;
}

void drawThumbnail(QPainter* painter, const QRectF& box, const QImage& image)
{
    const VeltraTheme& theme = activeTheme();
    QPainterPath clip;
    clip.addRoundedRect(box, 6, 6);
    painter->save();
    painter->setClipPath(clip);
    // A null image means the picture isn't drawn yet, so a tinted box holds its place; a drawn
    // page gets white behind it.
    painter->fillRect(box, image.isNull() ? withOpacity(theme.scheme.divider, 0.35) : QColor(Qt::white));
    if (!image.isNull()) {
        // Scaled by its size in device-independent units, so a high-density picture isn't taken
        // for a larger one. A 48 by 68 page in a 48 by 60 box becomes about 42 by 60, centred
        // across and aligned to the top.
        const QSizeF shown = image.deviceIndependentSize().scaled(box.size(), Qt::KeepAspectRatio);
        painter->drawImage(QRectF(QPointF(box.center().x() - shown.width() / 2, box.top()), shown), image);
    }
    painter->restore();
}

} // namespace

QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int width = option.rect.width();
    switch (kindOf(index)) {
    case Kind::Heading:
        return { width, headingHeight };
    case Kind::Page:
        return { width, pageRowHeight };
    case Kind::Item:
    case Kind::Unprepared:
        break;
    }
    return { width, rowHeight };
}

void SearchResultDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VeltraTheme& theme = activeTheme();
    const QRectF row = QRectF(option.rect).adjusted(2, 2, -2, -2);
    const Kind kind = kindOf(index);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    // Headings return before the highlight, so they never look selected or hovered. The painter
    // must be restored on this path too.
    if (kind == Kind::Heading) {
        drawText(painter, row.adjusted(inset, 8, -inset, 0),
            theme.text.labelLarge.withWeight(700).withColor(theme.scheme.primary), text,
            Qt::AlignLeft | Qt::AlignBottom);
        painter->restore();
        return;
    }

    const bool current = option.state & QStyle::State_Selected;
    const bool focused = current && (option.state & QStyle::State_HasFocus);
    if (current || (option.state & QStyle::State_MouseOver)) {
        // Selection outranks hover and gets the stronger tint; the border appears only when the
        // selected row also has the keyboard focus.
        painter->setBrush(withOpacity(theme.scheme.primary, current ? 0.10 : 0.05));
        painter->setPen(focused ? QPen(theme.scheme.primary, 2) : Qt::NoPen);
        painter->drawRoundedRect(row, rowRadius, rowRadius);
    }

    const TextStyle body = theme.text.bodyMedium.withColor(theme.scheme.onSurface);
    const TextStyle strong = body.withWeight(700);
    const TextStyle muted = theme.text.bodySmall.withColor(theme.colors.mutedBrown);
    QRectF content = row.adjusted(inset, 0, -inset, 0);
    switch (kind) {
    case Kind::Item: {
        const QVariant quantity = index.data(SearchResultModel::QuantityRole);
        qreal end = content.right();
        // An invalid quantity means there is nothing to show, and the text then runs to the row's
        // full width.
        if (quantity.isValid())
            end = drawEndPill(painter, row, l10n::tr("searchEverywhereQuantity").arg(quantity.toLongLong()),
                withOpacity(theme.scheme.primary, 0.14),
                theme.text.labelLarge.withColor(theme.colors.deepBrown));
        content.setRight(end);
        const QString code = index.data(SearchResultModel::CodeRole).toString();
        // The code takes its own width plus a gap, but at most a third of the room: of 300, a code
        // 50 wide gets 60, and a very long one is cut at 100 so the name stays visible.
        const qreal codeWidth
            = std::min(content.width() / 3, qreal(QFontMetrics(strong.font()).horizontalAdvance(code) + gap));
        drawText(painter, QRectF(content.left(), content.top(), codeWidth, content.height()), strong, code);
        drawText(painter, content.adjusted(codeWidth, 0, 0, 0), body,
            index.data(SearchResultModel::NameRole).toString());
        break;
    }
    case Kind::Page: {
        // A page row of 76 loses 2 at each edge and 6 more above and below, which leaves a picture
        // 60 high.
        const QRectF picture(content.left(), row.top() + 6, SearchPageThumbnails::width, row.height() - 12);
        drawThumbnail(painter, picture, index.data(SearchResultModel::ThumbnailRole).value<QImage>());
        content.setLeft(picture.right() + gap);
        const int page = index.data(SearchResultModel::PageRole).toInt();
        // The two lines of text are placed around the middle: the page number ends on it, the
        // codes begin 2 below.
        const qreal middle = content.center().y();
        drawText(painter, QRectF(content.left(), middle - 22, content.width(), 22), strong,
            l10n::tr("cataloguePage").arg(page), Qt::AlignLeft | Qt::AlignBottom);
        // Takes what follows the first double space of the display text, so this depends on how
        // the model joins its parts; without a double space it is empty.
        const QString codes = text.section(QStringLiteral("  "), 1);
        drawText(painter, QRectF(content.left(), middle + 2, content.width(), 20), muted,
            codes + QStringLiteral(" · ") + index.data(SearchResultModel::NameRole).toString(),
            Qt::AlignLeft | Qt::AlignTop);
        break;
    }
    case Kind::Unprepared: {
        const qreal end = drawEndPill(painter, row, l10n::tr("searchEverywherePrepare"), theme.scheme.primary,
            theme.text.labelLarge.withColor(theme.scheme.onPrimary));
        content.setRight(end);
        drawText(painter, content, body, text);
        break;
    }
    case Kind::Heading:
        break;
    }
    painter->restore();
}
