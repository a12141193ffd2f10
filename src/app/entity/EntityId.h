#pragma once

#include <QtGlobal>

// Store identities are 0 for an object never stored, else 1 to kLargestEntityId. The store numbers
// new records with SQLite's AUTOINCREMENT (one above the largest id ever used), so a record taken
// from the server with an id at the top of the 64-bit range would leave no id for the next one and
// every later insert would fail. Ids read from server answers are therefore bounded to 2^53 - 1:
// the largest whole number every JSON tool carries exactly, and far enough below 2^63 - 1 that
// the store can go on numbering above any id it received.
inline constexpr qint64 kLargestEntityId = (qint64(1) << 53) - 1;
