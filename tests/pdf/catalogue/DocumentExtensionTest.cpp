// Document extensions from the server reach file names only when they are plain letters and
// digits.

#include "pdf/catalogue/DocumentExtension.h"

#include <QTest>

// Checks the predicate that decides whether an extension is plain, one table row per input: ASCII
// letters of either case and digits pass, while an empty text, punctuation, blanks, control
// characters and letters or digits outside ASCII do not.
class DocumentExtensionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyPlainExtensionsPass_data();
    void onlyPlainExtensionsPass();
};

void DocumentExtensionTest::onlyPlainExtensionsPass_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("plain");

    QTest::newRow("pdf") << "pdf" << true;
    QTest::newRow("upper case") << "PDF" << true;
    QTest::newRow("digits") << "mp4" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("leading dot") << ".pdf" << false;
    QTest::newRow("parent folder") << "pdf/../../../.bashrc" << false;
    QTest::newRow("backslash") << "pdf\\..\\x" << false;
    QTest::newRow("space") << "p df" << false;
    // The length is given because a search for the terminator would stop at the NUL and leave the
    // valid "pdf".
    QTest::newRow("NUL") << QString::fromUtf16(u"pdf\u0000x", 5) << false;
    // QChar::isLetter accepts this character, and QChar::isDigit the one in the next row, so the
    // check has to compare with ASCII ranges.
    QTest::newRow("accented letter") << QStringLiteral(u"pdé") << false;
    QTest::newRow("full-width digit") << QStringLiteral(u"mp\uFF14") << false;
}

void DocumentExtensionTest::onlyPlainExtensionsPass()
{
    QFETCH(QString, extension);
    QFETCH(bool, plain);
    QCOMPARE(isPlainDocumentExtension(extension), plain);
}

QTEST_APPLESS_MAIN(DocumentExtensionTest)
#include "DocumentExtensionTest.moc"
