/*
 * Builds a page's content stream as text: each drawing call appends one line of PDF operators to
 * the same string and returns the object, so calls can be chained. Later calls paint over earlier
 * ones, so a background must be drawn before the text on it.
 */
#include "PdfContent.h"

#include <cstdio>

namespace portal {

namespace {

// Fixed notation is needed because PDF numbers have no exponent form; 1.0 / 3 becomes "0.33".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string colour(std::uint32_t rgb)
{
    return number(((rgb >> 16) & 0xff) / 255.0) + " " + number(((rgb >> 8) & 0xff) / 255.0) + " "
        + number((rgb & 0xff) / 255.0);
}

std::string literal(std::string_view text)
{
    std::string escaped = "(";
    for (const char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            escaped += '\\';
        }
        escaped += (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) ? '?' : c;
    }
    return escaped + ")";
}

} // namespace

PdfContent& PdfContent::text(double x, double y, double size, std::string_view text, PdfFont font)
{
    m_stream += "BT /" + std::string(font == PdfFont::Bold ? "F2" : "F1") + " " + number(size) + " Tf 0 g "
        + number(x) + " " + number(y) + " Td " + literal(text) + " Tj ET\n";
    return *this;
}

PdfContent& PdfContent::fillRectangle(double x, double y, double width, double height, std::uint32_t rgb)
{
    // The q and Q pair restores the graphics state, so this colour does not leak into later
    // drawing.
    m_stream += "q " + colour(rgb) + " rg " + number(x) + " " + number(y) + " " + number(width) + " "
        + number(height) + " re f Q\n";
    return *this;
}

PdfContent& PdfContent::line(double x1, double y1, double x2, double y2, double width, std::uint32_t rgb)
{
    m_stream += "q " + colour(rgb) + " RG " + number(width) + " w " + number(x1) + " " + number(y1) + " m "
        + number(x2) + " " + number(y2) + " l S Q\n";
    return *this;
}

} // namespace portal
