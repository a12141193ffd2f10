/*
 * Checks four small helpers: the validation block, the number made from a version text, the MD5
 * digest and the text form of date-times. Each test calls a helper directly with fixed input and
 * compares the result, so nothing is shared between tests and their order does not matter. The
 * version and digest tests take their cases from the _data method of the same name, which Qt Test
 * runs first.
 */
#include "core/DateTimeText.h"
#include "core/Md5.h"
#include "core/ValidationBlock.h"
#include "core/VersionNumber.h"

#include <QTest>
#include <QTimeZone>
#include <stdexcept>

using namespace Qt::StringLiterals;

class UtilitiesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void validationRunsEveryCheck()
    {
        QStringList failures;
        // A condition that is true means a failure. The second check holds between two failing
        // ones, so the list shows both that a failure does not stop the later checks and that a
        // passing check does not run its action.
        const bool passed = validationBlock([&failures](Validation& check) {
            check.when(true, [&failures] { failures.append(u"first"_s); });
            check.when(false, [&failures] { failures.append(u"second"_s); });
            check.when(true, [&failures] { failures.append(u"third"_s); });
        });
        QCOMPARE(passed, false);
        QCOMPARE(failures, (QStringList { u"first"_s, u"third"_s }));
    }

    void validationWithoutChecksOrFailuresPasses()
    {
        QCOMPARE(validationBlock([](Validation&) {}), true);
        QCOMPARE(validationBlock([](Validation& check) { check.when(false); }), true);
        // The action may be left out; a true condition fails the block all the same.
        QCOMPARE(validationBlock([](Validation& check) { check.when(true); }), false);
    }

    void extendedVersionNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("expected");
        // The pieces weigh 100000, 1000 and 1: 1 * 100000 + 2 * 1000 + 3 = 102003.
        QTest::newRow("1.2.3") << u"1.2.3"_s << qint64(102003);
        QTest::newRow("1.0.12") << u"1.0.12"_s << qint64(100000 + 12);
        QTest::newRow("extra pieces ignored") << u"1.0.0.7"_s << qint64(100000);
        QTest::newRow("1.10.0") << u"1.10.0"_s << qint64(110000);
        QTest::newRow("1.9.999") << u"1.9.999"_s << qint64(109999);
        // Pieces are not limited to their own digits: 100000 + 100 * 1000 = 200000, the same
        // number as for 2.0.0.
        QTest::newRow("oversized pieces add up") << u"1.100.0"_s << qint64(200000);
    }

    void extendedVersionNumber()
    {
        QFETCH(QString, version);
        QFETCH(qint64, expected);
        QCOMPARE(getExtendedVersionNumber(version), expected);
    }

    void malformedVersionsFail_data()
    {
        QTest::addColumn<QString>("version");
        // Pieces after the third are ignored, but fewer than three are an error.
        QTest::newRow("two pieces") << u"1.0"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << u"1.0.beta"_s;
        QTest::newRow("empty piece") << u"1..0"_s;
    }

    void malformedVersionsFail()
    {
        QFETCH(QString, version);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, getExtendedVersionNumber(version));
    }

    void versionsBeyond64BitsFail_data()
    {
        QTest::addColumn<QString>("version");
        // This is made of digits alone, so it counts as out of range and not as malformed.
        QTest::newRow("part beyond 64 bits") << u"99999999999999999999.0.0"_s;
        QTest::newRow("first part times 100000 beyond 64 bits") << u"92233720368547758.0.0"_s;
        // The piece itself fits, but 9223372036854776 * 1000 = 9223372036854776000 is just above
        // the largest qint64, 9223372036854775807.
        QTest::newRow("second part times 1000 beyond 64 bits") << u"0.9223372036854776.0"_s;
        // Both products fit, 9223372036854700000 and 75807000; it is adding them that passes the
        // largest qint64.
        QTest::newRow("sum beyond 64 bits") << u"92233720368547.75807.999"_s;
    }

    void versionsBeyond64BitsFail()
    {
        QFETCH(QString, version);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, getExtendedVersionNumber(version));
    }

    void md5DigestsUtf8Bytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QString() << u"d41d8cd98f00b204e9800998ecf8427e"_s;
        QTest::newRow("ascii") << u"The quick brown fox jumps over the lazy dog"_s
                               << u"9e107d9d372bb6826bd81d3542a419d6"_s;
        // "è" is C3 A8 in UTF-8; its UTF-16 unit E8 00 would give another digest.
        QTest::newRow("non-ascii") << u"è"_s << u"0a35e149dbbb2d10d744bf675c7744b1"_s;
    }

    void md5DigestsUtf8Bytes()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        QCOMPARE(generateMd5(text), digest);
    }

    void dateTimesBecomeTheirTextForm()
    {
        const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 123));
        QCOMPARE(encodeString(local), QVariant(u"2024-03-05 14:07:09.123"_s));
        // UTC times end in "Z" and local ones carry no suffix. The 5 milliseconds must be padded
        // to "005", since ".5" would read as half a second.
        const QDateTime utc(QDate(2024, 3, 5), QTime(14, 7, 9, 5), Qt::UTC);
        QCOMPARE(encodeString(utc), QVariant(u"2024-03-05 14:07:09.005Z"_s));
    }

    void otherValuesComeBackUnchanged()
    {
        QCOMPARE(encodeString(QVariant(42)), QVariant(42));
        QCOMPARE(encodeString(QVariant(u"text"_s)), QVariant(u"text"_s));
        // A plain date is not a date-time and must stay a QDate inside the QVariant instead of
        // becoming text.
        const QVariant date(QDate(2024, 3, 5));
        QCOMPARE(encodeString(date), date);
    }
};

QTEST_GUILESS_MAIN(UtilitiesTest)
#include "UtilitiesTest.moc"
