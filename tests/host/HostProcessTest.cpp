/*
 * Starts the built host as a child process and judges it from outside: by the folders it creates,
 * its standard error and its exit code. Each test gives it a temporary data home, so runs do not
 * meet the user's data or each other's. The successful runs wait for a sign that start-up is done
 * before they send SIGTERM; the failing ones just wait for the process to end by itself.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

// Runs the real host executable, with the module beside it, as a user would.
class HostProcessTest : public QObject
{
    Q_OBJECT

private:
    // Starts from the caller's environment, so library paths and the like still reach the host,
    // then overrides two entries: the offscreen platform needs no display, and the data home
    // redirects the files it writes.
    static QProcessEnvironment environmentWithDataHome(const QString& dataHome)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        return environment;
    }

private Q_SLOTS:
    void startsAndExitsNormallyWhenClosed()
    {
        QTemporaryDir dataHome;
        QProcess host;
        host.setProcessEnvironment(environmentWithDataHome(dataHome.path()));
        host.start(
            QStringLiteral(VELTRA_HOST_EXECUTABLE), { QStringLiteral("--first"), QStringLiteral("é") });
        QVERIFY2(host.waitForStarted(), qPrintable(host.errorString()));

        // The last directory start-up creates tells that the module ran its start-up.
        const QString zipFolder = dataHome.filePath(QStringLiteral("Veltra/veltra/zip"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(zipFolder).isDir(), 30000);

        // A termination request closes the window like the user would.
        ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
        QVERIFY(host.waitForFinished(30000));
        // A process killed by the signal itself would count as CrashExit, so this proves that the
        // host handled SIGTERM and returned from its own shutdown.
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 0);
    }

    void reportsTheRootViewOnceWhenAsked()
    {
        QTemporaryDir dataHome;
        QProcessEnvironment environment = environmentWithDataHome(dataHome.path());
        environment.insert(QStringLiteral("VELTRA_REPORT_ROOT_VIEW"), QStringLiteral("1"));
        QProcess host;
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(VELTRA_HOST_EXECUTABLE), {});
        QVERIFY2(host.waitForStarted(), qPrintable(host.errorString()));

        // Reading empties the process's buffer, so the pieces are gathered here; a line split
        // between two polls is still found.
        QByteArray console;
        QTRY_VERIFY_WITH_TIMEOUT(
            (console += host.readAllStandardError()).contains("Root view shown\n"), 30000);
        // The root view comes last in start-up, after its folders.
        QVERIFY(QFileInfo(dataHome.filePath(QStringLiteral("Veltra/veltra/zip"))).isDir());

        ::kill(static_cast<pid_t>(host.processId()), SIGTERM);
        QVERIFY(host.waitForFinished(30000));
        QCOMPARE(host.exitCode(), 0);
        // Adds what was written after the match, so the count covers the whole run and a late
        // second report would fail it.
        console += host.readAllStandardError();
        QCOMPARE(console.count("Root view shown"), 1);
    }

    void exitsWithOneWithoutTheModule()
    {
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("veltra"));
        // The copy stands alone in a new folder, so there is no module beside it to load.
        QVERIFY(QFile::copy(QStringLiteral(VELTRA_HOST_EXECUTABLE), copy));
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ExeOwner);

        QProcess host;
        host.setProcessEnvironment(environmentWithDataHome(folder.filePath(QStringLiteral("data-home"))));
        host.start(copy, {});
        QVERIFY(host.waitForFinished(30000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY2(host.readAllStandardError().contains("Cannot load the application module"),
            "the console names what went wrong");
    }

    void exitsWithOneWhenStartUpCannotCreateItsFolders()
    {
        // The application-support path runs into a plain file, so no folder can be made.
        QTemporaryDir dataHome;
        QFile blocker(dataHome.filePath(QStringLiteral("Veltra")));
        // Opening for writing creates the file, which takes the name the host needs for a
        // directory.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QProcess host;
        host.setProcessEnvironment(environmentWithDataHome(dataHome.path()));
        host.start(QStringLiteral(VELTRA_HOST_EXECUTABLE), {});
        QVERIFY(host.waitForFinished(30000));
        QCOMPARE(host.exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.exitCode(), 1);
        QVERIFY(host.readAllStandardError().contains(
            "Start-up failed: Cannot create the application-support directory"));
    }
};

QTEST_GUILESS_MAIN(HostProcessTest)
#include "HostProcessTest.moc"
