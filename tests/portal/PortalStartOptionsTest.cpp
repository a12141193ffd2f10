// Start options of the reference portal and its life as a process: --help, refused options,
// approval of new accounts, expiring tokens, the version answer, restarts and clean shutdown.

#include "SignedInPortal.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Accounts that need approval, and tokens that expire: start options of their own.
class PortalStartOptionsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by the portals that only need to start: content is generated once for all of them.
    QTemporaryDir m_sharedFolder;
    // A folder inside the temporary one, which QTemporaryDir deletes together with this test
    // object. The portals using it run one after another, each stopped before the next row starts.
    QString sharedDataDir() const { return m_sharedFolder.filePath(QStringLiteral("portal-data")); }

private Q_SLOTS:
    void helpListsTheOptions()
    {
        QProcess process;
        process.start(PortalProcess::executablePath(), { QStringLiteral("--help") });
        // Also false when the program could not be started at all, so the exit code below is only
        // read from a process that really ran.
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray help = process.readAllStandardOutput();
        for (const char* option : { "--listen", "--admin-listen", "--data-dir", "--demo-email",
                 "--demo-password", "--items", "--app-version", "--mandatory-update", "--sign-in-attempts",
                 "--sign-in-window", "--archive-unpacked-limit" }) {
            // A plain text search, so the wording around the options may change. "--listen" is not
            // found by accident inside "--admin-listen", where a single hyphen precedes "listen".
            // The option doubles as the failure message and names the missing one.
            QVERIFY2(help.contains(option), option);
        }
    }

    // Each row pairs a command line with the option that the error message has to mention, so a
    // general complaint is not enough.
    void refusedOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("named");

        QTest::newRow("unknown option") << QStringList { "--colour", "red" } << QByteArray("--colour");
        // Zero is a valid number, so this row tests the range, while "many" in the next one tests
        // the parsing.
        QTest::newRow("catalogue of no items") << QStringList { "--items", "0" } << QByteArray("--items");
        QTest::newRow("items not a number") << QStringList { "--items", "many" } << QByteArray("--items");
        QTest::newRow("admin interface off the loopback")
            << QStringList { "--admin-listen", "0.0.0.0:0" } << QByteArray("--admin-listen");
        QTest::newRow("listen address without port")
            << QStringList { "--listen", "127.0.0.1" } << QByteArray("--listen");
        QTest::newRow("option without its value") << QStringList { "--data-dir" } << QByteArray("--data-dir");
    }

    void refusedOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, named);
        QProcess process;
        // Started bare through QProcess, so the portal gets exactly the arguments of the row.
        process.start(PortalProcess::executablePath(), arguments);
        QVERIFY(process.waitForFinished(30000));
        // The portal has to end by itself with 2, apart from the 0 of a normal end. One that
        // ignored the bad option and went on serving would fail the wait above instead.
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(process.readAllStandardError().contains(named), "the message names the option");
    }

    // The admin interface has no authentication: only an IP literal of the loopback network will do,
    // never a name that a resolver could point elsewhere.
    void adminInterfaceListensOnLoopbackLiteralsOnly_data()
    {
        QTest::addColumn<QString>("address");
        // The address without port and brackets, as it should appear in the admin URL or in the
        // refusal: "[::1]:0" becomes "::1". Port 0 lets the system pick a free port.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("IPv4 loopback") << "127.0.0.1:0"
                                       << "127.0.0.1" << true;
        QTest::newRow("IPv6 loopback") << "[::1]:0"
                                       << "::1" << true;
        QTest::newRow("elsewhere in 127/8") << "127.20.30.40:0"
                                            << "127.20.30.40" << true;
        // Refused although the name usually leads to the loopback, because the resolver decides
        // that.
        QTest::newRow("localhost by name") << "localhost:0"
                                           << "localhost" << false;
        QTest::newRow("every IPv4 interface") << "0.0.0.0:0"
                                              << "0.0.0.0" << false;
        QTest::newRow("every IPv6 interface") << "[::]:0"
                                              << "::" << false;
        QTest::newRow("LAN address") << "192.168.1.20:0"
                                     << "192.168.1.20" << false;
        // A check that looked only at how the text begins would let this name through.
        QTest::newRow("name that starts like a loopback address") << "127.0.0.1.example.com:0"
                                                                  << "127.0.0.1.example.com" << false;
    }

    void adminInterfaceListensOnLoopbackLiteralsOnly()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        PortalProcess portal(50, { QStringLiteral("--admin-listen"), address }, sharedDataDir());
        if (accepted) {
            QVERIFY2(portal.start(), qPrintable(portal.errorString()));
            // QUrl::host() gives an IPv6 address without its brackets, which is why the column
            // holds "::1".
            QCOMPARE(QUrl(portal.adminUrl()).host(), host);
            // A real request shows that the interface answers at that address and not merely that
            // the URL names it.
            QCOMPARE(portal.adminGet(QStringLiteral("/health")).at("status").get<std::string>(), "ok");
            QCOMPARE(portal.stop(), 0);
        } else {
            QVERIFY2(!portal.start(), "the portal started");
            // The process has already ended by itself, and stop() still reports its exit code.
            QCOMPARE(portal.stop(), 2);
            QVERIFY2(portal.errorString().contains(QStringLiteral("--admin-listen")),
                qPrintable(portal.errorString()));
            // The quotes pin the whole host: for "[::]:0" the message must contain "::" between
            // quotes, not just two colons somewhere.
            QVERIFY2(portal.errorString().contains(QLatin1Char('"') + host + QLatin1Char('"')),
                "the message quotes the refused address");
        }
    }

    void restartKeepsStateAndStopsCleanly()
    {
        PortalProcess first(50);
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        // Proves that the console shows this text when content is generated. Without it, the
        // opposite check on the second portal would also pass if the wording had merely changed.
        QVERIFY(first.console().contains("Generating sample content"));
        QCOMPARE(PortalClient(first).signUp("kept@acme.example", "kept-password").status, 200);
        QFile caFile(first.caCertificatePath());
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        const QByteArray ca = caFile.readAll();
        // The first portal must be down before the second one starts, since both work on the same
        // data folder.
        QCOMPARE(first.stop(), 0);

        PortalProcess second(50, {}, first.dataDir());
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        QVERIFY2(!second.console().contains("Generating sample content"), "content is generated once");
        // The account was made on the first portal, so this sign-in shows that it was kept on
        // disk.
        QVERIFY(!PortalClient(second).signIn("kept@acme.example", "kept-password").empty());
        // Opened anew because the first read left the position at the end, and because a
        // certificate file replaced during the restart would go unnoticed through the old handle.
        // Clients that trust the first certificate rely on it staying the same.
        caFile.close();
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        QCOMPARE(caFile.readAll(), ca);
        QCOMPARE(second.stop(), 0);
    }

    void newAccountsWaitForApproval()
    {
        PortalProcess portal(50, { QStringLiteral("--require-approval") });
        QVERIFY2(portal.start(), qPrintable(portal.errorString()));
        const PortalClient client(portal);
        const std::string email = "pending@acme.example";
        // Signing up succeeds even though approval is pending; only the sign-in is held back.
        QCOMPARE(client.signUp(email, "pending-password").status, 200);
        const PortalAnswer refused
            = client.post("login", { { "username", email }, { "password", "pending-password" } });
        // The password is right, so the refusal must name the disabled account and not wrong
        // credentials.
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.errorCode(), QStringLiteral("error.user_disabled"));

        // Approval has to take effect in the running portal: the same client signs in next,
        // without a restart.
        portal.approveAccount(QString::fromStdString(email));
        QVERIFY(!client.signIn(email, "pending-password").empty());
    }

    void tokensExpire()
    {
        PortalProcess portal(50, { QStringLiteral("--token-lifetime"), QStringLiteral("1") });
        QVERIFY2(portal.start(), qPrintable(portal.errorString()));
        const PortalClient client(portal);
        const std::string token = client.signInDemo();
        QVERIFY(!token.empty());
        // Repeats the request until the token is refused or 10 seconds have passed, so the exact
        // moment of expiry does not matter. It also requires that using a token does not renew it,
        // or the polling would keep it alive.
        QTRY_COMPARE_WITH_TIMEOUT(client.post("getNews", { { "token", token } }).errorCode(),
            QStringLiteral("error.token_not_found"), 10000);
    }

    void versionFollowsStartOptions()
    {
        PortalProcess portal(50,
            { QStringLiteral("--app-version"), QStringLiteral("9.1.0"),
                QStringLiteral("--mandatory-update") });
        QVERIFY2(portal.start(), qPrintable(portal.errorString()));
        // Asked without a token, so the version must be available before sign-in.
        const nlohmann::json version = PortalClient(portal).post("getVersion").json().at("data");
        QCOMPARE(jsonText(version["version"]), QStringLiteral("9.1.0"));
        // Has to be a JSON boolean: get<bool>() throws on a string such as "true".
        QCOMPARE(version["mandatory"].get<bool>(), true);
    }
};

QTEST_GUILESS_MAIN(PortalStartOptionsTest)

#include "PortalStartOptionsTest.moc"
