// Making new photos from picture files, against real files in a temporary application folder:
// the photo is the picked file byte for byte, the thumbnail a PNG 80 pixels wide, upright, with
// the height in proportion, every row filtered by Paeth and deflated at level 6; files that cannot be read or
// copied leave nothing behind and are reported while the others are added in order.

#include "pages/photos/PhotoImport.h"

#include "RunTask.h"
#include "TempAppDir.h"
#include "TestPictures.h"
#include "core/AppContext.h"
#include "core/WishlistPhotoFiles.h"
#include "ui/shell/AppLocalization.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a PNG file says about how it was written: the zlib stream's header and each row's filter
// type, read from its chunks; empty when it is no PNG of 8-bit RGB or RGBA rows.
struct PngWriting
{
    QByteArray zlibHeader;
    QList<int> rowFilters;
};

quint32 bigEndian(const QByteArray& bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16
        | quint32(quint8(bytes[at + 2])) << 8 | quint32(quint8(bytes[at + 3]));
}

PngWriting readPngWriting(const QByteArray& file)
{
    if (!file.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    quint32 width = 0;
    quint32 height = 0;
    int channels = 0;
    QByteArray deflated;
    for (qsizetype at = 8; at + 12 <= file.size();) {
        const quint32 length = bigEndian(file, at);
        const QByteArray type = file.mid(at + 4, 4);
        const QByteArray data = file.mid(at + 8, length);
        if (type == "IHDR") {
            width = bigEndian(data, 0);
            height = bigEndian(data, 4);
            channels = data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
            if (data[8] != 8 || channels == 0)
                return {};
        } else if (type == "IDAT") {
            deflated += data;
        }
        at += 12 + length;
    }
    const quint32 rowBytes = 1 + width * quint32(channels);
    QByteArray sized(4, '\0');
    const quint32 total = rowBytes * height;
    for (int shift = 0; shift < 4; ++shift)
        sized[shift] = char(total >> (24 - 8 * shift));
    const QByteArray rows = qUncompress(sized + deflated);
    if (quint32(rows.size()) != total)
        return {};
    PngWriting writing { deflated.left(2), {} };
    for (quint32 row = 0; row < height; ++row)
        writing.rowFilters.append(quint8(rows[qsizetype(row * rowBytes)]));
    return writing;
}

} // namespace

class PhotoImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void thumbnailIsUprightPngAtTheGalleryWidth_data();
    void thumbnailIsUprightPngAtTheGalleryWidth();
    void thumbnailRowsArePaethFilteredAtLevelSix_data();
    void thumbnailRowsArePaethFilteredAtLevelSix();
    void unreadableFileIsLeftOutAndTheOthersAdded();
    void failedCopyIsReportedAndNothingKept();
    void pastedPictureBecomesJpegPhoto();

private:
    // Gives the plain files of a folder below the application folder, sorted by name. A folder
    // that is missing or empty gives an empty list.
    QStringList filesIn(const QString& folder) const;

    // Holds the photos and thumbs folders the import writes to; new for each test, so the file
    // lists contain only what that test made.
    std::unique_ptr<TempAppDir> m_appDir;
    // The files to import lie in a folder of their own, apart from the application folder, so they
    // never count as results.
    std::unique_ptr<QTemporaryDir> m_picked;
};

void PhotoImportTest::initTestCase()
{
    // The reports are the snack bar's texts, in English here.
    AppLocalization().install(QLocale(QLocale::English, QLocale::UnitedStates));
}

void PhotoImportTest::init()
{
    // The application folder comes first, because the paths created below are resolved through
    // appContext().
    m_appDir = std::make_unique<TempAppDir>();
    m_picked = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(appContext().pathOf(u"photos"_s)));
    QVERIFY(QDir().mkpath(appContext().pathOf(u"thumbs"_s)));
}

void PhotoImportTest::cleanup()
{
    m_picked.reset();
    m_appDir.reset();
}

QStringList PhotoImportTest::filesIn(const QString& folder) const
{
    return QDir(appContext().pathOf(folder)).entryList(QDir::Files);
}

void PhotoImportTest::thumbnailIsUprightPngAtTheGalleryWidth_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("thumbnail");
    // Where the stored upper half ends up in the thumbnail: "top" or "right".
    QTest::addColumn<QString>("upperSide");
    // The width is always 80 and the height follows the proportion: 1200 * 80 / 1600 = 60.
    QTest::newRow("landscape JPEG") << u"jpeg"_s << QSize(1600, 1200) << 1 << QSize(80, 60) << u"top"_s;
    // Stored landscape, shown portrait: the height follows the upright picture.
    QTest::newRow("portrait JPEG turned by EXIF")
        << u"jpeg"_s << QSize(1600, 1200) << 6 << QSize(80, 107) << u"right"_s;
    // Heights are rounded to the nearest pixel: 200 * 80 / 300 = 53.3 gives 53. The turned JPEG
    // above is 1200 by 1600 when upright, so 106.7 gives 107.
    QTest::newRow("PNG") << u"png"_s << QSize(300, 200) << 1 << QSize(80, 53) << u"top"_s;
    // A small picture is enlarged to the full width: 40 by 30 becomes 80 by 60.
    QTest::newRow("JPEG narrower than a thumbnail")
        << u"jpeg"_s << QSize(40, 30) << 1 << QSize(80, 60) << u"top"_s;
}

void PhotoImportTest::thumbnailIsUprightPngAtTheGalleryWidth()
{
    QFETCH(QString, format);
    QFETCH(QSize, stored);
    QFETCH(int, orientation);
    QFETCH(QSize, thumbnail);
    QFETCH(QString, upperSide);
    const QString source = format == u"png"
        ? TestPictures::writePng(m_picked->path(), u"picked.png"_s, stored)
        : TestPictures::writeJpeg(m_picked->path(), u"picked.jpg"_s, stored, orientation);

    const PhotoImport::Outcome outcome = runTask(PhotoImport::addFiles({ source }));

    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.added.size(), 1);
    const PhotoEntry& entry = outcome.added.constFirst();
    QVERIFY2(WishlistPhotoFiles::isPhotoName(entry.name), qPrintable(entry.name));
    QCOMPARE(entry.thumbnailPath, WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(entry.name));

    QFile photo(WishlistPhotoFiles(appContext().directoryPath).photoPath(entry.name));
    QFile picked(source);
    QVERIFY(photo.open(QIODevice::ReadOnly) && picked.open(QIODevice::ReadOnly));
    QVERIFY2(photo.readAll() == picked.readAll(), "the photo is not a copy of the picked file");

    QImageReader reader(entry.thumbnailPath);
    reader.setAutoTransform(false);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage made = reader.read();
    QCOMPARE(made.size(), thumbnail);
    const QPoint upperPoint
        = upperSide == u"top" ? QPoint(made.width() / 2, 2) : QPoint(made.width() - 3, made.height() / 2);
    const QPoint lowerPoint
        = upperSide == u"top" ? QPoint(made.width() / 2, made.height() - 3) : QPoint(2, made.height() / 2);
    QVERIFY2(
        TestPictures::looksLike(made.pixelColor(upperPoint), TestPictures::upper), "the upper half moved");
    QVERIFY2(
        TestPictures::looksLike(made.pixelColor(lowerPoint), TestPictures::lower), "the lower half moved");
}

void PhotoImportTest::thumbnailRowsArePaethFilteredAtLevelSix_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("from a JPEG") << u"jpeg"_s;
    QTest::newRow("from a PNG") << u"png"_s;
}

void PhotoImportTest::thumbnailRowsArePaethFilteredAtLevelSix()
{
    QFETCH(QString, format);
    const QSize stored(640, 480);
    const QString source = format == u"png"
        ? TestPictures::writePng(m_picked->path(), u"picked.png"_s, stored)
        : TestPictures::writeJpeg(m_picked->path(), u"picked.jpg"_s, stored);

    const PhotoImport::Outcome outcome = runTask(PhotoImport::addFiles({ source }));

    QCOMPARE(outcome.added.size(), 1);
    QFile thumbnail(outcome.added.constFirst().thumbnailPath);
    QVERIFY(thumbnail.open(QIODevice::ReadOnly));
    const PngWriting writing = readPngWriting(thumbnail.readAll());
    QCOMPARE(writing.rowFilters.size(), 60);
    QCOMPARE(writing.rowFilters, QList<int>(60, 4)); // 4: Paeth
    // The zlib header names deflate (CMF's low bits 8) and, in FLG's top bits, the level's class:
    // 2 is level 6 alone (libpng narrows the window for small pictures, so CMF's window varies).
    QCOMPARE(writing.zlibHeader.size(), 2);
    QCOMPARE(quint8(writing.zlibHeader[0]) & 0x0f, 8);
    QCOMPARE(quint8(writing.zlibHeader[1]) >> 6, 2);
}

void PhotoImportTest::unreadableFileIsLeftOutAndTheOthersAdded()
{
    // The middle file is plain text under a .jpg name, so the import has to judge the content, not
    // the extension. Its place between two good files shows that the work goes on after a failure.
    const QStringList picked {
        TestPictures::writeJpeg(m_picked->path(), u"first.jpg"_s, QSize(400, 300)),
        TestPictures::writeText(m_picked->path(), u"notes.jpg"_s),
        TestPictures::writePng(m_picked->path(), u"third.png"_s, QSize(200, 200)),
    };

    const PhotoImport::Outcome outcome = runTask(PhotoImport::addFiles(picked));

    QCOMPARE(outcome.added.size(), 2);
    QCOMPARE(outcome.failures.size(), 1);
    QVERIFY2(
        outcome.failures.constFirst().contains(u"notes.jpg"_s), qPrintable(outcome.failures.constFirst()));
    // In the order given, each with both of its files and nothing else.
    QStringList expected;
    // Entry names carry no extension. Photo and thumbnail share the name and both end in .jpg,
    // even for the picked PNG and although thumbnails are PNG data.
    for (const PhotoEntry& entry : outcome.added)
        expected.append(entry.name + u".jpg"_s);
    QCOMPARE(QFileInfo(outcome.added.at(0).thumbnailPath).exists(), true);
    // Only the square third file gives 80 by 80; the first, 400 by 300, would give 80 by 60. This
    // proves that the entries keep the order of picking.
    QCOMPARE(QImage(outcome.added.at(1).thumbnailPath).size(), QSize(80, 80));
    // The entries are in picking order while filesIn() sorts by name, so the expected names are
    // sorted before the comparison.
    expected.sort();
    // Equality of the full lists also catches a leftover of the failed file in either folder.
    QCOMPARE(filesIn(u"photos"_s), expected);
    QCOMPARE(filesIn(u"thumbs"_s), expected);
}

void PhotoImportTest::failedCopyIsReportedAndNothingKept()
{
    // A file where the photo folder should be: no copy can land there.
    const QString photos = appContext().pathOf(u"photos"_s);
    // The folder made by init() has to go first, as a file cannot be created under the name of an
    // existing folder.
    QVERIFY(QDir(photos).removeRecursively());
    // The path of the file info is the parent, so the text file takes exactly the place of the
    // photo folder.
    TestPictures::writeText(QFileInfo(photos).path(), u"photos"_s);
    const QString source = TestPictures::writeJpeg(m_picked->path(), u"holiday.jpg"_s, QSize(400, 300));

    const PhotoImport::Outcome outcome = runTask(PhotoImport::addFiles({ source }));

    QCOMPARE(outcome.added.size(), 0);
    QCOMPARE(outcome.failures.size(), 1);
    QVERIFY2(
        outcome.failures.constFirst().contains(u"holiday.jpg"_s), qPrintable(outcome.failures.constFirst()));
    // The source is a good picture, so a thumbnail could be made from it; none may remain when its
    // photo could not be stored.
    QCOMPARE(filesIn(u"thumbs"_s), QStringList());
}

void PhotoImportTest::pastedPictureBecomesJpegPhoto()
{
    QImage pasted(320, 160, QImage::Format_RGB32);
    pasted.fill(Qt::darkGreen);

    const PhotoImport::Outcome outcome = runTask(PhotoImport::addImage(pasted));

    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.added.size(), 1);
    const QString name = outcome.added.constFirst().name;
    QCOMPARE(QImageReader(WishlistPhotoFiles(appContext().directoryPath).photoPath(name)).format(),
        QByteArray("jpeg"));
    QImageReader thumbnail(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(name));
    QCOMPARE(thumbnail.format(), QByteArray("png"));
    QCOMPARE(thumbnail.size(), QSize(80, 40));
}

QTEST_MAIN(PhotoImportTest)
#include "PhotoImportTest.moc"
