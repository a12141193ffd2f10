/*
 * Places a strip directly above a bar and paints into it the part of the bar's shadow that falls
 * there.
 */
#include "pages/chrome/BarShadow.h"

#include "ui/kit/SoftShadow.h"

#include <QPainter>
#include <cmath>

BarShadow::BarShadow(QWidget* bar, const BoxShadow& shadow, QWidget* parent)
    : QWidget(parent)
    , m_bar(bar)
    , m_shadow(shadow)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BarShadow::place()
{
    if (!m_bar)
        return;
    // A negative offset moves the shadow up and lengthens the strip: an extent of 20.5 with an
    // offset of -4 gives 24.5, rounded up to 25 so that the last partial pixel is not cut off.
    const int reach = static_cast<int>(std::ceil(softShadowExtent(m_shadow) - m_shadow.offset.y()));
    setGeometry(0, m_bar->y() - reach, parentWidget()->width(), reach);
    raise();
}

void BarShadow::paintEvent(QPaintEvent*)
{
    if (!m_bar)
        return;
    QPainter painter(this);
    // The bar's box in this strip's coordinates: right below it.
    const QRectF bar(0, height(), width(), m_bar->height());
    paintSoftShadow(painter, bar, 0, m_shadow);
}
