/*
 * Gathers the constants compiled into veltra::build into one BuildSettings value, decoding each as
 * UTF-8. A development build then passes that value with the process environment through
 * withDevelopmentPortal, which may replace the portal address and the CA file.
 */
#include "core/BuildSettings.h"

#include "VeltraBuildConfig.h"
#include "core/DevelopmentPortal.h"

BuildSettings BuildSettings::fromBuild()
{
    namespace b = veltra::build;
    // Designated initialisers must follow the order in which BuildSettings declares its members,
    // so a new setting goes in the same place in both lists.
    BuildSettings settings {
        .version = QString::fromUtf8(b::version),
        .buildNumber = QString::fromUtf8(b::buildNumber),
        .serverBaseUrl = QString::fromUtf8(b::serverBaseUrl),
        .reachabilityHost = QString::fromUtf8(b::reachabilityHost),
        .signUpToken = QString::fromUtf8(b::signUpToken),
        .newVersionUrl = QString::fromUtf8(b::newVersionUrl),
        .supportPhoneDisplay = QString::fromUtf8(b::supportPhoneDisplay),
        .supportPhoneCompact = QString::fromUtf8(b::supportPhoneCompact),
        .companyName = QString::fromUtf8(b::companyName),
        .legalTemplate = QString::fromUtf8(b::legalTemplate),
        .developmentCaCertificate = QString::fromUtf8(b::developmentCaCertificate),
    };
    // A release build never looks at the environment: its portal and trust are the ones built in.
    if constexpr (b::developmentBuild)
        return withDevelopmentPortal(std::move(settings), true, QProcessEnvironment::systemEnvironment());
    else
        return settings;
}
