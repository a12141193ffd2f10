#include "pages/items/ItemRowListView.h"

#include "pages/items/ItemRowListModel.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/wishlist/WishlistRowControls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

// The gradient's ends differ from its middle by a shade the eye does not tell apart.
QColor ItemRowListView::cardSurface()
{
    const VeltraTheme& theme = activeTheme();
    const auto& gradient = theme.pageBackground.plainGradient;
    const QColor fill = theme.surfaceCard.fill;
    return blend(gradient[gradient.size() / 2], QColor(fill.red(), fill.green(), fill.blue()), fill.alphaF());
}

ItemRowListView::ItemRowListView(ItemRowListModel* model, QWidget* parent)
    : QTableView(parent)
{
    setModel(model);
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(ItemRowDelegate::rowHeight());
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A typed key opens the current row's editor (see keyPressEvent); clicks are handled here.
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    // The rows paint the colour of the card they lie on: an opaque view scrolls and redraws
    // without the page and the card being painted again beneath it at every step.
    QPalette surface = palette();
    surface.setColor(QPalette::Base, cardSurface());
    // The delegate draws the current row's light tint; the style's solid highlight under it would
    // leave the row's texts and icons illegible.
    surface.setColor(QPalette::Highlight, Qt::transparent);
    setPalette(surface);
    viewport()->setAutoFillBackground(true);
}

ItemRowDelegate::Part ItemRowListView::hoveredPart(const QModelIndex& index) const
{
    return index.isValid() && index == m_hoveredIndex ? m_hoveredPart : ItemRowDelegate::Part::None;
}

void ItemRowListView::editQuantity(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Taking the focus closes the editor of another row first.
    if (state() == QAbstractItemView::EditingState)
        setFocus(Qt::OtherFocusReason);
    setCurrentIndex(index);
    edit(index);
}

void ItemRowListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    setCurrentIndex(index);
    switch (ItemRowDelegate::partAt(visualRect(index), event->position().toPoint())) {
    case ItemRowDelegate::Part::Minus:
        Q_EMIT minusRequested(index);
        break;
    case ItemRowDelegate::Part::Plus:
        Q_EMIT plusRequested(index);
        break;
    case ItemRowDelegate::Part::Quantity:
        editQuantity(index);
        break;
    case ItemRowDelegate::Part::None:
        setFocus(Qt::MouseFocusReason);
        break;
    }
}

void ItemRowListView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    setHovered(index,
        index.isValid() ? ItemRowDelegate::partAt(visualRect(index), position) : ItemRowDelegate::Part::None);
    QTableView::mouseMoveEvent(event);
}

void ItemRowListView::leaveEvent(QEvent* event)
{
    setHovered({}, ItemRowDelegate::Part::None);
    QTableView::leaveEvent(event);
}

void ItemRowListView::setHovered(const QModelIndex& index, ItemRowDelegate::Part part)
{
    if (index == m_hoveredIndex && part == m_hoveredPart)
        return;
    const QModelIndex previous = m_hoveredIndex;
    m_hoveredIndex = index;
    m_hoveredPart = part;
    if (previous.isValid())
        update(previous);
    if (index.isValid())
        update(index);
    viewport()->setCursor(part == ItemRowDelegate::Part::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void ItemRowListView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && state() != QAbstractItemView::EditingState) {
        if (WishlistRowControls::isLessKey(event->key())) {
            Q_EMIT minusRequested(current);
            return;
        }
        if (WishlistRowControls::isMoreKey(event->key())) {
            Q_EMIT plusRequested(current);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            editQuantity(current);
            return;
        }
    }
    const bool digit = event->text().size() == 1 && event->text().front().isDigit();
    if (!digit && !event->text().isEmpty()) {
        // Only digits open the quantity editor; other keys with a text (Escape among them) are
        // no quantity and go to the page.
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ItemRowListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    // Clicks and keys make a row current before they select it; only an assistive tool's selection
    // leaves the current row behind.
    const QModelIndexList rows = selected.indexes();
    if (rows.isEmpty() || rows.front() == currentIndex())
        return;
    selectionModel()->setCurrentIndex(rows.front(), QItemSelectionModel::NoUpdate);
    setFocus(Qt::OtherFocusReason);
}
