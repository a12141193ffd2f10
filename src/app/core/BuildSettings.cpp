#include "core/BuildSettings.h"

#include "VeltraBuildConfig.h"

BuildSettings BuildSettings::fromBuild()
{
    namespace b = veltra::build;
    return {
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
}
