/*
 * Draws the rows of the item list and places the quantity editor over them. partArea() is the
 * single source of the stepper's geometry: painting uses it, partAt() tests points against it, and
 * updateEditorGeometry() puts the editor on the same rectangle, so a change there moves all of
 * them together. Editing goes past the usual delegate data calls: the editor is bound to the row's
 * text state and reports typing through the hooks.
 */
#include "pages/items/ItemRowDelegate.h"

#include "pages/items/ItemRowListModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FieldBox.h"
#include "ui/shell/Translate.h"
#include "ui/wishlist/WishlistQuantityField.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QToolTip>

namespace {

// One line, so that a desktop window shows many rows of equal height; a longer name is elided and
// shown whole in the row's tool tip.
constexpr int nameLines = 1;
constexpr int quantityGap = 12;
// Above and below the quantity box and the texts: a row as tall as the box needs, so that a
// desktop window shows many rows.
constexpr int verticalPadding = 3;
constexpr int textPadding = 5;
constexpr qreal highlightRadius = 18;

// The minus button, the quantity box and the plus button stand side by side with no gap between
// them.
int stepperWidth()
{
    return 2 * WishlistRowControls::stepButtonSize + activeTheme().quantityField.width;
}

// `text` wrapped to `width`, at most `maxLines` lines, the last one elided when more would follow.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines)
{
    // Most names fit on one line, which needs no layout.
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        return { text };
    QTextLayout layout(text, font);
    layout.beginLayout();
    QStringList lines;
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how many characters the line takes, so it has to be set before
        // textLength() is read.
        line.setLineWidth(width);
        // The last permitted line takes all the text that is left and elides it. With maxLines 1
        // that is the whole text; with 2, the first line is wrapped and the second holds the
        // elided rest.
        if (lines.size() == maxLines - 1) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

ItemRowDelegate::ItemRowDelegate(Hooks hooks, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_hooks(std::move(hooks))
{ }

QRect ItemRowDelegate::partArea(const QRect& rowRect, Part part)
{
    const int button = WishlistRowControls::stepButtonSize;
    // QRect::right() is the last pixel inside the rectangle, so the 1 makes this the edge just
    // past the stepper. For a row at 0 that is 400 wide, with a right padding of 16, buttons of 32
    // and a box of 64, right is 384 and left 256; the box then starts at 288 and plus at 352.
    const int right = rowRect.right() - activeTheme().listRow.padding.right() + 1;
    const int left = right - stepperWidth();
    // center() rounds down: a row at 0 with height 50 gives 24, and adding 1 gives the true
    // middle, 25. A button of 32 then has 9 pixels free above and below.
    const int middle = rowRect.center().y() + 1;
    switch (part) {
    case Part::Minus:
        return { left, middle - button / 2, button, button };
    case Part::Quantity: {
        const QuantityFieldStyle& field = activeTheme().quantityField;
        return { left + button, middle - field.height / 2, field.width, field.height };
    }
    case Part::Plus:
        return { right - button, middle - button / 2, button, button };
    case Part::None:
        break;
    }
    return {};
}

// The three areas touch but do not overlap, so the order of the tests does not matter. The texts,
// the paddings and the strips above and below the controls give None.
ItemRowDelegate::Part ItemRowDelegate::partAt(const QRect& rowRect, const QPoint& position)
{
    for (const Part part : { Part::Minus, Part::Quantity, Part::Plus }) {
        if (partArea(rowRect, part).contains(position))
            return part;
    }
    return Part::None;
}

QColor ItemRowDelegate::stateTint(RowState state)
{
    const QColor primary = activeTheme().colors.brandTerracotta;
    switch (state) {
    case RowState::Hovered:
        return withOpacity(primary, 0.05);
    case RowState::Current:
        return withOpacity(primary, 0.10);
    case RowState::Rest:
        break;
    }
    return Qt::transparent;
}

int ItemRowDelegate::rowHeight()
{
    const ListRowStyle& style = activeTheme().listRow;
    const qreal textHeight = style.subtitle.lineSpacing() + nameLines * style.title.lineSpacing();
    const int height = qCeil(textHeight) + 2 * textPadding;
    return qMax(height, activeTheme().quantityField.height + 2 * verticalPadding);
}

QSize ItemRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return { option.rect.width(), rowHeight() };
}

void ItemRowDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const VeltraTheme& theme = activeTheme();
    // The view uses the same painter for other rows, so the pen, font and render hint set here
    // must be undone by restore().
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Selection is tested first, so a selected row under the mouse keeps the stronger tint of the
    // current row.
    const RowState state = option.state.testFlag(QStyle::State_Selected) ? RowState::Current
        : option.state.testFlag(QStyle::State_MouseOver)                 ? RowState::Hovered
                                                                         : RowState::Rest;
    if (state != RowState::Rest) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect).adjusted(4, 2, -4, -2), highlightRadius, highlightRadius);
        painter->fillPath(shape, stateTint(state));
    }
    const QRect inner
        = option.rect.adjusted(theme.listRow.padding.left(), 0, -theme.listRow.padding.right(), 0);
    // The texts get what the stepper leaves. With a row of 400, paddings of 16, a stepper of 128
    // and the gap of 12 they have 228, ending at 244, 12 short of the stepper at 256.
    const QRect textArea(
        inner.left(), inner.top(), inner.width() - stepperWidth() - quantityGap, inner.height());
    paintTexts(*painter, index, textArea);
    paintQuantityBox(*painter, index, option.rect);
    // The last row has no rule below it. bottom() is the last pixel inside the row, hence the 1
    // that keeps the whole thickness within it.
    if (index.row() < index.model()->rowCount() - 1) {
        const DividerStyle& divider = theme.divider;
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - divider.thickness + 1,
                              option.rect.width(), divider.thickness),
            divider.color);
    }
    painter->restore();
}

bool ItemRowDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const ListRowStyle& style = activeTheme().listRow;
    const QString name = index.data(ItemRowListModel::NameRole).toString();
    // This has to stay the same sum as the text area's width in paint(); otherwise the tip would
    // appear for names shown whole, or be absent for elided ones.
    const int textWidth
        = option.rect.width() - style.padding.left() - style.padding.right() - stepperWidth() - quantityGap;
    // A name that fits hides the tip, so one left from a neighbouring row does not stay up.
    if (QFontMetrics(style.title.font()).horizontalAdvance(name) > textWidth)
        QToolTip::showText(event->globalPos(), name, view->viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}

void ItemRowDelegate::paintTexts(QPainter& painter, const QModelIndex& index, const QRect& textArea) const
{
    const ListRowStyle& style = activeTheme().listRow;
    const QStringList name = wrappedLines(
        index.data(ItemRowListModel::NameRole).toString(), style.title.font(), textArea.width(), nameLines);
    const qreal codeHeight = style.subtitle.lineSpacing();
    const qreal nameHeight = qMax<qsizetype>(1, name.size()) * style.title.lineSpacing();
    // Code and name are centred as one block: heights of 16 and 20 around a centre at 24 start at
    // 6.
    qreal top = textArea.center().y() - (codeHeight + nameHeight) / 2;

    // The font is set before the code is elided, because painter.fontMetrics() measures with the
    // painter's current font.
    painter.setFont(style.subtitle.font());
    painter.setPen(style.subtitle.color);
    painter.drawText(QRectF(textArea.left(), top, textArea.width(), codeHeight),
        Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(
            index.data(ItemRowListModel::CodeRole).toString(), Qt::ElideRight, textArea.width()));
    top += codeHeight;
    painter.setFont(style.title.font());
    painter.setPen(style.text);
    for (const QString& line : name) {
        painter.drawText(QRectF(textArea.left(), top, textArea.width(), style.title.lineSpacing()),
            Qt::AlignLeft | Qt::AlignVCenter, line);
        top += style.title.lineSpacing();
    }
}

void ItemRowDelegate::paintQuantityBox(
    QPainter& painter, const QModelIndex& index, const QRect& rowRect) const
{
    const VeltraTheme& theme = activeTheme();
    // The hook is asked once for the row, and the answer serves both buttons and the box.
    const Part hovered = m_hooks.hoveredPart(index);
    const auto paintStep = [&](Part part, AppIcon icon, const QColor& color) {
        const QRectF disc(partArea(rowRect, part));
        if (hovered == part) {
            QPainterPath shape;
            shape.addEllipse(disc);
            painter.fillPath(shape, theme.iconButton.hover);
        }
        IconFont::paint(painter, disc, icon, color, theme.iconButton.iconSize);
    };
    paintStep(Part::Minus, AppIcons::remove, WishlistRowControls::lessColor());
    paintStep(Part::Plus, AppIcons::add, WishlistRowControls::moreColor());

    const QuantityFieldStyle& field = theme.quantityField;
    const QRect quantity = partArea(rowRect, Part::Quantity);
    // The box is painted before its text, which would otherwise be covered by the fill. Under the
    // mouse it takes the border colour of a focused field.
    paintFieldBox(painter, QRectF(quantity), field.radius, field.fill,
        hovered == Part::Quantity ? field.focusedBorder : field.border);
    const QString text = index.data(ItemRowListModel::QuantityTextRole).toString();
    // The font is chosen for this text and the box's width, so it can differ from row to row.
    painter.setFont(WishlistQuantityField::fittingFont(text, quantity.width()));
    painter.setPen(field.text.color);
    painter.drawText(quantity.marginsRemoved(QMargins(field.padding.left(), 0, field.padding.right(), 0)),
        Qt::AlignCenter, text);
}

QWidget* ItemRowDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A persistent index follows its row when the model moves it and turns invalid when the row is
    // removed, so typing that arrives after a removal is dropped instead of reaching another row.
    const QPersistentModelIndex row(index);
    const QString name = index.data(ItemRowListModel::NameRole).toString();
    // An item without a name is labelled by its code.
    auto* field = new WishlistQuantityField(
        name.isEmpty() ? index.data(ItemRowListModel::CodeRole).toString() : name,
        [this, row](const QString& text) {
            if (row.isValid())
                m_hooks.quantityTyped(row, text);
        },
        activeTheme().quantityField.height, KeyboardType::Text, parent);
    field->setObjectName(QStringLiteral("quantityEditor"));
    field->bindTextState(m_hooks.textStateOf(index));
    return field;
}

void ItemRowDelegate::setEditorData(QWidget*, const QModelIndex&) const
{
    // The editor shows the row's text state, which it is bound to.
}

// The override has to stay even though it is empty: the base class would write the editor's user
// property into the model as well.
void ItemRowDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const
{
    // Every edit has reached the row already, through the page's quantity rules.
}

void ItemRowDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The editor covers exactly the box that paint() draws, also after the row's rectangle has
    // changed.
    editor->setGeometry(partArea(option.rect, Part::Quantity));
}
