#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPainterPath;

// The face of a picture card, painted the same by the card widget and by the card grid view's
// delegate: the picture covering the box (or the placeholder while it loads, with the error icon
// when it failed), the darkening towards the bottom, the outward-arrow badge, the optional tag in
// the top corner, the optional caption above the title, the title, the border and the focus ring.
struct AppCardFace
{
    enum class Picture { Loading, Loaded, Failed };

    QRectF box; // the card's body, inside its outer space
    QString title;
    QString caption;
    QString tag;
    Picture picture = Picture::Loading;
    // Makes the picture cut and scaled to cover a box of the given device pixels; called only
    // while the picture is loaded.
    std::function<QPixmap(const QSize& pixels)> cover;
    qreal devicePixelRatio = 1;
    bool focused = false;

    // `pressFeedback` paints over the picture and under the badge, inside the card's shape.
    void paint(QPainter& painter, const std::function<void(const QPainterPath&)>& pressFeedback = {}) const;

    // The picture cut and scaled to cover `pixels`, aligned to the top centre.
    static QPixmap coverOf(const QImage& picture, const QSize& pixels);
};
