/*
 * Turns small Mustache templates into plain text. One function gathers the texts a template may
 * name, the other parses the template and puts them in.
 */
#include "pages/profile/AboutText.h"

#include "core/LogCategories.h"

#include <kainjow/mustache.hpp>

namespace AboutText {

QMap<QString, QString> values(const PackageInfo& package, const QString& company, int year)
{
    return {
        { QStringLiteral("version"), package.version },
        { QStringLiteral("buildNumber"), package.buildNumber },
        { QStringLiteral("year"), QString::number(year) },
        { QStringLiteral("author"), company },
    };
}

QString render(const QString& mustacheTemplate, const QMap<QString, QString>& values)
{
    kainjow::mustache::mustache parsed(mustacheTemplate.toStdString());
    if (!parsed.is_valid()) {
        qCWarning(lcUi).noquote() << "The text template" << mustacheTemplate
                                  << "does not parse:" << QString::fromStdString(parsed.error_message());
        return mustacheTemplate;
    }
    // The result is shown as plain text, never as HTML.
    parsed.set_custom_escape([](const std::string& text) { return text; });
    // Map keys become the template's names. Version "2.1.0" and build number "45" turn the version
    // template into "Version 2.1.0, build #45". Both conversions use UTF-8, so accented letters in
    // a company name survive the way there and back.
    kainjow::mustache::data data;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        data.set(value.key().toStdString(), value.value().toStdString());
    return QString::fromStdString(parsed.render(data));
}

} // namespace AboutText
