/*
 * Checks how a bottom sheet looks and how high it is, in a themed window. One test photographs a
 * sheet over a page of black text and counts dark pixels in the sheet's body; the others compare
 * the sheet's height with its content's size hint or with the theme's height cap. restingPanel()
 * comes before the measurements, since a sheet still rising has no final position.
 */
#include "ShellTestWindow.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/AppSurfaceCard.h"
#include "ui/kit/VeltraTheme.h"
#include "ui/shell/SheetOverlay.h"

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A page covered edge to edge with black text, so that anything of it reading through a surface
// shows as dark pixels.
class BlackTextPage : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QFont font = painter.font();
        font.setPixelSize(18);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int y = 0; y < height(); y += 20)
            painter.drawText(QRect(0, y, width(), 20), Qt::AlignLeft,
                u"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"_s);
    }
};

// What the client's sheets hold: a translucent surface card with nothing drawn on it.
QWidget* emptySheetContent(int height)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* filler = new QWidget;
    filler->setFixedHeight(height);
    column->addWidget(new AppSurfaceCard(filler, QMargins(12, 12, 12, 12), 28));
    return content;
}

// The sheet's resting rectangle in its overlay, once it has risen.
QRect restingPanel(QWidget* content)
{
    // QRect::bottom() is top plus height minus 1, hence height() - 1. After 5 seconds without
    // arrival an empty rectangle is returned, whose height of 0 makes the callers' checks fail.
    QWidget* overlay = content->parentWidget();
    if (!QTest::qWaitFor([&] { return content->geometry().bottom() == overlay->height() - 1; }, 5000))
        return {};
    return content->geometry();
}

} // namespace

class SheetSurfaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, because the expected height of a capped sheet is read from the
    // active theme.
    void initTestCase() { applyVeltraTheme(*qApp, buildVeltraTheme()); }

    void thePageDoesNotReadThroughASheet()
    {
        ShellTestWindow shell;
        shell.router().pushPage(new BlackTextPage);
        // The page must be fully shown first; a half-finished transition would change the pixels
        // under the sheet.
        QVERIFY(shell.waitForTransitions());
        QWidget* content = emptySheetContent(300);
        shell.router().showBottomSheet(content, { .dismissible = false });
        const QRect panel = restingPanel(content);
        QVERIFY(!panel.isEmpty());

        const QImage shot = shell.window().grab().toImage();
        const QPoint origin = content->mapTo(&shell.window(), QPoint(0, 0));
        // The rounded corners show the scrim; the body of the sheet is what must stay clear.
        const QRect body = QRect(origin, panel.size()).adjusted(32, 32, -32, 0);
        int darkPixels = 0;
        for (int y = body.top(); y <= body.bottom(); ++y) {
            for (int x = body.left(); x <= body.right(); ++x) {
                // Grey runs from 0 to 255. Black text under a white surface of 70 percent opacity
                // would give about 178 and be counted.
                if (qGray(shot.pixel(x, y)) < 200)
                    ++darkPixels;
            }
        }
        QCOMPARE(darkPixels, 0);
    }

    void aSheetIsAsTallAsItsContentUpToFourFifths_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<bool>("capped");
        QTest::newRow("three rows") << 180 << false;
        // 326 plus the card's two margins of 12 makes 350, half of the 700 high window.
        QTest::newRow("half the window") << 326 << false;
        QTest::newRow("taller than the window") << 1400 << true;
    }

    void aSheetIsAsTallAsItsContentUpToFourFifths()
    {
        QFETCH(int, contentHeight);
        QFETCH(bool, capped);
        ShellTestWindow shell;
        QWidget* content = emptySheetContent(contentHeight);
        shell.router().showBottomSheet(content);
        const QRect panel = restingPanel(content);
        const int viewHeight = content->parentWidget()->height();
        // A capped sheet takes the theme's fraction of the view: at 0.8 and 700 pixels that is
        // 560, far below 1400.
        const int expected = capped ? qRound(viewHeight * activeTheme().bottomSheet.heightFraction)
                                    : content->sizeHint().height();
        QCOMPARE(panel.height(), expected);
    }

    void aSheetFollowsItsContentWhenItGrows()
    {
        ShellTestWindow shell;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* rows = new QLabel(u"One row"_s);
        column->addWidget(rows);
        shell.router().showBottomSheet(content);
        const int before = restingPanel(content).height();

        // The label alone is now 120 taller than the whole sheet was, so the sheet has to grow; it
        // must do so upwards, with its lower edge staying at the bottom.
        rows->setFixedHeight(before + 120);

        QTRY_COMPARE(content->height(), content->sizeHint().height());
        QVERIFY(content->height() >= before + 120);
        QCOMPARE(content->geometry().bottom(), content->parentWidget()->height() - 1);
    }
};

QTEST_MAIN(SheetSurfaceTest)
#include "SheetSurfaceTest.moc"
