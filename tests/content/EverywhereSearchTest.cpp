// The search over every item and prepared catalogue, without widgets: which items and which pages
// of which catalogues a typed text finds, in the order shown, and how the answer comes in parts.

#include "content/EverywhereSearch.h"

#include <QTest>
#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// One printed occurrence of an item. The page index counts from 0 while answers count pages from
// 1, so index 2 shows up as page 3.
struct Find
{
    int pageIndex;
    const char* code;
    const char* name;
};

// A catalogue marked as prepared. The title goes into both the document and the name, and
// answerText reads it from the document.
SearchCorpus::Catalogue catalogueNamed(const QString& title)
{
    SearchCorpus::Catalogue catalogue;
    catalogue.document.documentTitle = title;
    catalogue.name = title;
    catalogue.prepared = true;
    return catalogue;
}

std::vector<ItemPdfModel> findsOf(std::initializer_list<Find> finds)
{
    std::vector<ItemPdfModel> models;
    for (const Find& find : finds)
        models.push_back(ItemPdfModel {
            0, find.pageIndex, QString::fromLatin1(find.code), QString::fromLatin1(find.name) });
    return models;
}

// Items A100 (needle), A1001 (needle bar), B200 (bobbin case), Z999 (printed nowhere); the
// catalogue "Alpha" prints A100 on pages 1 and 3 (twice on 3) and B200 on page 3; "Beta" prints
// A1001 on page 2 and A100 on page 5; "Gamma" is not prepared.
SearchCorpus fixture()
{
    SearchCorpus corpus;
    corpus.addItem(u"A100"_s, u"Needle"_s);
    corpus.addItem(u"A1001"_s, u"Needle bar"_s);
    corpus.addItem(u"B200"_s, u"Bobbin case"_s);
    corpus.addItem(u"Z999"_s, u"Presser foot"_s);
    corpus.addCatalogue(catalogueNamed(u"Alpha"_s),
        findsOf({ { 0, "A100", "Needle" }, { 2, "A100", "Needle" }, { 2, "A100", "Needle" },
            { 2, "B200", "Bobbin case" } }));
    // Beta's finds are given with index 4 before index 1, yet the expected answers list page 2
    // before page 5. The page order therefore cannot be taken from the input.
    corpus.addCatalogue(
        catalogueNamed(u"Beta"_s), findsOf({ { 4, "A100", "Needle" }, { 1, "A1001", "Needle bar" } }));
    SearchCorpus::Catalogue gamma = catalogueNamed(u"Gamma"_s);
    gamma.prepared = false;
    corpus.addCatalogue(std::move(gamma), {});
    return corpus;
}

// The answer as text: "items: A100,A1001 | Alpha 1: A100 | Alpha 3: A100,B200 | ...".
QString answerText(const SearchCorpus& corpus, const QString& text)
{
    QStringList parts;
    QStringList items;
    const std::atomic<bool> cancelled(false);
    // The result is read directly after this call, so the search has to deliver all its batches
    // before it returns.
    EverywhereSearch::run(corpus, text, cancelled, [&](SearchBatch batch) {
        // Batches carry indexes into corpus.terms instead of texts, so they can be read only with
        // the corpus that was searched.
        for (const auto term : batch.items)
            items.append(corpus.terms[term].code);
        for (const SearchBatch::PageHit& hit : batch.pages) {
            QStringList codes;
            for (const auto term : hit.terms)
                codes.append(corpus.terms[term].code);
            // The catalogue index is used only for batches that hold pages. A batch of items alone
            // may carry a negative one, which must not reach this cast.
            parts.append(corpus.catalogues[std::size_t(batch.catalogue)].document.documentTitle + u' '
                + QString::number(hit.page) + u": "_s + codes.join(u','));
        }
    });
    // Items are gathered across batches and put in front once. If nothing was found, both lists
    // stay empty and the answer is an empty string.
    if (!items.isEmpty())
        parts.prepend(u"items: "_s + items.join(u','));
    return parts.join(u" | "_s);
}

} // namespace

class EverywhereSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsItemsAndPages_data();
    void findsItemsAndPages();
    void pagesAreCountedOncePerCodeAndPage();
    void longAnswersComeInOrderedParts();
    void cancelledSearchStopsDelivering();
};

// Each row pairs a typed text with the complete expected answer, so an extra hit fails the test
// just as a missing one does.
void EverywhereSearchTest::findsItemsAndPages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    // The text is also the beginning of A1001, so both items match. Alpha's indexes 0 and 2 become
    // pages 1 and 3, and Beta's 1 and 4 become pages 2 and 5. B200 on Alpha's page 3 does not
    // match and is left out.
    QTest::newRow("code on pages of two catalogues")
        << u"A100"_s << u"items: A100,A1001 | Alpha 1: A100 | Alpha 3: A100 | Beta 2: A1001 | Beta 5: A100"_s;
    QTest::newRow("whole longer code") << u"A1001"_s << u"items: A1001 | Beta 2: A1001"_s;
    QTest::newRow("letter case and space ignored") << u"  a1001 "_s << u"items: A1001 | Beta 2: A1001"_s;
    QTest::newRow("name fragment") << u"bobbin"_s << u"items: B200 | Alpha 3: B200"_s;
    QTest::newRow("name shared by codes")
        << u"needle"_s
        << u"items: A100,A1001 | Alpha 1: A100 | Alpha 3: A100 | Beta 2: A1001 | Beta 5: A100"_s;
    // An item printed in no catalogue is still found, only without pages.
    QTest::newRow("code in no catalogue") << u"Z999"_s << u"items: Z999"_s;
    QTest::newRow("matches nothing") << u"Q123"_s << QString();
    QTest::newRow("empty") << u""_s << QString();
    QTest::newRow("only space") << u"   "_s << QString();
    // A match has to lie within the code or within the name. A text running from one into the
    // other finds nothing, even with a line break between them.
    QTest::newRow("across code and name") << u"A100\nNeedle"_s << QString();
}

void EverywhereSearchTest::findsItemsAndPages()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QCOMPARE(answerText(fixture(), text), answer);
}

void EverywhereSearchTest::pagesAreCountedOncePerCodeAndPage()
{
    const SearchCorpus corpus = fixture();
    // A100 twice on page 3 of Alpha and in two catalogues: one term, one page entry per page.
    QCOMPARE(corpus.terms.size(), std::size_t(4));
    const SearchCorpus::Catalogue& alpha = corpus.catalogues.front();
    // Alpha's four finds shrink to two codes, A100 and B200, and A100's indexes 0, 2 and 2 to the
    // pages 1 and 3.
    QCOMPARE(alpha.codes.size(), std::size_t(2));
    QCOMPARE(alpha.codes.front().pages, (std::vector<int> { 1, 3 }));
    QCOMPARE(answerText(corpus, u"a"_s).count(u"Alpha 3"_s), 1);
}

void EverywhereSearchTest::longAnswersComeInOrderedParts()
{
    SearchCorpus corpus;
    std::vector<ItemPdfModel> finds;
    // Two full batches and a remainder of five, for the items and again for the pages.
    const int count = int(EverywhereSearch::batchRows) * 2 + 5;
    for (int index = 0; index < count; ++index) {
        // Padding to four digits, as in P0007, keeps the text order of the codes equal to their
        // numeric order up to 9999.
        const QString code = u"P%1"_s.arg(index, 4, 10, QChar(u'0'));
        corpus.addItem(code, u"Part"_s);
        finds.push_back(ItemPdfModel { 0, index, code, u"Part"_s });
    }
    corpus.addCatalogue(catalogueNamed(u"Long"_s), finds);
    std::vector<SearchBatch> parts;
    const std::atomic<bool> cancelled(false);
    EverywhereSearch::run(
        corpus, u"p"_s, cancelled, [&](SearchBatch batch) { parts.push_back(std::move(batch)); });
    // The items fill three parts (full, full, 5) and the pages three more, so no part mixes the
    // end of the items with the first pages.
    QCOMPARE(parts.size(), std::size_t(6));
    int items = 0;
    int lastPage = 0;
    for (const SearchBatch& part : parts) {
        QVERIFY(part.items.size() + part.pages.size() <= EverywhereSearch::batchRows);
        items += int(part.items.size());
        for (const SearchBatch::PageHit& hit : part.pages) {
            // Index 0 is page 1, so the pages must run 1, 2, 3 and on across the part borders,
            // with none skipped, repeated or out of order.
            QCOMPARE(hit.page, lastPage + 1);
            lastPage = hit.page;
        }
        // Every item comes before the first page.
        QVERIFY(part.catalogue >= 0 || lastPage == 0);
    }
    // The text "p" fits both the code and the name "Part" of every item, yet each item is counted
    // once.
    QCOMPARE(items, count);
    QCOMPARE(lastPage, count);
}

void EverywhereSearchTest::cancelledSearchStopsDelivering()
{
    const SearchCorpus corpus = fixture();
    std::atomic<bool> cancelled(false);
    int parts = 0;
    // The flag is set from inside the first delivery. Left alone, this text has hits in two
    // catalogues, and as a batch names only one catalogue, at least two parts would arrive.
    EverywhereSearch::run(corpus, u"A100"_s, cancelled, [&](SearchBatch) {
        ++parts;
        cancelled = true;
    });
    QCOMPARE(parts, 1);
}

QTEST_GUILESS_MAIN(EverywhereSearchTest)
#include "EverywhereSearchTest.moc"
