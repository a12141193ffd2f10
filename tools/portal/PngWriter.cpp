/*
 * Keeps RGB pixels in one flat byte array and turns them into a PNG file. The encoder puts a
 * filter byte before each row, compresses all rows as one zlib stream and wraps the result in a
 * header, a data and an end chunk, in that order. The whole file is built in memory before any of
 * it is written.
 */
#include "PngWriter.h"

#include <fstream>
#include <stdexcept>
#include <zlib.h>

namespace portal {

namespace {

void appendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xff);
    }
}

// The length counts the data alone, while the CRC covers type and data, which is why the two are
// joined first. An empty chunk has length 0 and still carries a CRC over its type.
void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

} // namespace

RgbImage::RgbImage(int width, int height)
    : width(width)
    , height(height)
    , pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0)
{ }

// Pixels outside the picture are ignored, so a shape may cross its edge. In a picture 10 wide,
// pixel (2, 1) starts at byte (1 * 10 + 2) * 3 = 36.
void RgbImage::set(int x, int y, std::uint32_t rgb)
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
    pixels[offset] = static_cast<std::uint8_t>(rgb >> 16);
    pixels[offset + 1] = static_cast<std::uint8_t>(rgb >> 8);
    pixels[offset + 2] = static_cast<std::uint8_t>(rgb);
}

// Unlike set(), this does not check the position: the caller must pass a pixel inside the picture.
std::uint32_t RgbImage::get(int x, int y) const
{
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
    return (static_cast<std::uint32_t>(pixels[offset]) << 16)
        | (static_cast<std::uint32_t>(pixels[offset + 1]) << 8) | pixels[offset + 2];
}

std::string PngWriter::encode(const RgbImage& image)
{
    std::string raw;
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 3;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0'; // filter type "none"
        raw.append(reinterpret_cast<const char*>(image.pixels.data()) + y * rowBytes, rowBytes);
    }
    // The buffer starts at zlib's worst-case size; compress2() then replaces the size with the
    // length really used, and the string is cut to it.
    uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string compressed(compressedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), Z_BEST_SPEED)
        != Z_OK) {
        throw std::runtime_error("PNG compression failed");
    }
    compressed.resize(compressedSize);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width));
    appendBigEndian(header, static_cast<std::uint32_t>(image.height));
    header += std::string { 8, 2, 0, 0, 0 }; // 8 bits, truecolour, deflate, adaptive filtering, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

void PngWriter::write(const RgbImage& image, const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << encode(image);
    // A failed open leaves the stream in a failed state too, so this check also catches a path
    // that cannot be opened.
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace portal
