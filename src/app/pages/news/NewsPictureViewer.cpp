/*
 * Draws one picture from a NewsPictureSource and turns input into pan and zoom. The source's state
 * decides what is visible: the busy indicator, the broken-image icon or the picture. Wheel, pinch
 * and zoom keys meet in zoomAround(), while drags and arrow keys move m_zoom directly. Each of
 * these paths ends in update(), and paintEvent() then works out the picture's place afresh from
 * the view's size and m_zoom.
 */
#include "pages/news/NewsPictureViewer.h"

#include "pages/news/NewsPictureSource.h"
#include "ui/kit/AppIcon.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ZoomGesture.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int closeInset = 8;
constexpr qreal brokenIconSize = 40;
constexpr qreal keyPanStep = 40;

} // namespace

NewsPictureViewer::NewsPictureViewer(const QString& imageUrl, QWidget* parent)
    : QWidget(parent)
    , m_source(new NewsPictureSource(imageUrl, this))
    , m_busyIndicator(new BusyIndicator(BusyIndicatorStyle { .color = Qt::white }, this))
    , m_close(new AppIconButton(
          AppIcons::close, l10n::tr("close"), [this] { closeViewer(); }, this))
{
    setObjectName(QStringLiteral("newsPictureViewer"));
    setAccessibleName(l10n::tr("newsPictureViewer"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    grabGesture(Qt::PinchGesture);
    m_close->setObjectName(QStringLiteral("closePictureButton"));
    m_close->setIconColor(Qt::white);
    connect(m_source, &NewsPictureSource::stateChanged, this, &NewsPictureViewer::showState);
    // The source may have settled in its own constructor, before the connection above existed, so
    // its present state is read once here.
    showState();
}

void NewsPictureViewer::closeViewer()
{
    AppRouter::of(this).pop();
}

void NewsPictureViewer::showState()
{
    m_busyIndicator->setVisible(m_source->state() == NewsPictureSource::State::Loading);
    update();
}

void NewsPictureViewer::zoomAround(qreal factor, QPointF viewPoint)
{
    // The zoom takes its anchor from the view's centre, not from the corner. In a view of 800 by
    // 600, a pointer at (500, 300) becomes the anchor (100, 0).
    m_zoom.zoomBy(factor, viewPoint - QRectF(rect()).center());
    update();
}

void NewsPictureViewer::resizeEvent(QResizeEvent*)
{
    // No layout manages the two child widgets, so they are placed by hand at each resize.
    QRect indicator(QPoint(), m_busyIndicator->sizeHint());
    indicator.moveCenter(rect().center());
    m_busyIndicator->setGeometry(indicator);
    const QSize close = m_close->sizeHint();
    m_close->setGeometry(width() - closeInset - close.width(), closeInset, close.width(), close.height());
}

void NewsPictureViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF view(rect());
    if (m_source->state() == NewsPictureSource::State::Failed) {
        IconFont::paint(painter, view, AppIcons::brokenImage, Qt::white, brokenIconSize);
        return;
    }
    if (m_source->state() != NewsPictureSource::State::Loaded)
        return;
    // The picture takes the largest size that keeps its proportions, and a small one is enlarged.
    // A 2000 by 1000 picture in a view of 800 by 600 becomes 800 by 400, with 100 free above and
    // below.
    QRectF fitted(QPointF(), QSizeF(m_source->image().size()).scaled(view.size(), Qt::KeepAspectRatio));
    fitted.moveCenter(view.center());
    painter.drawImage(m_zoom.place(fitted), m_source->image());
}

bool NewsPictureViewer::event(QEvent* event)
{
    if (const std::optional<ZoomGesture> zoom = ZoomGesture::fromGesture(event, this)) {
        zoomAround(zoom->factor, zoom->position);
        return true;
    }
    return QWidget::event(event);
}

void NewsPictureViewer::wheelEvent(QWheelEvent* event)
{
    const ZoomGesture zoom = ZoomGesture::fromWheel(event);
    zoomAround(zoom.factor, zoom.position);
    // Accepting the event keeps the wheel from also scrolling a parent widget.
    event->accept();
}

void NewsPictureViewer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragFrom = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void NewsPictureViewer::mouseMoveEvent(QMouseEvent* event)
{
    // m_dragFrom holds a value only between a left press and the release, so moves outside a drag
    // go to the base class.
    if (!m_dragFrom)
        return QWidget::mouseMoveEvent(event);
    m_zoom.moveBy(event->position() - *m_dragFrom);
    // The start moves along with the pointer, so each event adds just the step since the last one.
    m_dragFrom = event->position();
    update();
}

void NewsPictureViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragFrom)
        return QWidget::mouseReleaseEvent(event);
    m_dragFrom.reset();
    setCursor(Qt::OpenHandCursor);
}

void NewsPictureViewer::keyPressEvent(QKeyEvent* event)
{
    const QPointF centre = QRectF(rect()).center();
    switch (event->key()) {
    case Qt::Key_Escape:
        closeViewer();
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomAround(ZoomGesture::keyFactor, centre);
        return;
    case Qt::Key_Minus:
        zoomAround(1 / ZoomGesture::keyFactor, centre);
        return;
    case Qt::Key_Left:
        // The arrows push the picture, as a drag of 40 in the same direction would.
        m_zoom.moveBy({ -keyPanStep, 0 });
        break;
    case Qt::Key_Right:
        m_zoom.moveBy({ keyPanStep, 0 });
        break;
    case Qt::Key_Up:
        m_zoom.moveBy({ 0, -keyPanStep });
        break;
    case Qt::Key_Down:
        m_zoom.moveBy({ 0, keyPanStep });
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // Only the arrow keys get here; the zoom keys return earlier because zoomAround() asks for the
    // repaint itself.
    update();
}
