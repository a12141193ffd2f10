#include "ui/kit/SoftShadow.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The blur radius of a shadow maps to a Gaussian's standard deviation as on the web and in
// most design tools: sigma = radius / sqrt(3) + 0.5.
qreal sigmaOf(qreal blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0;
}

// Widths of three box blurs whose succession approximates a Gaussian of `sigma`.
std::vector<int> boxWidthsFor(qreal sigma)
{
    constexpr int passes = 3;
    const qreal ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m
        = (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4 * lower - 4);
    const int lowerCount = int(std::round(m));
    std::vector<int> widths;
    for (int i = 0; i < passes; ++i)
        widths.push_back(i < lowerCount ? lower : upper);
    return widths;
}

// One running-sum box blur of `radius` along a line of `count` bytes spaced `stride` apart.
void blurLine(uchar* line, int count, int stride, int radius, std::vector<int>& scratch)
{
    scratch.resize(std::size_t(count));
    // Through a plain pointer: a shadow's first drawing blurs every line three times each way, and
    // an out-of-line element access per pixel adds half as much again in a debug build.
    int* const values = scratch.data();
    for (int i = 0; i < count; ++i)
        values[i] = line[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius - 1; i < radius; ++i)
        sum += (i >= 0 && i < count) ? values[i] : 0;
    for (int i = 0; i < count; ++i) {
        const int entering = i + radius;
        const int leaving = i - radius - 1;
        sum += entering < count ? values[entering] : 0;
        sum -= leaving >= 0 ? values[leaving] : 0;
        line[i * stride] = uchar((sum + window / 2) / window);
    }
}

void gaussianBlurAlpha(QImage& mask, qreal sigma)
{
    if (sigma <= 0)
        return;
    std::vector<int> scratch;
    const int width = mask.width();
    const int height = mask.height();
    const int stride = int(mask.bytesPerLine());
    for (const int boxWidth : boxWidthsFor(sigma)) {
        const int radius = (boxWidth - 1) / 2;
        for (int y = 0; y < height; ++y)
            blurLine(mask.scanLine(y), width, 1, radius, scratch);
        for (int x = 0; x < width; ++x)
            blurLine(mask.bits() + x, height, stride, radius, scratch);
    }
}

QPixmap renderShadow(const QSizeF& boxSize, qreal radius, const BoxShadow& shadow, qreal ratio)
{
    const qreal extent = softShadowExtent(shadow);
    const QSize pixels = ((boxSize + QSizeF(2 * extent, 2 * extent)) * ratio).toSize();
    QImage mask(pixels, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ratio, ratio);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(QRectF(QPointF(extent, extent), boxSize), radius, radius);
    }
    gaussianBlurAlpha(mask, sigmaOf(shadow.blurRadius) * ratio);

    QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(shadow.color);
    {
        QPainter painter(&tinted);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, mask);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(tinted));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QCache<QString, QPixmap>& shadowCache()
{
    // Cost in kilobytes: at most 48 MB of shadows, far more than a window of tiles needs.
    static QCache<QString, QPixmap> cache(48 * 1024);
    return cache;
}

} // namespace

qreal softShadowExtent(const BoxShadow& shadow)
{
    return std::ceil(3 * sigmaOf(shadow.blurRadius));
}

namespace {

// How the picture of the smallest box maps onto the shadow of a longer one, along one axis: the
// blurred box is the same across its straight middle, so the picture's ends are drawn as they
// are and its middle is stretched.
struct ShadowSpan
{
    // Logical lengths: of the picture, and of the shadow to draw.
    qreal picture;
    qreal target;
    // The ends left as they are: the corner's rounding and the blur reaching over it.
    qreal end;

    bool stretched() const { return target > picture; }
    // Pieces as (picture start, picture length, target start, target length).
    std::vector<std::array<qreal, 4>> pieces() const
    {
        if (!stretched())
            return { { 0, picture, 0, target } };
        return { { 0, end, 0, end }, { end, picture - 2 * end, end, target - 2 * end },
            { picture - end, end, target - end, end } };
    }
};

// Along an axis where the box is `length` long: the box length the picture is made for.
ShadowSpan spanFor(qreal length, qreal radius, qreal extent)
{
    // The blurred edge varies up to `end` inside the picture's border (the corner, then the three
    // box blurs reaching a little past the extent); two logical pixels of the straight middle are
    // enough to stretch.
    const qreal end = std::ceil(radius + 2 * extent) + 2;
    const qreal smallest = 2 * end - 2 * extent + 2;
    const qreal pictureBox = qMin(length, smallest);
    return { pictureBox + 2 * extent, length + 2 * extent, end };
}

QPixmap* cachedShadow(const QSizeF& boxSize, qreal radius, const BoxShadow& shadow, qreal ratio)
{
    const QString key = QStringLiteral("%1x%2 r%3 b%4 c%5 d%6")
                            .arg(boxSize.width())
                            .arg(boxSize.height())
                            .arg(radius)
                            .arg(shadow.blurRadius)
                            .arg(shadow.color.rgba())
                            .arg(ratio);
    QCache<QString, QPixmap>& cache = shadowCache();
    if (QPixmap* pixmap = cache.object(key))
        return pixmap;
    auto rendered = std::make_unique<QPixmap>(renderShadow(boxSize, radius, shadow, ratio));
    const qsizetype cost = qMax<qsizetype>(1, qsizetype(rendered->width()) * rendered->height() * 4 / 1024);
    QPixmap* pixmap = rendered.get();
    return cache.insert(key, rendered.release(), cost) ? pixmap : nullptr;
}

} // namespace

void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const BoxShadow& shadow)
{
    if (shadow.color.alpha() == 0 || box.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal extent = softShadowExtent(shadow);
    // The picture is made for the smallest box with the same corners and drawn stretched, so a
    // box that grows (a note field taking lines) or a long one (a bar, a list panel) costs no new
    // blur, only a few pixmap draws.
    const ShadowSpan across = spanFor(box.width(), radius, extent);
    const ShadowSpan down = spanFor(box.height(), radius, extent);
    const QSizeF pictureBox(across.picture - 2 * extent, down.picture - 2 * extent);
    const QPixmap* pixmap = cachedShadow(pictureBox, radius, shadow, ratio);
    if (!pixmap)
        return;
    const QPointF origin = box.topLeft() + shadow.offset - QPointF(extent, extent);
    if (!across.stretched() && !down.stretched()) {
        painter.drawPixmap(origin, *pixmap);
        return;
    }
    const auto acrossPieces = across.pieces();
    const auto downPieces = down.pieces();
    for (std::size_t column = 0; column < acrossPieces.size(); ++column) {
        for (std::size_t row = 0; row < downPieces.size(); ++row) {
            const auto& [fromX, widthX, toX, lengthX] = acrossPieces[column];
            const auto& [fromY, widthY, toY, lengthY] = downPieces[row];
            const QRectF target(origin + QPointF(toX, toY), QSizeF(lengthX, lengthY));
            // Stretched both ways, the middle piece lies under the box, where the blur leaves the
            // shadow's own colour: a plain fill draws it several times faster than a scaled picture.
            // (A span that is not stretched has one piece, so index 1 is always a stretched middle.)
            if (column == 1 && row == 1) {
                painter.fillRect(target, shadow.color);
                continue;
            }
            const QRectF source(fromX * ratio, fromY * ratio, widthX * ratio, widthY * ratio);
            painter.drawPixmap(target, *pixmap, source);
        }
    }
}
