#include "ui/kit/SoftShadow.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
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
    scratch.resize(count);
    for (int i = 0; i < count; ++i)
        scratch[i] = line[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius - 1; i < radius; ++i)
        sum += (i >= 0 && i < count) ? scratch[i] : 0;
    for (int i = 0; i < count; ++i) {
        const int entering = i + radius;
        const int leaving = i - radius - 1;
        sum += entering < count ? scratch[entering] : 0;
        sum -= leaving >= 0 ? scratch[leaving] : 0;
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

void paintSoftShadow(QPainter& painter, const QRectF& box, qreal radius, const BoxShadow& shadow)
{
    if (shadow.color.alpha() == 0 || box.isEmpty())
        return;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QString key = QStringLiteral("%1x%2 r%3 b%4 c%5 d%6")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(radius)
                            .arg(shadow.blurRadius)
                            .arg(shadow.color.rgba())
                            .arg(ratio);
    QCache<QString, QPixmap>& cache = shadowCache();
    QPixmap* pixmap = cache.object(key);
    if (!pixmap) {
        auto rendered = std::make_unique<QPixmap>(renderShadow(box.size(), radius, shadow, ratio));
        const qsizetype cost
            = qMax<qsizetype>(1, qsizetype(rendered->width()) * rendered->height() * 4 / 1024);
        pixmap = rendered.get();
        if (!cache.insert(key, rendered.release(), cost))
            return;
    }
    const qreal extent = softShadowExtent(shadow);
    painter.drawPixmap(box.topLeft() + shadow.offset - QPointF(extent, extent), *pixmap);
}
