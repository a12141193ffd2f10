#pragma once

#include "PngWriter.h"

#include <cstdint>

namespace portal {

// Distinct, pleasant sample pictures: a diagonal gradient between two colours with a few soft
// discs and bands, all chosen from a seed, so that every news post and document looks its own.
class SamplePicture
{
public:
    static RgbImage make(int width, int height, std::uint32_t seed);
};

} // namespace portal
