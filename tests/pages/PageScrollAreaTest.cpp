// The scroll area of page bodies: the column keeps its place and width when the content starts to
// scroll, and the content fades out at exactly the edges it runs on past.

#include "pages/chrome/PageScrollArea.h"

#include "pages/chrome/PageLayout.h"
#include "ui/kit/AppPageBackground.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// Shows a page with a block of chosen height in a view 300 high, then reads positions, the scroll
// bar and painted pixels. ScrollingPage builds the widgets, and each test makes its own, changing
// the block's height or the bar's value to bring about the case it needs. Layout and scroll range
// settle through events, so the tests wait for the window to be exposed and for the bar to reach
// its state before they measure.
constexpr int viewHeight = 300;

// A page body on the page background whose column is `height` high.
struct ScrollingPage
{
    explicit ScrollingPage(int height)
        : column(new QWidget)
        , block(new QWidget)
    {
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        // With no layout margins, the block's fixed height is the least height of the column, so
        // it alone decides whether the page scrolls.
        block->setFixedHeight(height);
        layout->addWidget(block);
        area = qobject_cast<PageScrollArea*>(PageLayout::scrolling(column));
        background = std::make_unique<AppPageBackground>(area, QMargins(16, 8, 16, 20), false, false);
        // The top and bottom margins, 8 + 20 = 28, are added so that the view itself comes out
        // viewHeight high.
        background->resize(400, viewHeight + 28);
        background->show();
    }

    QRect view() const
    {
        // Given in coordinates of the background, which are also those of the picture that
        // blackContentSeen takes.
        return { area->viewport()->mapTo(background.get(), QPoint()), area->viewport()->size() };
    }

    // Paints the column black and tells, for a line of the view, whether that black shows there.
    std::function<bool(int)> blackContentSeen()
    {
        // Without this a plain QWidget does not paint its palette's window colour, and the column
        // would stay see-through.
        column->setAutoFillBackground(true);
        QPalette black = column->palette();
        black.setColor(QPalette::Window, Qt::black);
        column->setPalette(black);
        const QImage picture = background->grab().toImage();
        const int x = view().center().x();
        // The picture is captured by value, so the answers describe the moment of the grab; after
        // scrolling, a new call is needed.
        return [picture, x](int y) { return qGray(picture.pixel(x, y)) < 40; };
    }

    QWidget* column;
    QWidget* block;
    PageScrollArea* area = nullptr;
    // Owns the window under test; the plain pointers above must not be used once it is gone.
    std::unique_ptr<AppPageBackground> background;
};

} // namespace

class PageScrollAreaTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnKeepsItsPlaceWhenTheContentStartsToScroll();
    void contentFadesWhereItRunsOn_data();
    void contentFadesWhereItRunsOn();
    void fadeLeavesTheLinesAboveAShortRunOnClear();
};

void PageScrollAreaTest::columnKeepsItsPlaceWhenTheContentStartsToScroll()
{
    ScrollingPage page(100);
    QVERIFY(page.area);
    QVERIFY(QTest::qWaitForWindowExposed(page.background.get()));
    QTRY_VERIFY(page.column->width() > 0);
    const QRect shortColumn(page.column->mapTo(page.background.get(), QPoint()), page.column->size());
    QVERIFY(!page.area->verticalScrollBar()->isVisible());

    page.block->setFixedHeight(1000);
    QTRY_VERIFY(page.area->verticalScrollBar()->isVisible());
    // Delivers the layout requests still queued after the bar appeared, so that the column is
    // measured in its final place.
    QCoreApplication::sendPostedEvents();
    const QRect longColumn(page.column->mapTo(page.background.get(), QPoint()), page.column->size());
    QCOMPARE(longColumn.topLeft(), shortColumn.topLeft());
    QCOMPARE(longColumn.width(), shortColumn.width());
    // The bar takes the room kept for it, beside the column.
    const QRect bar(page.area->verticalScrollBar()->mapTo(page.background.get(), QPoint()),
        page.area->verticalScrollBar()->size());
    // QRect::right() is the last pixel inside the column, so a bar that starts beyond it does not
    // overlap.
    QVERIFY(bar.left() > longColumn.right());

    page.block->setFixedHeight(100);
    QTRY_VERIFY(!page.area->verticalScrollBar()->isVisible());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(page.column->width(), shortColumn.width());
}

void PageScrollAreaTest::contentFadesWhereItRunsOn_data()
{
    QTest::addColumn<int>("contentHeight");
    QTest::addColumn<QString>("position"); // top, middle, end
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("bottom");
    QTest::newRow("fits") << 100 << "top" << false << false;
    QTest::newRow("at the top") << 1000 << "top" << false << true;
    QTest::newRow("in the middle") << 1000 << "middle" << true << true;
    QTest::newRow("at the end") << 1000 << "end" << true << false;
}

void PageScrollAreaTest::contentFadesWhereItRunsOn()
{
    QFETCH(int, contentHeight);
    QFETCH(QString, position);
    QFETCH(bool, top);
    QFETCH(bool, bottom);
    ScrollingPage page(contentHeight);
    QVERIFY(QTest::qWaitForWindowExposed(page.background.get()));
    QScrollBar* bar = page.area->verticalScrollBar();
    // Content 1000 high in a view of 300 gives a maximum of 700, and content of 100 gives 0.
    // Comparing the two conditions covers both kinds of row.
    QTRY_COMPARE(bar->maximum() > 0, contentHeight > viewHeight);
    // Half of 700 leaves 350 hidden on either side. The "top" rows need no move, as the bar starts
    // at 0.
    if (position == u"middle")
        bar->setValue(bar->maximum() / 2);
    else if (position == u"end")
        bar->setValue(bar->maximum());
    QCOMPARE(page.area->fadesAtTop(), top);
    QCOMPARE(page.area->fadesAtBottom(), bottom);

    // A fade shows the page background at the edge: the content drawn there is covered.
    const auto isContent = page.blackContentSeen();
    const QRect view = page.view();
    QCOMPARE(isContent(view.top()), !top);
    // In the "fits" row black is expected on the last line although the block is only 100 high:
    // the column is what is painted, and it has to fill the view.
    QCOMPARE(isContent(view.bottom()), !bottom);
}

void PageScrollAreaTest::fadeLeavesTheLinesAboveAShortRunOnClear()
{
    // Only 6 lines are hidden, so the fade may cover no more than the last 6 lines of the view.
    constexpr int runOn = 6;
    ScrollingPage page(viewHeight + runOn);
    QVERIFY(QTest::qWaitForWindowExposed(page.background.get()));
    QTRY_COMPARE(page.area->verticalScrollBar()->maximum(), runOn);
    QVERIFY(page.area->fadesAtBottom());

    const auto isContent = page.blackContentSeen();
    const QRect view = page.view();
    QVERIFY(!isContent(view.bottom()));
    QVERIFY(isContent(view.bottom() - runOn));
}

QTEST_MAIN(PageScrollAreaTest)
#include "PageScrollAreaTest.moc"
