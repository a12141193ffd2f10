#pragma once

#include <QImage>
#include <QTcpServer>
#include <QUrl>

// The pictures the gallery's tiles show, one address per picture state: pictures drawn here and
// handed to the picture cache under their addresses, an address the cache refuses, and one on
// 127.0.0.1 that accepts the connection and never answers (so a tile stays busy).
class GalleryPictures
{
public:
    GalleryPictures();

    QUrl pictureUrl(int variant) const;
    int pictureCount() const { return int(m_pictures.size()); }
    QUrl failingUrl() const;
    QUrl stalledUrl() const;
    QImage picture(int variant) const;

private:
    QList<QImage> m_pictures;
    QTcpServer m_silentServer;
};
