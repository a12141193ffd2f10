// Start options of the reference portal and its life as a process: --help, refused options,
// approval of new accounts, expiring tokens, the version answer, restarts and clean shutdown.

#include "SignedInPortal.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// Accounts that need approval, and tokens that expire: start options of their own.
class PortalStartOptionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpListsTheOptions()
    {
        QProcess process;
        process.start(PortalProcess::executablePath(), { QStringLiteral("--help") });
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray help = process.readAllStandardOutput();
        for (const char* option : { "--listen", "--admin-listen", "--data-dir", "--demo-email",
                 "--demo-password", "--items", "--app-version", "--mandatory-update" }) {
            QVERIFY2(help.contains(option), option);
        }
    }

    void refusedOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("named");

        QTest::newRow("unknown option") << QStringList { "--colour", "red" } << QByteArray("--colour");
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
        process.start(PortalProcess::executablePath(), arguments);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(process.readAllStandardError().contains(named), "the message names the option");
    }

    void restartKeepsStateAndStopsCleanly()
    {
        PortalProcess first(50);
        QVERIFY2(first.start(), qPrintable(first.errorString()));
        QVERIFY(first.console().contains("Generating sample content"));
        QCOMPARE(PortalClient(first).signUp("kept@acme.example", "kept-password").status, 200);
        QFile caFile(first.caCertificatePath());
        QVERIFY(caFile.open(QIODevice::ReadOnly));
        const QByteArray ca = caFile.readAll();
        QCOMPARE(first.stop(), 0);

        PortalProcess second(50, {}, first.dataDir());
        QVERIFY2(second.start(), qPrintable(second.errorString()));
        QVERIFY2(!second.console().contains("Generating sample content"), "content is generated once");
        QVERIFY(!PortalClient(second).signIn("kept@acme.example", "kept-password").empty());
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
        QCOMPARE(client.signUp(email, "pending-password").status, 200);
        const PortalAnswer refused
            = client.post("login", { { "username", email }, { "password", "pending-password" } });
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.errorCode(), QStringLiteral("error.user_disabled"));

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
        QTRY_COMPARE_WITH_TIMEOUT(client.post("getNews", { { "token", token } }).errorCode(),
            QStringLiteral("error.token_not_found"), 10000);
    }

    void versionFollowsStartOptions()
    {
        PortalProcess portal(50,
            { QStringLiteral("--app-version"), QStringLiteral("9.1.0"),
                QStringLiteral("--mandatory-update") });
        QVERIFY2(portal.start(), qPrintable(portal.errorString()));
        const nlohmann::json version = PortalClient(portal).post("getVersion").json().at("data");
        QCOMPARE(jsonText(version["version"]), QStringLiteral("9.1.0"));
        QCOMPARE(version["mandatory"].get<bool>(), true);
    }
};

QTEST_GUILESS_MAIN(PortalStartOptionsTest)

#include "PortalStartOptionsTest.moc"
