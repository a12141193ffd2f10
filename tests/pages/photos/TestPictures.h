#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// Picture files made by the photo tests. Every picture is red in its upper half and blue in its
// lower half as stored, so a test sees which way it was turned.
namespace TestPictures {

inline const QColor upper = Qt::red;
inline const QColor lower = Qt::blue;

// A JPEG of `size` as stored; `orientation` other than 1 adds an EXIF block with that orientation
// tag (6: the viewer turns it a quarter clockwise).
QString writeJpeg(const QString& folder, const QString& name, QSize size, int orientation = 1);
QString writePng(const QString& folder, const QString& name, QSize size);
// A file with a picture's name holding text.
QString writeText(const QString& folder, const QString& name);

// True when `color` is close to `expected` (JPEG blurs colours a little).
bool looksLike(const QColor& color, const QColor& expected);

} // namespace TestPictures
