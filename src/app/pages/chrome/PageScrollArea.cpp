#include "pages/chrome/PageScrollArea.h"

#include "ui/kit/AppPageBackground.h"
#include "ui/kit/GlowOrb.h"

#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

// A strip over one edge of a scroll area's viewport that shows the page background, opaque at
// the edge and clear towards the content, so that content passing under it fades out.
class ScrollEdgeFade : public QWidget
{
public:
    ScrollEdgeFade(Qt::Edge edge, QWidget* parent)
        : QWidget(parent)
        , m_edge(edge)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const AppPageBackground* background = pageBackground();
        if (!background)
            return;
        const qreal ratio = devicePixelRatioF();
        QImage strip(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        strip.setDevicePixelRatio(ratio);
        strip.fill(Qt::transparent);
        QPainter stripPainter(&strip);
        // The background's gradient where this strip lies on it.
        QBrush fill = background->fill();
        const QPoint stripOrigin = mapTo(background, QPoint());
        fill.setTransform(QTransform::fromTranslate(-stripOrigin.x(), -stripOrigin.y()));
        stripPainter.fillRect(rect(), fill);
        // The glows lie on the gradient too; without them the strip would show as a hard-edged
        // band where it crosses one.
        for (GlowOrb* orb : background->orbs()) {
            const QPoint offset = orb->mapTo(background, QPoint()) - stripOrigin;
            if (QRect(offset, orb->size()).intersects(rect()))
                orb->render(&stripPainter, offset, QRegion(), QWidget::RenderFlags());
        }
        QLinearGradient clearing(0, 0, 0, height());
        clearing.setColorAt(m_edge == Qt::TopEdge ? 0 : 1, Qt::black);
        clearing.setColorAt(m_edge == Qt::TopEdge ? 1 : 0, Qt::transparent);
        stripPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        stripPainter.fillRect(rect(), clearing);
        stripPainter.end();
        QPainter(this).drawImage(QPoint(), strip);
    }

private:
    const AppPageBackground* pageBackground() const
    {
        for (const QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            if (const auto* background = qobject_cast<const AppPageBackground*>(ancestor))
                return background;
        }
        return nullptr;
    }

    Qt::Edge m_edge;
};

PageScrollArea::PageScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent)
    , m_topFade(new ScrollEdgeFade(Qt::TopEdge, this))
    , m_bottomFade(new ScrollEdgeFade(Qt::BottomEdge, this))
{
    setFrameShape(QFrame::NoFrame);
    // The area is no control: Tab goes to the controls inside, which it scrolls into view.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setWidget(content);
    // setWidget() turns the content's fill on; the page background shows through instead.
    content->setAutoFillBackground(false);

    // The bar lives in a container that the area shows and hides as the content needs it.
    verticalScrollBar()->parentWidget()->installEventFilter(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageScrollArea::placeFades);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &PageScrollArea::placeFades);
    keepBarRoom();
}

int PageScrollArea::barRoom()
{
    QScrollBar bar(Qt::Vertical);
    bar.ensurePolished();
    return bar.sizeHint().width();
}

bool PageScrollArea::fadesAtTop() const
{
    return verticalScrollBar()->value() > verticalScrollBar()->minimum();
}

bool PageScrollArea::fadesAtBottom() const
{
    return verticalScrollBar()->value() < verticalScrollBar()->maximum();
}

bool PageScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        followContentHeight();
    if (watched == verticalScrollBar()->parentWidget()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        keepBarRoom();
    return QScrollArea::eventFilter(watched, event);
}

void PageScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    followContentHeight();
    placeFades();
}

void PageScrollArea::followContentHeight()
{
    // Wrapping text reports the height it needs at its narrowest, far taller than at the width it
    // has; the content's least height is what it needs at the viewport's width, so content that
    // fits there shows no bar.
    QWidget* content = widget();
    if (!content || !content->hasHeightForWidth())
        return;
    const int height = content->heightForWidth(viewport()->width());
    if (height > 0 && content->minimumHeight() != height)
        content->setMinimumHeight(height);
}

void PageScrollArea::keepBarRoom()
{
    // The viewport is as narrow without the bar as with it.
    const bool barShown = verticalScrollBar()->parentWidget()->isVisibleTo(this);
    setViewportMargins(0, 0, barShown ? 0 : barRoom(), 0);
}

void PageScrollArea::placeFades()
{
    // A fade is no deeper than the content still runs on past its edge, so a line that is only
    // just cut stays readable and the fade thins out to nothing as the end comes into view.
    const QRect area = viewport()->geometry();
    const QScrollBar* bar = verticalScrollBar();
    const int topHeight = std::min(fadeHeight, bar->value() - bar->minimum());
    const int bottomHeight = std::min(fadeHeight, bar->maximum() - bar->value());
    m_topFade->setGeometry(area.left(), area.top(), area.width(), std::max(topHeight, 1));
    m_bottomFade->setGeometry(
        area.left(), area.bottom() + 1 - bottomHeight, area.width(), std::max(bottomHeight, 1));
    m_topFade->setVisible(fadesAtTop());
    m_bottomFade->setVisible(fadesAtBottom());
    m_topFade->raise();
    m_bottomFade->raise();
}
