#include "GalleryPictures.h"

#include "ui/images/NetworkImageCache.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <stdexcept>

namespace {

// A catalogue-like picture: a warm or cool backdrop with a few soft shapes.
QImage drawPicture(const QColor& from, const QColor& to, int seed)
{
    QImage image(640, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient backdrop(0, 0, image.width(), image.height());
    backdrop.setColorAt(0, from);
    backdrop.setColorAt(1, to);
    painter.fillRect(image.rect(), backdrop);
    for (int index = 0; index < 5; ++index) {
        const QPointF centre(80 + ((seed * 97 + index * 151) % 480), 90 + ((seed * 53 + index * 211) % 620));
        const qreal radius = 60 + (index * 37 + seed * 11) % 120;
        QRadialGradient glow(centre, radius);
        glow.setColorAt(0, QColor(255, 255, 255, 150));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.setPen(QPen(QColor(255, 255, 255, 190), 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(180, 260, 280, 280), 40, 40);
    painter.drawLine(QPointF(230, 400), QPointF(410, 400));
    return image;
}

} // namespace

GalleryPictures::GalleryPictures()
{
    m_pictures = {
        drawPicture(QColor(0xB5, 0x4B, 0x1B), QColor(0xF2, 0xBE, 0x72), 1),
        drawPicture(QColor(0x2D, 0x74, 0xDA), QColor(0x9F, 0xD3, 0xF0), 2),
        drawPicture(QColor(0x2F, 0x8A, 0x57), QColor(0xC9, 0xE8, 0x9B), 3),
        drawPicture(QColor(0x8C, 0x5B, 0x34), QColor(0xE5, 0xD2, 0xC1), 4),
    };
    for (int variant = 0; variant < m_pictures.size(); ++variant)
        NetworkImageCache::shared().remember(pictureUrl(variant), m_pictures[variant]);
    if (!m_silentServer.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen on 127.0.0.1 for the busy tile");
}

QUrl GalleryPictures::pictureUrl(int variant) const
{
    // The pictures are handed to the cache under these addresses; nothing is fetched from them.
    return QUrl(QStringLiteral("https://gallery.invalid/picture-%1.png").arg(variant % pictureCount()));
}

QImage GalleryPictures::picture(int variant) const
{
    return m_pictures[variant % pictureCount()];
}

QUrl GalleryPictures::failingUrl() const
{
    // Refused before any request: the cache fetches only https addresses.
    return QUrl::fromLocalFile(QStringLiteral("/nonexistent/missing.png"));
}

QUrl GalleryPictures::stalledUrl() const
{
    // The server accepts the connection and never answers the TLS handshake.
    return QUrl(QStringLiteral("https://127.0.0.1:%1/picture.png").arg(m_silentServer.serverPort()));
}
