/*
 * Runs the root widget against a live router and window. Each test builds a QMainWindow, an
 * AppRouter on it and an App on that router, makes the App the central widget and shows the
 * window. Results are read back from the router's stack, the window title, the application palette
 * and the App's own view. Where the first page matters, the initial route is set before the App is
 * built.
 */
#include "ui/shell/App.h"

#include "ShellTestRoutes.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/MissingPage.h"
#include "ui/shell/RouterView.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace Qt::StringLiterals;

class AppTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheSplashPageInTheDevicesLanguage_data()
    {
        QTest::addColumn<QString>("deviceLocale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Italian (Italy)") << u"it_IT"_s << u"Niente da mostrare..."_s;
        QTest::newRow("French (France)") << u"fr_FR"_s << u"Rien à afficher."_s;
        // German expects the same English text as en_GB, so this row covers a locale that falls
        // back to English.
        QTest::newRow("German") << u"de_DE"_s << u"Nothing to show."_s;
        QTest::newRow("English (United Kingdom)") << u"en_GB"_s << u"Nothing to show."_s;
    }

    void showsTheSplashPageInTheDevicesLanguage()
    {
        QFETCH(QString, deviceLocale);
        QFETCH(QString, expected);
        QMainWindow window;
        AppRouter router(&window);
        router.setInitialRoute(ShellTestRoutes::splash);
        // The callable captures the locale name by value, so it stays valid for as long as the App
        // may keep it.
        auto* app = new App(router, [deviceLocale] { return QLocale(deviceLocale); });
        window.setCentralWidget(app);
        window.resize(1000, 700);
        window.show();

        QCOMPARE(router.depth(), 1);
        auto* splash = qobject_cast<MissingPage*>(router.top());
        QVERIFY(splash);
        QCOMPARE(splash->objectName(), u"SplashRoute"_s);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->message(), expected); // translated before the first page was built
    }

    void namesTheWindowAndAppliesTheTheme()
    {
        QMainWindow window;
        AppRouter router(&window);
        window.setCentralWidget(new App(router));
        window.show();
        QCOMPARE(window.windowTitle(), u"VELTRA"_s);
        QCOMPARE(activeTheme(), buildVeltraTheme());
        QCOMPARE(QApplication::palette().color(QPalette::Window),
            buildVeltraTheme().toPalette().color(QPalette::Window));
    }

    void theStackOutlivesTheRootViewsRebuilds()
    {
        QMainWindow window;
        AppRouter router(&window);
        router.setInitialRoute(ShellTestRoutes::splash);
        auto* app = new App(router, [] { return QLocale(u"en_US"_s); });
        window.setCentralWidget(app);
        window.show();
        // replaceStack drops the splash entry and leaves [home]; the push makes it [home,
        // profile], which is the depth of 2 checked below.
        router.replaceStack(AppRoute(ShellTestRoutes::home));
        router.push(AppRoute(ShellTestRoutes::profile));

        // The system's light/dark setting changed: the frame is drawn again, the pages stay.
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(&window, &themeChange);
        // sendEvent delivers at once and leaves ownership here, so the event above can live on the
        // stack. postEvent takes ownership and only queues, hence the heap event and the wait
        // below, which runs the event loop before the checks.
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange));
        QTest::qWait(0);

        QCOMPARE(router.depth(), 2);
        QCOMPARE(router.stack().constLast().route->definition(), ShellTestRoutes::profile);
        QCOMPARE(app->routerView()->router().top(), router.top());
    }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
