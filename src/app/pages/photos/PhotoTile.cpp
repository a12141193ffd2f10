/*
 * Paints one thumbnail with its selection and focus marks, and turns raw mouse and key input into
 * two signals, one to activate and one to switch the selection. A left press starts a single-shot
 * timer; whichever comes first, the timeout or the release, decides between the two. A flag shared
 * by the press, timer and release handlers keeps one press from causing both. The tile does not
 * change its own selection: it emits the request and shows what setSelected() tells it.
 */
#include "pages/photos/PhotoTile.h"

#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ColorMath.h"
#include "ui/shell/Translate.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr int selectedBorder = 2;
constexpr int plainBorder = 1;
constexpr qreal plainBorderOpacity = 0.8;
constexpr qreal checkSize = 24;
constexpr qreal checkInset = 4;
constexpr qreal brokenIconSize = 32;

} // namespace

PhotoTile::PhotoTile(const QString& thumbnailPath, int position, const QImage& thumbnail, QWidget* parent)
    : QWidget(parent)
    , m_thumbnailPath(thumbnailPath)
    // A thumbnail is a few kilobytes: reading it here costs less than handing it to a worker.
    , m_thumbnail(thumbnail.isNull() ? QImage(thumbnailPath) : thumbnail)
{
    setObjectName(QStringLiteral("photoTile%1").arg(position));
    // Positions count from 0, the spoken name from 1: position 0 is announced as photo 1.
    setAccessibleName(l10n::tr("photoTile").arg(position + 1));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    m_longPress.setSingleShot(true);
    m_longPress.setInterval(longPressMs);
    connect(&m_longPress, &QTimer::timeout, this, [this] {
        // Set before the signal, so the release that follows is not taken for a click as well.
        m_pressConsumed = true;
        Q_EMIT selectionToggled();
    });
    describeState();
}

void PhotoTile::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    describeState();
    update();
}

void PhotoTile::describeState()
{
    setAccessibleDescription(m_selected ? l10n::tr("photoSelected") : QString());
}

void PhotoTile::paintEvent(QPaintEvent*)
{
    const VeltraTheme& theme = activeTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF tile(rect());
    if (m_thumbnail.isNull()) {
        painter.fillRect(tile, theme.colors.sand);
        IconFont::paint(painter, tile, AppIcons::brokenImage, theme.colors.mutedBrown, brokenIconSize);
    } else {
        // Cropped to fill: the thumbnail covers the tile, centred, and what overflows is cut.
        QRectF covered(
            QPointF(), QSizeF(m_thumbnail.size()).scaled(tile.size(), Qt::KeepAspectRatioByExpanding));
        // A 120 x 80 thumbnail on a 100 x 100 tile grows to 150 x 100, and centring it cuts 25
        // pixels off the left and the right.
        covered.moveCenter(tile.center());
        painter.save();
        painter.setClipRect(tile);
        painter.drawImage(covered, m_thumbnail);
        painter.restore();
    }
    const int border = m_selected ? selectedBorder : plainBorder;
    const QColor borderColor
        = m_selected ? theme.colors.brandTerracotta : withOpacity(theme.colors.lineBeige, plainBorderOpacity);
    painter.setPen(QPen(borderColor, border));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rectangle moves in by half the border to keep the whole
    // line inside the tile: 1 pixel for the selected border, 0.5 for the plain one.
    painter.drawRect(tile.adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0));
    if (m_selected) {
        const QRectF check(checkInset, checkInset, checkSize, checkSize);
        IconFont::paint(painter, check, AppIcons::checkBox, theme.colors.brandTerracotta, checkSize);
    }
    if (hasFocus()) {
        painter.setPen(QPen(theme.scheme.primary, 1, Qt::DashLine));
        // The dashed line is 1 pixel wide, so an inset of border + 1.5 leaves a 1-pixel gap inside
        // the border. With the 2-pixel border its centre lies at 3.5 and it covers 3 to 4.
        painter.drawRect(tile.adjusted(border + 1.5, border + 1.5, -border - 1.5, -border - 1.5));
    }
}

void PhotoTile::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Each left press starts afresh, whatever the one before it left behind.
    m_pressConsumed = false;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl+click acts on the press and does not start the timer; the flag makes its release do
        // nothing more.
        m_pressConsumed = true;
        Q_EMIT selectionToggled();
        return;
    }
    m_longPress.start();
}

void PhotoTile::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Stopped first, so a short click cannot turn into a long press afterwards.
    m_longPress.stop();
    // Releasing outside the tile cancels the click, as with a button.
    if (!m_pressConsumed && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
    m_pressConsumed = false;
}

void PhotoTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        Q_EMIT selectionToggled();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT activated();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
