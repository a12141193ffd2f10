// The news search on its own: which posts every query keeps, in their order.

#include "pages/news/NewsPostSearch.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sets the title and description alone, so a match can only come from one of these two texts.
std::shared_ptr<NewsModel> post(const QString& title, const QString& description)
{
    auto made = std::make_shared<NewsModel>();
    made->title = title;
    made->description = description;
    return made;
}

} // namespace

class NewsPostSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsThePostsHoldingEveryWord_data();
    void findsThePostsHoldingEveryWord();
};

void NewsPostSearchTest::findsThePostsHoldingEveryWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<std::vector<std::size_t>>("found");
    // Two blanks hold no word to fail on, so all three positions come back.
    QTest::newRow("no words keeps every post") << u"  "_s << std::vector<std::size_t> { 0, 1, 2 };
    QTest::newRow("title or body") << u"hook"_s << std::vector<std::size_t> { 0, 2 };
    QTest::newRow("upper case typed") << u"HOOK"_s << std::vector<std::size_t> { 0, 2 };
    QTest::newRow("accent typed, none written") << u"crochét"_s << std::vector<std::size_t> { 1 };
    // The stored "fêtes" must lose its accent too, and "fete" matches as part of that longer word.
    QTest::newRow("accent written, none typed") << u"fete"_s << std::vector<std::size_t> { 1 };
    // Post 2 has "hook" in its body but no "timing", which leaves position 0 alone.
    QTest::newRow("every word must hold") << u"hook timing"_s << std::vector<std::size_t> { 0 };
    QTest::newRow("words across title and body") << u"gauge hook"_s << std::vector<std::size_t> { 2 };
    QTest::newRow("nothing") << u"bobbin"_s << std::vector<std::size_t> {};
}

void NewsPostSearchTest::findsThePostsHoldingEveryWord()
{
    QFETCH(QString, query);
    QFETCH(std::vector<std::size_t>, found);
    // The expected numbers are positions in this list, counted from 0. The comparison below also
    // checks their order.
    const NewsPostSearch search({ post(u"Hook timing"_s, u"A new guide"_s),
        post(u"Crochet des fêtes"_s, u"Livraison"_s), post(u"Gauge sets"_s, u"With a hook"_s) });

    QCOMPARE(search.find(query), found);
}

// Nothing here draws, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(NewsPostSearchTest)
#include "NewsPostSearchTest.moc"
