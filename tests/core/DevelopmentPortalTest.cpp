/*
 * Checks how withDevelopmentPortal combines the built-in settings with two environment variables.
 * Each test passes a BuildSettings value, the flag for a development build and an environment made
 * by hand, then reads the settings that come back. The process environment is not touched, so the
 * tests share no state and can run in any order.
 */
#include "core/DevelopmentPortal.h"

#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A release build gets an empty certificate path, a development build a built-in one, so the
// expected results can tell a kept value from an overridden one.
BuildSettings builtIn(bool developmentBuild)
{
    BuildSettings settings;
    settings.serverBaseUrl = u"https://portal.built-in.example/mobile/"_s;
    settings.developmentCaCertificate = developmentBuild ? u"/built/ca.pem"_s : QString();
    return settings;
}

// Both values differ from those of builtIn, so an override that is taken or ignored shows in each
// field.
QProcessEnvironment pointingElsewhere()
{
    QProcessEnvironment environment;
    environment.insert(u"VELTRA_DEV_SERVER_BASE_URL"_s, u"https://127.0.0.1:40123/mobile/"_s);
    environment.insert(u"VELTRA_DEV_CA_CERTIFICATE"_s, u"/tmp/walk/ca.pem"_s);
    return environment;
}

} // namespace

// Where the client looks for its portal and which CA it trusts beside the system store.
class DevelopmentPortalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releaseBuildIgnoresTheEnvironment()
    {
        const BuildSettings settings = withDevelopmentPortal(builtIn(false), false, pointingElsewhere());
        QCOMPARE(settings.serverBaseUrl, u"https://portal.built-in.example/mobile/"_s);
        QCOMPARE(settings.developmentCaCertificate, QString());
    }

    void developmentBuildFollowsTheEnvironment()
    {
        const BuildSettings settings = withDevelopmentPortal(builtIn(true), true, pointingElsewhere());
        QCOMPARE(settings.serverBaseUrl, u"https://127.0.0.1:40123/mobile/"_s);
        QCOMPARE(settings.developmentCaCertificate, u"/tmp/walk/ca.pem"_s);
    }

    void developmentBuildKeepsItsOwnWithoutOverrides()
    {
        // An empty environment stands for unset variables, which must leave both built-in values
        // as they are.
        const BuildSettings settings = withDevelopmentPortal(builtIn(true), true, QProcessEnvironment());
        QCOMPARE(settings.serverBaseUrl, u"https://portal.built-in.example/mobile/"_s);
        QCOMPARE(settings.developmentCaCertificate, u"/built/ca.pem"_s);
    }

    void plainHttpAddressIsRefused()
    {
        QProcessEnvironment environment;
        environment.insert(u"VELTRA_DEV_SERVER_BASE_URL"_s, u"http://127.0.0.1:40123/mobile/"_s);
        // The error has to name the variable, so that whoever set it knows which one to correct.
        // QFAIL leaves the function without throwing, so it does not end in the catch block.
        try {
            (void)withDevelopmentPortal(builtIn(true), true, environment);
            QFAIL("an http address was taken as the portal's base address");
        } catch (const std::invalid_argument& error) {
            QVERIFY2(QByteArray(error.what()).contains("VELTRA_DEV_SERVER_BASE_URL"), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(DevelopmentPortalTest)
#include "DevelopmentPortalTest.moc"
