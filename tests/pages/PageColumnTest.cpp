// The content column of a page: as wide as the window allows up to its maximum, centred, and in
// the same place whether the page scrolls as a whole or inside its content, so edges do not jump
// between tabs; the window's snack bar floats within that column, above the bottom bar.

#include "pages/chrome/PageLayout.h"
#include "pages/chrome/PageScaffold.h"
#include "pages/chrome/PageScrollArea.h"
#include "ui/kit/SnackBar.h"

#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

constexpr int windowHeight = 600;
// Leaves at most 528 of the 600 pixels for the page, so the blocks of 100 and 200 used below fit
// without scrolling.
constexpr int bottomBarHeight = 72;

// A window holding one page whose body is `body`, with a bottom bar.
struct PageWindow
{
    explicit PageWindow(QWidget* body, int width)
        : window(std::make_unique<QWidget>())
        , bottomBar(new QWidget)
    {
        bottomBar->setFixedHeight(bottomBarHeight);
        auto* layout = new QVBoxLayout(window.get());
        // Without margins the page spans the full window, which the arithmetic on windowWidth
        // relies on.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new PageScaffold(nullptr, body, bottomBar));
        window->resize(width, windowHeight);
        window->show();
    }

    // Gives the rectangle in window coordinates, so widgets at different depths, or in two
    // windows, can be compared. The widget must be a descendant of the window, as mapTo requires.
    QRect placed(const QWidget* widget) const
    {
        return { widget->mapTo(window.get(), QPoint()), widget->size() };
    }

    std::unique_ptr<QWidget> window;
    QWidget* bottomBar;
};

// Sets no width, so the width measured later is the one the column gave it.
QWidget* block(int height)
{
    auto* widget = new QWidget;
    widget->setMinimumHeight(height);
    return widget;
}

} // namespace

class PageColumnTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsLineUpWhereverThePageScrolls_data();
    void columnsLineUpWhereverThePageScrolls();
    void snackBarFloatsInTheColumnAboveTheBottomBar();
};

void PageColumnTest::columnsLineUpWhereverThePageScrolls_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::newRow("smallest window") << 800;
    QTest::newRow("working size") << 1000;
    QTest::newRow("large screen") << 1920;
}

void PageColumnTest::columnsLineUpWhereverThePageScrolls()
{
    QFETCH(int, windowWidth);
    QWidget* scrolled = block(100);
    const PageWindow scrolling(PageLayout::scrollingColumn(scrolled, PageLayout::readingWidth), windowWidth);
    QWidget* fixed = block(100);
    const PageWindow fixedPage(PageLayout::fixedColumn(fixed, PageLayout::readingWidth), windowWidth);
    QVERIFY(QTest::qWaitForWindowExposed(scrolling.window.get()));
    QVERIFY(QTest::qWaitForWindowExposed(fixedPage.window.get()));

    const int room = windowWidth - PageScrollArea::barRoom();
    // With a bar room of 12 and a reading width of 700, say, a window of 1000 has room 988, so the
    // column is 700 wide and starts at (988 - 700) / 2 = 144. When the room is the smaller value,
    // the column fills it and starts at 0.
    const int width = std::min(PageLayout::readingWidth, room);
    // Polls because layouts settle through events; the positions are compared only once both
    // widths are right.
    QTRY_COMPARE(scrolling.placed(scrolled).width(), width);
    QTRY_COMPARE(fixedPage.placed(fixed).width(), width);
    QCOMPARE(scrolling.placed(scrolled).left(), (room - width) / 2);
    QCOMPARE(fixedPage.placed(fixed).left(), scrolling.placed(scrolled).left());
}

void PageColumnTest::snackBarFloatsInTheColumnAboveTheBottomBar()
{
    constexpr int formWidth = 540;
    QWidget* form = block(200);
    const PageWindow page(PageLayout::fixedColumn(form, formWidth), 1000);
    QVERIFY(QTest::qWaitForWindowExposed(page.window.get()));
    QTRY_COMPARE(form->width(), formWidth);

    const SnackBar* snackBar = showSnackBar(
        form, u"The server could not be reached. Check the connection and try again in a moment."_qs);
    const QRect column = page.placed(form);
    // geometry() is relative to the bar's parent and column to the window, so the comparison needs
    // both to share one origin.
    const QRect strip = snackBar->geometry();
    QVERIFY2(strip.left() >= column.left() && strip.right() <= column.right(),
        qPrintable(u"strip %1..%2, column %3..%4"_qs.arg(strip.left())
                       .arg(strip.right())
                       .arg(column.left())
                       .arg(column.right())));
    // Centres are whole pixels: a column from 200 to 739 and a strip from 269 to 669 both give
    // 469.
    QCOMPARE(strip.center().x(), column.center().x());
    QVERIFY(strip.bottom() < page.placed(page.bottomBar).top());
    // A strip of no height could pass the checks above.
    QVERIFY(strip.height() > 0);
}

QTEST_MAIN(PageColumnTest)
#include "PageColumnTest.moc"
