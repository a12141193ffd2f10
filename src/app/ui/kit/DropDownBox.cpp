/*
 * Draws a drop-down's closed state by hand and keeps one real child widget, the clear button. The
 * caption drives the rest: setCaption stores it, shows or hides the button, and the next paint
 * picks caption or hint and ends the text before whatever stands to its right. arrowBox is the
 * shared anchor, used for painting the arrow, for limiting the text and for placing the button.
 * Colours and sizes are read from the active theme while painting and measuring.
 */
#include "ui/kit/DropDownBox.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/FieldBox.h"
#include "ui/kit/InkRipple.h"
#include "ui/kit/StyledText.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// Base classes are initialised before members, so PressableSurface receives onOpen before the move
// into m_onOpen can empty it. Moving it into the base instead could leave the keys in
// keyPressEvent without an action.
DropDownBox::DropDownBox(const QString& hint, AppIcon icon, const QString& clearLabel,
    std::function<void()> onOpen, std::function<void()> onClear, QWidget* parent)
    : PressableSurface(onOpen, parent)
    , m_hint(hint)
    , m_icon(icon)
    , m_onOpen(std::move(onOpen))
    , m_clear(new AppIconButton(AppIcons::clear, clearLabel, std::move(onClear), this))
{
    setText(hint);
    setAccessibleName(hint);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clear->setIconColor(activeTheme().textField.suffixIcon);
    m_clear->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DropDownBox::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleDescription(caption);
    // An empty caption means nothing is selected, so there is nothing to clear; paintEvent uses
    // the same test to show the hint.
    m_clear->setVisible(!caption.isEmpty());
    update();
}

void DropDownBox::setFailed(bool failed)
{
    m_failed = failed;
    update();
}

QSize DropDownBox::sizeHint() const
{
    constexpr int preferredWidth = 320;
    // The width is only a wish, since the policy expands sideways. The vertical policy is Fixed,
    // so this height is the one layouts apply.
    return { preferredWidth, minimumSizeHint().height() };
}

QSize DropDownBox::minimumSizeHint() const
{
    const AppDropDownStyle& style = activeTheme().dropDown;
    // The row must hold both a text line and the clear button, so the taller counts. The button
    // counts even while hidden, which keeps the height steady when a selection appears.
    const int content
        = std::max<int>(std::ceil(style.selection.lineSpacing()), activeTheme().iconButton.size);
    const int height = std::max(style.minimumHeight, style.padding.top() + content + style.padding.bottom());
    // With the default sizes this is 20 + 12 + 48 = 80 plus the side paddings.
    return { style.padding.left() + style.iconSize + style.iconGap + 2 * style.arrowSize
            + style.padding.right(),
        height };
}

QRectF DropDownBox::arrowBox() const
{
    const AppDropDownStyle& style = activeTheme().dropDown;
    return { width() - style.padding.right() - qreal(style.arrowSize), 0, qreal(style.arrowSize),
        qreal(height()) };
}

void DropDownBox::paintEvent(QPaintEvent*)
{
    const AppDropDownStyle& style = activeTheme().dropDown;
    const bool enabled = isEnabled();
    const qreal fade = enabled ? 1.0 : activeTheme().textField.disabledTextOpacity;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    BorderSide border = m_failed ? style.errorBorder : style.border;
    // Focus replaces the outline but keeps the failed state visible through its own focused
    // variant. A disabled box never shows focus.
    if (hasFocus() && enabled)
        border
            = m_failed ? activeTheme().textField.focusedErrorBorder : activeTheme().textField.focusedBorder;
    paintFieldBox(painter, box, style.radius, style.fill, border);
    QPainterPath shape;
    shape.addRoundedRect(box, style.radius, style.radius);
    // Painted after the fill and before icon and text, so the ripple tints the box without
    // covering them.
    ripple().paint(painter, shape, withOpacity(style.icon, activeTheme().ripple.opacity));

    const QRectF iconBox(style.padding.left(), 0, style.iconSize, height());
    IconFont::paint(
        painter, iconBox, m_icon, withOpacity(style.icon, style.icon.alphaF() * fade), style.iconSize);
    const qreal textLeft = iconBox.right() + style.iconGap;
    // With width 320, right padding 16 and arrow 24, the arrow starts at 280. A visible clear
    // button 40 wide starts at 240, so the text ends at 236; without it, at 276.
    const qreal textRight = (m_clear->isVisible() ? m_clear->geometry().left() : arrowBox().left()) - 4;
    const TextStyle& textStyle = m_caption.isEmpty() ? style.hint : style.selection;
    const TextStyle shownStyle
        = textStyle.withColor(withOpacity(textStyle.color, textStyle.color.alphaF() * fade));
    const StyledText shown(m_caption.isEmpty() ? m_hint : m_caption, shownStyle, textRight - textLeft, 1);
    shown.paint(painter, QPointF(textLeft, (height() - shown.height()) / 2));
    IconFont::paint(
        painter, arrowBox(), AppIcons::arrowDropDown, withOpacity(style.arrow, fade), style.arrowSize);
}

void DropDownBox::keyPressEvent(QKeyEvent* event)
{
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier;
    if (altDown || event->key() == Qt::Key_F4) {
        // Calling an empty std::function would throw. The key counts as handled either way and
        // does not reach the base class.
        if (m_onOpen)
            m_onOpen();
        return;
    }
    PressableSurface::keyPressEvent(event);
}

void DropDownBox::resizeEvent(QResizeEvent* event)
{
    PressableSurface::resizeEvent(event);
    const QSize size = m_clear->sizeHint();
    const QRectF arrow = arrowBox();
    // Placed even while hidden, so it is already in position when setCaption shows it.
    m_clear->setGeometry(
        QRect(QPoint(int(arrow.left()) - size.width(), (height() - size.height()) / 2), size));
}
