#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace portal {

enum class PdfFont { Regular, Bold };

// A page's content stream, drawn with the standard Helvetica fonts (resources /F1 and /F2, set up by
// PdfBuilder). Texts are plain ASCII, so every glyph means the same in WinAnsi encoding.
class PdfContent
{
public:
    PdfContent& text(double x, double y, double size, std::string_view text, PdfFont font = PdfFont::Regular);
    PdfContent& fillRectangle(double x, double y, double width, double height, std::uint32_t rgb);
    PdfContent& line(double x1, double y1, double x2, double y2, double width, std::uint32_t rgb);

    const std::string& stream() const { return m_stream; }

private:
    std::string m_stream;
};

} // namespace portal
