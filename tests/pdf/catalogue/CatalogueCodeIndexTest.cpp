// Locating catalogue codes among the words of a catalogue: the search code, whole-word and
// case-sensitive matches, and the order of the finds.

#include "pdf/catalogue/CatalogueCodeIndex.h"

#include "WrittenLines.h"

#include <QTest>

namespace {

// A find as "<item>@<line>.<word>" (see writtenLines).
QStringList labelsOf(const std::vector<CatalogueCodeFind>& finds, const std::vector<PdfTextLine>& lines)
{
    QStringList labels;
    for (const CatalogueCodeFind& find : finds) {
        const int line = int(find.bounds.top() / 50);
        const int word = int(find.bounds.left() / 100);
        // The line number counts through the whole vector and not per page, so it doubles as the
        // index of the line the find claims to lie on. A box below the last line makes at() throw
        // std::out_of_range. A wrong page adds "!page" to the label, which then matches no
        // expected one.
        const bool pageMatches = lines.at(std::size_t(line)).pageIndex == find.pageIndex;
        labels << QStringLiteral("%1@%2.%3%4")
                      .arg(find.itemIndex)
                      .arg(line)
                      .arg(word)
                      .arg(pageMatches ? "" : "!page");
    }
    return labels;
}

} // namespace

// Both tests are driven by tables: Qt Test runs the _data slot first and then calls the slot of
// the same name once per row, so the two names must stay in step.
class CatalogueCodeIndexTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchCodeRemovesThePrefixAsLiteralText_data();
    void searchCodeRemovesThePrefixAsLiteralText();
    void locateFindsWholeWordsInCatalogueThenDocumentOrder_data();
    void locateFindsWholeWordsInCatalogueThenDocumentOrder();
};

void CatalogueCodeIndexTest::searchCodeRemovesThePrefixAsLiteralText_data()
{
    QTest::addColumn<QString>("itemCode");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("searchCode");

    QTest::newRow("leading prefix") << "AB1234"
                                    << "AB"
                                    << "1234";
    // Removal is not limited to the start: the trailing "AB" goes as well.
    QTest::newRow("every occurrence") << "AB12AB"
                                      << "AB"
                                      << "12";
    QTest::newRow("empty prefix") << "AB1234"
                                  << ""
                                  << "AB1234";
    QTest::newRow("prefix absent") << "CD1234"
                                   << "AB"
                                   << "CD1234";
    QTest::newRow("case-sensitive") << "ab1234"
                                    << "AB"
                                    << "ab1234";
    // Read as a regular expression, "." would match each character and leave nothing; taken
    // literally, it removes the dot alone.
    QTest::newRow("no pattern") << "A.B1234"
                                << "."
                                << "AB1234";
    // Taking "AB" out of the middle of "AABB1" joins "A" and "B1" into "AB1". The new "AB" must
    // stay, so the removal may not be repeated until nothing is left to remove.
    QTest::newRow("one pass") << "AABB1"
                              << "AB"
                              << "AB1";
    // An empty search code is a valid result here; the "empty code" row below shows that locating
    // it finds nothing.
    QTest::newRow("code is the prefix") << "AB"
                                        << "AB"
                                        << "";
}

void CatalogueCodeIndexTest::searchCodeRemovesThePrefixAsLiteralText()
{
    QFETCH(QString, itemCode);
    QFETCH(QString, prefix);
    QFETCH(QString, searchCode);
    QCOMPARE(CatalogueCodeIndex::searchCode(itemCode, prefix), searchCode);
}

void CatalogueCodeIndexTest::locateFindsWholeWordsInCatalogueThenDocumentOrder_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("finds");

    // A line is written as "<page>|<word>/<word>". These four words contain the code, but none
    // equals it, and even a full stop at the end is enough to rule a word out.
    QTest::newRow("inside a longer word")
        << QStringList { "1234" } << QStringList { "0|1234-X/12345/X1234/1234." } << QStringList {};
    QTest::newRow("alone and inside")
        << QStringList { "1234" } << QStringList { "0|1234-X/1234" } << QStringList { "0@0.1" };
    QTest::newRow("printed twice") << QStringList { "1234" } << QStringList { "0|a/1234/b/1234", "1|1234" }
                                   << QStringList { "0@0.1", "0@0.3", "0@1.0" };
    QTest::newRow("equal codes both find, catalogue order first")
        << QStringList { "77", "12", "77" } << QStringList { "0|77", "3|12/77" }
        << QStringList { "0@0.0", "0@1.1", "1@1.0", "2@0.0", "2@1.1" };
    QTest::newRow("case-sensitive") << QStringList { "ab1" } << QStringList { "0|AB1/ab1/Ab1" }
                                    << QStringList { "0@0.1" };
    QTest::newRow("not printed") << QStringList { "999" } << QStringList { "0|998/9999" } << QStringList {};
    QTest::newRow("empty code") << QStringList { "" } << QStringList { "0|a/b" } << QStringList {};
    QTest::newRow("no lines") << QStringList { "1" } << QStringList {} << QStringList {};
}

void CatalogueCodeIndexTest::locateFindsWholeWordsInCatalogueThenDocumentOrder()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, finds);

    // The same lines serve twice: they are searched, and labelsOf checks the pages of the finds
    // against them.
    const std::vector<PdfTextLine> text = writtenLines(lines);
    QCOMPARE(labelsOf(CatalogueCodeIndex(codes).locate(text), text), finds);
}

QTEST_APPLESS_MAIN(CatalogueCodeIndexTest)
#include "CatalogueCodeIndexTest.moc"
