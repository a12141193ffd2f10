/*
 * Lays out a wishlist row and turns key presses on it into clicks on its own buttons, so that keys
 * and mouse take the same path. Keys not consumed here go on to the base class, which lets the
 * parent widget have them. The focus events only request a repaint; painting asks for the focus
 * itself, so the highlight has no state to keep in step.
 */
#include "pages/wishlist/WishlistRowTile.h"

#include "entity/WishlistItemModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/wishlist/WishlistItemTexts.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr QMargins rowInsets { 16, 8, 16, 8 };
constexpr int gap = 16;
constexpr qreal focusRadius = 12;
} // namespace

WishlistRowTile::WishlistRowTile(
    const WishlistItemModel& row, QWidget* leading, QWidget* trailing, Keys keys, QWidget* parent)
    : QWidget(parent)
    , m_keys(keys)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(WishlistRowControls::itemLabel(row));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowInsets);
    layout->setSpacing(gap);
    if (!leading) {
        // An empty widget rather than spacing: a layout leaves out its gap next to spacing.
        leading = new QWidget;
        leading->setFixedWidth(activeTheme().iconButton.size);
    }
    layout->addWidget(leading);
    // The stretch of 1 gives the texts the spare width, which keeps the trailing controls at the
    // row's end.
    layout->addWidget(new WishlistItemTexts(row), 1);
    layout->addWidget(trailing);
}

void WishlistRowTile::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    QAbstractButton* step = WishlistRowControls::isLessKey(key) ? m_keys.less
        : WishlistRowControls::isMoreKey(key)                   ? m_keys.more
                                                                : nullptr;
    if (step) {
        // click() does nothing on a disabled button, yet the key still counts as handled.
        step->click();
        return;
    }
    // hasFocus() is true for the row alone, not for a control inside it, so Enter left unhandled
    // by such a control does not move the focus to the entry.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_keys.entry && hasFocus()) {
        m_keys.entry->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}

void WishlistRowTile::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void WishlistRowTile::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void WishlistRowTile::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(activeTheme().iconButton.hover);
    painter.drawRoundedRect(QRectF(rect()), focusRadius, focusRadius);
}
