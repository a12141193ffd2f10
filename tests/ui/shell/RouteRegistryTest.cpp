/*
 * Checks the router's table of routes and the value behaviour of AppRoute and its argument
 * records, without showing a page. The first tests fill a fresh AppRouter and query it by text, by
 * definition and as a list. The later ones build routes either from a bare definition or from a
 * record, which brings its own definition along, and compare, hash and print them. Models are held
 * by shared_ptr and count as equal only when they are the same object, and the expected results
 * for records and their text form rest on that.
 */
#include "ShellTestRoutes.h"
#include "ui/shell/AppRoute.h"
#include "ui/shell/AppRouter.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds the expected text of a model from its address, in lowercase hex without padding: an
// address of 255 gives "SampleModel@0xff". Two models with equal content therefore have different
// texts while both are alive.
QString identity(const std::shared_ptr<SampleModel>& model)
{
    return QStringLiteral("SampleModel@0x%1").arg(reinterpret_cast<quintptr>(model.get()), 0, 16);
}

} // namespace

class RouteRegistryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registeredRoutesAreFoundByTheirText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<RouteDefinition>>("found");
        QTest::newRow("plain") << u"SplashRoute"_s << std::optional(ShellTestRoutes::splash);
        QTest::newRow("tab") << u"HomeRoute"_s << std::optional(ShellTestRoutes::home);
        QTest::newRow("never opened, without a builder")
            << u"PanelRoute"_s << std::optional(ShellTestRoutes::panel);
        // The lookup is case-sensitive, and an empty optional stands for "not found".
        QTest::newRow("another case") << u"splashRoute"_s << std::optional<RouteDefinition>();
        QTest::newRow("empty") << QString() << std::optional<RouteDefinition>();
        QTest::newRow("declared, not registered") << u"ChartRoute"_s << std::optional<RouteDefinition>();
    }

    void registeredRoutesAreFoundByTheirText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<RouteDefinition>, found);
        AppRouter router;
        router.registerRoute(ShellTestRoutes::splash, [](const AppRoute&) { return new QWidget; });
        router.registerRoute(ShellTestRoutes::home, [](const AppRoute&) { return new QWidget; });
        // A route may be registered without a builder. It is still found by its text, whereas
        // ChartRoute, which is left out here, is not.
        router.registerRoute(ShellTestRoutes::panel);

        QCOMPARE(router.findRoute(text), found);
    }

    void listsRoutesInTheOrderOfTheirFirstRegistration()
    {
        AppRouter router;
        QCOMPARE(router.registerRoute(ShellTestRoutes::home), true);
        QCOMPARE(router.registerRoute(ShellTestRoutes::splash), true);
        // Registering home again after splash succeeds and keeps its first place, so the list is
        // [home, splash] with no second entry for home.
        QCOMPARE(
            router.registerRoute(ShellTestRoutes::home, [](const AppRoute&) { return new QWidget; }), true);

        QCOMPARE(router.routes(), (QList { ShellTestRoutes::home, ShellTestRoutes::splash }));
    }

    void registeringARouteAgainReplacesItsBuilder()
    {
        AppRouter router;
        router.registerRoute(ShellTestRoutes::home);
        // Being registered and being able to build a page are separate: the route is known here,
        // but has no builder until the next call supplies one.
        QCOMPARE(router.buildsPage(ShellTestRoutes::home), false);
        router.registerRoute(ShellTestRoutes::home, [](const AppRoute&) { return new QWidget; });
        QCOMPARE(router.buildsPage(ShellTestRoutes::home), true);
    }

    // A text names one route: a second definition of it, of another kind, is a mistake of the
    // family that declared it, and the first one stays.
    void anotherDefinitionOfARegisteredTextIsRefused()
    {
        AppRouter router;
        router.registerRoute(ShellTestRoutes::home, [](const AppRoute&) { return new QWidget; });
        constexpr RouteDefinition plainHome { "HomeRoute", RouteKind::Plain };
        // The expected message has to be announced before the call that logs it. The test also
        // fails if the message never comes, so the refusal must be reported and not only returned
        // as false.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(u"Two routes are named.*HomeRoute"_s));

        QCOMPARE(router.registerRoute(plainHome, [](const AppRoute&) { return new QWidget; }), false);

        QCOMPARE(router.routes(), QList { ShellTestRoutes::home });
        QCOMPARE(router.findRoute(u"HomeRoute"), std::optional(ShellTestRoutes::home));
        // The question goes by the whole definition and not by the text alone: home has a builder
        // under the same text, yet plainHome, which differs in kind, has none.
        QCOMPARE(router.buildsPage(plainHome), false);
    }

    void theInitialRouteIsWhatTheRegistrationSets()
    {
        AppRouter router;
        QCOMPARE(router.initialRoute(), std::nullopt);
        // Nothing is registered on this router, so an initial route can be set before, or without,
        // its registration.
        router.setInitialRoute(ShellTestRoutes::splash);
        QCOMPARE(router.initialRoute(), std::optional(ShellTestRoutes::splash));
    }

    void recordsCompareAndHashByTheirFields_data()
    {
        QTest::addColumn<DetailRouteArgs>("left");
        QTest::addColumn<DetailRouteArgs>("right");
        QTest::addColumn<bool>("equal");
        const auto model = std::make_shared<SampleModel>(SampleModel { u"a"_s });
        // Same content as the model above but a separate object, so a record holding this one must
        // differ from a record holding the other.
        const auto sameContent = std::make_shared<SampleModel>(SampleModel { u"a"_s });
        QTest::newRow("empty") << DetailRouteArgs {} << DetailRouteArgs {} << true;
        QTest::newRow("same model and flag") << DetailRouteArgs { .pinned = true, .model = model }
                                             << DetailRouteArgs { .pinned = true, .model = model } << true;
        QTest::newRow("another flag") << DetailRouteArgs { .pinned = true, .model = model }
                                      << DetailRouteArgs { .pinned = false, .model = model } << false;
        QTest::newRow("another model with the same content")
            << DetailRouteArgs { .model = model } << DetailRouteArgs { .model = sameContent } << false;
        QTest::newRow("a model and none")
            << DetailRouteArgs { .model = model } << DetailRouteArgs {} << false;
        QTest::newRow("another key") << DetailRouteArgs { .key = u"a"_s, .model = model }
                                     << DetailRouteArgs { .model = model } << false;
        QTest::newRow("same key") << DetailRouteArgs { .key = u"a"_s } << DetailRouteArgs { .key = u"a"_s }
                                  << true;
    }

    void recordsCompareAndHashByTheirFields()
    {
        QFETCH(DetailRouteArgs, left);
        QFETCH(DetailRouteArgs, right);
        QFETCH(bool, equal);

        QCOMPARE(left == right, equal);
        QCOMPARE(left != right, !equal);
        QCOMPARE(AppRoute(left) == AppRoute(right), equal);
        // Only equal records need equal hashes; unequal ones may collide, so their hashes are not
        // compared. The seed is arbitrary but must be the same on both sides.
        if (equal) {
            QCOMPARE(qHash(left, 7), qHash(right, 7));
            QCOMPARE(qHash(AppRoute(left), 7), qHash(AppRoute(right), 7));
        }
    }

    void routesCompareByDefinitionAndRecord_data()
    {
        QTest::addColumn<AppRoute>("left");
        QTest::addColumn<AppRoute>("right");
        QTest::addColumn<bool>("equal");
        const auto first = std::make_shared<SampleModel>();
        const auto second = std::make_shared<SampleModel>();
        // Wraps a record of whichever type into a route, so that the rows below can mix
        // DetailRouteArgs and ChartRouteArgs in columns of type AppRoute.
        const auto route = [](auto args) { return AppRoute(std::move(args)); };
        QTest::newRow("without arguments")
            << AppRoute(ShellTestRoutes::home) << AppRoute(ShellTestRoutes::home) << true;
        QTest::newRow("other routes without arguments")
            << AppRoute(ShellTestRoutes::home) << AppRoute(ShellTestRoutes::profile) << false;
        QTest::newRow("records of different types")
            << route(DetailRouteArgs {}) << route(ChartRouteArgs {}) << false;
        // Both sides have the detail definition and differ only in that one carries a record. Even
        // a record with default fields is not the same as no arguments.
        QTest::newRow("a record and none")
            << route(DetailRouteArgs {}) << AppRoute(ShellTestRoutes::detail) << false;
        QTest::newRow("lists in the same order")
            << route(ChartRouteArgs { .models = { first, second } })
            << route(ChartRouteArgs { .models = { first, second } }) << true;
        // Both lists hold the same two objects, so only their order tells the routes apart.
        QTest::newRow("lists in another order")
            << route(ChartRouteArgs { .models = { first, second } })
            << route(ChartRouteArgs { .models = { second, first } }) << false;
        QTest::newRow("a shorter list") << route(ChartRouteArgs { .models = { first, second } })
                                        << route(ChartRouteArgs { .models = { first } }) << false;
    }

    void routesCompareByDefinitionAndRecord()
    {
        QFETCH(AppRoute, left);
        QFETCH(AppRoute, right);
        QFETCH(bool, equal);

        QCOMPARE(left == right, equal);
        // Arguments are compared only under one definition, because the expected result is for the
        // whole route. Home and profile, for example, both lack arguments but are expected to be
        // unequal.
        if (left.definition() == right.definition())
            QCOMPARE(left.args() == right.args(), equal);
        // The set uses both qHash and equality: equal routes collapse into one entry, and unequal
        // ones stay two even if their hashes collide.
        QCOMPARE(QSet({ left, right }).size(), equal ? 1 : 2);
    }

    void textFormNamesTheRouteAndListsTheFields_data()
    {
        QTest::addColumn<AppRoute>("route");
        QTest::addColumn<QString>("text");
        const auto model = std::make_shared<SampleModel>();
        const auto other = std::make_shared<SampleModel>();
        QTest::newRow("without arguments") << AppRoute(ShellTestRoutes::home) << u"HomeRoute(none)"_s;
        // Unset fields are printed too: a null key and an empty model pointer appear as "null",
        // the flag as "false". An empty list appears as "[]" further down.
        QTest::newRow("empty record") << AppRoute(
            DetailRouteArgs {}) << u"DetailRoute(DetailRouteArgs{key: null, pinned: false, model: null})"_s;
        QTest::newRow("key and flag") << AppRoute(DetailRouteArgs { .key = u"k"_s, .pinned = true })
                                      << u"DetailRoute(DetailRouteArgs{key: k, pinned: true, model: null})"_s;
        // The route shares ownership of the model, so the object stays alive with the row and the
        // address written into the expected text still matches when the test runs.
        QTest::newRow("model") << AppRoute(DetailRouteArgs { .model = model })
                               << u"DetailRoute(DetailRouteArgs{key: null, pinned: false, model: %1})"_s.arg(
                                      identity(model));
        QTest::newRow("empty list") << AppRoute(ChartRouteArgs {})
                                    << u"ChartRoute(ChartRouteArgs{key: null, models: []})"_s;
        QTest::newRow("list") << AppRoute(ChartRouteArgs { .models = { model, other } })
                              << u"ChartRoute(ChartRouteArgs{key: null, models: [%1, %2]})"_s.arg(
                                     identity(model), identity(other));
    }

    void textFormNamesTheRouteAndListsTheFields()
    {
        QFETCH(AppRoute, route);
        QFETCH(QString, text);
        QCOMPARE(route.toString(), text);
    }

    void recordsNameTheirRoute()
    {
        const auto model = std::make_shared<SampleModel>();
        const AppRoute route(DetailRouteArgs { .pinned = true, .model = model });
        QCOMPARE(route.definition(), ShellTestRoutes::detail);
        QCOMPARE(route.text(), u"DetailRoute"_s);
        QCOMPARE(route.kind(), RouteKind::Plain);
        QCOMPARE(route.argsAs<DetailRouteArgs>().model, model);
        QCOMPARE(route.argsAs<DetailRouteArgs>().pinned, true);
        // Asking for a record of another type gives a null pointer, so as() can be used to test
        // which record a route carries.
        QCOMPARE(route.args().as<ChartRouteArgs>(), nullptr);
    }
};

// Only a QCoreApplication is created, and a QWidget cannot be constructed without a QApplication.
// The builders above are therefore only registered; a test that ran one would abort and would need
// QTEST_MAIN instead.
QTEST_GUILESS_MAIN(RouteRegistryTest)
#include "RouteRegistryTest.moc"
