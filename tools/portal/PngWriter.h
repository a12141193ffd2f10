#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace portal {

// An 8-bit RGB picture in memory, rows top to bottom.
struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    RgbImage(int width, int height);
    void set(int x, int y, std::uint32_t rgb);
    std::uint32_t get(int x, int y) const;
};

// Encodes pictures as PNG (truecolour, no interlace) with zlib; enough for the sample pictures.
class PngWriter
{
public:
    static std::string encode(const RgbImage& image);
    static void write(const RgbImage& image, const std::filesystem::path& path);
};

} // namespace portal
