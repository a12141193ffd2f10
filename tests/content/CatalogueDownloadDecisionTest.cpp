// When a brand catalogue is fetched again before it is parsed.

#include "content/CatalogueDownloadDecision.h"

#include <QTest>

namespace {

using Records = std::vector<std::shared_ptr<DownloadedFileModel>>;

const QDateTime serverChange = QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));

// The file name is the same in each record, so only the moment passed in can make one row's
// outcome differ from another's.
std::shared_ptr<DownloadedFileModel> downloadedAt(const QDateTime& moment)
{
    return std::make_shared<DownloadedFileModel>(
        DownloadedFileModel { .fileName = QStringLiteral("Catalogue"), .updatedAt = moment });
}

} // namespace

class CatalogueDownloadDecisionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decision_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<bool>("copyExists");
        QTest::addColumn<bool>("parsedCopyExists");
        QTest::addColumn<bool>("downloadNeeded");

        // One second after the change, 14:07:10, which counts as current. The two "deleted" rows
        // reuse this record and turn one flag off, so each shows that a missing file alone forces
        // the download.
        const auto later = downloadedAt(serverChange.addSecs(1));
        QTest::newRow("current copy") << Records { later } << true << true << false;
        QTest::newRow("never downloaded") << Records {} << true << true << true;
        QTest::newRow("copy deleted") << Records { later } << false << true << true;
        QTest::newRow("parsed copy deleted") << Records { later } << true << false << true;
        QTest::newRow("changed on the server since")
            << Records { downloadedAt(serverChange.addSecs(-1)) } << true << true << true;
        // The comparison is strict: a record stamped 14:07:09, exactly serverChange, still asks
        // for a download.
        QTest::newRow("downloaded at the very instant of the change")
            << Records { downloadedAt(serverChange) } << true << true << true;
        // The first record is 1 ms older than the change and the second 1 s newer. A decision
        // taken from the newest or the last record would answer false and fail this row.
        QTest::newRow("the first record decides")
            << Records { downloadedAt(serverChange.addMSecs(-1)), later } << true << true << true;
    }

    void decision()
    {
        QFETCH(Records, records);
        QFETCH(bool, copyExists);
        QFETCH(bool, parsedCopyExists);
        QFETCH(bool, downloadNeeded);
        QCOMPARE(
            catalogueDownloadNeeded(records, copyExists, parsedCopyExists, serverChange), downloadNeeded);
    }
};

QTEST_GUILESS_MAIN(CatalogueDownloadDecisionTest)
#include "CatalogueDownloadDecisionTest.moc"
