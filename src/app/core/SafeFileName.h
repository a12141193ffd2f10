#pragma once

#include <QString>

// A text made safe as the base of a file name on Windows and Linux: no separators, no characters
// either system refuses, no trailing dots or spaces, and no name Windows keeps for its devices.
// Empty when nothing of the text is left.
QString safeFileBase(const QString& text);
