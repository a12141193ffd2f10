// The PDF page against the real portal: the fetch with its progress, the document and its outline
// shown, a failed fetch with its retry, leaving during the fetch, the page's keys, and the copy
// kept in the media folder: opened offline, fetched again when the portal's version changed,
// saved elsewhere and handed to the system's viewer.

#include "pages/documents/PdfViewerPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/Md5.h"
#include "pages/chrome/CommonRoutes.h"
#include "repository/Repository.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/pdfviewer/PdfViewerControls.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTreeView>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The path is relative to the portal's files folder. It serves as the key for faults and slow
// delivery, as the end of the document's address and as the place of the original on disk, so
// these uses have to stay in step.
const QString guideFile = u"media/maintenance-guide.pdf"_s;
// This is the version date the tests give the guide unless they pass another. It has no fraction
// of a second, which lets it be compared with a file's modification time in whole seconds.
const QDateTime guideDate = QDateTime(QDate(2026, 11, 2), QTime(10, 30), QTimeZone::utc());

// A file that cannot be opened reads as empty, so a missing copy shows up as a difference from the
// portal's original and needs no check of its own.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How many times the portal has served `file`.
int fileFetches(PortalProcess& portal, const QString& file)
{
    // The space after the name ends the match, so a longer path that merely begins with this one
    // is not counted. The count covers what the log holds so far, which is why the tests compare
    // readings taken before and after a step.
    return static_cast<int>(
        QString::fromUtf8(portal.requestLog()).count(u" api GET /files/"_s + file + u' '));
}

} // namespace

class PdfViewerPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fetchShowsProgressThenTheDocument();
    void bookmarkOpensTheOutlineAndEscClosesIt();
    void failedFetchShowsTheErrorUntilRetrySucceeds();
    void unreadableDocumentShowsTheViewersError();
    void leavingDuringTheFetchLeavesQuietly();
    void backspaceGoesBack();
    void openedDocumentIsKeptAndOpensWithoutThePortal();
    void changedDocumentIsFetchedAgain();
    void unreadableDocumentIsNotKept();
    void keptCopyIsSavedAndOpenedInTheSystemViewer();
    void controlsZoomFitAndGoToAPage();

private:
    // Opens the page for `file` over the home page, dated `updatedAt` as the portal lists it; null
    // when the home page did not show.
    PdfViewerPage* openPage(
        PageTestWindow& window, const QString& file, const QDateTime& updatedAt = guideDate);
    // Address and date together describe a version: documents made for the same file share the
    // address, and with it the path of the kept copy, while `updatedAt` tells whether that copy is
    // current.
    DocumentModel documentOf(const QString& file, const QDateTime& updatedAt) const;
    MediaDocumentCopies copies() const;
    // The waits run the event loop until their condition holds and return false after 30 seconds,
    // so each result belongs in a QVERIFY.
    static bool waitForKept(PdfViewerPage* page);
    static bool waitForState(PdfViewerPage* page, PdfViewerPage::State state);
    // Waits until the viewer shows the guide's six pages.
    static bool waitForDocument(PdfViewerPage* page);

    // The client is constructed from the portal and has to go before it, which this order of
    // members ensures.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
};

void PdfViewerPageTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void PdfViewerPageTest::init()
{
    // The portal runs on from test to test, so faults left by the last one are cleared before a
    // new client is set up.
    m_portal.clearFaults();
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
}

void PdfViewerPageTest::cleanup()
{
    m_client.reset();
}

PdfViewerPage* PdfViewerPageTest::openPage(
    PageTestWindow& window, const QString& file, const QDateTime& updatedAt)
{
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    // The page is built directly with the client's HTTP client and the media folder, without going
    // through the document list. Once pushed it belongs to the page stack: popping it destroys it,
    // so tests must not delete the pointer or use it after leaving the page.
    auto* page = new PdfViewerPage(m_client->repository().httpClient, copies(), documentOf(file, updatedAt));
    window.router().pushPage(page);
    return window.waitForTransitions() ? page : nullptr;
}

DocumentModel PdfViewerPageTest::documentOf(const QString& file, const QDateTime& updatedAt) const
{
    // Only the name, address and date are filled in; the page is constructed directly, so no
    // extension is needed to choose a viewer.
    DocumentModel document;
    document.documentName = u"Maintenance guide"_s;
    document.documentUrl = m_portal.url(u"/files/"_s + file);
    document.updatedAt = updatedAt;
    return document;
}

MediaDocumentCopies PdfViewerPageTest::copies() const
{
    // Each call makes a new object over the same folder. The page and the test therefore look at
    // the same files without sharing an object.
    return MediaDocumentCopies(appContext().pathOf(u"media"_s));
}

bool PdfViewerPageTest::waitForKept(PdfViewerPage* page)
{
    return QTest::qWaitFor([&] { return page->isKept(); }, 30'000);
}

bool PdfViewerPageTest::waitForState(PdfViewerPage* page, PdfViewerPage::State state)
{
    return QTest::qWaitFor([&] { return page->state() == state; }, 30'000);
}

bool PdfViewerPageTest::waitForDocument(PdfViewerPage* page)
{
    return QTest::qWaitFor([&] { return page->viewer()->controller().pageCount() == 6; }, 30'000);
}

void PdfViewerPageTest::fetchShowsProgressThenTheDocument()
{
    // The slow delivery is set before the page opens, because the page starts its fetch without
    // being asked. It also has to outlast the page transition, as the bar is observed only once
    // openPage has returned.
    m_portal.trickleFile(guideFile, 512, 40);
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    auto* bar = page->findChild<QProgressBar*>(u"pdfFetchProgress"_s);
    QVERIFY(bar);
    QList<int> shares;
    // The bar is also the context object, so the connection ends with it. The list collects each
    // value the bar takes from here on, in order.
    connect(bar, &QProgressBar::valueChanged, bar, [&shares](int value) { shares.append(value); });

    QVERIFY(waitForState(page, PdfViewerPage::State::Shown));
    QVERIFY(waitForDocument(page));

    QCOMPARE(page->progressPercent(), 100);
    // A bar that jumped from 0 to 100 would pass the check of the final value, so at least one
    // value strictly between them is required. The sorted check then forbids steps back: 10, 40,
    // 100 passes and 40, 10, 100 does not.
    QVERIFY2(std::any_of(shares.begin(), shares.end(), [](int share) { return share > 0 && share < 100; }),
        "the bar showed a share between nothing and all");
    QVERIFY(std::is_sorted(shares.begin(), shares.end()));
    QVERIFY(page->viewer()->isVisible());
}

void PdfViewerPageTest::bookmarkOpensTheOutlineAndEscClosesIt()
{
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    QVERIFY(waitForDocument(page));
    auto* bookmark = page->findChild<AppIconButton*>(u"pdfBookmarkButton"_s);
    QVERIFY(bookmark);
    QCOMPARE(bookmark->accessibleName(), u"Bookmark"_s);

    QTest::mouseClick(bookmark, Qt::LeftButton);

    auto* outline = page->findChild<QTreeView*>(u"pdfOutline"_s);
    QVERIFY(outline->isVisible());
    const QAbstractItemModel* model = outline->model();
    QStringList titles;
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, 0).data().toString());
    QCOMPARE(titles, (QStringList { u"Safety first"_s, u"Care"_s, u"Repairs"_s, u"Ordering spare parts"_s }));
    const QModelIndex repairs = model->index(2, 0);
    // "Changing the needle" is a child of "Repairs", so its index needs the parent index. The loop
    // above reads the top level only.
    QCOMPARE(model->index(0, 0, repairs).data().toString(), u"Changing the needle"_s);
    QTest::mouseClick(
        outline->viewport(), Qt::LeftButton, {}, outline->visualRect(model->index(3, 0)).center());
    // "Ordering spare parts", row 3, leads to the guide's last page. The page number is compared
    // without waiting, so the jump has to happen within the click.
    QCOMPARE(page->viewer()->controller().pageNumber(), 6);

    QTest::keyClick(outline, Qt::Key_Escape);
    QVERIFY(!outline->isVisible());
    // Esc is used up by closing the outline. If it also reached the page as a command to go back,
    // the page would no longer be on top.
    QCOMPARE(window.router().top(), page);
}

void PdfViewerPageTest::failedFetchShowsTheErrorUntilRetrySucceeds()
{
    // The fault is good for one request, so the first fetch fails and the retry gets the real file
    // without the test having to clear anything.
    m_portal.injectFault({ { "file", guideFile.toStdString() }, { "status", 503 }, { "times", 1 } });
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);

    QVERIFY(waitForState(page, PdfViewerPage::State::FetchFailed));
    auto* error = page->findChild<AppEmptyState*>(u"pdfFetchError"_s);
    QVERIFY(error && error->isVisible());
    QVERIFY2(window.snackBarText().isEmpty(), "the page adds no message of its own");
    // The bookmark button has no outline to open yet.
    QTest::mouseClick(page->findChild<AppIconButton*>(u"pdfBookmarkButton"_s), Qt::LeftButton);
    QVERIFY(!page->viewer()->isOutlineShown());

    // The retry runs on the same page object: the pointer from openPage stays valid and its state
    // moves from FetchFailed to Shown.
    window.click(u"pdfRetryButton"_s);

    QVERIFY(waitForState(page, PdfViewerPage::State::Shown));
    QVERIFY(waitForDocument(page));
    QVERIFY(!page->viewer()->showsError());
}

void PdfViewerPageTest::unreadableDocumentShowsTheViewersError()
{
    m_portal.injectFault({ { "file", guideFile.toStdString() }, { "status", 200 }, { "body", "not a PDF" } });
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);

    // Shown means that the fetch ended well and the viewer took over, not that the document is
    // readable. The portal answered with status 200, so the error has to come from the viewer, and
    // it may follow a little later.
    QVERIFY(waitForState(page, PdfViewerPage::State::Shown));
    QTRY_VERIFY_WITH_TIMEOUT(page->viewer()->showsError(), 30'000);
    QCOMPARE(window.router().top(), page);
    QVERIFY(window.snackBarText().isEmpty());
}

void PdfViewerPageTest::leavingDuringTheFetchLeavesQuietly()
{
    m_portal.stallFile(guideFile, 1000, 20'000);
    PageTestWindow window;
    // The QPointer turns null when the page is destroyed, which makes the deletion after the pop
    // observable. A plain pointer would dangle here.
    QPointer<PdfViewerPage> page = openPage(window, guideFile);
    QVERIFY(page);
    // Some bytes must have arrived before leaving, otherwise the test could pop the page before
    // its fetch was under way. The stall then keeps the fetch from finishing first.
    QTRY_VERIFY_WITH_TIMEOUT(page->progressPercent() > 0, 30'000);

    QVERIFY(window.router().pop());

    QTRY_VERIFY(page.isNull());
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // Breaking off the fetch by leaving is no failure to the user, so no message may appear over
    // the home page.
    QVERIFY(window.snackBarText().isEmpty());
}

void PdfViewerPageTest::backspaceGoesBack()
{
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    QVERIFY(waitForDocument(page));
    auto* pages = page->findChild<QWidget*>(u"pdfPages"_s);
    pages->setFocus();

    // The key goes to the widget that shows the pages, where the focus is while reading. It has to
    // travel from there to the page, so the test would fail if the inner widget swallowed it.
    QTest::keyClick(pages, Qt::Key_Backspace);

    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
}

void PdfViewerPageTest::openedDocumentIsKeptAndOpensWithoutThePortal()
{
    const QString keptPath = copies().pathOf(documentOf(guideFile, guideDate));
    {
        // The inner block destroys the first window and its page before the second opening, so the
        // document can only come back from the folder and not from a page still alive.
        PageTestWindow window;
        PdfViewerPage* page = openPage(window, guideFile);
        QVERIFY(page);
        QVERIFY(waitForKept(page));
        // The file name is the MD5 of the full address plus ".pdf", so it depends on the address
        // alone and a changed date leads to the same file.
        QCOMPARE(
            QFileInfo(keptPath).fileName(), generateMd5(m_portal.url(u"/files/"_s + guideFile)) + u".pdf"_s);
        QCOMPARE(contentsOf(keptPath), contentsOf(m_portal.dataDir() + u"/files/"_s + guideFile));
        // The copy carries the portal's date as its modification time, which is how its version is
        // recorded. Whole seconds are compared because file systems differ in how finely they
        // store times.
        QCOMPARE(QFileInfo(keptPath).lastModified().toSecsSinceEpoch(), guideDate.toSecsSinceEpoch());
    }
    // The portal now fails every fetch of the file: the kept copy opens, as it would offline.
    m_portal.injectFault({ { "file", guideFile.toStdString() }, { "status", 503 } });
    const int fetchesBefore = fileFetches(m_portal, guideFile);
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    QVERIFY(waitForDocument(page));
    QVERIFY(page->isKept());
    // The equal count proves that no request was made at all. The fault alone would also let a
    // page pass that tried the portal first and then fell back on the copy.
    QCOMPARE(fileFetches(m_portal, guideFile), fetchesBefore);
}

void PdfViewerPageTest::changedDocumentIsFetchedAgain()
{
    {
        PageTestWindow window;
        PdfViewerPage* page = openPage(window, guideFile);
        QVERIFY(page);
        QVERIFY(waitForKept(page));
    }
    const int fetchesBefore = fileFetches(m_portal, guideFile);
    // Only the date differs from the first opening, by three days. The address and the path of the
    // copy stay the same, so the date is all that can cause a new fetch.
    const QDateTime changed = guideDate.addDays(3);
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile, changed);
    QVERIFY(page);
    QVERIFY(waitForDocument(page));
    // The modification time is read from the disk below, so the test waits until the page reports
    // the copy as kept and not just until the pages are shown.
    QVERIFY(waitForKept(page));

    // Exactly one more request is allowed: none would mean the old copy was used, and two that the
    // file was fetched twice for one opening.
    QCOMPARE(fileFetches(m_portal, guideFile), fetchesBefore + 1);
    const QString keptPath = copies().pathOf(documentOf(guideFile, changed));
    QCOMPARE(QFileInfo(keptPath).lastModified().toSecsSinceEpoch(), changed.toSecsSinceEpoch());
}

void PdfViewerPageTest::unreadableDocumentIsNotKept()
{
    m_portal.injectFault({ { "file", guideFile.toStdString() }, { "status", 200 }, { "body", "not a PDF" } });
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    // The test waits for the viewer's verdict first. Before it, the copy would be missing simply
    // because nothing had been decided yet, and the checks below would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(page->viewer()->showsError(), 30'000);

    QVERIFY(!page->isKept());
    QVERIFY(!copies().exists(documentOf(guideFile, guideDate)));
    // Both buttons work on the kept copy, so they stay disabled when there is none.
    QVERIFY(!page->findChild<AppIconButton*>(u"pdfSaveCopyButton"_s)->isEnabled());
    QVERIFY(!page->findChild<AppIconButton*>(u"pdfSystemViewerButton"_s)->isEnabled());
}

void PdfViewerPageTest::keptCopyIsSavedAndOpenedInTheSystemViewer()
{
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    QVERIFY(waitForKept(page));
    auto* systemViewer = page->findChild<AppIconButton*>(u"pdfSystemViewerButton"_s);
    QVERIFY(systemViewer->isEnabled());
    QCOMPARE(systemViewer->accessibleName(), u"Open with the system viewer"_s);

    QTest::mouseClick(systemViewer, Qt::LeftButton);
    const QString keptPath = copies().pathOf(documentOf(guideFile, guideDate));
    // The fixture's launcher records the addresses handed to it. Comparing the whole list checks
    // that the click opened one address, and that it is the kept copy as a local file and not the
    // portal's address.
    QCOMPARE(m_client->launcher().opened, QList<QUrl> { QUrl::fromLocalFile(keptPath) });

    // The save goes through the same writer the dialog's answer reaches.
    const QTemporaryDir elsewhere;
    const QString destination = elsewhere.filePath(u"guide.pdf"_s);
    bool saved = false;
    // The lambda captures nothing and takes everything as parameters, because a coroutine's frame
    // keeps its parameters but not the captures of a temporary lambda. Only `saved` is passed by
    // reference and has to outlive the task. It is set after saveAs has finished, so an exception
    // there would leave it false.
    runDetached(
        [](MediaDocumentCopies kept, DocumentModel document, QString to, bool& done) -> QCoro::Task<> {
            co_await kept.saveAs(std::move(document), std::move(to));
            done = true;
        }(copies(), documentOf(guideFile, guideDate), destination, saved),
        "saving");
    QTRY_VERIFY(saved);
    QCOMPARE(contentsOf(destination), contentsOf(m_portal.dataDir() + u"/files/"_s + guideFile));
}

void PdfViewerPageTest::controlsZoomFitAndGoToAPage()
{
    PageTestWindow window;
    PdfViewerPage* page = openPage(window, guideFile);
    QVERIFY(page);
    QVERIFY(waitForDocument(page));
    PdfViewerControls* controls = page->controls();
    QTRY_VERIFY(controls->isVisible());
    PdfViewerController& viewer = page->viewer()->controller();
    // The label is filled once the document is known to the controls, so it is awaited. The values
    // after it are then compared directly.
    QTRY_COMPARE(controls->pageCount()->text(), u"of 6"_s);
    QCOMPARE(controls->pageField()->value(), 1);
    QCOMPARE(controls->zoomLevel()->text(), u"100 %"_s);

    window.click(u"pdfZoomIn"_s);
    QCOMPARE(viewer.zoomLevel(), 1.25);
    QCOMPARE(controls->zoomLevel()->text(), u"125 %"_s);
    // Each step multiplies the zoom by 1.25: 1.0 becomes 1.25, then 1.5625, which the label shows
    // rounded as 156 %. Zooming out divides by the same factor and comes back to 1.25.
    window.click(u"pdfZoomIn"_s);
    QCOMPARE(controls->zoomLevel()->text(), u"156 %"_s);
    window.click(u"pdfZoomOut"_s);
    QCOMPARE(viewer.zoomLevel(), 1.25);
    // The fitted page is as small as the document page draws.
    window.click(u"pdfZoomOut"_s);
    // The step before has already reached 1.0. This one would give 0.8 but has no effect, because
    // 1.0 is the lower limit.
    window.click(u"pdfZoomOut"_s);
    QCOMPARE(viewer.zoomLevel(), 1.0);
    window.click(u"pdfZoomIn"_s);
    // The zoom is raised to 1.25 just before, so that returning to 1.0 is really the work of the
    // fit button.
    window.click(u"pdfFitPage"_s);
    QCOMPARE(viewer.zoomLevel(), 1.0);
    QCOMPARE(controls->zoomLevel()->text(), u"100 %"_s);

    // Ctrl+G, a number and Enter go to that page; the field follows the viewer's own moves.
    QTest::keyClick(page->viewer(), Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(controls->pageField()->hasFocus());
    // The field still shows 1, and the typed 4 has to replace it. The test selects nothing itself,
    // so this relies on Ctrl+G leaving the field ready to be overwritten.
    QTest::keyClicks(controls->pageField(), u"4"_s);
    QTest::keyClick(controls->pageField(), Qt::Key_Return);
    QTRY_COMPARE(viewer.pageNumber(), 4);
    // A page past the end is the last one.
    controls->pageField()->selectAll();
    QTest::keyClicks(controls->pageField(), u"60"_s);
    QTest::keyClick(controls->pageField(), Qt::Key_Return);
    QTRY_COMPARE(viewer.pageNumber(), 6);
    // The focus leaves the field before the viewer moves by itself, so the check covers a field in
    // which nobody is typing.
    page->viewer()->setFocus();
    viewer.jumpToPage(2);
    QTRY_COMPARE(controls->pageField()->value(), 2);
    window.click(u"pdfFitWidth"_s);
    QCOMPARE(viewer.zoomLevel(), 1.0);
}

QTEST_MAIN(PdfViewerPageTest)
#include "PdfViewerPageTest.moc"
