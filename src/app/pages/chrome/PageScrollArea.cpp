#include "pages/chrome/PageScrollArea.h"

#include "ui/kit/AppPageBackground.h"

#include <QEvent>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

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
        fill.setTransform(
            QTransform::fromTranslate(-mapTo(background, QPoint()).x(), -mapTo(background, QPoint()).y()));
        stripPainter.fillRect(rect(), fill);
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
    if (watched == verticalScrollBar()->parentWidget()
        && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        keepBarRoom();
    return QScrollArea::eventFilter(watched, event);
}

void PageScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeFades();
}

void PageScrollArea::keepBarRoom()
{
    // The viewport is as narrow without the bar as with it.
    const bool barShown = verticalScrollBar()->parentWidget()->isVisibleTo(this);
    setViewportMargins(0, 0, barShown ? 0 : barRoom(), 0);
}

void PageScrollArea::placeFades()
{
    const QRect area = viewport()->geometry();
    m_topFade->setGeometry(area.left(), area.top(), area.width(), fadeHeight);
    m_bottomFade->setGeometry(area.left(), area.bottom() + 1 - fadeHeight, area.width(), fadeHeight);
    m_topFade->setVisible(fadesAtTop());
    m_bottomFade->setVisible(fadesAtBottom());
    m_topFade->raise();
    m_bottomFade->raise();
}
