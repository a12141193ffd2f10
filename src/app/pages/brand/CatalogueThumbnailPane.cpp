/*
 * Shows the model's rows in a list, or a busy indicator while there are none, and turns clicks,
 * keys and assistive actions into pageRequested. The pane does not change the current page itself:
 * the model's signals bring it back through followCurrentPage. The ring animation is driven by
 * painting: a drawn ring reports to ringPainted, which starts the animation, and turnRings asks
 * for the next frame or stops when no ring was drawn.
 */
#include "pages/brand/CatalogueThumbnailPane.h"

#include "pages/brand/CatalogueThumbnailDelegate.h"
#include "pages/brand/CatalogueThumbnailModel.h"
#include "ui/kit/AccessibleRowActions.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/ColorMath.h"

#include <QListView>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr qreal paneRadius = 18;
constexpr int horizontalInset = 8;
constexpr int verticalInset = 10;

} // namespace

CatalogueThumbnailPane::CatalogueThumbnailPane(
    CatalogueThumbnailModel* model, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_stack(new QStackedWidget)
    , m_list(new QListView)
    , m_delegate(new CatalogueThumbnailDelegate(m_list))
{
    // The fixed width leaves 132 - 2 * 8 = 116 pixels inside the insets, which is a 104 pixel
    // thumbnail with the delegate's 6 pixels on both sides.
    setFixedWidth(paneWidth);
    m_list->setObjectName(QStringLiteral("thumbnailList"));
    m_list->setAccessibleName(accessibleName);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_delegate->setOnRingPainted([this] { ringPainted(); });
    m_rings.setStartValue(0.0);
    m_rings.setEndValue(1.0);
    m_rings.setDuration(BusyIndicator::cycleMilliseconds);
    // Loops without end; turnRings and hideEvent are what stop it.
    m_rings.setLoopCount(-1);
    connect(&m_rings, &QVariantAnimation::valueChanged, this, &CatalogueThumbnailPane::turnRings);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // The list is made see-through in its own background, its viewport and its style sheet, so
    // that the rounded surface drawn by paintEvent shows behind the buttons.
    m_list->setAttribute(Qt::WA_TranslucentBackground);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));

    auto* busy = new QWidget;
    auto* busyLayout = new QVBoxLayout(busy);
    busyLayout->addWidget(new BusyIndicator, 0, Qt::AlignCenter);
    busy->setObjectName(QStringLiteral("thumbnailsBusy"));
    // The order matters: isBusy and showRowsOrBusy rely on the indicator being page 0 and the list
    // page 1.
    m_stack->addWidget(busy);
    m_stack->addWidget(m_list);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(horizontalInset, verticalInset, horizontalInset, verticalInset);
    layout->addWidget(m_stack);

    connect(m_list, &QListView::clicked, this,
        [this](const QModelIndex& index) { Q_EMIT pageRequested(index.row() + 1); });
    connect(m_list, &QListView::activated, this,
        [this](const QModelIndex& index) { Q_EMIT pageRequested(index.row() + 1); });
    // Assistive tools turn to a page as Return does.
    AccessibleRowActions::install(
        m_list, { .activate = [this](const QModelIndex& index) { Q_EMIT pageRequested(index.row() + 1); } });
    connect(m_model, &QAbstractItemModel::modelReset, this, &CatalogueThumbnailPane::showRowsOrBusy);
    // The model reports a new current page as changed data. Arriving thumbnails come through here
    // too, and followCurrentPage returns early for them while the list already stands on that
    // page.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CatalogueThumbnailPane::followCurrentPage);
    // The model may already have rows, in which case no reset would follow to switch the stack.
    showRowsOrBusy();
}

bool CatalogueThumbnailPane::isBusy() const
{
    return m_stack->currentIndex() == 0;
}

void CatalogueThumbnailPane::showRowsOrBusy()
{
    m_stack->setCurrentIndex(m_model->rowCount() > 0 ? 1 : 0);
    followCurrentPage();
}

void CatalogueThumbnailPane::followCurrentPage()
{
    // With no rows, or a current page beyond them, the index is invalid and the list stays where
    // it is. The reset that brings the rows calls this again.
    const QModelIndex current = m_model->index(m_model->currentPage() - 1);
    if (!current.isValid() || m_list->currentIndex() == current)
        return;
    m_list->setCurrentIndex(current);
    m_list->scrollTo(current);
}

void CatalogueThumbnailPane::ringPainted()
{
    m_ringSeen = true;
    // Starting from a paint is safe: the animation's first step comes from the event loop.
    if (m_rings.state() != QAbstractAnimation::Running && isVisible())
        m_rings.start();
}

void CatalogueThumbnailPane::turnRings(const QVariant& phase)
{
    // Reads and clears the flag in one step. The update below repaints the rows in view, and a
    // ring among them sets the flag again before the next step. Once the last ring has scrolled
    // away or got its bitmap, the flag stays false and the next step stops the animation; a ring
    // drawn later starts it again.
    if (!std::exchange(m_ringSeen, false)) {
        m_rings.stop();
        return;
    }
    m_delegate->setPhase(phase.toReal());
    m_list->viewport()->update();
}

void CatalogueThumbnailPane::hideEvent(QHideEvent* event)
{
    // A hidden pane is not painted, so the turning would serve nothing; the first ring drawn after
    // it shows again restarts it.
    m_rings.stop();
    QWidget::hideEvent(event);
}

void CatalogueThumbnailPane::paintEvent(QPaintEvent*)
{
    const VeltraTheme& theme = activeTheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(theme.scheme.surface);
    painter.setPen(QPen(withOpacity(theme.scheme.divider, 0.5), 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), paneRadius, paneRadius);
}
