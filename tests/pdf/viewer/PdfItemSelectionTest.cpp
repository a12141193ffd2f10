// Which page item a text selected on the viewer stands for.

#include "pdf/viewer/PdfItemSelection.h"

#include <QTest>

// Runs findSelectedItemIndex() over small lists of codes and checks the index it returns, with -1
// standing for no result. The rows fix the order of preference: an exact match first, then the
// first code that contains the text or is contained in it.
class PdfItemSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectedTextFindsItsItem_data();
    void selectedTextFindsItsItem();
};

void PdfItemSelectionTest::selectedTextFindsItsItem_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<std::optional<QString>>("text");
    QTest::addColumn<int>("index"); // -1: none

    // The order matters: 12345 contains 1234 and stands before it, so only a search that looks for
    // exact matches first returns 1.
    const QStringList codes { "12345", "1234", "99" };
    QTest::newRow("exact match wins over an earlier containing code")
        << codes << std::optional<QString>("1234") << 1;
    QTest::newRow("trimmed") << codes << std::optional<QString>("  99\n") << 2;
    // Both 12345 and 1234 contain 234, and the earlier one wins.
    QTest::newRow("code contains the text") << codes << std::optional<QString>("234") << 0;
    QTest::newRow("text contains the code") << codes << std::optional<QString>("Code 99 fits") << 2;
    QTest::newRow("case-sensitive") << QStringList { "AB1" } << std::optional<QString>("ab1") << -1;
    QTest::newRow("no match") << codes << std::optional<QString>("77") << -1;
    // Every string contains the empty one, so without a check of its own this text would select
    // the first item.
    QTest::newRow("empty text") << codes << std::optional<QString>("") << -1;
    QTest::newRow("white space only") << codes << std::optional<QString>(" \t") << -1;
    QTest::newRow("none") << codes << std::optional<QString>() << -1;
    QTest::newRow("no items") << QStringList {} << std::optional<QString>("1234") << -1;
}

void PdfItemSelectionTest::selectedTextFindsItsItem()
{
    QFETCH(QStringList, codes);
    QFETCH(std::optional<QString>, text);
    QFETCH(int, index);

    std::vector<std::shared_ptr<ItemPdfModel>> items;
    for (const QString& code : codes)
        items.push_back(std::make_shared<ItemPdfModel>(ItemPdfModel { 0, 0, code, code }));
    const std::optional<std::size_t> found = findSelectedItemIndex(items, text);
    QCOMPARE(found ? int(*found) : -1, index);
}

QTEST_APPLESS_MAIN(PdfItemSelectionTest)
#include "PdfItemSelectionTest.moc"
