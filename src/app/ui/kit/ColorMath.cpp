#include "ui/kit/ColorMath.h"

#include <algorithm>
#include <cmath>

namespace {

qreal linearChannel(qreal encoded)
{
    return encoded <= 0.03928 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

int mix(int from, int to, qreal t)
{
    return qRound(from + (to - from) * t);
}

} // namespace

QColor withOpacity(const QColor& color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(float(qBound(0.0, opacity, 1.0)));
    return result;
}

QColor blend(const QColor& from, const QColor& to, qreal t)
{
    return QColor(mix(from.red(), to.red(), t), mix(from.green(), to.green(), t),
        mix(from.blue(), to.blue(), t), mix(from.alpha(), to.alpha(), t));
}

qreal relativeLuminance(const QColor& color)
{
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF())
        + 0.0722 * linearChannel(color.blueF());
}

QColor composited(const QColor& over, const QColor& under)
{
    QColor result = blend(under, over, over.alphaF());
    result.setAlpha(255);
    return result;
}

qreal contrastRatio(const QColor& first, const QColor& second)
{
    const qreal a = relativeLuminance(first);
    const qreal b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Brightness estimateBrightness(const QColor& color)
{
    const qreal luminance = relativeLuminance(color);
    // Solved for L, the limit is about 0.337. Mid grey 128 has a luminance near 0.216, and 0.266
    // squared is about 0.071, so it counts as dark.
    constexpr qreal breakEven = 0.15;
    return (luminance + 0.05) * (luminance + 0.05) > breakEven ? Brightness::Light : Brightness::Dark;
}
