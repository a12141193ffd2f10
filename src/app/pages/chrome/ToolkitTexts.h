#pragma once

#include <QStringView>

// Texts that belong to the toolkit's own controls rather than to the client's pages. The
// application frame supports English (United States) only for its toolkit texts, so they are
// English in every language, like the fixed title of the licences page.
namespace ToolkitTexts {

inline constexpr QStringView back = u"Back";
inline constexpr QStringView showPassword = u"Show password";
inline constexpr QStringView clearSelection = u"Clear";
inline constexpr QStringView openSourceLicences = u"Open source Licenses";

} // namespace ToolkitTexts
