#pragma once

#include "ui/kit/VeltraTheme.h"

class QApplication;

// The theme the kit's widgets paint from. Until a theme is applied it is buildVeltraTheme().
const VeltraTheme& activeTheme();

// Makes `theme` the active theme and hands it to Qt's standard widgets: the application palette,
// the default font (body medium size, the platform's family) and the application style sheet.
// The root view calls it once per build of its window.
void applyVeltraTheme(QApplication& application, const VeltraTheme& theme);
