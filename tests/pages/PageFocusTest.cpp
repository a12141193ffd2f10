// Where the keyboard focus is when each page of the route table arrives, and where it goes back to
// when a dialog, a sheet or a child page above it closes: always a named, showing control of the
// page, never its root, a scroll area or a container.

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "content/WishlistBook.h"
#include "entity/NewsModel.h"
#include "entity/WishlistItemModel.h"
#include "pages/auth/AuthRoutes.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/items/ItemRoutes.h"
#include "pages/news/NewsRoutes.h"
#include "pages/profile/ProfileRoutes.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "ui/kit/ShortcutOverview.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the focus rests on, for a failure message: its class, object name and accessible name.
QString described(const QWidget* widget)
{
    if (!widget)
        return u"nothing"_s;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
    return u"%1 \"%2\" named \"%3\""_s.arg(QString::fromLatin1(widget->metaObject()->className()),
        widget->objectName(), accessible ? accessible->text(QAccessible::Name) : QString());
}

// Empty when the focus is on a named, showing control inside `page`; else what is wrong.
QString focusFault(const QWidget* page)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return u"nothing has the focus"_s;
    if (focus != page && !page->isAncestorOf(focus))
        return u"the focus is outside the page, on "_s + described(focus);
    if (!focus->isVisible())
        return u"the focus is on a hidden "_s + described(focus);
    const bool scrollArea = qobject_cast<const QAbstractScrollArea*>(focus)
        && !focus->inherits("QAbstractItemView") && !focus->inherits("QTextEdit")
        && !focus->inherits("QPlainTextEdit");
    if (focus == page || scrollArea)
        return u"the focus is on a container: "_s + described(focus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(focus));
    if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
        return u"the focus is on an unnamed "_s + described(focus);
    return {};
}

// A child page with one button, standing for any page pushed above another.
QWidget* childPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* button = new QPushButton(u"Child"_s, page);
    button->setObjectName(u"childButton"_s);
    layout->addWidget(button);
    return page;
}

enum class Above { Dialog, Sheet, Page };

} // namespace

using RouteMaker = std::function<AppRoute(ClientFixture& client)>;
Q_DECLARE_METATYPE(RouteMaker)
Q_DECLARE_METATYPE(Above)

class PageFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyRouteIsInTheFocusTable();
    void focusOnArrival_data();
    void focusOnArrival();
    void focusReturnsWhereTheUserLeftIt_data();
    void focusReturnsWhereTheUserLeftIt();

private:
    // Opens `route` above the home page and waits until it is the top page and has settled.
    QWidget* open(PageTestWindow& window, const AppRoute& route) const;

    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

namespace {

// The routes the table opens, with the control the focus lands on when each arrives. The splash
// page holds no control and leaves by itself; the sign-in page is opened signed out below.
struct FocusRow
{
    const char* name;
    RouteMaker route;
    QString home;
};

std::shared_ptr<WishlistItemModel> customRow()
{
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = u"row-1"_s;
    row->isCustom = true;
    row->itemQuantity = 1;
    return row;
}

QList<FocusRow> focusRows()
{
    const auto plain
        = [](const RouteDefinition& route) { return [route](ClientFixture&) { return AppRoute(route); }; };
    return {
        { "HomeRoute", plain(CommonRoutes::home), u"wishlistCounter"_s },
        { "NewsListRoute", plain(CommonRoutes::newsList), u"newsGrid"_s },
        { "DocumentListRoute", plain(CommonRoutes::documentList), u"documentGrid"_s },
        // No wishlist yet: the empty state's "New wishlist".
        { "WishlistListRoute", plain(CommonRoutes::wishlistList), u"wishlistEmpty"_s },
        { "SearchEverywhereRoute", [](ClientFixture&) { return AppRoute(SearchEverywhereRouteArgs {}); },
            u"searchEverywhereField"_s },
        { "ProfileRoute", plain(CommonRoutes::profile), u"changePassword"_s },
        { "ChangePasswordRoute", plain(ProfileRoutes::changePassword), u"oldPassword"_s },
        { "SignUpRoute", plain(AuthRoutes::signUp), u"businessName"_s },
        { "NewsDetailRoute",
            [](ClientFixture&) {
                auto post = std::make_shared<NewsModel>();
                post->uuid = u"post-1"_s;
                post->title = u"Spring parts"_s;
                post->description = u"New feed dogs."_s;
                return AppRoute(NewsDetailRouteArgs { .newsModel = post });
            },
            u"newsPicture"_s },
        { "WishlistBrandRoute",
            [](ClientFixture& client) {
                return AppRoute(
                    WishlistBrandRouteArgs { .addMode = true, .wishlistModel = client.book().create() });
            },
            u"wishlistName"_s },
        { "WishlistChartRoute",
            [](ClientFixture& client) {
                return AppRoute(WishlistChartRouteArgs { .wishlistModel = client.book().create() });
            },
            u"wishlistNote"_s },
        { "WishlistCustomItemRoute",
            [](ClientFixture& client) {
                return AppRoute(WishlistCustomItemRouteArgs {
                    .wishlistModel = client.book().create(), .wishlistItemModel = customRow() });
            },
            u"customItemCode"_s },
        { "WishlistCustomItemGalleryRoute",
            [](ClientFixture&) {
                return AppRoute(WishlistCustomItemGalleryRouteArgs { .wishlistItemModel = customRow() });
            },
            u"addFirstPhotoButton"_s },
        { "WishlistPdfBrandRoute",
            [](ClientFixture& client) {
                return AppRoute(WishlistPdfBrandRouteArgs { .wishlistModel = client.book().create() });
            },
            u"backButton"_s },
    };
}

} // namespace

void PageFocusTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void PageFocusTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void PageFocusTest::cleanup()
{
    m_client.reset();
}

QWidget* PageFocusTest::open(PageTestWindow& window, const AppRoute& route) const
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    if (route.definition() != CommonRoutes::home)
        window.router().push(route);
    // Settled: the page is on top, alone above home, with no loading dialog and no transition.
    const bool settled = QTest::qWaitFor(
        [&] {
            return window.topName() == route.definition().name() && window.waitForTransitions()
                && focusFault(window.router().top()).isEmpty();
        },
        10'000);
    Q_UNUSED(settled)
    return window.topName() == route.definition().name() ? window.router().top() : nullptr;
}

void PageFocusTest::everyRouteIsInTheFocusTable()
{
    PageTestWindow window;
    QStringList listed { u"SplashRoute"_s, u"SignInRoute"_s };
    for (const FocusRow& row : focusRows())
        listed.append(QString::fromLatin1(row.name));
    // The catalogue viewer needs a downloaded catalogue: its focus is checked beside its pages.
    listed.append(u"WishlistPdfBrandViewerRoute"_s);
    for (const RouteDefinition& route : window.router().routes()) {
        if (route.kind == RouteKind::NeverOpened)
            continue;
        QVERIFY2(
            listed.contains(route.name()), qPrintable(route.name() + u" is missing from the focus table"_s));
    }
}

void PageFocusTest::focusOnArrival_data()
{
    QTest::addColumn<RouteMaker>("route");
    QTest::addColumn<QString>("home");
    for (const FocusRow& row : focusRows())
        QTest::newRow(row.name) << row.route << row.home;
}

void PageFocusTest::focusOnArrival()
{
    QFETCH(RouteMaker, route);
    QFETCH(QString, home);
    PageTestWindow window;
    QWidget* page = open(window, route(*m_client));
    QVERIFY(page);
    const QString fault = focusFault(page);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The control itself or the kit component it is the field of.
    const QWidget* focus = QApplication::focusWidget();
    const QString shown = focus->objectName().isEmpty() && focus->parentWidget()
        ? focus->parentWidget()->objectName()
        : focus->objectName();
    QCOMPARE(shown, home);
}

void PageFocusTest::focusReturnsWhereTheUserLeftIt_data()
{
    QTest::addColumn<RouteMaker>("route");
    QTest::addColumn<Above>("above");
    for (const FocusRow& row : focusRows()) {
        for (const auto& [above, name] : { std::pair { Above::Dialog, "dialog" },
                 std::pair { Above::Sheet, "sheet" }, std::pair { Above::Page, "child page" } })
            QTest::addRow("%s, %s", row.name, name) << row.route << above;
    }
}

void PageFocusTest::focusReturnsWhereTheUserLeftIt()
{
    QFETCH(RouteMaker, route);
    QFETCH(Above, above);
    PageTestWindow window;
    QWidget* page = open(window, route(*m_client));
    QVERIFY(page);
    // Where the user left it: one Tab on from where the page put it, when the page has more.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* left = QApplication::focusWidget();
    const QString leftFault = focusFault(page);
    QVERIFY2(leftFault.isEmpty(), qPrintable(u"after Tab: "_s + leftFault));

    switch (above) {
    case Above::Dialog:
        window.router().showDialog(new ShortcutOverview(u"Keys"_s, u"Close"_s, {}, [] {}));
        break;
    case Above::Sheet:
        window.router().showBottomSheet(childPage());
        break;
    case Above::Page:
        window.router().pushPage(childPage());
        break;
    }
    QTRY_VERIFY(window.router().top() != page);
    QVERIFY(window.waitForTransitions());
    QVERIFY(window.router().pop());
    QTRY_COMPARE(window.router().top(), page);
    QVERIFY(window.waitForTransitions());
    QVERIFY2(QApplication::focusWidget() == left,
        qPrintable(
            u"back on "_s + described(QApplication::focusWidget()) + u", left on "_s + described(left)));
}

QTEST_MAIN(PageFocusTest)
#include "PageFocusTest.moc"
