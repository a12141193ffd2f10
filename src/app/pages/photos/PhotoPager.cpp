/*
 * Shows photos as a horizontal row of pages, one per view width, with a separate zoom for each
 * photo. m_index names the current page and m_swipe is the row's distance from rest, changed by
 * drags and brought back to 0 by the m_settle animation. Page turns by key or drag go through
 * showPhoto(), which also lets distant images go and starts decoding near ones. Decoded images
 * come back through decode() into m_photos, from which paintEvent() draws the current page and its
 * neighbours.
 */
#include "pages/photos/PhotoPager.h"

#include "core/DetachedTask.h"
#include "core/async/WorkerTask.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/ZoomGesture.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr qreal brokenIconSize = 48;
constexpr qreal captionPointSize = 17;
constexpr int captionInset = 16;
// A drag past this share of the width turns the page.
constexpr qreal turnShare = 0.2;
// Dragging beyond the first or last photo moves the row by this share of the drag.
constexpr qreal edgeResistance = 0.35;
constexpr int settleMs = 220;
// The photos kept decoded on either side of the current one.
constexpr int keptNeighbours = 1;
constexpr qreal coverZoomLimit = 4.1;

// Decodes one photo upright on a worker; a null image when the file cannot be read.
struct DecodePhoto
{
    QString path;

    QImage operator()() const
    {
        QImageReader reader(path);
        // QImageReader ignores the orientation stored in a file unless told otherwise, and a phone
        // photo could then lie on its side.
        reader.setAutoTransform(true);
        return reader.read();
    }
};

QRectF fittedInto(const QSizeF& picture, const QRectF& page)
{
    QRectF fitted(QPointF(), picture.scaled(page.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(page.center());
    return fitted;
}

} // namespace

PhotoPager::PhotoPager(const QStringList& photoPaths, int startIndex, QWidget* parent)
    : QWidget(parent)
    , m_photoPaths(photoPaths)
    , m_index(std::clamp(startIndex, 0, std::max(0, int(photoPaths.size()) - 1)))
    , m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("photoPager"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    grabGesture(Qt::PinchGesture);
    m_caption->setObjectName(QStringLiteral("photoCaption"));
    QFont captionFont = m_caption->font();
    captionFont.setPointSizeF(captionPointSize);
    m_caption->setFont(captionFont);
    QPalette captionPalette = m_caption->palette();
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    m_caption->setPalette(captionPalette);
    m_settle.setDuration(settleMs);
    m_settle.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_settle, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_swipe = value.toReal();
        update();
    });
    // The index does not change here, so this sets the caption and starts decoding without
    // emitting currentIndexChanged.
    showPhoto(m_index);
}

const PictureZoom& PhotoPager::zoom() const
{
    // A photo without an entry gets this shared default. The lookup avoids operator[], which would
    // insert an entry, and the static object keeps the returned reference valid.
    static const PictureZoom none;
    const auto found = m_zooms.constFind(m_index);
    return found == m_zooms.cend() ? none : *found;
}

void PhotoPager::showPhoto(int index)
{
    if (m_photoPaths.isEmpty())
        return;
    // Going past either end is clamped to the same photo, so the row just settles back. When the
    // page does turn, the swipe is shifted by whole widths: at width 1000, a drag to -300 followed
    // by a turn to the next photo gives 700, exactly where that photo was already drawn.
    const int target = std::clamp(index, 0, int(m_photoPaths.size()) - 1);
    // The row keeps where it is on screen: the new page starts where the drag left it.
    m_swipe += (target - m_index) * width();
    const bool changed = target != m_index;
    m_index = target;
    m_caption->setText(QStringLiteral("Image %1").arg(m_index + 1));
    m_caption->adjustSize();
    placeCaption();
    setAccessibleDescription(m_caption->text());
    decodeAround(m_index);
    settleSwipe();
    // The signal comes last, so listeners find the new index and caption in place.
    if (changed)
        Q_EMIT currentIndexChanged(m_index);
}

void PhotoPager::decodeAround(int index)
{
    // Photos far from the current one are let go: a phone photo takes tens of megabytes decoded.
    for (auto it = m_photos.begin(); it != m_photos.end();) {
        // With photo 5 current, 4, 5 and 6 stay. Only images are erased; the entries in m_zooms
        // remain.
        if (std::abs(it.key() - index) > keptNeighbours)
            it = m_photos.erase(it);
        else
            ++it;
    }
    for (int near = index - keptNeighbours; near <= index + keptNeighbours; ++near) {
        // A photo already held or still being decoded is not started again. A null image from an
        // unreadable file counts as held too.
        if (near >= 0 && near < m_photoPaths.size() && !m_photos.contains(near) && !m_decoding.contains(near))
            runDetached(decode(near), "Decoding a photo for the viewer");
    }
}

QCoro::Task<> PhotoPager::decode(int index)
{
    // The pager may be destroyed while the worker runs, so no member is touched after the wait
    // until this pointer has been checked.
    QPointer self(this);
    m_decoding.append(index);
    // The worker gets its own copy of the path and needs nothing from the widget.
    DecodePhoto work { m_photoPaths.at(index) };
    QImage photo = co_await runOnWorker(std::move(work));
    if (!self)
        co_return;
    m_decoding.removeOne(index);
    // The user may have paged on during the decoding; a photo now too far away is dropped and
    // decoded again if it comes near.
    if (std::abs(index - m_index) > keptNeighbours)
        co_return;
    m_photos.insert(index, std::move(photo));
    applyBounds(index);
    update();
    Q_EMIT photoReady(index);
}

void PhotoPager::applyBounds(int index)
{
    const QImage photo = m_photos.value(index);
    // A widget without a size has no ratios to compute; resizeEvent() calls this again for the
    // photos held.
    if (photo.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal widthRatio = qreal(width()) / photo.width();
    const qreal heightRatio = qreal(height()) / photo.height();
    // Fit shows the whole photo and cover fills the view. A 2000 by 2000 photo in a view of 1000
    // by 500 has the ratios 0.5 and 0.25, so cover is 2 fitted sizes and the upper bound is 2 *
    // 4.1 = 8.2.
    const qreal fit = std::min(widthRatio, heightRatio);
    const qreal cover = std::max(widthRatio, heightRatio);
    // The zoom counts in fitted sizes.
    m_zooms[index].setBounds(0.5 + index / 10.0, cover / fit * coverZoomLimit);
}

bool PhotoPager::zoomedIn() const
{
    // The small margin keeps rounding left over from zooming in and out from counting as zoomed
    // in, which would turn swipes into pans.
    return zoom().scale() > 1.0 + 1e-6;
}

void PhotoPager::zoomAround(qreal factor, QPointF viewPoint)
{
    if (!m_photos.contains(m_index))
        return;
    m_zooms[m_index].zoomBy(factor, viewPoint - QRectF(rect()).center());
    update();
}

void PhotoPager::settleSwipe()
{
    // A running animation would go on overwriting m_swipe, so it stops before the new start value
    // is taken.
    m_settle.stop();
    if (qFuzzyIsNull(m_swipe)) {
        update();
        return;
    }
    m_settle.setStartValue(m_swipe);
    m_settle.setEndValue(0.0);
    m_settle.start();
}

void PhotoPager::placeCaption()
{
    m_caption->move(
        width() - captionInset - m_caption->width(), height() - captionInset - m_caption->height());
}

void PhotoPager::resizeEvent(QResizeEvent*)
{
    // The bounds depend on the proportions of the view, so they are worked out again for each
    // photo held.
    for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
        applyBounds(it.key());
    placeCaption();
}

void PhotoPager::paintPhoto(QPainter& painter, int index, const QRectF& page)
{
    const auto found = m_photos.constFind(index);
    // A missing entry means the photo is still being decoded and its page stays empty, whereas a
    // null image means that reading failed.
    if (found == m_photos.cend())
        return;
    if (found->isNull()) {
        IconFont::paint(painter, page, AppIcons::brokenImage, Qt::white, brokenIconSize);
        return;
    }
    const PictureZoom zoom = m_zooms.value(index);
    painter.drawImage(zoom.place(fittedInto(found->size(), page)), *found);
}

void PhotoPager::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    const QRectF view(rect());
    for (int index = m_index - keptNeighbours; index <= m_index + keptNeighbours; ++index) {
        // At width 1000 and a swipe of -300, the current page starts at -300 and the next at 700;
        // the previous one at -1300 is out of view and skipped.
        const QRectF page = view.translated((index - m_index) * view.width() + m_swipe, 0);
        if (page.intersects(view))
            paintPhoto(painter, index, page);
    }
}

bool PhotoPager::event(QEvent* event)
{
    if (const std::optional<ZoomGesture> zoom = ZoomGesture::fromGesture(event, this)) {
        zoomAround(zoom->factor, zoom->position);
        return true;
    }
    return QWidget::event(event);
}

void PhotoPager::wheelEvent(QWheelEvent* event)
{
    const ZoomGesture zoom = ZoomGesture::fromWheel(event);
    zoomAround(zoom.factor, zoom.position);
    event->accept();
}

void PhotoPager::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // Pressing catches the row in mid-movement, and the drag goes on from the swipe reached so
    // far.
    m_settle.stop();
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void PhotoPager::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragFrom)
        return QWidget::mouseMoveEvent(event);
    const QPointF delta = event->position() - *m_dragFrom;
    m_dragFrom = event->position();
    // A drag has two meanings: it pans a photo that is zoomed in, and otherwise swipes the row.
    if (zoomedIn()) {
        m_zooms[m_index].moveBy(delta);
    } else {
        // At the first photo resting at 0, a step of 100 to the right moves the row by just 35; a
        // step to the left counts in full.
        const bool beyondEnd = (m_index == 0 && m_swipe + delta.x() > 0)
            || (m_index == m_photoPaths.size() - 1 && m_swipe + delta.x() < 0);
        m_swipe += beyondEnd ? delta.x() * edgeResistance : delta.x();
    }
    update();
}

void PhotoPager::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragFrom)
        return QWidget::mouseReleaseEvent(event);
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
    // At width 1000 the swipe must pass 200 to turn the page; a shorter one slides back. A swipe
    // left by an interrupted animation counts as well.
    const qreal turn = width() * turnShare;
    if (m_swipe < -turn)
        showPhoto(m_index + 1);
    else if (m_swipe > turn)
        showPhoto(m_index - 1);
    else
        settleSwipe();
}

void PhotoPager::mouseDoubleClickEvent(QMouseEvent*)
{
    // The check keeps operator[] from adding an entry for a photo that has none. The base class is
    // not called, so the second click does not begin a drag.
    if (m_zooms.contains(m_index))
        m_zooms[m_index].reset();
    update();
}

void PhotoPager::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre = QRectF(rect()).center();
    // Alt+Left goes back, not to the previous photo.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        showPhoto(m_index - 1);
        return;
    case Qt::Key_Right:
        showPhoto(m_index + 1);
        return;
    case Qt::Key_Plus:
    // Shift counts as a modifier and has left above, so where plus is typed as Shift and equals,
    // the plain equals key zooms in.
    case Qt::Key_Equal:
        zoomAround(ZoomGesture::keyFactor, centre);
        return;
    case Qt::Key_Minus:
        zoomAround(1 / ZoomGesture::keyFactor, centre);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
