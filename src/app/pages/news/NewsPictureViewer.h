#pragma once

#include "ui/kit/PictureZoom.h"

#include <QWidget>
#include <optional>

class AppIconButton;
class BusyIndicator;
class NewsPictureSource;

// The full-screen view of a news post's picture, shown as a dialog over an almost black barrier:
// the picture fitted inside the view and centred on a transparent background, which the user
// pans (dragging, arrow keys) and zooms between 0.8 and 4 times (wheel, pinch, + and -). A white
// busy indicator turns while it loads, a white broken-image icon stands for a picture that
// cannot be loaded. The white close button in the top right corner, or Escape, closes it.
class NewsPictureViewer : public QWidget
{
    Q_OBJECT

public:
    explicit NewsPictureViewer(const QString& imageUrl, QWidget* parent = nullptr);

    const PictureZoom& zoom() const { return m_zoom; }
    AppIconButton* closeButton() const { return m_close; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void closeViewer();
    void zoomAround(qreal factor, QPointF viewPoint);
    void showState();

    NewsPictureSource* m_source;
    BusyIndicator* m_busyIndicator;
    AppIconButton* m_close;
    PictureZoom m_zoom;
    std::optional<QPointF> m_dragFrom;
};
