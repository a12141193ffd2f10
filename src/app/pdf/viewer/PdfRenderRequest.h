#pragma once

#include <QSize>
#include <tuple>

// A page drawn at a size in device pixels, for a screen of a device pixel ratio.
struct PdfRenderRequest
{
    int pageIndex = 0;
    QSize pixelSize;
    double devicePixelRatio = 1;

    auto operator<=>(const PdfRenderRequest& other) const
    {
        return std::tuple(pageIndex, pixelSize.width(), pixelSize.height(), devicePixelRatio)
            <=> std::tuple(
                other.pageIndex, other.pixelSize.width(), other.pixelSize.height(), other.devicePixelRatio);
    }
    bool operator==(const PdfRenderRequest&) const = default;
};
