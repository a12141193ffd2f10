#pragma once

#include <QRect>

// A widget that gives its window's snack bar a place: the strip floats at the bottom of the area,
// centred in it and no wider than it. Where several hosts show, the one made last (the top page)
// places the strip; without any, the strip floats over the whole window.
class SnackBarHost
{
public:
    virtual ~SnackBarHost() = default;

    // The area, in the host's own coordinates.
    virtual QRect snackBarArea() const = 0;
};
