/*
 * Paints a rounded square with a diagonal gradient and an optional border, then the SVG logo
 * centred on top of it. Sizes, colours and padding come from the Look, copied at construction.
 */
#include "pages/chrome/LogoBadge.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace {
const QString logoResource = QStringLiteral(":/assets/images/logo.svg");
} // namespace

LogoBadge::LogoBadge(const Look& look, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
    , m_logo(new QSvgRenderer(logoResource, this))
{
    setObjectName(QStringLiteral("logo"));
    setFixedSize(look.size, look.size);
}

QSize LogoBadge::sizeHint() const
{
    return { m_look.size, m_look.size };
}

void LogoBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that a one-pixel border, centred on its path, falls within the
    // widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, m_look.fillFrom);
    fill.setColorAt(1, m_look.fillTo);
    painter.setBrush(fill);
    painter.setPen(m_look.border.isValid() ? QPen(m_look.border, 1) : Qt::NoPen);
    painter.drawRoundedRect(box, m_look.radius, m_look.radius);

    QSizeF logoSize = m_logo->defaultSize();
    const QRectF inner
        = QRectF(rect()).adjusted(m_look.padding, m_look.padding, -m_look.padding, -m_look.padding);
    // The logo keeps its proportions within the padded square: size 108 with padding 20 leaves 68
    // by 68, where a logo of 200 by 100 becomes 68 by 34.
    logoSize.scale(inner.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), logoSize);
    target.moveCenter(inner.center());
    m_logo->render(&painter, target);
}
