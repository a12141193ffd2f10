/*
 * Holds one theme in a function-local static, built on first use; applying another overwrites it
 * in place, so references from activeTheme() stay valid and show the new values.
 */
#include "ui/kit/ActiveTheme.h"

#include <QApplication>

namespace {

VeltraTheme& storedTheme()
{
    static VeltraTheme theme = buildVeltraTheme();
    return theme;
}

} // namespace

const VeltraTheme& activeTheme()
{
    return storedTheme();
}

void applyVeltraTheme(QApplication& application, const VeltraTheme& theme)
{
    storedTheme() = theme;
    QFont font = QApplication::font();
    font.setPixelSize(theme.text.bodyMedium.pixelSize);
    QApplication::setFont(font);
    QApplication::setPalette(theme.toPalette());
    application.setStyleSheet(theme.styleSheet());
}
