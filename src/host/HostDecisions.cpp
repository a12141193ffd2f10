/*
 * Turns plain values into the host's start-up choices: window geometry, title bar theme and module
 * arguments. The functions keep no state, so each result depends only on its inputs. Arguments
 * pass through a strict UTF-16 decoder that joins surrogate pairs before the code points are
 * encoded as UTF-8.
 */
#include "HostDecisions.h"

WindowGeometry initialWindowGeometry(WindowPoint origin, WindowSize size, int monitorDpi)
{
    const double scale = monitorDpi / 96.0;
    // At 120 DPI the scale is 1.25, so 10 becomes 12.5 and is cut to 12, while 1280 becomes 1600.
    const auto scaled = [scale](int value) { return static_cast<int>(value * scale); };
    return { scaled(origin.x), scaled(origin.y), scaled(size.width), scaled(size.height) };
}

std::optional<bool> useDarkTitleBar(std::optional<std::uint32_t> appsUseLightTheme)
{
    if (!appsUseLightTheme)
        return std::nullopt;
    return *appsUseLightTheme == 0;
}

namespace {

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top four bits, then two groups of
        // six.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Strict conversion: nullopt for an unpaired surrogate.
std::optional<std::string> toUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit)) {
            // The bounds check comes first, so a high surrogate at the end of the text is rejected
            // without reading past it.
            if (i + 1 >= text.size() || !isLowSurrogate(text[i + 1]))
                return std::nullopt;
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            const char32_t codePoint
                = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
            appendUtf8(out, codePoint);
            // The low half is already used; without this step the next round would reject it as
            // unpaired.
            ++i;
        } else if (isLowSurrogate(unit)) {
            return std::nullopt;
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> moduleArguments(const std::vector<std::u16string>& commandLine)
{
    std::vector<std::string> arguments;
    // Starting at 1 skips the program path. A bad argument still takes its place as empty text, so
    // later ones keep their positions.
    for (size_t i = 1; i < commandLine.size(); ++i)
        arguments.push_back(toUtf8(commandLine[i]).value_or(std::string()));
    return arguments;
}
