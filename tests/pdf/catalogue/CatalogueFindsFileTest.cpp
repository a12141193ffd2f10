// The finds kept beside a prepared catalogue: what is written is read back in order, and a file
// that is not one, or ends early, raises instead of giving wrong finds.

#include "pdf/catalogue/CatalogueFindsFile.h"

#include "core/LocalFileError.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Writes finds into a temporary folder through CatalogueFindsFile and reads them back, once as
// written and once after the bytes on disk were cut or replaced. Both tests take the path from
// pathOf, so its naming rule is covered along with the format. The data function supplies the
// kinds of damage, where a negative keptBytes stands for a file that was never written.
class CatalogueFindsFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsReadBackInOrder();
    void damagedFileRaises_data();
    void damagedFileRaises();
};

void CatalogueFindsFileTest::findsReadBackInOrder()
{
    QTemporaryDir folder;
    const QString path = CatalogueFindsFile::pathOf(folder.path(), u"abc"_s);
    QCOMPARE(path, folder.path() + u"/abc_finds.dat"_s);
    // The third find repeats the first one's page, code and name, so merging duplicates would fail
    // the size check.
    const std::vector<CatalogueFind> finds { { 4, QRectF(1, 2, 3, 4), u"A100"_s, u"Needle"_s },
        { 0, QRectF(), u"B200"_s, u"Bobbin «case»"_s }, { 4, QRectF(), u"A100"_s, u"Needle"_s } };
    CatalogueFindsFile::write(path, finds);
    const std::vector<ItemPdfModel> read = CatalogueFindsFile::read(path);
    QCOMPARE(read.size(), finds.size());
    for (std::size_t index = 0; index < finds.size(); ++index) {
        QCOMPARE(read[index].pageNumber, qint64(finds[index].pageIndex));
        QCOMPARE(read[index].itemCode, finds[index].itemCode);
        QCOMPARE(read[index].itemName, finds[index].itemName);
    }
    // Writing to the same path again must replace the three finds; an empty list makes a valid
    // file, not a damaged one.
    CatalogueFindsFile::write(path, {});
    QVERIFY(CatalogueFindsFile::read(path).empty());
}

void CatalogueFindsFileTest::damagedFileRaises_data()
{
    QTest::addColumn<int>("keptBytes");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("missing") << -1 << QByteArray();
    QTest::newRow("another kind of file") << 0 << QByteArray("%PDF-1.4\n");
    QTest::newRow("ends inside its header") << 5 << QByteArray();
    QTest::newRow("ends before its last find") << 40 << QByteArray();
}

void CatalogueFindsFileTest::damagedFileRaises()
{
    QFETCH(int, keptBytes);
    QFETCH(QByteArray, replacement);
    QTemporaryDir folder;
    const QString path = CatalogueFindsFile::pathOf(folder.path(), u"abc"_s);
    if (keptBytes >= 0) {
        CatalogueFindsFile::write(
            path, { { 1, QRectF(), u"A100"_s, u"Needle"_s }, { 2, QRectF(), u"B200"_s, u"Bobbin"_s } });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll().left(keptBytes) + replacement;
        // Shrinking to 0 also moves the position back from the end, so the write starts at byte 0.
        // The end of the block closes the file, which flushes it before the read below.
        QVERIFY(file.resize(0));
        file.write(bytes);
    }
    QVERIFY_THROWS_EXCEPTION(LocalFileError, CatalogueFindsFile::read(path));
}

QTEST_GUILESS_MAIN(CatalogueFindsFileTest)
#include "CatalogueFindsFileTest.moc"
