// The rules behind the pages that need no window: the version offer, the country list, the stored
// catalogue time, the about texts, the URL launcher's refusals and the selected tab.

#include "ClientFixture.h"
#include "core/AnswerFormatError.h"
#include "pages/auth/CountryChoices.h"
#include "pages/auth/StoredDateTime.h"
#include "pages/chrome/AppBottomNavigation.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/home/UpdateOffer.h"
#include "pages/profile/AboutText.h"

#include <QTest>

using namespace Qt::StringLiterals;
using json = nlohmann::ordered_json;

// Feeds small inputs to the logic behind several pages and compares what comes back, without
// creating a window. A slot ending in _data fills a table of typed columns, and Qt Test runs the
// slot of the same name without that ending once per row, where QFETCH reads the cells by column
// name. The optional types are declared as metatypes so that they can travel through such a table.
// The slots share no state, so each can run alone or in another order.
Q_DECLARE_METATYPE(std::optional<UpdateOffer>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

class PageRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void updateOffer_data();
    void updateOffer();
    void malformedVersionAnswersThrow_data();
    void malformedVersionAnswersThrow();
    void countriesSortByCodeUnitsKeepingTies();
    void countrySearch_data();
    void countrySearch();
    void storedDateTime_data();
    void storedDateTime();
    void aboutTexts();
    void aboutTemplatesPlaceValuesAsPlainText();
    void brokenTemplateIsShownAsWritten();
    void launcherOpensOnlyWebAddresses_data();
    void launcherOpensOnlyWebAddresses();
    void selectedTabFollowsTheRoute_data();
    void selectedTabFollowsTheRoute();
};

// An empty optional stands for no offer, while a filled one tells whether the update is mandatory.
// An update the user may skip is therefore UpdateOffer { false }, not an empty value.
void PageRulesTest::updateOffer_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<std::optional<UpdateOffer>>("expected");
    const std::optional<UpdateOffer> none;
    // The flag alone makes no offer: 1.2.3 against 1.2.3 stays empty even with mandatory set.
    QTest::newRow("same version") << u"1.2.3"_s << QByteArray(R"({"version":"1.2.3","mandatory":true})")
                                  << none;
    QTest::newRow("older offered") << u"1.2.3"_s << QByteArray(R"({"version":"1.2.2"})") << none;
    QTest::newRow("newer patch") << u"1.2.3"_s << QByteArray(R"({"version":"1.2.4","mandatory":false})")
                                 << std::optional(UpdateOffer { false });
    QTest::newRow("newer, mandatory") << u"1.2.3"_s << QByteArray(R"({"version":"1.3.0","mandatory":true})")
                                      << std::optional(UpdateOffer { true });
    // A missing flag and a null one both count as false; a flag of the wrong type throws instead,
    // as the malformed rows show.
    QTest::newRow("mandatory absent")
        << u"1.2.3"_s << QByteArray(R"({"version":"2.0.0"})") << std::optional(UpdateOffer { false });
    QTest::newRow("mandatory null") << u"1.2.3"_s << QByteArray(R"({"version":"2.0.0","mandatory":null})")
                                    << std::optional(UpdateOffer { false });
    // Compared as text, 10 would sort before 9 and the update would be missed. The large third
    // piece also checks that 999 does not spill over into the second: 1.9.999 must stay below
    // 1.10.0.
    QTest::newRow("second piece compares as a number")
        << u"1.9.999"_s << QByteArray(R"({"version":"1.10.0"})") << std::optional(UpdateOffer { false });
    // Both versions agree in 1, 2 and 3, so the trailing 9 makes nothing newer.
    QTest::newRow("pieces after the third do not count")
        << u"1.2.3"_s << QByteArray(R"({"version":"1.2.3.9"})") << none;
}

void PageRulesTest::updateOffer()
{
    QFETCH(QString, running);
    QFETCH(QByteArray, answer);
    QFETCH(std::optional<UpdateOffer>, expected);
    QCOMPARE(offeredUpdate(running, json::parse(answer.toStdString())), expected);
}

void PageRulesTest::malformedVersionAnswersThrow_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("two pieces") << QByteArray(R"({"version":"1.3"})");
    QTest::newRow("not a number") << QByteArray(R"({"version":"1.x.0"})");
    QTest::newRow("a number, not a text") << QByteArray(R"({"version":1.3})");
    QTest::newRow("no version") << QByteArray(R"({})");
    // With 20 digits this piece exceeds even the unsigned 64-bit maximum, 18446744073709551615, so
    // it cannot be read as such a number at all.
    QTest::newRow("part too large for 64 bits") << QByteArray(R"({"version":"99999999999999999999.0.0"})");
    // This piece does fit a signed 64-bit integer, whose maximum is 9223372036854775807. The row
    // still expects a throw, so a range check on each piece alone is not enough: the number built
    // from the pieces has to fit too.
    QTest::newRow("number too large for 64 bits") << QByteArray(R"({"version":"92233720368547758.0.0"})");
    // The version is well formed and newer than 1.2.3, which leaves the text in place of a boolean
    // as the only reason to throw.
    QTest::newRow("mandatory as text") << QByteArray(R"({"version":"9.0.0","mandatory":"true"})");
}

void PageRulesTest::malformedVersionAnswersThrow()
{
    QFETCH(QByteArray, answer);
    // Parsed outside the checked expression, so that only offeredUpdate can supply the expected
    // exception.
    const json version = json::parse(answer.toStdString());
    QVERIFY_THROWS_EXCEPTION(AnswerFormatError, offeredUpdate(u"1.2.3"_s, version));
}

void PageRulesTest::countriesSortByCodeUnitsKeepingTies()
{
    // By first code unit the names run G (0x47), I (0x49), i (0x69), Ö (0xD6), so lower-case italy
    // comes after both Italy entries and Österreich comes last. A locale-aware sort would order
    // them differently. X1 and X2 have equal names and must keep their input order, which takes a
    // stable sort.
    const QList<CountryModel> sorted
        = CountryChoices::sortedByName({ { u"IT"_s, u"italy"_s }, { u"AT"_s, u"Österreich"_s },
            { u"DE"_s, u"Germany"_s }, { u"X1"_s, u"Italy"_s }, { u"X2"_s, u"Italy"_s } });
    QStringList codes;
    for (const CountryModel& country : sorted)
        codes << country.countryCode;
    QCOMPARE(codes, QStringList({ u"DE"_s, u"X1"_s, u"X2"_s, u"IT"_s, u"AT"_s }));
}

void PageRulesTest::countrySearch_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("empty keyword keeps all") << QString() << QList<int> { 0, 1, 2, 3 };
    // Index 0 matches by name and code, index 2 through the "it" inside Switzerland.
    QTest::newRow("name or code, any case") << u"iT"_s << QList<int> { 0, 2 };
    // No name in the list contains "at", so only the code AT can give this match.
    QTest::newRow("code only") << u"at"_s << QList<int> { 3 };
    QTest::newRow("letters outside ASCII") << u"ÖSTER"_s << QList<int> { 3 };
    QTest::newRow("nothing") << u"zz"_s << QList<int> {};
}

void PageRulesTest::countrySearch()
{
    QFETCH(QString, keyword);
    QFETCH(QList<int>, positions);
    const QList<CountryModel> countries { { u"IT"_s, u"Italy"_s }, { u"FR"_s, u"France"_s },
        { u"CH"_s, u"Switzerland"_s }, { u"AT"_s, u"Österreich"_s } };
    QCOMPARE(CountryChoices::search(keyword, countries), positions);
}

void PageRulesTest::storedDateTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QDateTime>>("expected");
    const QDate day(2024, 3, 5);
    // Texts without a zone are read as local time, so the expected values are built in local time
    // too.
    const auto local = [&day](QTime time) { return std::optional(QDateTime(day, time, Qt::LocalTime)); };
    QTest::newRow("as stored") << u"2024-03-05 14:07:09.123"_s << local(QTime(14, 7, 9, 123));
    // QDateTime keeps milliseconds, so .123456 comes back as .123.
    QTest::newRow("with microseconds") << u"2024-03-05 14:07:09.123456"_s << local(QTime(14, 7, 9, 123));
    QTest::newRow("ISO separator") << u"2024-03-05T14:07:09"_s << local(QTime(14, 7, 9));
    QTest::newRow("date only") << u"2024-03-05"_s << local(QTime(0, 0));
    QTest::newRow("UTC") << u"2024-03-05T14:07:09Z"_s
                         << std::optional(QDateTime(day, QTime(14, 7, 9), Qt::UTC).toLocalTime());
    // 14:07:09 at two hours ahead of UTC is 12:07:09 UTC, which is then expressed in local time.
    // Building the expectation this way keeps the row independent of the machine's time zone.
    QTest::newRow("offset") << u"2024-03-05 14:07:09+02:00"_s
                            << std::optional(QDateTime(day, QTime(12, 7, 9), Qt::UTC).toLocalTime());
    QTest::newRow("empty") << QString() << std::optional<QDateTime>();
    QTest::newRow("words") << u"last Tuesday"_s << std::optional<QDateTime>();
    // Month 13 and hour 25 must give no value instead of rolling over into the next year or day.
    QTest::newRow("no such month") << u"2024-13-01 10:00:00"_s << std::optional<QDateTime>();
    QTest::newRow("no such hour") << u"2024-03-05 25:00:00"_s << std::optional<QDateTime>();
}

void PageRulesTest::storedDateTime()
{
    QFETCH(QString, text);
    QFETCH(std::optional<QDateTime>, expected);
    const std::optional<QDateTime> parsed = parseStoredDateTime(text);
    // A failed QCOMPARE leaves the function, so past this line both optionals are filled or both
    // are empty, and testing `expected` alone is enough before dereferencing the two.
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*parsed, *expected);
}

void PageRulesTest::aboutTexts()
{
    const QMap<QString, QString> values
        = AboutText::values({ u"1.4.2"_s, u"37"_s }, u"Veltra Parts S.r.l."_s, 2026);
    QCOMPARE(AboutText::render(QString::fromLatin1(AboutText::versionTemplate), values),
        u"Version 1.4.2, build #37"_s);
    QCOMPARE(AboutText::render(u"© {{ year }} {{ author }}"_s, values), u"© 2026 Veltra Parts S.r.l."_s);
}

void PageRulesTest::aboutTemplatesPlaceValuesAsPlainText()
{
    const QMap<QString, QString> values
        = AboutText::values({ u"1.0.0"_s, u"1"_s }, u"Ago & Filo <SRL>"_s, 2026);
    // The ampersand and angle brackets come out unescaped, and a placeholder without a value
    // becomes empty text, which leaves " / ." at the end.
    QCOMPARE(AboutText::render(u"{{ author }} / {{ unknown }}."_s, values), u"Ago & Filo <SRL> / ."_s);
}

void PageRulesTest::brokenTemplateIsShownAsWritten()
{
    // Has to be set before the call that logs the warning. It also makes the warning part of the
    // test, since Qt Test fails when an expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"does not parse"_s));
    QCOMPARE(AboutText::render(u"© {{ year "_s, {}), u"© {{ year "_s);
}

void PageRulesTest::launcherOpensOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << u"https://www.veltra-parts.example/download"_s << true;
    QTest::newRow("http, capitals") << u"HTTP://www.veltra-parts.example/"_s << true;
    QTest::newRow("local file") << u"file:///etc/passwd"_s << false;
    QTest::newRow("script") << u"javascript:alert(1)"_s << false;
    QTest::newRow("custom handler") << u"ms-settings:privacy"_s << false;
    QTest::newRow("mail") << u"mailto:support@veltra-parts.example"_s << false;
    QTest::newRow("relative") << u"download/latest"_s << false;
    // The scheme is right but the host is empty, so checking the scheme alone would let this
    // through.
    QTest::newRow("no host") << u"https:///path"_s << false;
}

void PageRulesTest::launcherOpensOnlyWebAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    // A new launcher for each row, so `opened` holds nothing from earlier rows.
    RecordingUrlLauncher launcher;
    if (opened) {
        QVERIFY(launcher.launchUrl(QUrl(address)));
        QCOMPARE(launcher.opened, QList<QUrl> { QUrl(address) });
    } else {
        // A refusal is an exception, not a false result, and it has to come before the address is
        // recorded as opened.
        QVERIFY_THROWS_EXCEPTION(UrlLauncherError, launcher.launchUrl(QUrl(address)));
        QVERIFY(launcher.opened.isEmpty());
    }
}

void PageRulesTest::selectedTabFollowsTheRoute_data()
{
    QTest::addColumn<RouteDefinition>("route");
    QTest::addColumn<int>("index");
    QTest::newRow("home") << CommonRoutes::home << 0;
    QTest::newRow("news") << CommonRoutes::newsList << 1;
    QTest::newRow("documents") << CommonRoutes::documentList << 2;
    QTest::newRow("wishlists") << CommonRoutes::wishlistList << 3;
    QTest::newRow("profile") << CommonRoutes::profile << 4;
    // A route outside the five tabs falls back to index 0, the same as home.
    QTest::newRow("not a tab") << CommonRoutes::wishlistChart << 0;
}

void PageRulesTest::selectedTabFollowsTheRoute()
{
    QFETCH(RouteDefinition, route);
    QFETCH(int, index);
    QCOMPARE(AppBottomNavigation::selectedIndex(route), index);
}

QTEST_MAIN(PageRulesTest)
#include "PageRulesTest.moc"
