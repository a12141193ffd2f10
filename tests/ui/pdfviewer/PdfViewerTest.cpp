/*
 * Drives the PDF viewer as a reader would, with keys, taps, drags, resizes and the find and
 * outline panels, on small documents made in memory. Most tests go through ShownViewer, which
 * returns from its constructor only when the document is loaded, and then read the result from the
 * controller, the viewer's signals or a grab of the drawn pages. Page pictures, page text and
 * search results arrive later through the event loop, so those checks poll. Page numbers are
 * 1-based in the controller and in signals, but 0-based in the page view, the engine and outline
 * entries.
 */
#include "ui/pdfviewer/PdfViewer.h"

#include "SamplePdf.h"
#include "pdf/engine/PdfDisplayTransform.h"
#include "pdf/engine/PdfDocument.h"
#include "ui/kit/ActiveTheme.h"
#include "ui/kit/ColorMath.h"
#include "ui/pdfviewer/PdfPageView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <memory>

// Lets the test tables carry these types, as QFETCH reads each cell back through Qt's meta-type
// system. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(SamplePage)
Q_DECLARE_METATYPE(PdfPageArrangement)

namespace {

// Filled by position, so the order must follow the fields of PdfViewerTexts. The find test relies
// on the last two: "%1 of %2" becomes "0 of 2", and "No matches" is compared word for word.
const PdfViewerTexts texts { "Pages", "Contents", "This document cannot be opened.", "Find in document",
    "Previous match", "Next match", "Close find", "%1 of %2", "No matches" };

// Positions are in PDF user space, where y grows upward: the second line at 680 lies 20 points
// below the first at 700.
SamplePage textPage(const std::string& first, const std::string& second = {})
{
    SamplePage page;
    page.withText(72, 700, first);
    if (!second.empty())
        page.withText(72, 680, second);
    return page;
}

// A viewer of 400 x 500 showing a document made by the test, once it is loaded.
struct ShownViewer
{
    // The spy is set up before opening so no signal is missed, but wait() only counts signals that
    // arrive while it runs, so loading has to answer from the event loop. A failure ends the
    // program, because QVERIFY would merely leave this constructor and let the test go on with an
    // empty viewer.
    explicit ShownViewer(const QByteArray& pdf, PdfViewerSettings settings = {})
        : viewer(settings, texts)
    {
        viewer.resize(400, 500);
        viewer.show();
        QSignalSpy loaded(&viewer, &PdfViewer::documentLoaded);
        viewer.openBytes(pdf, QStringLiteral("test document"));
        if (!loaded.wait(10000))
            qFatal("the test document did not load");
    }

    // Looked up by object name, so this name and the one the viewer gives its page view have to
    // change together.
    PdfPageView& pages() { return *viewer.findChild<PdfPageView*>(QStringLiteral("pdfPages")); }
    // Mouse events and grabs go to the viewport, whose coordinates are the ones viewportPoint()
    // answers in.
    QWidget* viewport() { return pages().viewport(); }

    PdfViewer viewer;
};

// The bounds of the pure red pixels of a picture.
QRect redArea(const QImage& image)
{
    // Starts as a null rectangle, which united() ignores, so the first hit sets the area. Without
    // any hit the width stays 0, which the callers' polling takes as not drawn yet.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The limits leave room for slight colour changes in drawing but drop blended edges:
            // (230, 40, 40) counts, while a half-covered edge pixel such as (255, 128, 128) does
            // not.
            if (pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60)
                area = area.united(QRect(x, y, 1, 1));
        }
    }
    return area;
}

// The event is handled before sendEvent() returns, so callers can check results at once. `buttons`
// is the state after the event: the left button for a press or a move, none for a release.
// Positions keep their fractions, which the whole-pixel helpers of Qt Test would lose.
void sendMouse(QWidget* target, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Passes through a halfway point one pixel below the straight line before reaching the end: from
// (10, 20) to (50, 20) it goes by (30, 21). The last move and the release share one position, so
// the selection ends exactly at `to`.
void drag(QWidget* target, const QPointF& from, const QPointF& to)
{
    sendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, from + (to - from) / 2 + QPointF(0, 1), Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

class PdfViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsPageCountAndJumps_data();
    void reportsPageCountAndJumps();
    void clampsZoom_data();
    void clampsZoom();
    void keysMoveAndZoom();
    void resizeKeepsCurrentPage_data();
    void resizeKeepsCurrentPage();
    void fitShowsWidthOrWholePage();
    void tapGivesPageCoordinates_data();
    void tapGivesPageCoordinates();
    void tapBesidePagesGivesNoPage();
    void pagesOfOtherSizesTakeTheirOwnSize_data();
    void pagesOfOtherSizesTakeTheirOwnSize();
    void dragOverWordsSelectsTheirText_data();
    void dragOverWordsSelectsTheirText();
    void findBarStepsThroughMatches();
    void outlineListsBookmarksAndJumps();
    void unreadableDocumentShowsErrorState_data();
    void unreadableDocumentShowsErrorState();
};

void PdfViewerTest::reportsPageCountAndJumps_data()
{
    QTest::addColumn<PdfPageArrangement>("arrangement");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expected");
    // Both arrangements get the same four targets in a document of five pages. Targets outside it
    // are clamped: 99 leads to page 5 and 0 to page 1.
    for (const auto& [name, arrangement] : { std::pair("column", PdfPageArrangement::VerticalScroll),
             std::pair("side by side", PdfPageArrangement::SideBySide) }) {
        QTest::addRow("%s: page 3", name) << arrangement << 3 << 3;
        QTest::addRow("%s: last page", name) << arrangement << 5 << 5;
        QTest::addRow("%s: past the end", name) << arrangement << 99 << 5;
        QTest::addRow("%s: below 1", name) << arrangement << 0 << 1;
    }
}

void PdfViewerTest::reportsPageCountAndJumps()
{
    QFETCH(PdfPageArrangement, arrangement);
    QFETCH(int, target);
    QFETCH(int, expected);
    ShownViewer shown(
        samplePdf(std::vector<SamplePage>(5, textPage("Page"))), { .arrangement = arrangement });
    PdfViewerController& controller = shown.viewer.controller();
    QCOMPARE(controller.pageCount(), 5);
    QCOMPARE(controller.pageNumber(), 1);
    // Starts from page 3, away from both ends, so that the jumps to page 1 and page 5 are real
    // changes. The spy comes afterwards and does not record this jump.
    controller.jumpToPage(3);
    QSignalSpy changed(&shown.viewer, &PdfViewer::pageChanged);
    controller.jumpToPage(target);
    QCOMPARE(controller.pageNumber(), expected);
    // A jump to the page already shown may stay silent, so no signal counts as page 3. In the
    // other rows the last signal must name the page the controller reports.
    QCOMPARE(changed.isEmpty() ? 3 : changed.last().at(0).toInt(), expected);
}

// With default settings the zoom runs from 1 to 3: 0.5 is raised to 1 and 7 is lowered to 3.
void PdfViewerTest::clampsZoom_data()
{
    QTest::addColumn<double>("asked");
    QTest::addColumn<double>("expected");
    QTest::newRow("inside the range") << 2.0 << 2.0;
    QTest::newRow("below the least") << 0.5 << 1.0;
    QTest::newRow("above the most") << 7.0 << 3.0;
    QTest::newRow("the most") << 3.0 << 3.0;
}

void PdfViewerTest::clampsZoom()
{
    QFETCH(double, asked);
    QFETCH(double, expected);
    ShownViewer shown(samplePdf({ textPage("Page") }));
    QSignalSpy zoomed(&shown.viewer, &PdfViewer::zoomChanged);
    shown.viewer.controller().setZoomLevel(asked);
    QCOMPARE(shown.viewer.controller().zoomLevel(), expected);
    // No signal counts as the starting level of 1.0, which covers the request for 0.5 that ends
    // where it began.
    QCOMPARE(zoomed.isEmpty() ? 1.0 : zoomed.last().at(0).toDouble(), expected);
}

// The page goes 1, 2, 4, 3, 1 through the four movement keys. Each check follows its key press
// directly, so the controller has to know the new page without waiting for a scroll to play out.
void PdfViewerTest::keysMoveAndZoom()
{
    ShownViewer shown(samplePdf(std::vector<SamplePage>(4, textPage("Page"))),
        { .arrangement = PdfPageArrangement::SideBySide });
    PdfViewerController& controller = shown.viewer.controller();
    QWidget* pages = &shown.pages();
    QTest::keyClick(pages, Qt::Key_PageDown);
    QCOMPARE(controller.pageNumber(), 2);
    QTest::keyClick(pages, Qt::Key_End);
    QCOMPARE(controller.pageNumber(), 4);
    QTest::keyClick(pages, Qt::Key_PageUp);
    QCOMPARE(controller.pageNumber(), 3);
    QTest::keyClick(pages, Qt::Key_Home);
    QCOMPARE(controller.pageNumber(), 1);
    QTest::keyClick(pages, Qt::Key_Plus, Qt::ControlModifier);
    // Starting from 1.0, one step in gives zoomStep itself, which fits a step that multiplies the
    // level; one step out then has to return to 1.0.
    QCOMPARE(controller.zoomLevel(), PdfPageView::zoomStep);
    QTest::keyClick(pages, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(controller.zoomLevel(), 1.0);
    QTest::keyClick(pages, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(pages, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(controller.zoomLevel(), 1.0);
}

void PdfViewerTest::resizeKeepsCurrentPage_data()
{
    QTest::addColumn<PdfPageArrangement>("arrangement");
    QTest::newRow("column") << PdfPageArrangement::VerticalScroll;
    QTest::newRow("side by side") << PdfPageArrangement::SideBySide;
}

void PdfViewerTest::resizeKeepsCurrentPage()
{
    QFETCH(PdfPageArrangement, arrangement);
    ShownViewer shown(
        samplePdf(std::vector<SamplePage>(6, textPage("Page"))), { .arrangement = arrangement });
    shown.viewer.controller().jumpToPage(4);
    // A new size changes how large the pages are drawn, so the old scroll position would no longer
    // match page 4. The viewer has to place the page again within the resize, as the number is
    // read straight afterwards.
    shown.viewer.resize(700, 400);
    QCOMPARE(shown.viewer.controller().pageNumber(), 4);
    shown.viewer.resize(300, 600);
    QCOMPARE(shown.viewer.controller().pageNumber(), 4);
}

void PdfViewerTest::fitShowsWidthOrWholePage()
{
    ShownViewer shown(samplePdf({ textPage("Page") }));
    PdfPageView& pages = shown.pages();
    const QSizeF a4(595, 842);
    // Zoomed in first, to show that choosing a fit also takes the zoom back to 1.0.
    shown.viewer.controller().setZoomLevel(2);
    shown.viewer.setFit(PdfPageFit::Page);
    QCOMPARE(shown.viewer.controller().zoomLevel(), 1.0);
    // The page view counts from 0, so this is the page the controller calls 1. Both opposite
    // corners must then lie inside the viewport, which means the whole page is visible.
    pages.jumpToPage(0);
    QRectF view = pages.viewport()->rect();
    QVERIFY(view.contains(pages.viewportPoint(0, QPointF(0, 0))));
    QVERIFY(view.contains(pages.viewportPoint(0, QPointF(a4.width(), a4.height()))));
    shown.viewer.setFit(PdfPageFit::Width);
    // Read again, since the viewport may have changed its size with the new fit, for instance
    // through a scroll bar.
    view = pages.viewport()->rect();
    const double shownWidth
        = pages.viewportPoint(0, QPointF(a4.width(), 0)).x() - pages.viewportPoint(0, QPointF()).x();
    // The page fills the viewport except for one margin on either side. Both widths are rounded
    // because the scale is rarely a whole number.
    QCOMPARE(qRound(shownWidth), qRound(view.width() - 2 * PdfPageLayout::margin));
}

void PdfViewerTest::tapGivesPageCoordinates_data()
{
    QTest::addColumn<SamplePage>("page");
    QTest::addColumn<QRectF>("fill");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<PdfPageArrangement>("arrangement");
    // Red squares near the shown page's top-left corner, in PDF user space.
    const QRectF upright(80, 700, 60, 40);
    // Turned 90 degrees clockwise, a page shows its lower-left corner at the top left, so a low x
    // and a low y in user space land near the shown corner.
    const QRectF turned(80, 80, 60, 40);
    // Measured from the media box's origin this is (180 - 100, 900 - 200) = (80, 700), the same
    // place on the page as the upright square. A mapping that forgets the origin misses by 100 and
    // 200 points.
    const QRectF offset(180, 900, 60, 40);
    for (const auto& [name, arrangement] : { std::pair("column", PdfPageArrangement::VerticalScroll),
             std::pair("side by side", PdfPageArrangement::SideBySide) }) {
        QTest::addRow("%s, zoom 1", name)
            << SamplePage().withFill(upright, 0xff0000) << upright << 1.0 << arrangement;
        QTest::addRow("%s, zoom 2", name)
            << SamplePage().withFill(upright, 0xff0000) << upright << 2.0 << arrangement;
        QTest::addRow("%s, rotated 90", name)
            << SamplePage().rotatedBy(90).withFill(turned, 0xff0000) << turned << 1.0 << arrangement;
        QTest::addRow("%s, rotated 90, zoom 2", name)
            << SamplePage().rotatedBy(90).withFill(turned, 0xff0000) << turned << 2.0 << arrangement;
        QTest::addRow("%s, media box at 100,200", name)
            << SamplePage().withMediaBox(QRectF(100, 200, 595, 842)).withFill(offset, 0xff0000) << offset
            << 1.0 << arrangement;
        QTest::addRow("%s, media box at 100,200, zoom 2", name)
            << SamplePage().withMediaBox(QRectF(100, 200, 595, 842)).withFill(offset, 0xff0000) << offset
            << 2.0 << arrangement;
    }
}

void PdfViewerTest::tapGivesPageCoordinates()
{
    QFETCH(SamplePage, page);
    QFETCH(QRectF, fill);
    QFETCH(double, zoom);
    QFETCH(PdfPageArrangement, arrangement);
    ShownViewer shown(samplePdf({ page }), { .arrangement = arrangement });
    shown.viewer.controller().setZoomLevel(zoom);
    // The scroll bars to the page's top-left corner, where the square is.
    shown.pages().horizontalScrollBar()->setValue(0);
    // Both bars are set after the zoom, which changes their ranges. At zoom 2 the page is larger
    // than at zoom 1, so without this the square could lie outside the grabbed picture.
    shown.pages().verticalScrollBar()->setValue(0);
    // Where the square is drawn, found in the shown picture.
    QRect drawn;
    // The page picture is drawn some time after loading, so the viewport is grabbed until enough
    // red shows. The assignment sits inside the polled condition, so `drawn` holds the area from
    // the grab that passed.
    QTRY_VERIFY_WITH_TIMEOUT((drawn = redArea(shown.viewport()->grab().toImage())).width() > 10, 10000);
    QSignalSpy taps(&shown.viewer, &PdfViewer::tapped);
    const QPointF centre = QRectF(drawn).center();
    // A press and a release at one point, without a move between them, make a tap.
    sendMouse(shown.viewport(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendMouse(shown.viewport(), QEvent::MouseButtonRelease, centre, Qt::NoButton);
    QCOMPARE(taps.size(), 1);
    QCOMPARE(taps.first().at(0).toInt(), 1);
    // Back in user space through the engine's own mapping, the tap is the square's centre.
    const QPointF tap = taps.first().at(1).toPointF();
    const QPointF inUserSpace = PdfDisplayTransform(page.mediaBox, std::nullopt, page.rotate)
                                    .toUserSpace(QRectF(tap, QSizeF()))
                                    .center();
    // The allowed error is in page units and shrinks with the zoom, 2.5 at zoom 1 and 1.25 at zoom
    // 2, because a screen pixel then covers half as much of the page.
    const double tolerance = 2.5 / zoom;
    QVERIFY2(std::abs(inUserSpace.x() - fill.center().x()) < tolerance
            && std::abs(inUserSpace.y() - fill.center().y()) < tolerance,
        qPrintable(QStringLiteral("tap at %1,%2 in user space, square centre at %3,%4")
                       .arg(inUserSpace.x())
                       .arg(inUserSpace.y())
                       .arg(fill.center().x())
                       .arg(fill.center().y())));
}

void PdfViewerTest::tapBesidePagesGivesNoPage()
{
    // An A4 page fitted into 500 pixels of height is at most 500 * 595 / 842 = 353 wide. In a view
    // 400 wide that leaves about 23 free on each side, so x = 3 is beside the page.
    ShownViewer shown(samplePdf({ textPage("Page") }), { .arrangement = PdfPageArrangement::SideBySide });
    QSignalSpy taps(&shown.viewer, &PdfViewer::tapped);
    // Fitted whole, the upright page leaves the view's sides free.
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, QPoint(3, 250));
    QCOMPARE(taps.size(), 1);
    // The tap is still reported, with a number below 1 in place of a page, so receivers have to
    // check it before using it as one.
    QVERIFY(taps.first().at(0).toInt() < 1);
}

void PdfViewerTest::pagesOfOtherSizesTakeTheirOwnSize_data()
{
    QTest::addColumn<PdfPageArrangement>("arrangement");
    QTest::newRow("column") << PdfPageArrangement::VerticalScroll;
    QTest::newRow("side by side") << PdfPageArrangement::SideBySide;
}

void PdfViewerTest::pagesOfOtherSizesTakeTheirOwnSize()
{
    // Page 1 upright, page 3 landscape and twice as wide: the viewer first lays every page out at
    // page 1's size, then takes the real sizes, and a tap on page 3 maps with its own.
    QFETCH(PdfPageArrangement, arrangement);
    const QRectF square(120, 400, 60, 40);
    // Squeezed into page 1's proportions, this page would draw the 60 x 40 area about 30 x 40, a
    // ratio of 0.75 instead of 1.5, which the shape check below rejects.
    const SamplePage wide = SamplePage().withMediaBox(QRectF(0, 0, 1190, 842)).withFill(square, 0xff0000);
    ShownViewer shown(samplePdf({ textPage("One"), textPage("Two"), wide }), { .arrangement = arrangement });
    // The jump comes right after loading, when the real page sizes may still be on their way, so
    // page 3 has to stay in view while the layout changes under it.
    shown.viewer.controller().jumpToPage(3);
    QRect drawn;
    QTRY_VERIFY_WITH_TIMEOUT((drawn = redArea(shown.viewport()->grab().toImage())).width() > 10, 10000);
    // Drawn at the page's own proportions: the square keeps its 3:2 shape.
    QVERIFY2(std::abs(double(drawn.width()) / drawn.height() - 1.5) < 0.2,
        qPrintable(QStringLiteral("square drawn %1 x %2").arg(drawn.width()).arg(drawn.height())));
    QSignalSpy taps(&shown.viewer, &PdfViewer::tapped);
    const QPointF centre = QRectF(drawn).center();
    sendMouse(shown.viewport(), QEvent::MouseButtonPress, centre, Qt::LeftButton);
    sendMouse(shown.viewport(), QEvent::MouseButtonRelease, centre, Qt::NoButton);

    QCOMPARE(taps.size(), 1);
    QCOMPARE(taps.first().at(0).toInt(), 3);
    const QPointF inUserSpace = PdfDisplayTransform(wide.mediaBox, std::nullopt, 0)
                                    .toUserSpace(QRectF(taps.first().at(1).toPointF(), QSizeF()))
                                    .center();
    // The limit is wider than in the plain tap test: with 1190 points fitted into 400 pixels, one
    // pixel covers nearly 3 points.
    QVERIFY(std::abs(inUserSpace.x() - square.center().x()) < 5);
    QVERIFY(std::abs(inUserSpace.y() - square.center().y()) < 5);
}

void PdfViewerTest::dragOverWordsSelectsTheirText_data()
{
    QTest::addColumn<int>("fromWord");
    QTest::addColumn<int>("toWord");
    QTest::addColumn<QString>("expected");
    // Words in reading order: Alpha Beta Gamma / Delta Epsilon.
    QTest::newRow("within one word") << 0 << 0 << "Alpha";
    // Numbers index the words in reading order from 0, so 0 to 2 covers the whole first line.
    QTest::newRow("a whole line") << 0 << 2 << "Alpha Beta Gamma";
    // Dragging from Gamma back to Beta still gives the words in reading order, not in the order
    // the pointer met them.
    QTest::newRow("backwards") << 2 << 1 << "Beta Gamma";
    // From Beta to Delta the selection takes the rest of the first line and the start of the
    // second, joined by a line break.
    QTest::newRow("over two lines") << 1 << 3 << "Beta Gamma\nDelta";
}

void PdfViewerTest::dragOverWordsSelectsTheirText()
{
    QFETCH(int, fromWord);
    QFETCH(int, toWord);
    QFETCH(QString, expected);
    const QByteArray pdf = samplePdf({ textPage("Alpha Beta Gamma", "Delta Epsilon") });
    std::vector<QRectF> words;
    // The engine reads the same bytes directly, so the drag aims at real word bounds in page
    // coordinates and needs no fixed positions that depend on the font.
    for (const PdfTextLine& line : PdfDocument::open(pdf, "words")->pageTextLines(0)) {
        for (const PdfTextWord& word : line.words)
            words.push_back(word.bounds);
    }
    ShownViewer shown(pdf);
    // The page's text is read separately from loading the document, and a drag before that would
    // find no words to select.
    QTRY_VERIFY_WITH_TIMEOUT(shown.pages().isPageTextRead(0), 10000);
    QSignalSpy selected(&shown.viewer, &PdfViewer::textSelectionChanged);
    const QRectF from = words.at(std::size_t(fromWord));
    const QRectF to = words.at(std::size_t(toWord));
    // From the outer edge of the first word to the outer edge of the last one.
    const bool forward = fromWord <= toWord;
    // Both ends lie one unit inside the outer edges, so the pointer is on the words themselves. A
    // backward drag swaps the edges: it starts at the right of the later word and ends at the left
    // of the earlier one.
    drag(shown.viewport(),
        shown.pages().viewportPoint(
            0, QPointF(forward ? from.left() + 1 : from.right() - 1, from.center().y())),
        shown.pages().viewportPoint(0, QPointF(forward ? to.right() - 1 : to.left() + 1, to.center().y())));
    QVERIFY(!selected.isEmpty());
    // The last signal counts, since the selection may change several times while the pointer
    // moves.
    QCOMPARE(selected.last().at(0).value<std::optional<QString>>(), std::optional(expected));

    QTest::keyClick(&shown.pages(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);

    shown.viewer.controller().clearSelection();
    // A cleared selection is announced as no value at all, which receivers can tell from an empty
    // text.
    QCOMPARE(selected.last().at(0).value<std::optional<QString>>(), std::nullopt);
}

void PdfViewerTest::findBarStepsThroughMatches()
{
    ShownViewer shown(
        samplePdf({ textPage("Alpha Gamma"), textPage("Beta"), textPage("Delta", "gamma ray") }));
    // Matches lie on pages 1 and 3 only, so stepping between them has to skip page 2.
    QTest::keyClick(&shown.pages(), Qt::Key_F, Qt::ControlModifier);
    auto* bar = shown.viewer.findChild<QWidget*>(QStringLiteral("pdfFindBar"));
    auto* field = bar->findChild<QLineEdit*>(QStringLiteral("findField"));
    auto* count = bar->findChild<QLabel*>(QStringLiteral("findCount"));
    QVERIFY(bar->isVisible());
    QVERIFY(field->hasFocus());
    // Typed in capitals, it has to find both "Gamma" and "gamma", so the search ignores case.
    QTest::keyClicks(field, QStringLiteral("GAMMA"));
    // Polled because the search needs time to go through the pages. The 0 means that matches are
    // counted but none has been stepped to yet.
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("0 of 2"), 10000);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(count->text(), QStringLiteral("1 of 2"));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(count->text(), QStringLiteral("2 of 2"));
    QCOMPARE(shown.viewer.controller().pageNumber(), 3);
    // Shift+Return steps backwards, and the pages follow the match from page 3 to page 1.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(count->text(), QStringLiteral("1 of 2"));
    QCOMPARE(shown.viewer.controller().pageNumber(), 1);
    // New text replaces the old search, and the count has to change from a position to the "No
    // matches" text.
    field->setText(QStringLiteral("nowhere"));
    QTRY_COMPARE_WITH_TIMEOUT(count->text(), QStringLiteral("No matches"), 10000);
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
}

void PdfViewerTest::outlineListsBookmarksAndJumps()
{
    // Entries hold a title, a 0-based page and their children. Safety is nested under
    // Introduction, so the model has two top rows, and index 3 for Maintenance is page 4 to the
    // controller.
    const std::vector<portal::PdfOutlineEntry> outline { { "Introduction", 0, { { "Safety", 1, {} } } },
        { "Maintenance", 3, {} } };
    ShownViewer shown(samplePdf(std::vector<SamplePage>(4, textPage("Page")), outline));
    shown.viewer.setOutlineShown(true);
    auto* tree = shown.viewer.findChild<QTreeView*>(QStringLiteral("pdfOutline"));
    QVERIFY(tree->isVisible());
    const QAbstractItemModel* model = tree->model();
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex introduction = model->index(0, 0);
    QCOMPARE(introduction.data().toString(), QStringLiteral("Introduction"));
    QCOMPARE(model->rowCount(introduction), 1);
    const QModelIndex safety = model->index(0, 0, introduction);
    QCOMPARE(safety.data().toString(), QStringLiteral("Safety"));
    const QModelIndex maintenance = model->index(1, 0);
    QCOMPARE(maintenance.data().toString(), QStringLiteral("Maintenance"));

    // One click on the row is enough to jump. It also makes Maintenance the current entry, which
    // the colour checks below rely on.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(maintenance).center());
    QCOMPARE(shown.viewer.controller().pageNumber(), 4);
    // The current entry lies on the theme's tint, not the platform's selection colour.
    const VeltraTheme& theme = activeTheme();
    QCOMPARE(tree->frameShape(), QFrame::NoFrame);
    QCOMPARE(tree->visualRect(maintenance).height(), 36);
    const QImage rows = tree->viewport()->grab().toImage();
    // Only 5 pixels below the top of a row 36 high, so the sample is taken from the background and
    // not from the title's text.
    const QPoint insideBand = tree->visualRect(maintenance).topLeft() + QPoint(20, 5);
    // The expected colour is the primary colour at a tenth of its strength over the surface. Each
    // channel may differ by 2, as blending rounds; the row that is not current has to match the
    // surface exactly.
    const QColor tint = composited(withOpacity(theme.scheme.primary, 0.10), theme.scheme.surface);
    QVERIFY2(qAbs(rows.pixelColor(insideBand).red() - tint.red()) <= 2
            && qAbs(rows.pixelColor(insideBand).green() - tint.green()) <= 2
            && qAbs(rows.pixelColor(insideBand).blue() - tint.blue()) <= 2,
        qPrintable(rows.pixelColor(insideBand).name()));
    QCOMPARE(rows.pixelColor(tree->visualRect(introduction).topLeft() + QPoint(20, 5)), theme.scheme.surface);
    // Keyboard use is checked apart from the mouse: Return opens the current entry, and Safety's
    // index 1 leads to page 2.
    tree->setCurrentIndex(safety);
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(shown.viewer.controller().pageNumber(), 2);

    // Esc closes the panel, from the panel and from the pages alike.
    QTest::keyClick(tree, Qt::Key_Escape);
    QVERIFY(!shown.viewer.isOutlineShown());
    shown.viewer.setOutlineShown(true);
    // Sent straight to the page view, so the key has to work there as well and not only in the
    // tree.
    QTest::keyClick(shown.viewer.findChild<QWidget*>(QStringLiteral("pdfPages")), Qt::Key_Escape);
    QVERIFY(!shown.viewer.isOutlineShown());
}

void PdfViewerTest::unreadableDocumentShowsErrorState_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // A row with an empty file name is opened from its bytes; only the last one goes through
    // openFile().
    QTest::newRow("no PDF") << QString() << QByteArray("this is plain text, not a PDF document");
    QTest::newRow("empty") << QString() << QByteArray();
    // Keeps just the first 40 bytes, so the data begins like a PDF but lacks its page.
    QTest::newRow("truncated PDF") << QString() << samplePdf({ textPage("Page") }).left(40);
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/catalogue.pdf") << QByteArray();
}

void PdfViewerTest::unreadableDocumentShowsErrorState()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    // Built by hand, because ShownViewer ends the program when a document does not load, and here
    // that is the expected outcome.
    PdfViewer viewer({}, texts);
    viewer.resize(400, 500);
    viewer.show();
    QSignalSpy loaded(&viewer, &PdfViewer::documentLoaded);
    if (file.isEmpty())
        viewer.openBytes(bytes, QStringLiteral("broken"));
    else
        viewer.openFile(file);
    QTRY_VERIFY_WITH_TIMEOUT(viewer.showsError(), 10000);
    // Failure and success exclude each other: with the error shown, documentLoaded must not have
    // been sent, and the page count is 0.
    QVERIFY(loaded.isEmpty());
    auto* error = viewer.findChild<QWidget*>(QStringLiteral("pdfError"));
    QVERIFY(error->isVisible());
    QVERIFY(error->findChild<QLabel*>() != nullptr);
    QCOMPARE(viewer.controller().pageCount(), 0);

    // A readable document afterwards is shown.
    viewer.openBytes(samplePdf({ textPage("Page") }), QStringLiteral("good"));
    // The spy from before is still empty, so this waits for the first successful load. The same
    // viewer has to leave its error state and take over the new document's page count.
    QVERIFY(loaded.wait(10000));
    QVERIFY(!viewer.showsError());
    QCOMPARE(viewer.controller().pageCount(), 1);
}

QTEST_MAIN(PdfViewerTest)
#include "PdfViewerTest.moc"
