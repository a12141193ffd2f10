#pragma once

#include <QColor>
#include <QFont>
#include <optional>

// One text role of the theme (title large, body small, ...). The family is always the
// platform's default; a role only sets size, weight, line height, colour and letter spacing.
struct TextStyle
{
    int pixelSize = 14;
    int weight = QFont::Normal; // 100..900, 800 is extra-bold
    // Distance between baselines as a multiple of the size; the font's own spacing when absent.
    std::optional<qreal> lineHeight;
    QColor color;
    qreal letterSpacing = 0;

    QFont font() const;
    // Pixels from one baseline to the next.
    qreal lineSpacing() const;

    TextStyle withColor(const QColor& newColor) const;
    TextStyle withSize(int newPixelSize) const;
    TextStyle withWeight(int newWeight) const;
    TextStyle withLineHeight(qreal newLineHeight) const;
    TextStyle withLetterSpacing(qreal newLetterSpacing) const;

    bool operator==(const TextStyle&) const = default;
};
