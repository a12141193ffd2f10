#pragma once

#include <QString>

// The settings fixed when the client is built. Production code reads them from the application
// context; tests replace them there with their own values (a local server, an unresolvable host).
struct BuildSettings
{
    QString version;
    QString buildNumber;
    QString serverBaseUrl; // https, ends with "mobile/"
    QString reachabilityHost;
    QString signUpToken;
    QString newVersionUrl;
    QString supportPhoneDisplay;
    QString supportPhoneCompact;
    QString companyName;
    QString legalTemplate;
    // Development and test builds only: a PEM file whose CA is trusted beside the system store.
    QString developmentCaCertificate;

    static BuildSettings fromBuild();
};
