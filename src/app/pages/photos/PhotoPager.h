#pragma once

#include "ui/kit/PictureZoom.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVariantAnimation>
#include <QWidget>
#include <optional>

class QLabel;

// A horizontal row of photos, one per page, swiped by dragging (it bounces back at either end)
// or with the Left and Right keys. Each photo is decoded on a worker and shown whole, fitted in
// the view; it zooms with the wheel, a pinch and + or -, from (0.5 + page / 10) times the fitted
// size up to 4.1 times the size that covers the view; a double click fits it again and dragging
// then moves a zoomed photo. The caption in the bottom-right corner says which photo shows.
class PhotoPager : public QWidget
{
    Q_OBJECT

public:
    PhotoPager(const QStringList& photoPaths, int startIndex, QWidget* parent = nullptr);

    int currentIndex() const { return m_index; }
    QLabel* caption() const { return m_caption; }
    // The zoom of the current photo; its bounds are set once the photo is decoded.
    const PictureZoom& zoom() const;
    bool isDecoded(int index) const { return m_photos.contains(index); }
    // Shows photo `index` (bounded to the row), sliding to it.
    void showPhoto(int index);

Q_SIGNALS:
    void currentIndexChanged(int index);
    // Photo `index` was decoded (or found unreadable).
    void photoReady(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void decodeAround(int index);
    QCoro::Task<> decode(int index);
    void applyBounds(int index);
    void zoomAround(qreal factor, QPointF viewPoint);
    void paintPhoto(QPainter& painter, int index, const QRectF& page);
    void settleSwipe();
    void placeCaption();
    bool zoomedIn() const;

    QStringList m_photoPaths;
    int m_index = 0;
    // Decoded photos by index; a null image stands for one that cannot be read.
    QHash<int, QImage> m_photos;
    QHash<int, PictureZoom> m_zooms;
    QList<int> m_decoding;
    // How far the row is dragged from the current page, in pixels.
    qreal m_swipe = 0;
    QVariantAnimation m_settle;
    std::optional<QPointF> m_dragFrom;
    QLabel* m_caption;
};
