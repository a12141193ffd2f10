#pragma once

#include "ui/shell/ModalOverlay.h"

#include <QPainterPath>
#include <QVariantAnimation>
#include <optional>

// A modal bottom sheet entry: its content rises from the bottom edge on an opaque surface with the
// theme's rounded top corners, as tall as the content asks (its height for the sheet's width, or
// its size hint) up to 80 % of the view's height; it follows the content when that changes. A
// dismissible sheet also closes when it is dragged down far enough.
class SheetOverlay : public ModalOverlay
{
    Q_OBJECT

public:
    SheetOverlay(QWidget* content, bool dismissible, QWidget* parent = nullptr);

protected:
    QRect panelGeometry() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPainterPath panelShape(const QRectF& panel) const;
    int panelHeight(int width) const;
    void placeContent();
    void slideTo(qreal offset);

    // How far the sheet sits below its resting place (while it rises or is dragged).
    qreal m_offset = 0;
    bool m_hasRisen = false;
    std::optional<qreal> m_dragStartY;
    qreal m_dragStartOffset = 0;
    QVariantAnimation m_slide;
};
