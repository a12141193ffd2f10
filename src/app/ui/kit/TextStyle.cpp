/*
 * Turns a text role into the QFont and line distance that layout and painting use. The with...
 * methods change one value in a copy, so they can be chained and leave the theme's own style as it
 * was.
 */
#include "ui/kit/TextStyle.h"

#include <QFontMetricsF>
#include <QGuiApplication>

QFont TextStyle::font() const
{
    // Starting from the application font keeps the platform's family.
    QFont result = QGuiApplication::font();
    result.setPixelSize(pixelSize);
    result.setWeight(QFont::Weight(weight));
    result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return result;
}

qreal TextStyle::lineSpacing() const
{
    // With a line height of 1.45 and 14 px this is 20.3; without one the font's metrics decide.
    return lineHeight ? *lineHeight * pixelSize : QFontMetricsF(font()).lineSpacing();
}

TextStyle TextStyle::withColor(const QColor& newColor) const
{
    TextStyle result = *this;
    result.color = newColor;
    return result;
}

TextStyle TextStyle::withSize(int newPixelSize) const
{
    TextStyle result = *this;
    result.pixelSize = newPixelSize;
    return result;
}

TextStyle TextStyle::withWeight(int newWeight) const
{
    TextStyle result = *this;
    result.weight = newWeight;
    return result;
}

TextStyle TextStyle::withLineHeight(qreal newLineHeight) const
{
    TextStyle result = *this;
    result.lineHeight = newLineHeight;
    return result;
}

TextStyle TextStyle::withLetterSpacing(qreal newLetterSpacing) const
{
    TextStyle result = *this;
    result.letterSpacing = newLetterSpacing;
    return result;
}
