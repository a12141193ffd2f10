// Every page as a user sees it, in English and in Italian: each is rendered at the window's
// working size to build/<preset>/page-looks/<language>/<page>.png for comparison with the
// design, and each focusable control must carry a name for assistive tools. A language change
// while a form is open redraws it in the new language and keeps what was typed.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "pages/profile/LicencesPage.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/DropDownBox.h"

#include <QAccessible>
#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

class PageLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyPageRendersWithNamedControls_data();
    void everyPageRendersWithNamedControls();
    void languageChangeRedrawsAndKeepsTypedText();

private:
    // Writes the window's picture and checks the names of the top page's focusable controls.
    void capture(PageTestWindow& window, const QString& language, const QString& page);

    PortalProcess m_portal;
};

void PageLookTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void PageLookTest::capture(PageTestWindow& window, const QString& language, const QString& page)
{
    QTRY_VERIFY(window.router().top()->isVisible());
    QVERIFY(window.waitForTransitions());
    // Pending layout requests first, as the window would before it paints.
    QCoreApplication::sendPostedEvents();
    QDir folder(QStringLiteral(VELTRA_PAGE_LOOK_DIR));
    QVERIFY(folder.mkpath(language));
    const QImage picture = window.window().grab().toImage();
    QCOMPARE(picture.size(), QSize(1000, 700));
    QVERIFY(picture.save(folder.filePath(language + u'/' + page + u".png"_s)));

    int named = 0;
    for (QWidget* widget : window.router().top()->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window.window()) || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->focusProxy())
            continue;
        // Scroll areas take focus only to scroll; they are not controls.
        if (widget->inherits("QAbstractScrollArea") && !widget->inherits("QPlainTextEdit")
            && !widget->inherits("QListWidget"))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString where = page + u": "_s + QString::fromLatin1(widget->metaObject()->className()) + u' '
            + widget->objectName();
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
        ++named;
    }
    if (page != u"SplashRoute")
        QVERIFY2(named > 0, qPrintable(page));
}

void PageLookTest::everyPageRendersWithNamedControls_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"en"_s;
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << u"it"_s;
}

void PageLookTest::everyPageRendersWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // The splash stays while the automatic sign-in waits for its answer.
    m_portal.injectFault({ { "endpoint", "login" }, { "delayMs", 1500 }, { "times", 1 } });
    PageTestWindow window(locale);
    QCOMPARE(window.topName(), u"SplashRoute"_s);
    capture(window, language, u"SplashRoute"_s);

    QVERIFY(window.waitForOnlyPage(RouteName::Home));
    QTRY_VERIFY_WITH_TIMEOUT(window.find<AppKpiCard>(u"documentCounter"_s)->isVisible(), 30'000);
    capture(window, language, u"HomeRoute"_s);

    window.click(u"tabProfile"_s);
    QVERIFY(window.waitForOnlyPage(RouteName::Profile));
    capture(window, language, u"ProfileRoute"_s);

    window.click(u"licences"_s);
    QTRY_VERIFY(qobject_cast<LicencesPage*>(window.router().top()));
    QTRY_VERIFY(window.router().top()->isVisible());
    capture(window, language, u"Licences"_s);
    window.router().pop();

    QTRY_COMPARE(window.topName(), u"ProfileRoute"_s);
    window.click(u"changePassword"_s);
    QTRY_COMPARE(window.topName(), u"ChangePasswordRoute"_s);
    // With the messages of an empty submission, so the error look shows too.
    window.click(u"changePasswordSubmit"_s);
    capture(window, language, u"ChangePasswordRoute"_s);

    window.router().replaceStack(AppRoute(RouteName::SignIn));
    QVERIFY(window.waitForOnlyPage(RouteName::SignIn));
    capture(window, language, u"SignInRoute"_s);

    window.click(u"signUpButton"_s);
    QTRY_COMPARE(window.topName(), u"SignUpRoute"_s);
    QTRY_VERIFY_WITH_TIMEOUT(window.find<AppDropDownSearchSingle>(u"country"_s)->box()->isEnabled(), 30'000);
    QTRY_VERIFY(window.find<AppDropDownSearchSingle>(u"country"_s)->isVisible());
    capture(window, language, u"SignUpRoute"_s);
}

void PageLookTest::languageChangeRedrawsAndKeepsTypedText()
{
    ClientFixture client(m_portal);
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(RouteName::SignIn));
    window.type(u"signInUsername"_s, u"ada@example.com"_s);
    window.click(u"signInButton"_s);
    QCOMPARE(window.field(u"signInPassword"_s)->shownErrorText(), u"This field is required."_s);

    window.changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));

    QTRY_COMPARE(window.field(u"signInUsername"_s)->label(), u"Nome utente"_s);
    QCOMPARE(window.field(u"signInUsername"_s)->text(), u"ada@example.com"_s);
    QCOMPARE(window.field(u"signInPassword"_s)->shownErrorText(), u"Campo obbligatorio."_s);
    window.changeSystemLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QTRY_COMPARE(window.field(u"signInUsername"_s)->label(), u"Username"_s);
}

QTEST_MAIN(PageLookTest)
#include "PageLookTest.moc"
