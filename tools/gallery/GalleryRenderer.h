#pragma once

#include <QString>
#include <QUrl>

struct GallerySection;

// Renders gallery sheets off screen to PNG files.
class GalleryRenderer
{
public:
    // `stalledUrl`: the address whose tiles are meant to stay busy, so nobody waits for them.
    explicit GalleryRenderer(const QUrl& stalledUrl);

    // Lays the sheet out at `width`, waits (up to a few seconds) until its pictures have
    // arrived or failed, and writes "<directory>/<name>.png". Returns the file's path; throws
    // when the file cannot be written.
    QString render(GallerySection& section, const QString& directory, int width) const;

private:
    bool picturesSettled(const GallerySection& section) const;

    QUrl m_stalledUrl;
};
