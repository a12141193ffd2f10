#pragma once

#include "core/AppContext.h"

#include <QMap>
#include <QString>

// The texts of the profile page's about view.
namespace AboutText {

inline constexpr const char* versionTemplate = "Version {{ version }}, build #{{ buildNumber }}";

// The values the about view's templates may place: "version" and "buildNumber" of the running
// client, the local "year" and the company as "author".
QMap<QString, QString> values(const PackageInfo& package, const QString& company, int year);

// Renders a Mustache template with text values into plain text: values are placed as they are,
// without HTML escaping. A template that does not parse is logged and shown as it is written.
QString render(const QString& mustacheTemplate, const QMap<QString, QString>& values);

} // namespace AboutText
