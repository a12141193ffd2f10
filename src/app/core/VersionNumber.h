#pragma once

#include <QString>

// A dotted version text as one comparable number: first * 100000 + second * 1000 + third.
// Pieces after the third are read but do not count. Throws std::invalid_argument when the text
// has fewer than three pieces or a piece is not a decimal integer, and std::out_of_range when a
// piece or the number does not fit in 64 bits.
//
// The scheme assumes second < 100 and third < 1000; larger pieces are not rejected and simply
// add into the next place.
qint64 getExtendedVersionNumber(const QString& version);
