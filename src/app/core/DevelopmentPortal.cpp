/*
 * Overlays two environment variables on the built-in settings. Each variable works alone, and an
 * unset one counts the same as an empty one: the built-in value stays.
 */
#include "core/DevelopmentPortal.h"

#include <stdexcept>

BuildSettings withDevelopmentPortal(
    BuildSettings settings, bool developmentBuild, const QProcessEnvironment& environment)
{
    if (!developmentBuild)
        return settings;

    const QString baseUrl = environment.value(QStringLiteral("VELTRA_DEV_SERVER_BASE_URL"));
    if (!baseUrl.isEmpty()) {
        if (!baseUrl.startsWith(QLatin1String("https://")) || !baseUrl.endsWith(QLatin1String("mobile/")))
            throw std::invalid_argument(
                "VELTRA_DEV_SERVER_BASE_URL must be an https address ending in mobile/, not "
                + baseUrl.toStdString());
        settings.serverBaseUrl = baseUrl;
    }
    const QString caFile = environment.value(QStringLiteral("VELTRA_DEV_CA_CERTIFICATE"));
    if (!caFile.isEmpty())
        settings.developmentCaCertificate = caFile;
    return settings;
}
