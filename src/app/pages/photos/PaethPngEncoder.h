#pragma once

#include <QByteArray>
#include <QImage>

// Encodes pictures as PNG through libpng, with every row filtered by Paeth and the image data
// deflated at zlib level 6. Qt's PNG writer lets the filter be chosen by libpng's heuristics and
// offers no way to name it. Reentrant: meant for worker threads.
class PaethPngEncoder
{
public:
    static constexpr int compressionLevel = 6;

    // Eight bits per channel, RGB, or RGBA when `image` has an alpha channel. Throws
    // std::runtime_error with libpng's reason when it cannot encode.
    static QByteArray encode(const QImage& image);
};
