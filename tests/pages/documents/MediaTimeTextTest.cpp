// The time texts under a video: "m:ss" for videos under an hour, "h:mm:ss" for longer ones (the
// elapsed time too), negative times as 0 and fractions of a second dropped.

#include "pages/documents/MediaTimeText.h"

#include <QTest>

class MediaTimeTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formatsLikePlayers_data();
    void formatsLikePlayers();
};

void MediaTimeTextTest::formatsLikePlayers_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("duration");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << qint64(0) << qint64(4000) << QStringLiteral("0:00");
    QTest::newRow("fraction of a second dropped") << qint64(4999) << qint64(4999) << QStringLiteral("0:04");
    QTest::newRow("minutes") << qint64(754'000) << qint64(900'000) << QStringLiteral("12:34");
    QTest::newRow("just under an hour") << qint64(3'599'999) << qint64(3'599'999) << QStringLiteral("59:59");
    QTest::newRow("long video, early") << qint64(65'000) << qint64(3'600'000) << QStringLiteral("0:01:05");
    QTest::newRow("long video, late")
        << qint64(37'230'000) << qint64(40'000'000) << QStringLiteral("10:20:30");
    QTest::newRow("unknown duration") << qint64(5'000) << qint64(0) << QStringLiteral("0:05");
    QTest::newRow("negative") << qint64(-3'000) << qint64(10'000) << QStringLiteral("0:00");
}

void MediaTimeTextTest::formatsLikePlayers()
{
    QFETCH(qint64, position);
    QFETCH(qint64, duration);
    QFETCH(QString, text);

    QCOMPARE(mediaTimeText(position, duration), text);
}

QTEST_APPLESS_MAIN(MediaTimeTextTest)
#include "MediaTimeTextTest.moc"
