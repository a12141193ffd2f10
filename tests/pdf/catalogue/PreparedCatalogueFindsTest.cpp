// The finds of the catalogue prepared last, kept for the viewer that opens its parsed copy: they
// are answered for that copy only, and only while the file is the one they were found for.

#include "pdf/catalogue/PreparedCatalogueFinds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The finds are remembered and asked for without an object, so they can outlast a table row. Each
// row therefore remembers its own copy before it changes anything.
class PreparedCatalogueFindsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsStandForTheFileTheyWereFoundIn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("answered");
        QTest::newRow("the same copy") << u"none"_s << true;
        QTest::newRow("another catalogue's copy") << u"other path"_s << false;
        QTest::newRow("the copy written again with other content") << u"rewritten"_s << false;
        QTest::newRow("the copy deleted") << u"deleted"_s << false;
        QTest::newRow("another catalogue prepared since") << u"other prepared"_s << false;
    }

    void findsStandForTheFileTheyWereFoundIn()
    {
        QFETCH(QString, change);
        QFETCH(bool, answered);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"n_parsed.pdf"_s);
        const QString other = folder.filePath(u"m_parsed.pdf"_s);
        // Both files exist from the start, so the "other path" row is refused because of its path
        // and not because the file is missing.
        QVERIFY(write(path, "first") && write(other, "other"));
        const ParsedCatalogue parsed { u"n"_s, path,
            { CatalogueFind { 2, QRectF(10, 20, 30, 12), u"A100"_s, u"Needle"_s } } };
        // The finds are remembered while the file still holds "first"; the change below comes
        // afterwards and has to be noticed when the finds are asked for.
        PreparedCatalogueFinds::remember(parsed);

        QString asked = path;
        // "none" matches no branch and leaves the file and the question as they are. The rewritten
        // content is longer, 19 bytes instead of 5, so the change shows in the size even if both
        // writes fall within one tick of the file time.
        if (change == u"other path")
            asked = other;
        else if (change == u"rewritten")
            QVERIFY(write(path, "rewritten with more"));
        else if (change == u"deleted")
            QVERIFY(QFile::remove(path));
        else if (change == u"other prepared")
            PreparedCatalogueFinds::remember(ParsedCatalogue { u"m"_s, other, {} });

        // A null result means that there is no answer. That differs from an empty list, which
        // would be the answer for a catalogue without finds.
        const auto finds = PreparedCatalogueFinds::of(asked);
        QCOMPARE(finds != nullptr, answered);
        // The rows that expect no answer end here with a null pointer, which must not be
        // dereferenced.
        if (finds)
            QCOMPARE(*finds, parsed.finds);
    }

private:
    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // WriteOnly empties an existing file, so a second call replaces the content. A failed open
        // and a short write both give false, which the callers turn into a test failure.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
};

QTEST_MAIN(PreparedCatalogueFindsTest)
#include "PreparedCatalogueFindsTest.moc"
