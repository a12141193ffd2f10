// A wishlist written for other programs and for paper: its file names from hostile wishlist names,
// the CSV read back by an RFC 4180 reader, the clipboard's plain and rich forms, and the PDF read
// back with the client's own PDF engine, in English and in Italian.
#include "content/WishlistSheet.h"

#include "TempAppDir.h"
#include "content/WishlistSheetDocument.h"
#include "content/WishlistSheetText.h"
#include "core/WishlistPhotoFiles.h"
#include "pdf/engine/PdfDocument.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Reads RFC 4180 records: quoted fields may hold commas, doubled quotes and line breaks.
QList<QStringList> readCsv(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    // While this is set, commas and line breaks are ordinary characters of the field. Only a quote
    // can end that state.
    bool quoted = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (quoted) {
            // A doubled quote has to be tested before a single one, or the first of the pair would
            // close the field. The extra ++index skips the second quote, so "" yields one
            // character.
            if (character == u'"' && index + 1 < text.size() && text[index + 1] == u'"') {
                field += u'"';
                ++index;
            } else if (character == u'"') {
                quoted = false;
            } else {
                field += character;
            }
        } else if (character == u'"') {
            quoted = true;
        } else if (character == u',') {
            // std::exchange hands over the finished field and leaves an empty one for the next.
            // Two commas in a row thus give an empty string and not a missing column.
            fields.append(std::exchange(field, QString()));
        } else if (character == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n') {
            // Only CRLF ends a record; a lone CR or LF falls through and becomes part of the
            // field.
            fields.append(std::exchange(field, QString()));
            records.append(std::exchange(fields, QStringList()));
            ++index;
        } else {
            field += character;
        }
    }
    // Text after the last CRLF is dropped, so a file that lacks the final line end comes back one
    // record short.
    return records;
}

WishlistSheetLabels englishLabels()
{
    return { .company = u"Veltra Parts S.r.l."_s,
        .state = u"Draft"_s,
        .date = u"4 January 2027"_s,
        .code = u"Code"_s,
        .name = u"Name"_s,
        .quantity = u"Quantity"_s,
        .custom = u"Custom"_s,
        .photos = u"Photos"_s,
        .note = u"Note"_s,
        .customMark = u"Yes"_s };
}

// The accented labels, such as "Quantità" and the mark "Sì", make the PDF test depend on non-ASCII
// letters surviving the round trip.
WishlistSheetLabels italianLabels()
{
    return { .company = u"Veltra Parts S.r.l."_s,
        .state = u"Bozza"_s,
        .date = u"4 gennaio 2027"_s,
        .code = u"Codice"_s,
        .name = u"Descrizione"_s,
        .quantity = u"Quantità"_s,
        .custom = u"Personalizzato"_s,
        .photos = u"Foto"_s,
        .note = u"Nota"_s,
        .customMark = u"Sì"_s };
}

// Rows start without photos, so their photo count is 0 unless a test adds images.
std::shared_ptr<WishlistItemModel> row(const QString& code, const QString& name, qint64 quantity, bool custom)
{
    auto made = std::make_shared<WishlistItemModel>();
    made->itemCode = code;
    made->itemName = name;
    made->itemQuantity = quantity;
    made->isCustom = custom;
    return made;
}

} // namespace

// Each test begins with the same wishlist of three awkward rows in a temporary folder, takes a
// WishlistSheet snapshot of it with translated labels, and checks one output form by reading it
// back.
class WishlistSheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fileNamesAreSafeEverywhere_data();
    void fileNamesAreSafeEverywhere();
    void csvReadsBackWhole();
    void clipboardFormsHoldTheRows();
    void pdfHoldsTheWishlist_data();
    void pdfHoldsTheWishlist();
    void pdfThatCannotBeWrittenRaisesAndLeavesNothing();

private:
    std::unique_ptr<TempAppDir> m_appDir;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::shared_ptr<WishlistModel> m_wishlist;
    QString m_photoName;
};

void WishlistSheetTest::init()
{
    m_appDir = std::make_unique<TempAppDir>();
    m_folder = std::make_unique<QTemporaryDir>();
    m_wishlist = std::make_shared<WishlistModel>();
    // The quotes are refused in Windows file names, so the PDF test also writes to a cleaned path:
    // "ORDINE _NORD_, 2_2027-01-04.pdf".
    m_wishlist->name = u"ORDINE \"NORD\", 2"_s;
    // A fixed creation date keeps the expected file names stable, since its day is the suffix of
    // each one.
    m_wishlist->createdAt = QDateTime(QDate(2027, 1, 4), QTime(9, 30));
    m_wishlist->note = u"Deliver to gate 4\nbefore noon"_s;
    // The three rows carry what breaks naive writers: a comma, then quotes with a line break, then
    // letters outside ASCII.
    m_wishlist->wishlistItems.add(row(u"AL10000"_s, u"Needle plate, 2 holes"_s, 3, false));
    m_wishlist->wishlistItems.add(row(u"X-1"_s, u"Hook \"spare\"\nworn"_s, 1, true));
    m_wishlist->wishlistItems.add(row(u"ÄÖ-9"_s, u"Spola è già qui"_s, 12, false));
    // A photo of the custom row, with its thumbnail on the device.
    m_photoName = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_wishlist->wishlistItems[1]->wishlistImages.add(
        std::make_shared<WishlistImageModel>(WishlistImageModel { .photoName = m_photoName }));
    const WishlistPhotoFiles photos(m_folder->path());
    // QImage::save() does not create folders, so the thumbnail folder has to be there first.
    QDir().mkpath(m_folder->path() + u"/thumbs"_s);
    QImage thumbnail(64, 64, QImage::Format_RGB32);
    thumbnail.fill(Qt::darkRed);
    QVERIFY(thumbnail.save(photos.thumbnailPath(m_photoName), "JPG"));
}

void WishlistSheetTest::fileNamesAreSafeEverywhere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << u"SPRING ORDER"_s << u"SPRING ORDER_2027-01-04.pdf"_s;
    QTest::newRow("slashes and colons") << u"a/b\\c:d"_s << u"a_b_c_d_2027-01-04.pdf"_s;
    // Each of the six characters becomes one underscore, and the separator before the date adds a
    // seventh.
    QTest::newRow("every character Windows refuses") << u"<>\"|?*"_s << u"_______2027-01-04.pdf"_s;
    // Windows reserves such device names whatever the case, so an underscore goes in front, as the
    // lower-case row below also expects.
    QTest::newRow("a device name") << u"CON"_s << u"_CON_2027-01-04.pdf"_s;
    QTest::newRow("a device name in lower case") << u"lpt1"_s << u"_lpt1_2027-01-04.pdf"_s;
    // Dots and spaces are stripped from the end for as long as either is found. Removing one kind
    // once would leave "order." or similar.
    QTest::newRow("trailing dots and spaces") << u"order. . "_s << u"order_2027-01-04.pdf"_s;
    QTest::newRow("a line break") << u"two\nlines"_s << u"two_lines_2027-01-04.pdf"_s;
    // Without a name the separator goes too, and the file name starts with the date.
    QTest::newRow("no name") << QString() << u"2027-01-04.pdf"_s;
    QTest::newRow("accents stay") << u"Ordine è già"_s << u"Ordine è già_2027-01-04.pdf"_s;
}

void WishlistSheetTest::fileNamesAreSafeEverywhere()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    m_wishlist->name = name;
    QCOMPARE(WishlistSheet::fileName(*m_wishlist, u"pdf"_s), expected);
}

void WishlistSheetTest::csvReadsBackWhole()
{
    const WishlistSheet sheet
        = WishlistSheet::of(*m_wishlist, englishLabels(), WishlistPhotoFiles(m_folder->path()));
    const QByteArray bytes = WishlistSheetText::csv(sheet);
    // Checked on its own because readCsv() only keeps records that are closed by CRLF.
    QVERIFY2(bytes.endsWith("\r\n"), "records end with CRLF");
    const QList<QStringList> records = readCsv(QString::fromUtf8(bytes));
    // One header record and three rows. The line break inside the second row's name must not start
    // a fifth.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records[0], (QStringList { u"Code"_s, u"Name"_s, u"Quantity"_s, u"Custom"_s, u"Photos"_s }));
    // A row that is not custom has an empty cell, not a "No", while the photo count is written
    // even when it is 0.
    QCOMPARE(
        records[1], (QStringList { u"AL10000"_s, u"Needle plate, 2 holes"_s, u"3"_s, QString(), u"0"_s }));
    QCOMPARE(records[2], (QStringList { u"X-1"_s, u"Hook \"spare\"\nworn"_s, u"1"_s, u"Yes"_s, u"1"_s }));
    QCOMPARE(records[3], (QStringList { u"ÄÖ-9"_s, u"Spola è già qui"_s, u"12"_s, QString(), u"0"_s }));
}

void WishlistSheetTest::clipboardFormsHoldTheRows()
{
    const WishlistSheet sheet
        = WishlistSheet::of(*m_wishlist, englishLabels(), WishlistPhotoFiles(m_folder->path()));
    // Skips the empty part after a final line break. Four lines remain only if the break inside a
    // name was not copied, as it would split that row in two.
    const QStringList lines = WishlistSheetText::tabSeparated(sheet).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    // Unlike in the CSV, the line break turns into a space and the quotes are neither doubled nor
    // wrapped.
    QCOMPARE(lines[2].split(u'\t'),
        (QStringList { u"X-1"_s, u"Hook \"spare\" worn"_s, u"1"_s, u"Yes"_s, u"1"_s }));

    const QString html = WishlistSheetText::htmlTable(sheet);
    QVERIFY(html.startsWith(u"<table"_s));
    QCOMPARE(html.count(u"<tr>"_s), 4);
    QVERIFY2(html.contains(u"Hook &quot;spare&quot;"_s), qPrintable(html));
    // No raw quote may remain around the word, so the name must appear in its escaped form alone.
    QVERIFY(!html.contains(u"\"spare\""_s));
}

void WishlistSheetTest::pdfHoldsTheWishlist_data()
{
    QTest::addColumn<bool>("italian");
    QTest::newRow("English") << false;
    QTest::newRow("Italian") << true;
}

void WishlistSheetTest::pdfHoldsTheWishlist()
{
    QFETCH(bool, italian);
    const WishlistSheetLabels labels = italian ? italianLabels() : englishLabels();
    const WishlistSheet sheet = WishlistSheet::of(*m_wishlist, labels, WishlistPhotoFiles(m_folder->path()));
    // Confirms that the thumbnail written by init() was found, so the PDF is made with a picture
    // in it.
    QCOMPARE(sheet.rows[1].thumbnails.size(), 1);
    const QString path = m_folder->filePath(WishlistSheet::fileName(*m_wishlist, u"pdf"_s));
    WishlistSheetDocument::writePdf(sheet, path);

    const auto document = PdfDocument::openFile(path);
    QVERIFY(document->pageCount() >= 1);
    // Lines are joined with a break, so an expected text is found only if it lies within one line
    // of the page. The long name and the note are therefore searched by short pieces.
    QString text;
    for (const PdfTextLine& line : document->textLines())
        text += line.text() + u'\n';
    for (const QString& expected : { labels.company, labels.code, labels.quantity, labels.state, labels.date,
             u"AL10000"_s, u"Needle plate, 2 holes"_s, u"X-1"_s, u"Spola"_s, u"gate 4"_s, labels.customMark })
        QVERIFY2(text.contains(expected), qPrintable(u"missing \""_s + expected + u"\" in:\n"_s + text));
    // Looks for a leftover partial file under the final path plus ".part", which must be gone once
    // writing has succeeded.
    QVERIFY2(!QFileInfo::exists(path + u".part"_s), "nothing is left beside the file");
}

void WishlistSheetTest::pdfThatCannotBeWrittenRaisesAndLeavesNothing()
{
    const WishlistSheet sheet
        = WishlistSheet::of(*m_wishlist, englishLabels(), WishlistPhotoFiles(m_folder->path()));
    // The parent folder is missing and the writer is expected to report that by throwing, not to
    // create the folder.
    const QString path = m_folder->filePath(u"no-such-folder/order.pdf"_s);
    QVERIFY_THROWS_EXCEPTION(std::exception, WishlistSheetDocument::writePdf(sheet, path));
    QVERIFY(!QFileInfo::exists(path));
}

QTEST_MAIN(WishlistSheetTest)

#include "WishlistSheetTest.moc"
