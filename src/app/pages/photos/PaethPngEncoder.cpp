#include "pages/photos/PaethPngEncoder.h"

#include <csetjmp>
#include <cstring>
#include <new>
#include <png.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// libpng reports errors by calling back and never returning; the only way back into C++ is
// longjmp, so everything that owns memory is made before setjmp and outlives the jump.
// The encoder's handles live here, in memory, rather than in locals that setjmp may not restore.
struct EncodingState
{
    QByteArray bytes;
    char error[256] = {};
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~EncodingState() { png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr); }
};

extern "C" void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* state = static_cast<EncodingState*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        state->bytes.append(reinterpret_cast<const char*>(data), qsizetype(length));
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // No C++ exception may pass through libpng's frames: the failure goes its way.
    if (!appended)
        png_error(png, "out of memory");
}

extern "C" void flushNothing(png_structp)
{ }

extern "C" void keepError(png_structp png, png_const_charp message)
{
    auto* state = static_cast<EncodingState*>(png_get_error_ptr(png));
    std::strncpy(state->error, message ? message : "unknown error", sizeof state->error - 1);
    png_longjmp(png, 1);
}

extern "C" void ignoreWarning(png_structp, png_const_charp)
{ }

} // namespace

QByteArray PaethPngEncoder::encode(const QImage& image)
{
    if (image.isNull())
        throw std::runtime_error("there is no picture to encode");
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::vector<png_const_bytep> rows(std::size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        rows[std::size_t(y)] = pixels.constScanLine(y);
    EncodingState state;
    state.bytes.reserve(pixels.sizeInBytes() / 2);

    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, keepError, ignoreWarning);
    if (state.png)
        state.info = png_create_info_struct(state.png);
    if (!state.png || !state.info)
        throw std::runtime_error("libpng cannot start an encoder");
    if (setjmp(png_jmpbuf(state.png)))
        throw std::runtime_error(std::string("libpng: ") + state.error);
    png_set_write_fn(state.png, &state, appendBytes, flushNothing);
    png_set_IHDR(state.png, state.info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8,
        alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
        PNG_FILTER_TYPE_BASE);
    png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_level(state.png, compressionLevel);
    png_write_info(state.png, state.info);
    png_write_image(state.png, const_cast<png_bytepp>(rows.data()));
    png_write_end(state.png, nullptr);
    return std::move(state.bytes);
}
