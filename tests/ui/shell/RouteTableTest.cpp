/*
 * Checks that the route table, the argument records and AppRoute agree with one another. The
 * data-driven test pins each route's index, text, kind and need for arguments, then looks the text
 * up again to reach the same route name. The later tests build argument records around shared
 * models and check equality, hashing and the printed form, first on bare records and then wrapped
 * in an AppRoute. Each test makes its own models, so the tests share no state and can run in any
 * order.
 */
#include "entity/DocumentModel.h"
#include "entity/NewsModel.h"
#include "entity/WishlistModel.h"
#include "ui/shell/AppRoute.h"
#include "ui/shell/AppRouter.h"

#include <QSet>
#include <QTest>
#include <memory>

// QTest carries column values through Qt's meta-type system, and RouteKind is a column of the
// table below.
Q_DECLARE_METATYPE(RouteName)
Q_DECLARE_METATYPE(RouteKind)

class RouteTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest pairs this function with the test of the same name without _data and runs that test
    // once per row.
    void listsEveryRouteInOrder_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<RouteKind>("kind");
        QTest::addColumn<bool>("takesArguments");
        // The text serves both as the row's tag, which names a failing route in the output, and as
        // the expected value in the text column.
        const auto row = [](int position, const char* text, RouteKind kind, bool takesArguments) {
            QTest::newRow(text) << position << QString::fromLatin1(text) << kind << takesArguments;
        };
        // The first number is the index into AppRouter::routes(), so a route inserted in the
        // middle shifts the position of each later row. A new route at index 3 would move
        // HomeRoute to 4.
        row(0, "SplashRoute", RouteKind::Plain, false);
        row(1, "SignInRoute", RouteKind::Plain, false);
        row(2, "SignUpRoute", RouteKind::Plain, false);
        row(3, "HomeRoute", RouteKind::Tab, false);
        row(4, "WishlistListRoute", RouteKind::Tab, false);
        row(5, "WishlistBrandRoute", RouteKind::Plain, true);
        row(6, "WishlistPdfBrandRoute", RouteKind::Plain, true);
        row(7, "WishlistPdfBrandViewerRoute", RouteKind::Plain, true);
        // A NeverOpened route still holds a position, can be found by its text and reports whether
        // it takes arguments.
        row(8, "WishlistPdfItemRoute", RouteKind::NeverOpened, true);
        row(9, "WishlistCustomItemRoute", RouteKind::Plain, true);
        row(10, "WishlistCustomItemGalleryRoute", RouteKind::Plain, true);
        row(11, "WishlistChartRoute", RouteKind::Plain, true);
        row(12, "DocumentListRoute", RouteKind::Tab, false);
        row(13, "NewsListRoute", RouteKind::Tab, false);
        row(14, "NewsDetailRoute", RouteKind::Plain, true);
        row(15, "NewsItemRoute", RouteKind::NeverOpened, true);
        row(16, "ProfileRoute", RouteKind::Tab, false);
        row(17, "ChangePasswordRoute", RouteKind::Plain, false);
    }

    void listsEveryRouteInOrder()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(RouteKind, kind);
        QFETCH(bool, takesArguments);

        const auto routes = AppRouter::routes();
        // QCOMPARE leaves the function on failure, so the size check must come before the indexing
        // below. The last row reads index 17, which needs 18 entries.
        QCOMPARE(routes.size(), size_t(18));
        const RouteDefinition& route = routes[size_t(position)];
        QCOMPARE(QString::fromLatin1(route.text), text);
        QCOMPARE(route.kind, kind);
        // Closes the circle: the text found at this position must lead back to the name stored at
        // the same position.
        QCOMPARE(RouteTable::find(text), std::optional(route.name));
        QCOMPARE(AppRoute::takesArguments(route.name), takesArguments);
    }

    void startsAtTheSplashPage()
    {
        QCOMPARE(RouteTable::text(RouteTable::initialRoute), QStringLiteral("SplashRoute"));
    }

    void unknownRouteTextMatchesNothing()
    {
        // Differs from SplashRoute only in the case of its first letter, so the lookup has to be
        // case-sensitive.
        QCOMPARE(RouteTable::find(u"splashRoute"), std::nullopt);
        QCOMPARE(RouteTable::find(u""), std::nullopt);
    }

    void argumentRecordsCompareModelsByIdentity()
    {
        // Two default-built models hold the same content at different addresses. Records around
        // them must differ, while two records around one pointer must be equal and hash alike.
        const auto post = std::make_shared<NewsModel>();
        const auto sameContent = std::make_shared<NewsModel>();
        QCOMPARE(NewsDetailRouteArgs { .newsModel = post }, NewsDetailRouteArgs { .newsModel = post });
        QVERIFY(
            NewsDetailRouteArgs { .newsModel = post } != NewsDetailRouteArgs { .newsModel = sameContent });
        QCOMPARE(qHash(NewsDetailRouteArgs { .newsModel = post }),
            qHash(NewsDetailRouteArgs { .newsModel = post }));

        const auto wishlist = std::make_shared<WishlistModel>();
        // The outer parentheses keep the comma between the fields from splitting the macro's
        // argument. Only addMode differs here, and only key in the next check.
        QVERIFY((WishlistBrandRouteArgs { .addMode = true, .wishlistModel = wishlist })
            != (WishlistBrandRouteArgs { .addMode = false, .wishlistModel = wishlist }));
        QVERIFY((WishlistBrandRouteArgs { .key = QStringLiteral("a"), .wishlistModel = wishlist })
            != (WishlistBrandRouteArgs { .wishlistModel = wishlist }));
    }

    void documentListsCompareElementByElement()
    {
        const auto first = std::make_shared<DocumentModel>();
        const auto second = std::make_shared<DocumentModel>();
        const auto wishlist = std::make_shared<WishlistModel>();
        // The baseline for the checks below: an equal list gives an equal record and hash, while
        // swapping the two documents or dropping the second makes the records differ.
        const WishlistPdfBrandRouteArgs both { .documents = { first, second }, .wishlistModel = wishlist };
        QCOMPARE(
            both, (WishlistPdfBrandRouteArgs { .documents = { first, second }, .wishlistModel = wishlist }));
        QCOMPARE(qHash(both),
            qHash(WishlistPdfBrandRouteArgs { .documents = { first, second }, .wishlistModel = wishlist }));
        QVERIFY(both
            != (WishlistPdfBrandRouteArgs { .documents = { second, first }, .wishlistModel = wishlist }));
        QVERIFY(both != (WishlistPdfBrandRouteArgs { .documents = { first }, .wishlistModel = wishlist }));
    }

    void recordsOfDifferentTypesDiffer()
    {
        const auto wishlist = std::make_shared<WishlistModel>();
        // Both records hold the same wishlist, so only the record type can tell the two routes
        // apart.
        const AppRoute chart(WishlistChartRouteArgs { .wishlistModel = wishlist });
        const AppRoute brand(WishlistBrandRouteArgs { .wishlistModel = wishlist });
        QVERIFY(chart != brand);
        QVERIFY(chart.args() != brand.args());
        QCOMPARE(chart, AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist }));
        // Three routes go in, but the third equals chart although it was built separately, so the
        // set keeps two. This needs qHash and equality to agree.
        QSet<AppRoute> routes { chart, brand,
            AppRoute(WishlistChartRouteArgs { .wishlistModel = wishlist }) };
        QCOMPARE(routes.size(), 2);
    }

    void recordsNameTheirRoute()
    {
        const auto post = std::make_shared<NewsModel>();
        // No route name is passed: the type of the record alone decides it.
        const AppRoute route(NewsDetailRouteArgs { .newsModel = post });
        QCOMPARE(route.name(), RouteName::NewsDetail);
        QCOMPARE(route.text(), QStringLiteral("NewsDetailRoute"));
        QCOMPARE(route.argsAs<NewsDetailRouteArgs>().newsModel, post);
    }

    void textFormListsTheFields()
    {
        const auto post = std::make_shared<NewsModel>();
        // Width 0 and base 16 give bare hexadecimal digits without padding, so an address of 255
        // would read 0xff.
        const QString postText
            = QStringLiteral("NewsModel@0x%1").arg(reinterpret_cast<quintptr>(post.get()), 0, 16);
        QCOMPARE(NewsDetailRouteArgs { .newsModel = post }.toString(),
            QStringLiteral("NewsDetailRouteArgs{key: null, newsModel: %1}").arg(postText));
        // Fields print in a fixed order. Strings and models that were not set read null, an empty
        // list reads [], and a route without a record reads (none).
        QCOMPARE((WishlistBrandRouteArgs { .key = QStringLiteral("k"), .addMode = true }.toString()),
            QStringLiteral("WishlistBrandRouteArgs{key: k, addMode: true, wishlistModel: null}"));
        QCOMPARE(WishlistPdfBrandRouteArgs {}.toString(),
            QStringLiteral("WishlistPdfBrandRouteArgs{key: null, documents: [], wishlistModel: null}"));
        QCOMPARE(NewsItemRouteArgs {}.toString(), QStringLiteral("NewsItemRouteArgs{key: null}"));
        QCOMPARE(AppRoute(RouteName::Home).toString(), QStringLiteral("HomeRoute(none)"));
    }
};

// Starts a QCoreApplication only, which is enough because no test here creates a widget. One that
// did would need QTEST_MAIN.
QTEST_GUILESS_MAIN(RouteTableTest)
#include "RouteTableTest.moc"
