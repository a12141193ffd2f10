#pragma once

#include <QStyledItemDelegate>
#include <functional>

// Draws one page button of the thumbnail pane: a rounded frame (filled and outlined in the
// primary colour for the current page), the page's thumbnail or, until it arrives, a placeholder
// of the page's shape with a busy ring turned to the pane's phase (the error icon instead once
// the page failed), and the page number under it.
class CatalogueThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // Space between two buttons.
    static constexpr int buttonGap = 10;

    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the busy rings are in their turn (0 to 1).
    void setPhase(qreal phase) { m_phase = phase; }
    qreal phase() const { return m_phase; }
    // Called whenever a ring is drawn, so that the pane turns them only while one is in view.
    void setOnRingPainted(std::function<void()> onRingPainted) { m_onRingPainted = std::move(onRingPainted); }

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    qreal m_phase = 0;
    std::function<void()> m_onRingPainted;
};
