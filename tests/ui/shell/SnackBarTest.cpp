/*
 * Checks the snack bar's text, placement, reuse and timed disappearance on a real window. Each
 * test calls showSnackBar() with a page, and the bar attaches itself to that page's window.
 * Expected distances come from the active theme, so a change of style needs no change here.
 */
#include "ui/kit/SnackBar.h"

#include "ui/kit/ActiveTheme.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A shown window with a page in it, as the pages call the snack bar from.
struct PageWindow
{
    // The label is a child of the window, which therefore deletes it.
    PageWindow()
    {
        window.resize(1000, 700);
        page = new QLabel(u"page"_s, &window);
        window.show();
    }
    QWidget window;
    QLabel* page;
};

} // namespace

class SnackBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheMessageFloatingAtTheBottom()
    {
        PageWindow shown;
        SnackBar* bar = showSnackBar(shown.page, u"User not found"_s);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->message(), u"User not found"_s);
        QCOMPARE(bar->parentWidget(), &shown.window);
        const SnackBarStyle& style = activeTheme().snackBar;
        // QRect::bottom() is top + height - 1, so adding 1 gives the true lower edge.
        QCOMPARE(bar->geometry().bottom() + 1, shown.window.height() - style.margin.bottom());
        QCOMPARE(bar->geometry().center().x(), shown.window.rect().center().x());
        QVERIFY(bar->width() <= shown.window.width() - style.margin.left() - style.margin.right());
    }

    void anEmptyMessageReadsNetworkError()
    {
        PageWindow shown;
        SnackBar* bar = showSnackBar(shown.page, QString());
        QCOMPARE(bar->message(), u"Network error"_s);
        QCOMPARE(bar->accessibleDescription(), u"Network error"_s);
    }

    void aNewerMessageReplacesTheShownOne()
    {
        PageWindow shown;
        SnackBar* first = showSnackBar(shown.page, u"Network error"_s);
        SnackBar* second = showSnackBar(shown.page, u"Email already exists"_s);
        // The second call returns the same widget with new text instead of stacking another bar.
        QCOMPARE(second, first);
        QCOMPARE(second->message(), u"Email already exists"_s);
    }

    void followsTheWindowsWidth()
    {
        PageWindow shown;
        SnackBar* bar = showSnackBar(shown.page, u"Network error"_s);
        // At this width the bar fills the window between its side margins.
        shown.window.resize(360, 640);
        const SnackBarStyle& style = activeTheme().snackBar;
        QTRY_COMPARE(bar->width(), 360 - style.margin.left() - style.margin.right());
        QCOMPARE(bar->geometry().bottom() + 1, 640 - style.margin.bottom());
    }

    void goesAwayAfterTheDisplayTime()
    {
        PageWindow shown;
        SnackBar* bar = showSnackBar(shown.page, u"Network error"_s);
        QVERIFY(bar->isPresenting());
        // Allows five seconds beyond the display time for the bar to disappear.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), activeTheme().snackBar.displayMilliseconds + 5000);
    }
};

QTEST_MAIN(SnackBarTest)
#include "SnackBarTest.moc"
