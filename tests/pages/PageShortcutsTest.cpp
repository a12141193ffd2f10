// The keyboard shortcuts: the one table they come from, the keys shown in tooltips, the overview
// that lists them by page, and each shortcut doing on its page what its control does.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "pages/chrome/AppShortcuts.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/chrome/ShortcutOverviewDialog.h"
#include "pages/profile/ChangePasswordPage.h"
#include "pages/profile/ProfileRoutes.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/ShortcutOverview.h"
#include "ui/kit/ShortcutText.h"
#include "ui/shell/RouterView.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Presses keys on real pages that talk to a portal process, and compares the effect with the
// shortcut table, the tooltips and the controls. The portal starts once for the whole run, while
// the client fixture is made anew before each test and each data row, with its session stored
// before a window is built. Tests then wait for the home page, open the page they need and send
// keys to the focused widget. This enum picks the branch that keysDoWhatTheControlsDo runs for a
// row.
enum class Scenario { NewWishlist, CompleteCart, SavePassword, RefreshNews, BackFromCart };

// The sections of the open overview as "title: action = keys; ..." lines.
QStringList overviewLines(const QTreeWidget* list)
{
    QStringList lines;
    for (int section = 0; section < list->topLevelItemCount(); ++section) {
        const QTreeWidgetItem* item = list->topLevelItem(section);
        QStringList rows;
        // The tree has two levels: sections at the top and shortcuts below them, with the action
        // in column 0 and its keys in column 1. A section with one shortcut reads "Wishlist: New
        // wishlist = Ctrl+N".
        for (int row = 0; row < item->childCount(); ++row)
            rows.append(item->child(row)->text(0) + u" = "_s + item->child(row)->text(1));
        lines.append(item->text(0) + u": "_s + rows.join(u"; "_s));
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

class PageShortcutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void noTwoShortcutsShareKeysWhereTheyWork();
    void tooltipsNameTheKeys_data();
    void tooltipsNameTheKeys();
    void overviewListsTheTableByPage_data();
    void overviewListsTheTableByPage();
    void keysDoWhatTheControlsDo_data();
    void keysDoWhatTheControlsDo();

private:
    // Shows `route` alone once the home page is there, and answers the page.
    QWidget* openAlone(PageTestWindow& window, const RouteDefinition& route) const;

    // One process serves all tests, so request counts are compared with a count taken earlier in
    // the same test, not with zero.
    PortalProcess m_portal;
    // Built on m_portal and declared after it, so it is also destroyed first.
    std::unique_ptr<ClientFixture> m_client;
};

void PageShortcutsTest::initTestCase()
{
    // When this fails, Qt Test skips the test functions, as none of the page tests could work
    // without the portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void PageShortcutsTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void PageShortcutsTest::cleanup()
{
    // Runs after the test function has returned, so the test's window, a local variable, is gone
    // before the client it worked with.
    m_client.reset();
}

// Returns null when either page fails to appear. The QVERIFY macros return without a value and
// cannot be used here, so callers have to check the result themselves.
QWidget* PageShortcutsTest::openAlone(PageTestWindow& window, const RouteDefinition& route) const
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    window.router().replaceStack(AppRoute(route));
    return window.waitForOnlyPage(route) ? window.router().top() : nullptr;
}

void PageShortcutsTest::noTwoShortcutsShareKeysWhereTheyWork()
{
    // A shortcut that works everywhere works on every page too.
    QHash<QString, QString> taken;
    const auto claim
        = [&taken](const QString& place, const QKeySequence& keys, const AppShortcutEntry& entry) {
              // A slot joins place and keys, as in "everywhere/F1", so the same keys may serve two
              // different pages but not one page twice.
              const QString slot = place + u'/' + keys.toString();
              const QString owner = entry.actionKey.toString();
              // A failure leaves only this lambda: the first owner stays recorded, and the loops
              // go on to report further clashes.
              QVERIFY2(!taken.contains(slot),
                  qPrintable(u"%1 is taken twice: by %2 and %3"_s.arg(slot, taken.value(slot), owner)));
              taken.insert(slot, owner);
          };
    // "everywhere" counts as a place of its own, so two global shortcuts clash even if no entry
    // names a page.
    QStringList pages { u"everywhere"_s };
    for (const AppShortcutEntry& entry : AppShortcuts::table()) {
        QVERIFY2(!entry.keys.isEmpty(), qPrintable(entry.actionKey.toString() + u" has no keys"_s));
        for (QStringView page : entry.pageKeys) {
            // Each page may be listed once only. A second mention would make a global shortcut
            // claim the same slot twice and clash with itself.
            if (!pages.contains(page.toString()))
                pages.append(page.toString());
        }
    }
    // Needs the finished list of pages: a global shortcut claims its keys on each of them,
    // including pages named only by later entries.
    for (const AppShortcutEntry& entry : AppShortcuts::table()) {
        for (const QKeySequence& keys : entry.keys) {
            if (entry.pageKeys.isEmpty()) {
                for (const QString& page : pages)
                    claim(page, keys, entry);
            }
            for (QStringView page : entry.pageKeys)
                claim(page.toString(), keys, entry);
        }
    }
}

void PageShortcutsTest::tooltipsNameTheKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("one key") << u"Save"_s << QList { QKeySequence(Qt::CTRL | Qt::Key_S) }
                             << u"Save (Ctrl+S)"_s;
    QTest::newRow("alternatives") << u"Complete"_s
                                  << QList { QKeySequence(Qt::CTRL | Qt::Key_Return),
                                         QKeySequence(Qt::CTRL | Qt::Key_Enter) }
                                  << u"Complete (Ctrl+Return, Ctrl+Enter)"_s;
    QTest::newRow("a function key") << u"Refresh"_s << QList { QKeySequence(Qt::Key_F5) }
                                    << u"Refresh (F5)"_s;
    QTest::newRow("no keys") << u"Close"_s << QList<QKeySequence> {} << u"Close"_s;
    // The list is not empty, but its only sequence is. It must be left out, or the tooltip would
    // end in empty brackets.
    QTest::newRow("empty keys only") << u"Close"_s << QList { QKeySequence() } << u"Close"_s;
}

void PageShortcutsTest::tooltipsNameTheKeys()
{
    QFETCH(QString, text);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, tooltip);
    QCOMPARE(textWithShortcut(text, keys), tooltip);
}

// The rows change the language and also the key that opens the overview, so both F1 and Ctrl+/ are
// tried.
void PageShortcutsTest::overviewListsTheTableByPage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("firstSection");
    QTest::addColumn<QString>("newWishlistRow");
    QTest::newRow("English, F1") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QKeySequence(Qt::Key_F1)
                                 << u"Everywhere: Show the keyboard shortcuts = F1, Ctrl+/"_s
                                 << u"Wishlist: New wishlist = Ctrl+N"_s;
    QTest::newRow("Italian, Ctrl+/") << QLocale(QLocale::Italian, QLocale::Italy)
                                     << QKeySequence(Qt::CTRL | Qt::Key_Slash)
                                     << u"Ovunque: Mostra le scorciatoie da tastiera = F1, Ctrl+/"_s
                                     << u"Wishlist: Nuova wishlist = Ctrl+N"_s;
    QTest::newRow("French, F1") << QLocale(QLocale::French, QLocale::France) << QKeySequence(Qt::Key_F1)
                                << u"Partout: Afficher les raccourcis clavier = F1, Ctrl+/"_s
                                << u"Wishlist: Nouvelle wishlist = Ctrl+N"_s;
}

void PageShortcutsTest::overviewListsTheTableByPage()
{
    QFETCH(QLocale, locale);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, firstSection);
    QFETCH(QString, newWishlistRow);
    PageTestWindow window(locale);
    // Has to come before the key press, since it is what makes the overview available on this
    // window's router.
    ShortcutOverviewDialog::install(window.window().findChild<RouterView*>());
    QVERIFY(openAlone(window, CommonRoutes::wishlistList));
    QTRY_COMPARE(window.router().depth(), 1); // the list's loading dialog has gone
    // Remembered because closing the overview must give the focus back to this same widget.
    QWidget* before = QApplication::focusWidget();
    QVERIFY(before);

    QTest::keySequence(before, keys);
    QTRY_COMPARE(window.topName(), u"dialog"_s);
    auto* overview = qobject_cast<ShortcutOverview*>(window.router().top());
    QVERIFY(overview);
    // The next key press goes to the focused widget, so the test waits until the focus has moved
    // into the overview.
    QTRY_COMPARE(QApplication::focusWidget(), overview->list());
    const QStringList lines = overviewLines(overview->list());
    QCOMPARE(lines.size(), ShortcutOverviewDialog::sections().size());
    // Only the start is compared, because further global shortcuts may follow in the same section.
    // The wishlist line below is matched whole, so that section must hold just the one row.
    QVERIFY2(lines.first().startsWith(firstSection), qPrintable(lines.first()));
    QVERIFY2(lines.contains(newWishlistRow), qPrintable(lines.join(u'\n')));
    // Every text is in the language: none shows as its bare translation key.
    const QRegularExpression translationKey(u"\\b[a-z]+[A-Z][A-Za-z]*\\b"_s);
    for (const QString& line : lines)
        QVERIFY2(!line.contains(translationKey), qPrintable(line));

    // Asked again while it shows, it does not open a second time.
    QTest::keySequence(QApplication::focusWidget(), keys);
    // The two entries are the wishlist page and the one overview above it.
    QCOMPARE(window.router().depth(), 2);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(window.router().depth(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), before);
}

void PageShortcutsTest::keysDoWhatTheControlsDo_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("Ctrl+N makes a wishlist and opens it")
        << Scenario::NewWishlist << u"addWishlist"_s << u"New wishlist (Ctrl+N)"_s;
    QTest::newRow("Ctrl+Enter asks to complete the cart")
        << Scenario::CompleteCart << u"doneButton"_s << u"Complete (Ctrl+Return, Ctrl+Enter)"_s;
    QTest::newRow("Ctrl+S checks the password form as its button does")
        << Scenario::SavePassword << u"changePasswordSubmit"_s << u"Change password (Ctrl+S)"_s;
    // No control is named for this row, so its tooltip stays empty and is not checked.
    QTest::newRow("F5 loads the news again") << Scenario::RefreshNews << QString() << QString();
    QTest::newRow("Alt+Left leaves the cart")
        << Scenario::BackFromCart << u"backButton"_s << u"Back (Alt+Left)"_s;
}

void PageShortcutsTest::keysDoWhatTheControlsDo()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    const auto openCart = [&] {
        const WishlistBook::Wishlist wishlist = m_client->book().create();
        // Pushed on top of the home page instead of replacing it, which gives Alt+Left a page to
        // return to.
        window.router().push(AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist }));
        return QTest::qWaitFor([&] { return window.topName() == u"WishlistChartRoute"_s; }, 10'000);
    };
    // What the pointer user reads on the control the keys stand for.
    const auto tooltipShown
        = [&] { return control.isEmpty() || window.find<QWidget>(control)->toolTip() == tooltip; };

    switch (scenario) {
    case Scenario::NewWishlist: {
        QVERIFY(openAlone(window, CommonRoutes::wishlistList));
        QTRY_COMPARE(window.router().depth(), 1);
        QVERIFY(tooltipShown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
        // The client's store was opened anew for this row, so a single wishlist means the key made
        // exactly one.
        QCOMPARE(m_client->book().wishlists().size(), std::size_t(1));
        // Going back leads to the list, which shows that the new wishlist was opened above it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);
        break;
    }
    case Scenario::CompleteCart:
        QVERIFY(openCart());
        QVERIFY(tooltipShown());
        // The tooltip names two key combinations, and this presses the one with Return. The test
        // ends at the dialog and does not confirm it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(window.waitForDialog());
        break;
    case Scenario::SavePassword: {
        window.router().push(AppRoute(ProfileRoutes::changePassword));
        QTRY_COMPARE(window.topName(), u"ChangePasswordRoute"_s);
        QVERIFY(tooltipShown());
        // Taken before the form is submitted by key and by click, to show at the end that neither
        // sent a request.
        const int changesBefore = countRequests(m_portal, u"change/password"_s);
        const auto errors = [&] {
            QStringList shown;
            // Collects the error text of each of the three fields in a fixed order, so two calls
            // can be compared as lists.
            for (const auto field : { ChangePasswordPage::OldPassword, ChangePasswordPage::NewPassword,
                     ChangePasswordPage::Confirmation })
                shown.append(window.field(ChangePasswordPage::fieldName(field))->shownErrorText());
            return shown;
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        const QStringList byKeys = errors();
        // Without this check, a key that did nothing and a button that did nothing would compare
        // as equal.
        QVERIFY2(!byKeys.join(QString()).isEmpty(), "Ctrl+S checked nothing");
        window.click(control);
        // The fields were left untouched in between, so the button has to give the same errors as
        // the keys did.
        QCOMPARE(byKeys, errors());
        QCOMPARE(countRequests(m_portal, u"change/password"_s), changesBefore);
        break;
    }
    case Scenario::RefreshNews: {
        // Counted before the page opens, because opening it already loads the news once; F5 then
        // has to make it two.
        const int loadsBefore = countRequests(m_portal, u"getNews"_s);
        QVERIFY(openAlone(window, CommonRoutes::newsList));
        QTRY_COMPARE(countRequests(m_portal, u"getNews"_s), loadsBefore + 1);
        // Waits until the first answer is on show, so that F5 refreshes a loaded page and does not
        // fall into the first load.
        QTRY_VERIFY(window.find<QWidget>(u"newsGrid"_s));
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QTRY_COMPARE(countRequests(m_portal, u"getNews"_s), loadsBefore + 2);
        break;
    }
    case Scenario::BackFromCart:
        QVERIFY(openCart());
        QVERIFY(tooltipShown());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
        // The cart was pushed over the home page, so leaving it must bring that page back.
        QTRY_COMPARE(window.topName(), u"HomeRoute"_s);
        break;
    }
}

QTEST_MAIN(PageShortcutsTest)
#include "PageShortcutsTest.moc"
