// The brand catalogue PDFs of the reference portal, read as the client's code finder reads them:
// Poppler's words, compared whole with each brand item's code less the brand prefix.

#include "SignedInPortal.h"

#include <QHash>
#include <QSet>
#include <QTest>
#include <poppler-qt6.h>

namespace {

// Downloads each brand's PDF, collects its words with Poppler and sorts the brand's item codes by
// how they are printed: once, twice, only inside longer words, or not at all. The catalogues must
// hold enough of each kind to exercise a code finder, along with pages of several sizes and a
// rotated one. The brands come from the running portal, so the session has to be started before
// the data rows are made.
QString withoutPrefix(QString code, const QString& prefix)
{
    return prefix.isEmpty() ? code : code.remove(prefix);
}

// Every word of the document with its page index.
struct PdfWords
{
    // Counts by exact text, so a code inside a longer word does not add to it.
    QHash<QString, int> wholeWordCounts;
    // Keeps repeated words and is searched for codes that are only part of a word.
    QList<QString> words;
    // Sizes are kept as "width x height" text, so the set's size is the number of different page
    // formats.
    QSet<QString> pageSizes;
    bool rotatedPage = false;
};

PdfWords readWords(const QByteArray& bytes)
{
    PdfWords result;
    const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::loadFromData(bytes);
    // Unreadable bytes give an empty result, which the caller reports through its check for words.
    if (!pdf) {
        return result;
    }
    for (int index = 0; index < pdf->numPages(); ++index) {
        const std::unique_ptr<Poppler::Page> page = pdf->page(index);
        const QSizeF size = page->pageSizeF();
        result.pageSizes.insert(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        // Once a page with another orientation is seen, the flag stays true for the rest of the
        // document.
        result.rotatedPage |= page->orientation() != Poppler::Page::Portrait;
        for (const auto& box : page->textList()) {
            result.words.append(box->text());
            // A word seen for the first time starts at 0, because operator[] inserts a default
            // value.
            ++result.wholeWordCounts[box->text()];
        }
    }
    return result;
}

} // namespace

class PortalBrandCatalogueTest : public QObject
{
    Q_OBJECT

private:
    SignedInPortal m_session;

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }

    // Qt Test calls this after initTestCase(), so the portal can already be asked. Each brand
    // becomes a row named after its code.
    void codesArePrintedAsTheFinderExpects_data()
    {
        QTest::addColumn<QString>("brandCode");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("documentUrl");
        const nlohmann::json documents = m_session.data("getDocuments/brand");
        for (const auto& document : documents) {
            const QString code = jsonText(document["documentBrandCode"]);
            QTest::newRow(qPrintable(code))
                << code << jsonText(document["documentBrandPrefix"]) << jsonText(document["documentUrl"]);
        }
    }

    void codesArePrintedAsTheFinderExpects()
    {
        QFETCH(QString, brandCode);
        QFETCH(QString, prefix);
        QFETCH(QString, documentUrl);

        const PortalAnswer file = m_session.client().get(documentUrl.toStdString());
        QCOMPARE(file.status, 200);
        const PdfWords pdf = readWords(QByteArray::fromStdString(file.body));
        QVERIFY2(!pdf.words.isEmpty(), "Poppler reads the catalogue's words");
        QVERIFY2(pdf.pageSizes.size() >= 3, "pages of different sizes");
        QVERIFY2(pdf.rotatedPage, "a rotated page");

        const nlohmann::json items = m_session.data("getItems/" + brandCode.toStdString());
        int once = 0;
        int twice = 0;
        int onlyInsideLongerWords = 0;
        int notPrinted = 0;
        for (const auto& item : items) {
            const QString printed = withoutPrefix(jsonText(item["itemCode"]), prefix);
            // Gives 0 for a code that is not in the table, without adding it.
            const int whole = pdf.wholeWordCounts.value(printed);
            // True only for words that are longer than the code, so a whole printing of it does
            // not count here.
            const bool inside = std::any_of(pdf.words.begin(), pdf.words.end(),
                [&](const QString& word) { return word != printed && word.contains(printed); });
            // For example, a code found once whole and once inside a longer word counts as printed
            // once. A code printed three times or more falls into none of the groups.
            if (whole == 1) {
                ++once;
            } else if (whole == 2) {
                ++twice;
            } else if (whole == 0 && inside) {
                ++onlyInsideLongerWords;
                // Such a code must also appear with the suffix -X, a word that a whole-word
                // comparison has to pass over.
                QVERIFY2(pdf.words.contains(printed + QStringLiteral("-X")), qPrintable(printed));
            } else if (whole == 0) {
                ++notPrinted;
            }
        }
        // The limits are minimums, so a catalogue may grow without breaking the test.
        QVERIFY2(once >= 10, qPrintable(QStringLiteral("codes printed once: %1").arg(once)));
        QVERIFY2(twice >= 2, qPrintable(QStringLiteral("codes printed twice: %1").arg(twice)));
        QVERIFY2(onlyInsideLongerWords >= 3,
            qPrintable(QStringLiteral("codes only inside words: %1").arg(onlyInsideLongerWords)));
        QVERIFY2(notPrinted >= 1, "catalogue items missing from the PDF");

        // With an empty prefix the full code and the printed code are the same, so the check would
        // have no meaning.
        if (!prefix.isEmpty()) {
            const QString fullCode = jsonText(items.at(0)["itemCode"]);
            QVERIFY2(!pdf.wholeWordCounts.contains(fullCode), "codes are printed without the prefix");
        }
    }
};

QTEST_GUILESS_MAIN(PortalBrandCatalogueTest)

#include "PortalBrandCatalogueTest.moc"
