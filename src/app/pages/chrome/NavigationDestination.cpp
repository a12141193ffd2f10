/*
 * Draws one tab and keeps its checked flag tied to a selection that is fixed at construction. The
 * constructor sets the flag and watches for outside toggles, which it undoes and, where they check
 * the tab, turns into a click. Painting goes from back to front: the pill, the ripple, the focus
 * ring, the icon and finally the label.
 */
#include "pages/chrome/NavigationDestination.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/kit/InkRipple.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int glyphSize = 22;
const QSizeF pillSize(64, 32);
constexpr int labelGap = 4;
constexpr QRgb pillColor = 0xFFF2E6DA;
} // namespace

NavigationDestination::NavigationDestination(
    AppIcon icon, const QString& label, bool selected, std::function<void()> onChosen, QWidget* parent)
    : PressableSurface(std::move(onChosen), parent)
    , m_icon(icon)
    , m_selected(selected)
{
    setText(label);
    setAccessibleName(label);
    setCheckable(true);
    setChecked(selected);
    // Only a toggle from outside (an assistive tool's action) flips the checked flag: the flag
    // goes back to the selection, and checking is taken as choosing the destination.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        // This also ends the nested call: setChecked() below emits toggled again, this time with
        // the flag equal to the selection.
        if (checked == m_selected)
            return;
        // Checking an unselected tab resets the flag to false and then clicks; unchecking the
        // selected tab only sets it back to true. The reset comes first, and click() leaves the
        // flag alone because nextCheckState() does nothing.
        setChecked(m_selected);
        if (checked)
            click();
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize NavigationDestination::sizeHint() const
{
    return { 80, 64 };
}

void NavigationDestination::paintEvent(QPaintEvent*)
{
    const VeltraTheme& theme = activeTheme();
    const QColor color = m_selected ? theme.colors.brandTerracotta : theme.colors.mutedBrown;
    const TextStyle labelStyle = theme.text.bodySmall.withWeight(m_selected ? 800 : 600).withColor(color);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal labelHeight = labelStyle.lineSpacing();
    const qreal contentHeight = pillSize.height() + labelGap + labelHeight;
    // Pill, gap and label are centred as one block, so any spare height is split evenly above and
    // below; at a height of 64 and a label line of 16, the block is 32 + 4 + 16 = 52 and starts at
    // 6.
    const qreal top = (height() - contentHeight) / 2;
    QRectF pill(QPointF(), pillSize);
    pill.moveCenter(QPointF(width() / 2.0, top + pillSize.height() / 2));

    QPainterPath pillShape;
    // A radius of half the height makes the ends full semicircles.
    pillShape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    if (m_selected)
        painter.fillPath(pillShape, QColor::fromRgba(pillColor));
    else if (underMouse())
        painter.fillPath(pillShape, withOpacity(color, 0.08));
    // Drawn whether or not the tab is selected, with the pill's shape passed along, so a press
    // shows on an unfilled pill too.
    ripple().paint(painter, pillShape, withOpacity(color, theme.ripple.opacity));
    if (hasFocus()) {
        painter.setPen(QPen(theme.iconButton.focusRing, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(pillShape);
    }
    IconFont::paint(painter, pill, m_icon, color, glyphSize);

    const QRectF labelBox(0, pill.bottom() + labelGap, width(), labelHeight);
    painter.setFont(labelStyle.font());
    painter.setPen(color);
    painter.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop, text());
}
