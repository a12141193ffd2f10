#pragma once

#include <QString>

namespace l10n {

// The text of a translation key in the current language: the locale's table, else English,
// else the key itself. Never fails. Qualified on purpose: inside a QObject an unqualified tr()
// would be QObject::tr.
QString tr(const char* key);
QString tr(const QString& key);

} // namespace l10n
