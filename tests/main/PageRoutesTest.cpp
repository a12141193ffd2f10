/*
 * Registers the client's pages once on a real router and checks what that router then knows. The
 * set-up builds a repository, the wishlist book over it and the outbox over the book, and hands
 * all three to registerPages. A data table holds the expected name and kind of each route, and
 * further tests check the total, the first route and the text form of route arguments. The last
 * test needs no router: it compares argument records that hold lists of documents.
 */
#include "content/PageServices.h"
#include "content/WishlistBook.h"
#include "content/WishlistOutbox.h"
#include "core/AppContext.h"
#include "entity/DocumentModel.h"
#include "entity/NewsModel.h"
#include "entity/WishlistModel.h"
#include "main/PageRegistration.h"
#include "pages/auth/AuthRoutes.h"
#include "pages/brand/BrandRoutes.h"
#include "pages/items/ItemRoutes.h"
#include "pages/news/NewsRoutes.h"
#include "pages/profile/ProfileRoutes.h"
#include "pages/wishlist/WishlistRoutes.h"
#include "repository/Repository.h"
#include "ui/shell/AppRouter.h"

#include <QSet>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// The routes the page families register through the client's one list, with the texts and kinds
// other parts of the client (the page objects' names, the tests) know them by.
class PageRoutesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_repository = std::make_unique<Repository>(appContext().settings, appContext().prefs, QString());
        m_book = std::make_unique<WishlistBook>(*m_repository);
        m_outbox = std::make_unique<WishlistOutbox>(*m_book);
        m_router = std::make_unique<AppRouter>();
        // Registration runs once for the whole class. The tests after it only query the router, so
        // they do not depend on each other's order.
        registerPages(*m_router,
            PageServices { .repository = *m_repository, .wishlists = *m_book, .outbox = *m_outbox });
    }

    void everyFamilyRegistersItsRoutes_data()
    {
        QTest::addColumn<RouteDefinition>("route");
        QTest::addColumn<QString>("text");
        QTest::addColumn<RouteKind>("kind");
        // One text serves as both the row's label in the test report and the expected route name,
        // so a failing row names its route.
        const auto row = [](const RouteDefinition& route, const char* text, RouteKind kind) {
            QTest::newRow(text) << route << QString::fromLatin1(text) << kind;
        };
        row(AuthRoutes::splash, "SplashRoute", RouteKind::Plain);
        row(CommonRoutes::signIn, "SignInRoute", RouteKind::Plain);
        row(AuthRoutes::signUp, "SignUpRoute", RouteKind::Plain);
        row(CommonRoutes::home, "HomeRoute", RouteKind::Tab);
        row(CommonRoutes::wishlistList, "WishlistListRoute", RouteKind::Tab);
        row(WishlistRoutes::brand, "WishlistBrandRoute", RouteKind::Plain);
        row(CommonRoutes::wishlistPdfBrand, "WishlistPdfBrandRoute", RouteKind::Plain);
        row(BrandRoutes::pdfBrandViewer, "WishlistPdfBrandViewerRoute", RouteKind::Plain);
        row(CommonRoutes::searchEverywhere, "SearchEverywhereRoute", RouteKind::Plain);
        // NeverOpened marks a route that must be findable by name while buildsPage answers false
        // for it. This row and NewsItemRoute are the two that take that branch of the check.
        row(ItemRoutes::pdfItem, "WishlistPdfItemRoute", RouteKind::NeverOpened);
        row(ItemRoutes::customItem, "WishlistCustomItemRoute", RouteKind::Plain);
        row(CommonRoutes::wishlistCustomItemGallery, "WishlistCustomItemGalleryRoute", RouteKind::Plain);
        row(CommonRoutes::wishlistChart, "WishlistChartRoute", RouteKind::Plain);
        row(CommonRoutes::documentList, "DocumentListRoute", RouteKind::Tab);
        row(CommonRoutes::newsList, "NewsListRoute", RouteKind::Tab);
        row(NewsRoutes::detail, "NewsDetailRoute", RouteKind::Plain);
        row(NewsRoutes::item, "NewsItemRoute", RouteKind::NeverOpened);
        row(CommonRoutes::profile, "ProfileRoute", RouteKind::Tab);
        row(ProfileRoutes::changePassword, "ChangePasswordRoute", RouteKind::Plain);
    }

    void everyFamilyRegistersItsRoutes()
    {
        QFETCH(RouteDefinition, route);
        QFETCH(QString, text);
        QFETCH(RouteKind, kind);

        QCOMPARE(route.name(), text);
        QCOMPARE(route.kind, kind);
        // Comparing with a filled optional covers two failures at once: a name the router does not
        // find, and a name that leads to a different definition.
        QCOMPARE(m_router->findRoute(text), std::optional(route));
        // Never-opened routes are known by their text but build no page.
        QCOMPARE(m_router->buildsPage(route), kind != RouteKind::NeverOpened);
    }

    void noRouteIsRegisteredTwice()
    {
        const QList<RouteDefinition> routes = m_router->routes();
        // The table above has 19 rows, one for each expected route. A page added to the client
        // needs a row there and a higher number here; without this total, a new route missing from
        // the table would go unnoticed.
        QCOMPARE(routes.size(), 19);
        // The set merges equal definitions, so its size stays at 19 only when no two of them are
        // equal. One duplicate would give 18 against 19.
        QCOMPARE(QSet<RouteDefinition>(routes.cbegin(), routes.cend()).size(), routes.size());
    }

    void theClientStartsAtTheSplashPage()
    {
        QCOMPARE(m_router->initialRoute(), std::optional(AuthRoutes::splash));
    }

    void recordsNameTheirRouteAndListTheirFields()
    {
        const auto post = std::make_shared<NewsModel>();
        // The expected text carries the object's address in hexadecimal without padding, so it has
        // to be built at run time. An object at address 0x7f00 would read "NewsModel@0x7f00".
        const QString postText = u"NewsModel@0x%1"_s.arg(reinterpret_cast<quintptr>(post.get()), 0, 16);
        QCOMPARE(AppRoute(NewsDetailRouteArgs { .newsModel = post }).toString(),
            u"NewsDetailRoute(NewsDetailRouteArgs{key: null, newsModel: %1})"_s.arg(postText));
        // The next three records cover the unset forms: a missing key and a null model are both
        // written "null", while an empty list is written "[]".
        QCOMPARE(routeArgsRecordText(WishlistBrandRouteArgs { .key = u"k"_s, .addMode = true }),
            u"WishlistBrandRouteArgs{key: k, addMode: true, wishlistModel: null}"_s);
        QCOMPARE(routeArgsRecordText(WishlistPdfBrandRouteArgs {}),
            u"WishlistPdfBrandRouteArgs{key: null, documents: [], wishlistModel: null}"_s);
        QCOMPARE(routeArgsRecordText(NewsItemRouteArgs {}), u"NewsItemRouteArgs{key: null}"_s);
        QCOMPARE(AppRoute(CommonRoutes::home).toString(), u"HomeRoute(none)"_s);
        // Shared pointers compare by address, so this proves that the route hands back the very
        // post it was given and not a copy with the same contents.
        QCOMPARE(AppRoute(NewsDetailRouteArgs { .newsModel = post }).argsAs<NewsDetailRouteArgs>().newsModel,
            post);
    }

    void documentListsCompareElementByElement()
    {
        const auto first = std::make_shared<DocumentModel>();
        const auto second = std::make_shared<DocumentModel>();
        const auto wishlist = std::make_shared<WishlistModel>();
        const WishlistPdfBrandRouteArgs both { .documents = { first, second }, .wishlistModel = wishlist };
        const WishlistPdfBrandRouteArgs same { .documents = { first, second }, .wishlistModel = wishlist };
        // The same two documents in the opposite order, so a comparison that ignored order would
        // wrongly call the records equal.
        const WishlistPdfBrandRouteArgs turned { .documents = { second, first }, .wishlistModel = wishlist };
        const WishlistPdfBrandRouteArgs shorter { .documents = { first }, .wishlistModel = wishlist };
        QCOMPARE(both == same, true);
        // Equal records must hash alike to work as keys in Qt's hash containers. The hashes of the
        // unequal records are not compared, because unequal values may legally collide.
        QCOMPARE(qHash(both, 0), qHash(same, 0));
        QCOMPARE(both == turned, false);
        QCOMPARE(both == shorter, false);
    }

    void cleanupTestCase()
    {
        m_router.reset();
        m_repository.reset();
    }

private:
    std::unique_ptr<Repository> m_repository;
    std::unique_ptr<WishlistBook> m_book;
    std::unique_ptr<WishlistOutbox> m_outbox;
    std::unique_ptr<AppRouter> m_router;
};

QTEST_MAIN(PageRoutesTest)
#include "PageRoutesTest.moc"
