/*
 * Paints an abstract picture from a seed: a diagonal gradient between palette colours, then
 * translucent bands, then soft discs on top. One generator state runs through all the steps, so
 * the same size and seed repeat the picture, while adding, removing or moving a draw changes
 * whatever is drawn after it.
 */
#include "SamplePicture.h"

#include <array>
#include <cmath>

namespace portal {

namespace {

// Warm workshop colours: terracotta, sand, olive, slate, teal, plum.
constexpr std::array<std::uint32_t, 8> palette = {
    0xB4532A,
    0xE9C891,
    0x6E7F3A,
    0x3E4C5E,
    0x2F7F7A,
    0x7A3E5D,
    0xD98C4A,
    0xF2E6DA,
};

// Mixes each channel separately. The amount must lie between 0 and 1, or a channel could spill
// into its neighbour. From 0x000000 to 0xFF0000, 0.35 gives 89, that is 0x590000.
std::uint32_t blend(std::uint32_t from, std::uint32_t to, double amount)
{
    std::uint32_t result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double a = (from >> shift) & 0xff;
        const double b = (to >> shift) & 0xff;
        result |= static_cast<std::uint32_t>(std::lround(a + (b - a) * amount)) << shift;
    }
    return result;
}

// A linear congruential generator that relies on unsigned wrap-around. The low bits of its state
// repeat after very few steps, so they are shifted out before callers reduce the number with a
// small modulus.
std::uint32_t nextRandom(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

} // namespace

// The width must be at least 1 and the height at least 4, because width, height and height / 4
// serve as divisors below.
RgbImage SamplePicture::make(int width, int height, std::uint32_t seed)
{
    std::uint32_t state = seed * 2654435761u + 12345u;
    const std::uint32_t from = palette[nextRandom(state) % palette.size()];
    std::uint32_t to = palette[nextRandom(state) % palette.size()];
    if (to == from) {
        to = palette[(seed + 3) % palette.size()];
    }
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.set(x, y,
                blend(from, to, (static_cast<double>(x) / width + static_cast<double>(y) / height) / 2));
        }
    }

    const int bands = 2 + static_cast<int>(nextRandom(state) % 3);
    for (int band = 0; band < bands; ++band) {
        const int top = static_cast<int>(nextRandom(state) % static_cast<std::uint32_t>(height));
        const int thickness = 4 + static_cast<int>(nextRandom(state) % 12);
        const std::uint32_t colour = palette[nextRandom(state) % palette.size()];
        for (int y = top; y < top + thickness && y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.set(x, y, blend(image.get(x, y), colour, 0.35));
            }
        }
    }

    const int discs = 3 + static_cast<int>(nextRandom(state) % 4);
    for (int disc = 0; disc < discs; ++disc) {
        const int cx = static_cast<int>(nextRandom(state) % static_cast<std::uint32_t>(width));
        const int cy = static_cast<int>(nextRandom(state) % static_cast<std::uint32_t>(height));
        // For a height of 200 the radius is 20 to 69.
        const int radius
            = height / 10 + static_cast<int>(nextRandom(state) % static_cast<std::uint32_t>(height / 4));
        const std::uint32_t colour = palette[nextRandom(state) % palette.size()];
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                // The distance is a fraction of the radius, so the corners of the square fall out
                // above 1. The disc's strength fades from 0.6 at the centre through 0.45 at half
                // the radius to 0 at the rim.
                const double distance = std::hypot(x - cx, y - cy) / radius;
                if (distance <= 1.0 && x >= 0 && y >= 0 && x < width && y < height) {
                    image.set(x, y, blend(image.get(x, y), colour, 0.6 * (1.0 - distance * distance)));
                }
            }
        }
    }
    return image;
}

} // namespace portal
