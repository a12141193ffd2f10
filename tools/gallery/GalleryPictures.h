#pragma once

#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>

// The pictures the gallery's tiles show, one address per picture state: a picture drawn here
// and stored as a file, an address that fails, and one on 127.0.0.1 that accepts the
// connection and never answers (so a tile stays busy).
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
    QTemporaryDir m_directory;
    QList<QImage> m_pictures;
    QTcpServer m_silentServer;
};
