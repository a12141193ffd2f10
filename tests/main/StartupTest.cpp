/*
 * Runs the client's start-up against a temporary application directory and checks what it leaves
 * behind. The first tests call createDirectory alone; the others run a whole Startup on a
 * QMainWindow and then look at the context, the service locator, the files on disk and the window.
 * Failures are provoked too: a blocked folder, a damaged or unopenable store, and a component that
 * throws. Context and locator are shared by the whole process, so each test begins with a new
 * directory and ends by releasing the store and clearing the notices. Tests that start twice
 * release the store between the runs.
 */
#include "main/Startup.h"

#include "RunTask.h"
#include "TempAppDir.h"
#include "core/AppContext.h"
#include "core/ServiceLocator.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/shell/App.h"
#include "ui/shell/WindowManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTest>
#include <sys/stat.h>

namespace {

// The permission bits of a file or folder; -1 when it does not exist.
int modeOf(const QString& path)
{
    // The keyword struct is needed because the function stat has the same name and would hide the
    // type.
    struct stat status
    {
    };
    // encodeName turns the path into the byte form the system call expects. Any failure of stat
    // gives -1, which equals no real mode, so a mode comparison also fails for an absent file.
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    // st_mode also holds the file type. A folder with mode 040700 becomes 0700 once the mask is
    // applied.
    return int(status.st_mode & 0777);
}

// The mode is written in base 8, so a failure message shows 0600 as "600" and not as the decimal
// 384.
QString describeMode(const QString& path)
{
    return QStringLiteral("%1 has mode %2").arg(path).arg(modeOf(path), 0, 8);
}

// The store of the run's container; none when start-up could not open it.
std::shared_ptr<ObjectStore> runStore()
{
    return ServiceLocator::instance().get<Repository>().storeScope.store;
}

// Closes the store of the last run, as the end of its process would.
void releaseStore()
{
    // The tests that call only createDirectory do not register a repository themselves, so cleanup
    // may find none here. The reset drops the container's own reference; the store closes when no
    // other holder is left.
    if (ServiceLocator::instance().isRegistered<Repository>())
        ServiceLocator::instance().get<Repository>().storeScope.store.reset();
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test gets its own directory, so folders, store files and window settings of one test
    // cannot reach the next.
    void init() { m_appDir = std::make_unique<TempAppDir>(); }
    void cleanup()
    {
        // The store is released while its directory object still exists; the directory goes last.
        // Clearing the notices keeps one that a test left unread out of the next start.
        releaseStore();
        appContext().startupNotices.clear();
        m_appDir.reset();
    }

    void firstRunCreatesEveryDirectory()
    {
        QVERIFY(QDir().mkpath(appContext().directoryPath));
        runTask(createDirectory({ QStringLiteral("media"), QStringLiteral("brand"), QStringLiteral("photos"),
            QStringLiteral("thumbs"), QStringLiteral("zip") }));
        // QDir sorts by name by default, so the expected list is alphabetical and not in the order
        // of the call. Comparing the full list also catches a folder nobody asked for.
        const QStringList entries
            = QDir(appContext().directoryPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(entries, QStringList({ "brand", "media", "photos", "thumbs", "zip" }));
    }

    void existingDirectoriesKeepTheirContents()
    {
        const QString media = appContext().pathOf(QStringLiteral("media"));
        QVERIFY(QDir().mkpath(media));
        // The file stands for the user's data in a folder that already exists when createDirectory
        // is asked for it again.
        QFile kept(media + QStringLiteral("/kept.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();

        runTask(createDirectory({ QStringLiteral("media"), QStringLiteral("zip") }));

        QVERIFY(QFileInfo(appContext().pathOf(QStringLiteral("zip"))).isDir());
        QVERIFY(QFile::exists(media + QStringLiteral("/kept.txt")));
    }

    void missingParentsAreCreatedToo()
    {
        // Unlike the two tests above, this one does not make the application directory first, so
        // createDirectory has to cope with a missing parent.
        runTask(createDirectory({ QStringLiteral("brand") }));
        QVERIFY(QFileInfo(appContext().pathOf(QStringLiteral("brand"))).isDir());
    }

    void directoryBlockedByAFileEndsStartUp()
    {
        QVERIFY(QDir().mkpath(appContext().directoryPath));
        // A plain file takes the name of the wanted folder, so the folder cannot be made. The
        // StartupError has to travel out of the task through runTask to reach the check.
        QFile blocker(appContext().pathOf(QStringLiteral("thumbs")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(StartupError, runTask(createDirectory({ QStringLiteral("thumbs") })));
    }

    void startUpReachesTheRootViewAndFillsTheContext()
    {
        QMainWindow window;
        // With no components and a printLine that drops its text, this is the plain successful
        // start; the tests below vary one part of it at a time.
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
        runTask(startup.run());

        QCOMPARE(appContext().directoryPath, m_appDir->appDataPath());
        QCOMPARE(appContext().packageInfo.version, QStringLiteral("1.3.0"));
        QCOMPARE(appContext().packageInfo.buildNumber, QStringLiteral("33"));
        for (const char* entry : { "media", "brand", "photos", "thumbs", "zip" })
            QVERIFY2(QFileInfo(appContext().pathOf(QString::fromLatin1(entry))).isDir(), entry);
        QVERIFY(appContext().prefs);
        QVERIFY(ServiceLocator::instance().isRegistered<Repository>());
        QVERIFY(runStore());
        // The store file must lie directly in the "store" folder, which is not among the five
        // folders checked above.
        QCOMPARE(
            QFileInfo(runStore()->filePath()).dir().path(), appContext().pathOf(QStringLiteral("store")));
        QVERIFY(qobject_cast<App*>(window.centralWidget()));
        // Showing the window may take further turns of the event loop after run has finished, so
        // visibility is polled and not read once.
        QTRY_VERIFY(window.isVisible());
    }

    void everythingStartUpCreatesIsTheUsersOnly()
    {
        // Start from a permissive mask and a photo folder an older run left readable by all.
        umask(S_IWGRP | S_IWOTH);
        const QString oldPhotos = m_appDir->appDataPath() + QStringLiteral("/photos");
        QVERIFY(QDir().mkpath(oldPhotos));
        // Confirms the starting point: with write access masked for group and others, a new folder
        // gets 0777 less 022, which is 0755. Without this check the test could pass on a folder
        // that was private from the beginning.
        QCOMPARE(modeOf(oldPhotos), 0755);

        QMainWindow window;
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
        runTask(startup.run());

        QVERIFY(runStore());
        // Seven folders are checked in all: the application directory, the store folder and the
        // five below. "photos" is the one that existed before, so start-up has to tighten it and
        // not merely create it.
        QStringList folders { appContext().directoryPath, appContext().pathOf(QStringLiteral("store")) };
        for (const char* entry : { "media", "brand", "photos", "thumbs", "zip" })
            folders << appContext().pathOf(QString::fromLatin1(entry));
        for (const QString& folder : folders)
            QVERIFY2(modeOf(folder) == 0700, qPrintable(describeMode(folder)));
        const QString storeFile = runStore()->filePath();
        // The -wal and -shm files are those SQLite keeps beside a database in write-ahead mode.
        // They are looked at while the store is open, and a missing one fails too because modeOf
        // then gives -1.
        for (const QString& file : { storeFile, storeFile + "-wal", storeFile + "-shm" })
            QVERIFY2(modeOf(file) == 0600, qPrintable(describeMode(file)));

        // What the client writes later (a photo, a downloaded catalogue) is the user's only too.
        const QString photo
            = appContext().pathOf(QStringLiteral("photos/0e7c1b9a-5a2f-4c55-9d1e-2b8f6a7c3d41.jpg"));
        // The test sets no permissions of its own, so the mode comes from the mask start-up left
        // in the process. A file asked for with 0666 becomes 0600 under mask 077, but would be
        // 0644 under the mask set at the top.
        QFile photoFile(photo);
        QVERIFY(photoFile.open(QIODevice::WriteOnly) && photoFile.write("jpeg bytes") > 0);
        photoFile.close();
        QVERIFY2(modeOf(photo) == 0600, qPrintable(describeMode(photo)));
        const QString catalogue = appContext().pathOf(QStringLiteral("brand/catalogue.pdf"));
        // QSaveFile writes to a temporary file and renames it on commit, so the mode can be read
        // at the final path only after the commit.
        QSaveFile catalogueFile(catalogue);
        QVERIFY(catalogueFile.open(QIODevice::WriteOnly) && catalogueFile.write("%PDF") > 0
            && catalogueFile.commit());
        QVERIFY2(modeOf(catalogue) == 0600, qPrintable(describeMode(catalogue)));
    }

    void damagedStoreFileStillReachesTheRootViewWithoutAStore()
    {
        const QString storeDirectory = m_appDir->appDataPath() + QStringLiteral("/store");
        QVERIFY(QDir().mkpath(storeDirectory));
        QFile damaged(storeDirectory + QLatin1Char('/') + ObjectStore::fileName);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The file can be found and read, but holds 8192 times the letter x, so opening the store
        // fails on the contents and not on the path.
        damaged.write(QByteArray(8192, 'x'));
        damaged.close();

        QStringList console;
        QMainWindow window;
        Startup startup({ .window = &window, .components = {}, .printLine = [&](const QString& line) {
                             console << line;
                         } });
        runTask(startup.run());

        QVERIFY(!runStore());
        // Exactly one line may be printed, and it has to name the store folder so that the user
        // can find the damaged file.
        QCOMPARE(console.size(), 1);
        QVERIFY2(console.first().contains(storeDirectory), qPrintable(console.first()));
        QVERIFY(qobject_cast<App*>(window.centralWidget()));
        QTRY_VERIFY(window.isVisible());
    }

    void unopenableStoreIsToldAtStartUpAndTheRunGoesOn()
    {
        // A folder where the store file should be: no store can be opened there.
        const QString storeDirectory = m_appDir->appDataPath() + QStringLiteral("/store");
        QVERIFY(QDir().mkpath(storeDirectory + QLatin1Char('/') + ObjectStore::fileName));
        QMainWindow window;
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });

        runTask(startup.run());

        QVERIFY(!runStore());
        QuestionDialog* notice = nullptr;
        // The lookup is repeated at each poll and assigns notice inside the condition, so the
        // pointer is set and the dialog visible once the wait succeeds.
        QTRY_VERIFY_WITH_TIMEOUT(
            (notice = window.findChild<QuestionDialog*>(QStringLiteral("questionDialog")))
                && notice->isVisible(),
            30'000);
        // The title and message are read through the accessible name and description, so the test
        // also proves that a screen reader gets them.
        QCOMPARE(notice->accessibleName(), QStringLiteral("Nothing will be saved"));
        const QString message = notice->accessibleDescription();
        QVERIFY2(message.contains(QDir::toNativeSeparators(storeDirectory)), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("nothing you change in this run will be saved")),
            qPrintable(message));
        // Once the user has read it, the run goes on to its first page.
        notice->buttons().constFirst()->click();
        // A dialog that is merely hidden would still be found as a child of the window. The wait
        // therefore ends only when it is deleted or taken out of the window.
        QTRY_VERIFY_WITH_TIMEOUT(
            !window.findChild<QuestionDialog*>(QStringLiteral("questionDialog")), 30'000);
        // Checked before cleanup clears the list, so it is start-up itself that must have removed
        // the notice once it was shown.
        QVERIFY(appContext().startupNotices.empty());
    }

    void windowComesUpRestoredAtItsWorkingSize_data()
    {
        QTest::addColumn<Qt::WindowState>("lastState");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("minimised") << Qt::WindowMinimized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void windowComesUpRestoredAtItsWorkingSize()
    {
        QFETCH(Qt::WindowState, lastState);
        QMainWindow window;
        // The state is put on the window before start-up gets it, so start-up has to undo it and
        // not just leave a fresh window alone.
        window.setWindowState(lastState);
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
        runTask(startup.run());

        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.windowState(), Qt::WindowNoState);
        QCOMPARE(window.size(), WindowManager::workingSize);
    }

    void windowComesBackWhereTheUserLeftIt()
    {
        const QRect placed(QPoint(10, 20), QSize(820, 610));
        {
            // The inner scope destroys the first window and its Startup before the second run
            // begins, so only what was written to disk can carry the position over.
            QMainWindow window;
            Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
            runTask(startup.run());
            QTRY_VERIFY(window.isVisible());
            QCOMPARE(window.minimumSize(), WindowManager::minimumSize);
            // Smaller than the minimum is not possible.
            window.resize(300, 200);
            QCOMPARE(window.size(), WindowManager::minimumSize);
            window.setGeometry(placed);
            // close answers true only when the window accepts it. The window.ini checked next must
            // exist by the time that call has returned.
            QVERIFY(window.close());
        }
        QVERIFY(QFileInfo::exists(appContext().pathOf(QStringLiteral("window.ini"))));
        // Releases the first run's store, so the second run opens it afresh, as a new process
        // would.
        releaseStore();

        QMainWindow window;
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
        runTask(startup.run());
        QTRY_VERIFY(window.isVisible());
        QCOMPARE(window.geometry(), placed);
    }

    void windowLeftOffEveryScreenComesBackOnOne()
    {
        {
            QMainWindow window;
            Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
            runTask(startup.run());
            QTRY_VERIFY(window.isVisible());
            // Where a second screen was.
            window.setGeometry(QRect(QPoint(5000, 4000), QSize(900, 650)));
            QVERIFY(window.close());
        }
        releaseStore();

        QMainWindow window;
        Startup startup({ .window = &window, .components = {}, .printLine = [](const QString&) {} });
        runTask(startup.run());
        QTRY_VERIFY(window.isVisible());
        // The size is kept as the user left it; only the position has to change to bring the
        // window back.
        QCOMPARE(window.size(), QSize(900, 650));
        // The middle of its title bar is on the screen, where the user can take it.
        const QRect frame = window.frameGeometry();
        // The point is the top edge of the frame at half its width: for a 900 wide frame starting
        // at x 0, that is x 449. The available geometry leaves out space reserved by panels, so a
        // title bar hidden under one would fail.
        QVERIFY(window.screen()->availableGeometry().contains(QPoint(frame.center().x(), frame.top())));
    }

    void failingComponentRegistrationIsReportedAndStartUpGoesOn()
    {
        QStringList console;
        QStringList registered;
        QMainWindow window;
        // The failing component stands between two that work. A start-up that stopped at the first
        // exception would register "file picker" but not "URL launcher".
        Startup startup({
            .window = &window,
            .components = {
                { QStringLiteral("file picker"), [&] { registered << QStringLiteral("file picker"); } },
                { QStringLiteral("secure store"), [] { throw std::runtime_error("no Secret Service"); } },
                { QStringLiteral("URL launcher"), [&] { registered << QStringLiteral("URL launcher"); } },
            },
            .printLine = [&](const QString& line) { console << line; },
        });
        runTask(startup.run());

        QCOMPARE(registered, QStringList({ "file picker", "URL launcher" }));
        QCOMPARE(console.size(), 1);
        // The single line has to carry the component's name, the text of the exception and what it
        // means for the user.
        QVERIFY(console.first().contains(QStringLiteral("secure store")));
        QVERIFY(console.first().contains(QStringLiteral("no Secret Service")));
        QVERIFY(console.first().contains(QStringLiteral("may not function as expected")));
        QVERIFY(window.centralWidget());
    }

private:
    std::unique_ptr<TempAppDir> m_appDir;
};

// The tests create real windows, so they need the QApplication this macro sets up when Qt Widgets
// is linked.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
