// Every page as a user sees it, in English and in Italian: each is rendered at the smallest window
// size, the working size, a laptop's and a large screen's to
// build/<preset>/page-looks/<language>/<width>x<height>/<page>.png for comparison with the
// design (the news detail with every social button and related items, its full-screen picture
// and its items sheet; the items panel of a catalogue page; the wishlist list with each state, its
// rows sheet, the brand page, the chart and the checkout question; the custom item page with its
// errors and its leave question; the document list, a PDF with
// its outline open and the video page), and each focusable control must carry a name for
// assistive tools. A language change while a form is open redraws it in the new language and
// keeps what was typed.

#include "ClientFixture.h"
#include "NewsScript.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "TestPictures.h"
#include "core/AppContext.h"
#include "core/WishlistPhotoFiles.h"
#include "entity/DocumentModel.h"
#include "pages/brand/CatalogueFindBar.h"
#include "pages/brand/CatalogueThumbnailModel.h"
#include "pages/brand/WishlistPdfBrandViewerPage.h"
#include "pages/documents/PdfViewerPage.h"
#include "pages/items/ItemChoiceSheet.h"
#include "pages/items/ItemRoutes.h"
#include "pages/items/PdfItemRowList.h"
#include "pages/items/WishlistItemPlainPage.h"
#include "pages/items/WishlistPdfItemPage.h"
#include "pages/news/NewsPicture.h"
#include "pages/news/NewsPictureSource.h"
#include "pages/news/NewsPictureViewer.h"
#include "pages/photos/GalleryPhotoViewWrapper.h"
#include "pages/photos/PhotoPager.h"
#include "pages/photos/PhotoTile.h"
#include "pages/photos/WishlistCustomItemGalleryPage.h"
#include "pages/profile/LicencesPage.h"
#include "pages/wishlist/WishlistListView.h"
#include "repository/Repository.h"
#include "ui/kit/AppCard.h"
#include "ui/kit/AppDropDownSearchSingle.h"
#include "ui/kit/AppFormField.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/AppKpiCard.h"
#include "ui/kit/CardGridView.h"
#include "ui/kit/ChoiceSearchDialog.h"
#include "ui/kit/DropDownBox.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"
#include "ui/wishlist/WishlistQuantityRow.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Waits until a sheet is on top and has risen to its resting place at the bottom of the view.
bool sheetHasRisen(PageTestWindow& window)
{
    // qWaitFor keeps the event loop turning while it polls, so the rise can go on during the wait.
    // It returns true as soon as the condition holds and false after ten seconds, which is why
    // callers wrap the result in QVERIFY.
    return QTest::qWaitFor(
        [&] {
            // The top widget is read again at each poll, since the sheet may not be there at the
            // first one. The name is tested before the geometry, so another page is never
            // measured. QRect::bottom() is the last row inside the rectangle, hence the + 1: a
            // sheet 600 high at y 300 in a parent 900 high has bottom 899, and 899 + 1 is 900.
            QWidget* sheet = window.router().top();
            return window.topName() == u"sheet"
                && sheet->geometry().bottom() + 1 == sheet->parentWidget()->height();
        },
        10'000);
}

} // namespace

// Each render test is a pair of slots: Qt Test calls the one ending in _data to fill a table, then
// runs the test once per row. Every test builds its own ClientFixture and PageTestWindow, so what
// tests share is the portal process. capture is not a slot, which keeps Qt Test from running it as
// a test.
class PageLookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs this slot with its test by name, so the two have to be renamed together.
    void everyPageRendersWithNamedControls_data();
    void everyPageRendersWithNamedControls();
    void newsScreensRenderWithNamedControls_data();
    void newsScreensRenderWithNamedControls();
    void wishlistScreensRenderWithNamedControls_data();
    void wishlistScreensRenderWithNamedControls();
    void pdfItemPageRendersWithHighlight_data();
    void pdfItemPageRendersWithHighlight();
    void documentScreensRenderWithNamedControls_data();
    void documentScreensRenderWithNamedControls();
    void itemListRendersWithNamedControls_data();
    void itemListRendersWithNamedControls();
    void customItemPageRendersWithErrors_data();
    void customItemPageRendersWithErrors();
    void photoScreensRenderWithNamedControls_data();
    void photoScreensRenderWithNamedControls();
    void brandScreensRenderWithNamedControls_data();
    void brandScreensRenderWithNamedControls();
    // Has no table of rows, because it goes through both languages itself, in a single run.
    void languageChangeRedrawsAndKeepsTypedText();

private:
    // Writes the window's picture and checks the names of the top page's focusable controls.
    void capture(PageTestWindow& window, const QString& language, const QString& page);

    // Started once in initTestCase and handed to the ClientFixture of each test. Being a member,
    // it outlives the clients and windows, which are local to the tests.
    PortalProcess m_portal;
};

// Qt Test calls this once before the first test. If it fails, none of the tests run, and the
// message is the portal's own error text.
void PageLookTest::initTestCase()
{
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

// Grabs the window at four sizes, then walks the top page's widgets for the name check. The page
// argument serves as the file name and as the label in failure messages, so two captures in one
// test need different names or the second overwrites the first picture.
void PageLookTest::capture(PageTestWindow& window, const QString& language, const QString& page)
{
    // A page that has just been pushed may still be hidden or moving. Both waits come before the
    // grab, so that the picture shows the page at rest.
    QTRY_VERIFY(window.router().top()->isVisible());
    QVERIFY(window.waitForTransitions());
    // Pending layout requests first, as the window would before it paints.
    QCoreApplication::sendPostedEvents();
    // The folder comes from a macro set by the build and has to be a string literal for
    // QStringLiteral.
    QDir folder(QStringLiteral(VELTRA_PAGE_LOOK_DIR));
    // The smallest window the client allows, the working size, a laptop's and a large screen
    // (where list pages show their detail beside them); the working size last, as the steps after
    // the capture expect it.
    const QSize working = window.window().size();
    // The working size was read before the loop, as every resize changes what the window reports.
    // Ending on it gives the caller back the size it had, and the control check below also runs at
    // that size.
    for (const QSize size : { QSize(800, 600), QSize(1440, 900), QSize(1920, 1080), working }) {
        // For Italian at 800 by 600 this is "it/800x600", and the home page then ends up in
        // it/800x600/HomeRoute.png.
        const QString sizeFolder
            = language + u'/' + QString::number(size.width()) + u'x' + QString::number(size.height());
        // mkpath also succeeds when the folder exists, so later pages and repeated runs can use
        // the same folders.
        QVERIFY(folder.mkpath(sizeFolder));
        window.window().resize(size);
        // A resize leaves layout requests in the event queue. They are delivered here so that the
        // grab shows the arrangement for the new size.
        QCoreApplication::sendPostedEvents();
        const QImage picture = window.window().grab().toImage();
        // Fails when the window refuses the size, for example because a page's minimum width is
        // above 800. It also relies on a device pixel ratio of 1: at a ratio of 2 the picture of
        // an 800 by 600 window would be 1600 by 1200.
        QCOMPARE(picture.size(), size);
        QVERIFY(picture.save(folder.filePath(sizeFolder + u'/' + page + u".png"_s)));
    }

    // Counts the controls that passed, so that a page on which the filters below let nothing
    // through does not pass unnoticed.
    int named = 0;
    for (QWidget* widget : window.router().top()->findChildren<QWidget*>()) {
        // Keeps what the Tab key can reach. isVisibleTo ignores whether a control is scrolled out
        // of view, so those further down the page are checked too. The bit test lets StrongFocus
        // through, as it contains TabFocus, but not ClickFocus. A widget with a focus proxy hands
        // its focus on, and the proxy is judged by itself if it belongs to the page.
        if (!widget->isVisibleTo(&window.window()) || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->focusProxy())
            continue;
        // Scroll areas take focus only to scroll; they are not controls, unlike lists of rows.
        if (widget->inherits("QAbstractScrollArea") && !widget->inherits("QPlainTextEdit")
            && !widget->inherits("QAbstractItemView"))
            continue;
        // Qt keeps the returned interface in its own cache, so it must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        // Page, class and object name together, so that a failure in a loop over many widgets
        // tells which one has no name.
        const QString where = page + u": "_s + QString::fromLatin1(widget->metaObject()->className()) + u' '
            + widget->objectName();
        // Trimmed first, so a name made of spaces counts as missing.
        QVERIFY2(!accessible->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(where));
        ++named;
    }
    // The splash page is the one page allowed to have no focusable control.
    if (page != u"SplashRoute")
        QVERIFY2(named > 0, qPrintable(page));
}

// The table behind all the render tests: the other _data slots call this one. The language column
// is also the picture folder's name, which keeps the two rows from overwriting each other's files.
// QFETCH finds the columns by these names and types, so a change here has to be made in every
// test.
void PageLookTest::everyPageRendersWithNamedControls_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"en"_s;
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << u"it"_s;
}

// Walks one window from the splash through home, profile, licences and password change to sign-in
// and sign-up. Each step starts from the page the step before left on top, so a step cannot be
// moved on its own.
void PageLookTest::everyPageRendersWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    // The session is stored before the window exists, so the window finds it at its start and
    // signs in without the form.
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // The splash stays while the automatic sign-in waits for its answer.
    m_portal.injectFault({ { "endpoint", "login" }, { "delayMs", 1500 }, { "times", 1 } });
    // Built only after the login delay has been set, since the automatic sign-in starts with the
    // window and could otherwise be answered at once.
    PageTestWindow window(locale);
    QCOMPARE(window.topName(), u"SplashRoute"_s);
    // The delayed login answer gives this capture its time. capture asks the router for the top
    // page anew, so with a quick answer another page could get into the splash pictures.
    capture(window, language, u"SplashRoute"_s);

    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // Thirty seconds instead of the five that QTRY_VERIFY allows by default, so a slow start of
    // the client does not fail the test.
    QTRY_VERIFY_WITH_TIMEOUT(window.find<AppKpiCard>(u"documentCounter"_s)->isVisible(), 30'000);
    capture(window, language, u"HomeRoute"_s);

    window.click(u"tabProfile"_s);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::profile));
    capture(window, language, u"ProfileRoute"_s);

    window.click(u"licences"_s);
    // This page is recognised by its class, while the steps around it compare route names.
    QTRY_VERIFY(qobject_cast<LicencesPage*>(window.router().top()));
    QTRY_VERIFY(window.router().top()->isVisible());
    capture(window, language, u"Licences"_s);
    // The wait for the profile after this matters: the next click looks for a button of that page,
    // not of the one being closed.
    window.router().pop();

    QTRY_COMPARE(window.topName(), u"ProfileRoute"_s);
    window.click(u"changePassword"_s);
    QTRY_COMPARE(window.topName(), u"ChangePasswordRoute"_s);
    // With the messages of an empty submission, so the error look shows too.
    window.click(u"changePasswordSubmit"_s);
    capture(window, language, u"ChangePasswordRoute"_s);

    // Replaces the whole stack instead of signing out, so sign-in is the only page left, which the
    // next line checks.
    window.router().replaceStack(AppRoute(CommonRoutes::signIn));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    capture(window, language, u"SignInRoute"_s);

    window.click(u"signUpButton"_s);
    QTRY_COMPARE(window.topName(), u"SignUpRoute"_s);
    // The field can be there before it can be used. Waiting for its inner box to be enabled makes
    // the picture show the form ready for input.
    QTRY_VERIFY_WITH_TIMEOUT(window.find<AppDropDownSearchSingle>(u"country"_s)->box()->isEnabled(), 30'000);
    QTRY_VERIFY(window.find<AppDropDownSearchSingle>(u"country"_s)->isVisible());
    capture(window, language, u"SignUpRoute"_s);
}

void PageLookTest::newsScreensRenderWithNamedControls_data()
{
    // addColumn and newRow write to the table of the test being prepared, so calling the other
    // slot fills this test's table and not that one's.
    everyPageRendersWithNamedControls_data();
}

// Follows one scripted post from the news grid to its detail, its full-screen picture and its
// items sheet.
void PageLookTest::newsScreensRenderWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // A scripted post is used so that each optional part is present at once: four social links, a
    // picture and three related items.
    nlohmann::json post = NewsScript::post(u"3f0c9b8e-2a1d-4e6f-9c7b-5a4d3e2f1a0b"_s,
        u"New needle plates for lockstitch machines"_s, u"2026-03-01"_s);
    post["facebookUrl"] = "https://facebook.example/veltra";
    post["twitterUrl"] = "https://twitter.example/veltra";
    post["instagramUrl"] = "https://instagram.example/veltra";
    post["youtubeUrl"] = "https://youtube.example/veltra";
    post["imageUrl"] = NewsScript::picture(m_portal).toStdString();
    post["newsItems"] = { NewsScript::item(u"r1"_s, u"10150"_s, u"Needle plate"_s),
        NewsScript::item(u"r2"_s, u"20311"_s, u"Feed dog"_s),
        NewsScript::item(u"r3"_s, u"30472"_s, u"Bobbin case"_s) };
    // Set before the window is built, so that its first request for news already gets this post.
    // json::array makes the list explicit, because a single value in braces may be taken as the
    // object itself instead of a list holding it.
    NewsScript::answerPosts(m_portal, nlohmann::json::array({ post }));
    PageTestWindow window(locale);
    QVERIFY(NewsScript::openNewsTab(window));
    auto* newsGrid = window.find<CardGridView>(u"newsGrid"_s);
    // The grid is asked for the rectangle of card 0, and the click goes to its viewport at that
    // place; no widget of the card's own is involved.
    QTest::mouseClick(newsGrid->viewport(), Qt::LeftButton, {}, newsGrid->cardRect(0).center());
    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    QTRY_VERIFY_WITH_TIMEOUT(
        window.find<NewsPicture>(u"newsPicture"_s)->state() == NewsPictureSource::State::Loaded, 30'000);
    capture(window, language, u"NewsDetailRoute"_s);
    // The social panel and the related-items button sit below the picture and the body.
    QScrollBar* scroll = window.router().top()->findChild<QScrollArea*>()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    capture(window, language, u"NewsDetailRoute-end"_s);
    // Back to the top, so that the picture is in view again for the click that follows.
    scroll->setValue(0);

    window.click(u"newsPicture"_s);
    QTRY_VERIFY(qobject_cast<NewsPictureViewer*>(window.router().top()));
    // The viewer has a picture source of its own, so the picture loaded on the detail page says
    // nothing about this one. The class check before it makes sure that the viewer, not the detail
    // page, is searched.
    QTRY_VERIFY(
        window.router().top()->findChild<NewsPictureSource*>()->state() == NewsPictureSource::State::Loaded);
    capture(window, language, u"NewsPicture"_s);
    window.router().pop();

    QTRY_COMPARE(window.topName(), u"NewsDetailRoute"_s);
    window.click(u"newsItemsButton"_s);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    // Once it has risen, the sheet rests on the window's bottom edge.
    QWidget* sheet = window.router().top();
    QTRY_COMPARE(sheet->geometry().bottom(), sheet->parentWidget()->height() - 1);
    // Presses plus on the second of the three rows, the feed dog, so the sheet is pictured after a
    // quantity has been changed.
    QTest::mouseClick(
        window.router().top()->findChildren<WishlistQuantityRow*>().value(1)->plusButton(), Qt::LeftButton);
    capture(window, language, u"NewsItemSheet"_s);
}

void PageLookTest::wishlistScreensRenderWithNamedControls_data()
{
    everyPageRendersWithNamedControls_data();
}

// Writes three wishlists straight to the store, then goes from the list through a row's sheet, the
// brand page and the chart to the checkout question.
void PageLookTest::wishlistScreensRenderWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    // One wishlist in each state; the open one has rows, one of them custom.
    const DocumentDatabaseRepository& store = client.repository().documentDatabaseRepository;
    // Dates count back from a fixed day, 15 December 2026 at 10:00, so the pictures do not change
    // with the day of the run: 3 days ago is 12 December and 40 days ago is 5 November.
    const auto wishlist = [&](const QString& name, int daysAgo, bool closed, bool synced) {
        auto model = std::make_shared<WishlistModel>();
        model->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        model->name = name;
        model->createdAt = QDateTime(QDate(2026, 12, 15).addDays(-daysAgo), QTime(10, 0));
        model->closed = closed;
        model->synced = synced;
        return model;
    };
    const auto open = wishlist(u"SHOP FLOOR"_s, 0, false, false);
    // Adds to the open wishlist directly, so all the rows have to be made before the upload below.
    // Each gets an identifier of its own.
    const auto row = [&](const QString& code, const QString& name, qint64 quantity, bool custom) {
        auto item = std::make_shared<WishlistItemModel>();
        item->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item->itemCode = code;
        item->itemName = name;
        item->itemQuantity = quantity;
        item->isCustom = custom;
        open->wishlistItems.add(item);
    };
    row(u"AL10000"_s, u"Needle plate"_s, 2, false);
    row(u"BR-40001"_s, u"Feed dog"_s, 1, false);
    row(u"X-1"_s, u"Worn bobbin case"_s, 3, true);
    open->newsUuid = u"post-1"_s;
    // The three lists are stored before the list page is opened, so the page finds them when it
    // loads.
    store.putWishlistUpload(
        { open, wishlist(u"SECOND PLANT"_s, 3, true, false), wishlist(u"SPRING ORDER"_s, 40, true, true) });

    window.router().replaceStack(AppRoute(CommonRoutes::wishlistList));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::wishlistList));
    // The view is looked up on each try and tested for null first, as it may not exist yet when
    // the page appears.
    QTRY_VERIFY(window.find<WishlistListView>(u"wishlistList"_s)
        && window.find<WishlistListView>(u"wishlistList"_s)->model()->rowCount() == 3);
    capture(window, language, u"WishlistListRoute"_s);

    WishlistListView* list = window.find<WishlistListView>(u"wishlistList"_s);
    list->setFocus();
    // The current row serves both keys below: Space opens its sheet, and Return later opens the
    // wishlist itself.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Space);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    QWidget* sheet = window.router().top();
    QTRY_COMPARE(sheet->geometry().bottom(), sheet->parentWidget()->height() - 1);
    capture(window, language, u"WishlistChartDetailSheet"_s);
    window.router().pop();

    QTRY_COMPARE(window.topName(), u"WishlistListRoute"_s);
    // The list pointer still holds here, since the sheet lay over the list page and closing it
    // brought the same page back.
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(window.topName(), u"WishlistBrandRoute"_s);
    QTRY_VERIFY_WITH_TIMEOUT(window.find<ResponsiveCardGrid>(u"categoryGrid"_s), 30'000);
    auto* grid = window.find<ResponsiveCardGrid>(u"categoryGrid"_s);
    // Waits for each tile to stop loading, whatever the outcome. A tile that ends without a
    // picture is accepted, so this steadies the capture and does not test the pictures.
    for (int index = 0; index < grid->tileCount(); ++index)
        QTRY_VERIFY_WITH_TIMEOUT(
            qobject_cast<AppCard*>(grid->tileAt(index))->pictureState() != AppCard::PictureState::Loading,
            30'000);
    capture(window, language, u"WishlistBrandRoute"_s);

    window.click(u"chartAction"_s);
    QTRY_COMPARE(window.topName(), u"WishlistChartRoute"_s);
    // Typed before the capture so that the chart page is shown with a filled note.
    window.type(u"wishlistNote"_s, u"Deliver to gate 4."_s);
    capture(window, language, u"WishlistChartRoute"_s);

    window.click(u"doneButton"_s);
    QVERIFY(window.waitForDialog());
    capture(window, language, u"WishlistCheckoutDialog"_s);
    // Closes the question without an answer, so the test ends with no checkout made.
    window.router().pop();
}

void PageLookTest::pdfItemPageRendersWithHighlight_data()
{
    everyPageRendersWithNamedControls_data();
}

// Shows the items sheet by itself with made-up finds, so no PDF has to be opened for it.
void PageLookTest::pdfItemPageRendersWithHighlight()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    // The tapped item first, as the viewer hands it over; the wishlist already holds some of it.
    std::vector<std::shared_ptr<ItemPdfModel>> finds;
    const auto found = [&](const QString& code, const QString& name) {
        auto find = std::make_shared<ItemPdfModel>();
        find->itemCode = code;
        find->itemName = name;
        finds.push_back(std::move(find));
    };
    found(u"10150"_s, u"Needle plate"_s);
    found(u"20311"_s, u"Feed dog"_s);
    found(u"30472"_s, u"Bobbin case"_s);
    // The same code as the first find under another name: five finds, but four different codes.
    // The sheet is thus pictured with a repeated code.
    found(u"10150"_s, u"Needle plate, fine"_s);
    found(u"41200"_s, u"Presser foot"_s);
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Two pieces of 10150, the code of the first find, so the sheet opens with an item the
    // wishlist already holds.
    auto held = std::make_shared<WishlistItemModel>();
    held->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    held->itemCode = u"10150"_s;
    held->itemName = u"Needle plate"_s;
    held->itemQuantity = 2;
    wishlist->wishlistItems.add(held);

    window.router().showBottomSheet(new WishlistPdfItemPage(client.book(), finds, true, wishlist));
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    QWidget* sheet = window.router().top();
    QTRY_COMPARE(sheet->geometry().bottom(), sheet->parentWidget()->height() - 1);
    // The router reports any bottom sheet as "sheet", so the object name is what tells that this
    // one is the items page.
    QCOMPARE(sheet->objectName(), u"wishlistPdfItemPage"_s);
    capture(window, language, u"WishlistPdfItemPanel"_s);
}

void PageLookTest::documentScreensRenderWithNamedControls_data()
{
    everyPageRendersWithNamedControls_data();
}

// Opens a PDF and then a video from the same document grid, returning to the list in between.
void PageLookTest::documentScreensRenderWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));
    // The list page is opened only after the three documents have reached the shared context, so
    // its grid has all its cards from the start.
    QTRY_VERIFY_WITH_TIMEOUT(appContext().documents.size() == 3, 30'000);
    window.router().replaceStack(AppRoute(CommonRoutes::documentList));
    QVERIFY(window.waitForOnlyPage(CommonRoutes::documentList));
    auto* grid = window.find<CardGridView>(u"documentGrid"_s);
    // Stricter than a wait for loading to end: every card has to reach Loaded, so a picture that
    // fails makes the test fail.
    for (int index = 0; index < grid->cardCount(); ++index)
        QTRY_VERIFY(grid->pictureState(index) == AppCardFace::Picture::Loaded);
    capture(window, language, u"DocumentListRoute"_s);

    // The title is captured by value, because the returned function is used after the parameter it
    // came from is gone.
    const auto titleIs = [](const QString& title) {
        return [title](const std::shared_ptr<DocumentModel>& document) {
            return document->documentTitle == title;
        };
    };
    const auto& documents = appContext().documents;
    const auto guide
        = std::find_if(documents.begin(), documents.end(), titleIs(u"Maintenance guide LS-200"_s));
    QVERIFY(guide != documents.end());
    // The place in the context's list is used as the card number, so this relies on the grid
    // showing the documents in that order. A guide found at position 2 is clicked on card 2.
    QTest::mouseClick(
        grid->viewport(), Qt::LeftButton, {}, grid->cardRect(int(guide - documents.begin())).center());
    QTRY_COMPARE(window.router().top()->objectName(), u"PDFViewer"_s);
    // The cast does no check at run time; it rests on the object name compared just above.
    auto* pdf = static_cast<PdfViewerPage*>(window.router().top());
    QTRY_COMPARE_WITH_TIMEOUT(pdf->viewer()->controller().pageCount(), 6, 30'000);
    window.click(u"pdfBookmarkButton"_s);
    QTRY_VERIFY(pdf->viewer()->isOutlineShown());
    // The first page sharp, not its placeholder.
    QTest::qWait(500);
    capture(window, language, u"PDFViewer"_s);
    window.router().pop();

    // The grid has to be on top again before its next card is clicked.
    QTRY_COMPARE(window.topName(), u"DocumentListRoute"_s);
    const auto video = std::find_if(documents.begin(), documents.end(), titleIs(u"Changing the needle"_s));
    QVERIFY(video != documents.end());
    QTest::mouseClick(
        grid->viewport(), Qt::LeftButton, {}, grid->cardRect(int(video - documents.begin())).center());
    QTRY_COMPARE(window.router().top()->objectName(), u"VideoPlayerPage"_s);
    // A moment of playing, so the picture and the elapsed time show.
    QTest::qWait(1500);
    capture(window, language, u"VideoPlayerPage"_s);
}

void PageLookTest::itemListRendersWithNamedControls_data()
{
    everyPageRendersWithNamedControls_data();
}

// Goes through the plain item page: its two sheets, then both filters together, then the ordered
// rows alone.
void PageLookTest::itemListRendersWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    auto wishlist = std::make_shared<WishlistModel>();
    // Two rows with different quantities, 3 and 12. Their number comes back in the ordered-only
    // check at the end.
    for (const auto& [code, quantity] : { std::pair(u"BR-40001"_s, 3), std::pair(u"AL10005"_s, 12) }) {
        auto row = std::make_shared<WishlistItemModel>();
        row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
        row->itemCode = code;
        row->itemQuantity = quantity;
        wishlist->wishlistItems.add(row);
    }
    // Created here and not through a route, so that the test keeps a pointer for reading the
    // loading state, the filters and the shown rows.
    auto* page = new WishlistItemPlainPage(client.repository(), client.book(), wishlist);
    window.router().pushPage(page);
    QTRY_VERIFY_WITH_TIMEOUT(!page->isLoading(), 30'000);
    capture(window, language, u"WishlistItemPlainPage"_s);

    window.click(u"searchModeButton"_s);
    QVERIFY(sheetHasRisen(window));
    capture(window, language, u"ItemSearchModeSheet"_s);
    window.router().pop();
    // Compares pointers, so it holds only when the very page opened above is on top again.
    QTRY_COMPARE(window.router().top(), page);

    window.click(u"productGroupButton"_s);
    QVERIFY(sheetHasRisen(window));
    capture(window, language, u"ItemProductGroupSheet"_s);
    QListView* groups = qobject_cast<ItemChoiceSheet*>(window.router().top())->list();
    QTest::mouseClick(
        groups->viewport(), Qt::LeftButton, {}, groups->visualRect(groups->model()->index(0, 0)).center());
    // The choice in the sheet has to reach the page's filters before the search text is typed, so
    // the capture shows both at work.
    QTRY_VERIFY(page->filters().productGroup);
    QTest::keyClicks(window.find<QLineEdit>(u"itemSearchField"_s), u"standard"_s);
    capture(window, language, u"WishlistItemPlainPageFiltered"_s);

    // Clears the group and the text first. Left in place, they could hide ordered rows and the
    // count of 2 below would not hold.
    window.click(u"resetButton"_s);
    window.click(u"orderedOnlyButton"_s);
    QCOMPARE(page->shownRows().size(), 2U);
    capture(window, language, u"WishlistItemPlainPageOrdered"_s);
}

void PageLookTest::customItemPageRendersWithErrors_data()
{
    everyPageRendersWithNamedControls_data();
}

// Opens the custom item page with an empty row, has it refuse to save, then tries to leave it.
void PageLookTest::customItemPageRendersWithErrors()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    auto wishlist = std::make_shared<WishlistModel>();
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->isCustom = true;
    window.router().push(
        AppRoute(WishlistCustomItemRouteArgs { .wishlistModel = wishlist, .wishlistItemModel = row }));
    QTRY_COMPARE(window.topName(), u"WishlistCustomItemRoute"_s);
    capture(window, language, u"WishlistCustomItemRoute"_s);

    // Saving the empty form marks the code and the name; then 0 marks the quantity too.
    QWidget* code = window.field(u"customItemCode"_s)->editor();
    code->setFocus();
    // The first save is made with every field untouched. The second follows once the name is
    // filled in, so the pictured errors are those that remain after a correction.
    QTest::keyClick(code, Qt::Key_S, Qt::ControlModifier);
    window.type(u"customItemName"_s, u"CINGHIA DENTATA"_s);
    QTest::keyClick(code, Qt::Key_S, Qt::ControlModifier);
    AppFormField* quantity = window.field(u"customItemQuantity"_s);
    QTRY_VERIFY(!quantity->shownErrorText().isEmpty());
    // The card grows with the error lines over a few layout passes.
    QTRY_COMPARE(quantity->height(), quantity->heightForWidth(quantity->width()));
    capture(window, language, u"WishlistCustomItemRoute-errors"_s);

    // Leaving with typed text still unsaved brings up the question instead of closing the page.
    QTest::keyClick(code, Qt::Key_Escape);
    QVERIFY(window.waitForDialog());
    capture(window, language, u"WishlistCustomItemLeaveDialog"_s);
}

void PageLookTest::photoScreensRenderWithNamedControls_data()
{
    everyPageRendersWithNamedControls_data();
}

// Takes one item with five photos through the gallery, the photo source sheet and the full-screen
// viewer.
void PageLookTest::photoScreensRenderWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    auto row = std::make_shared<WishlistItemModel>();
    row->itemName = u"Brass bobbin case"_s;
    row->isCustom = true;
    // Landscape, portrait and square shapes, so the pictures show how tiles deal with different
    // proportions.
    const QSize sizes[] = { { 1600, 1200 }, { 1200, 1600 }, { 1000, 1000 }, { 1600, 900 }, { 900, 1600 } };
    for (const QSize& size : sizes) {
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QFileInfo photo(WishlistPhotoFiles(appContext().directoryPath).photoPath(name));
        const QFileInfo thumbnail(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(name));
        // The writers below get a folder and a file name, so both folders are made first; the
        // paths lie under the client's own data directory.
        QVERIFY(QDir().mkpath(photo.path()) && QDir().mkpath(thumbnail.path()));
        TestPictures::writeJpeg(photo.path(), photo.fileName(), size);
        // The height limit of 1000 is never reached for these sizes, so the width of 80 decides:
        // 1600 by 1200 becomes 80 by 60, and 1200 by 1600 becomes 80 by 106.
        TestPictures::writePng(
            thumbnail.path(), thumbnail.fileName(), size.scaled(80, 1000, Qt::KeepAspectRatio));
        row->wishlistImages.add(
            std::make_shared<WishlistImageModel>(WishlistImageModel { .photoName = name }));
    }
    auto* page = new WishlistCustomItemGalleryPage(row);
    window.router().pushPage(page);
    QVERIFY(window.waitForTransitions());
    page->tileAt(1)->setFocus();
    // Space toggles a tile, so tiles 1 and 3 make the selection of 2 that is checked below.
    QTest::keyClick(page->tileAt(1), Qt::Key_Space);
    QTest::keyClick(page->tileAt(3), Qt::Key_Space);
    QCOMPARE(page->selection().size(), 2);
    capture(window, language, u"WishlistCustomItemGalleryRoute"_s);

    // The same keys again take both photos out, leaving nothing selected before the source sheet
    // and the viewer are opened.
    QTest::keyClick(page->tileAt(1), Qt::Key_Space);
    QTest::keyClick(page->tileAt(3), Qt::Key_Space);
    window.click(u"addPhotosButton"_s);
    QVERIFY(sheetHasRisen(window));
    capture(window, language, u"PhotoSourceSheet"_s);
    window.router().pop();
    QTRY_COMPARE(window.router().top(), page);

    QTest::keyClick(page->tileAt(2), Qt::Key_Return);
    // The cast gives null for any other page, and there is no wait: the viewer has to be on top as
    // soon as Return has been handled.
    auto* viewer = qobject_cast<GalleryPhotoViewWrapper*>(window.router().top());
    QVERIFY(viewer);
    // Index 2 is the tile that was opened. The capture waits until that photo is decoded, as it
    // could otherwise show an unfinished view.
    QTRY_VERIFY_WITH_TIMEOUT(viewer->pager()->isDecoded(2), 20'000);
    capture(window, language, u"GalleryPhotoViewWrapper"_s);
}

void PageLookTest::brandScreensRenderWithNamedControls_data()
{
    everyPageRendersWithNamedControls_data();
}

// Goes from the brand page into a catalogue, then taps an item code on a page and opens the find
// bar over the result.
void PageLookTest::brandScreensRenderWithNamedControls()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    ClientFixture client(m_portal);
    client.openStore();
    client.storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    QVERIFY(QDir().mkpath(appContext().pathOf(u"brand"_s)));
    PageTestWindow window(locale);
    QVERIFY(window.waitForOnlyPage(CommonRoutes::home));

    QList<std::shared_ptr<DocumentModel>> documents;
    // runTask gives back the finished result, so the loop has the whole list. Only documents with
    // a brand prefix are handed to the page, and the check below stops the test if there are none.
    for (const auto& document : runTask(client.repository().documentRepository.getDocuments(u"brand"_s))) {
        if (!document->documentBrandPrefix.isEmpty())
            documents.append(document);
    }
    QVERIFY(!documents.isEmpty());
    auto wishlist = std::make_shared<WishlistModel>();
    wishlist->uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    window.router().push(
        AppRoute(WishlistPdfBrandRouteArgs { .documents = documents, .wishlistModel = wishlist }));
    QTRY_COMPARE(window.topName(), u"WishlistPdfBrandRoute"_s);
    QVERIFY(window.waitForTransitions());
    const auto cards = window.router().top()->findChildren<AppCard*>();
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(cards.begin(), cards.end(),
            [](const AppCard* card) { return card->pictureState() != AppCard::PictureState::Loading; }),
        20'000);
    capture(window, language, u"WishlistPdfBrandRoute"_s);

    // The viewer gets a full minute to appear, the longest wait in these tests.
    QTest::mouseClick(cards.value(0), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.topName(), u"WishlistPdfBrandViewerRoute"_s, 60'000);
    auto* viewer = qobject_cast<WishlistPdfBrandViewerPage*>(window.router().top());
    QVERIFY(viewer);
    QTRY_VERIFY_WITH_TIMEOUT(viewer->hitAreasReady() && viewer->pageCount() > 0, 30'000);
    // The hit areas are kept by page number. Taking the page from the first entry avoids a fixed
    // number that would break with another catalogue.
    const int pageWithCodes = viewer->hitAreas().begin()->first;
    viewer->viewer()->controller().jumpToPage(pageWithCodes);
    QTRY_COMPARE(viewer->currentPage(), pageWithCodes);
    auto* model = viewer->findChild<QListView*>(u"thumbnailList"_s)->model();
    QTRY_VERIFY_WITH_TIMEOUT(
        !model->index(0, 0).data(CatalogueThumbnailModel::ThumbnailRole).isNull(), 20'000);
    QTest::qWait(300);
    capture(window, language, u"WishlistPdfBrandViewerRoute"_s);

    // A reference into the viewer's own hit areas, not a copy. It is used again for the find text
    // at the end, so the viewer has to stay open until then.
    const PdfItemHitArea& tapped = viewer->hitAreas().begin()->second.front();
    // The page narrows for the panel and is drawn sharp again at its new width.
    QSignalSpy sharpAgain(
        viewer->viewer()->findChild<PdfPageView*>(u"pdfPages"_s), &PdfPageView::pageRendered);
    // Sends the viewer's signal itself with the middle of the hit area, so no page position has to
    // be turned into a mouse position. The spy is set up before it, or a quick redraw would be
    // missed. The panel is checked right after, without a wait.
    Q_EMIT viewer->viewer()->tapped(pageWithCodes, tapped.rect.center());
    QVERIFY(viewer->itemsPanel());
    const WishlistPdfItemPage* panel = viewer->itemsPanel();
    // The visible list may fill after the panel opens; it is complete once it has as many rows as
    // the panel holds.
    QTRY_COMPARE(panel->rowList()->rows().size(), qsizetype(panel->rows().size()));
    QTRY_VERIFY_WITH_TIMEOUT(!sharpAgain.isEmpty(), 10'000);
    QTest::qWait(100);
    capture(window, language, u"WishlistPdfBrandViewerPanel"_s);

    viewer->openFind();
    // Types the first two characters of the tapped code, such as "10" for 10150, so the find text
    // comes from a code known to be in the catalogue.
    QTest::keyClicks(viewer->findBar()->field(), tapped.item->itemCode.left(2));
    capture(window, language, u"WishlistPdfBrandViewerFind"_s);
}

// Starts without a stored session, so the window comes up on the sign-in form.
void PageLookTest::languageChangeRedrawsAndKeepsTypedText()
{
    ClientFixture client(m_portal);
    PageTestWindow window;
    QVERIFY(window.waitForOnlyPage(CommonRoutes::signIn));
    window.type(u"signInUsername"_s, u"ada@example.com"_s);
    // Submitted with a name but no password, which puts an error message on the password field.
    // The message is then on screen when the language changes.
    window.click(u"signInButton"_s);
    QCOMPARE(window.field(u"signInPassword"_s)->shownErrorText(), u"This field is required."_s);

    window.changeSystemLocale(QLocale(QLocale::Italian, QLocale::Italy));

    // Only the first check waits for the redraw. The typed text and the error are compared at
    // once, so they have to be right as soon as the label has changed. The error appears in
    // Italian without a second submission.
    QTRY_COMPARE(window.field(u"signInUsername"_s)->label(), u"Nome utente"_s);
    QCOMPARE(window.field(u"signInUsername"_s)->text(), u"ada@example.com"_s);
    QCOMPARE(window.field(u"signInPassword"_s)->shownErrorText(), u"Campo obbligatorio."_s);
    // Switches back as well, which shows that the form follows a second change and leaves the
    // locale as English.
    window.changeSystemLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    QTRY_COMPARE(window.field(u"signInUsername"_s)->label(), u"Username"_s);
}

// Supplies main with a QApplication and runs the slots of the class. The generated .moc is
// included after it because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(PageLookTest)
#include "PageLookTest.moc"
