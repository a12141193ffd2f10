// The gallery of a custom row's photos against the real store and real files: it shows one tile
// per photo record, a click opens the viewer until a long press, Ctrl+click or Space starts a
// selection, deleting removes both files of every selected photo and its tile, and leaving
// writes the row's photo records anew from what is left. Adding through drops and pastes keeps
// the order, skips unreadable files with a snack bar, and the source sheet offers no camera on a
// computer without one.

#include "pages/photos/WishlistCustomItemGalleryPage.h"

#include "ClientFixture.h"
#include "PageTestWindow.h"
#include "PortalProcess.h"
#include "TestPictures.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/WishlistPhotoFiles.h"
#include "entity/WishlistItemModel.h"
#include "pages/chrome/AppTopBar.h"
#include "pages/chrome/CommonRoutes.h"
#include "pages/photos/GalleryPhotoViewWrapper.h"
#include "pages/photos/PhotoPager.h"
#include "pages/photos/PhotoSourceSheet.h"
#include "pages/photos/PhotoTile.h"
#include "pages/photos/PictureFileDialog.h"
#include "repository/Repository.h"
#include "store/QueryProperty.h"
#include "ui/kit/AppButton.h"
#include "ui/kit/AppEmptyState.h"
#include "ui/kit/AppIconButton.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/ResponsiveCardGrid.h"
#include "ui/kit/SnackBar.h"
#include "ui/kit/ThemedLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// For work that decodes or writes pictures, which may take longer than the five seconds the QTRY
// macros wait by default.
constexpr int patienceMs = 20'000;

// A custom row with one stored photo record per name, in order.
std::shared_ptr<WishlistItemModel> customRow(const QStringList& photoNames)
{
    auto row = std::make_shared<WishlistItemModel>();
    row->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    row->itemName = u"Brass bobbin case"_s;
    row->itemCode = u"CUSTOM-7"_s;
    row->itemQuantity = 2;
    row->isCustom = true;
    for (const QString& name : photoNames) {
        // The synced mark is set on purpose: records written anew by the gallery come without it,
        // so a test can tell them from these.
        row->wishlistImages.add(std::make_shared<WishlistImageModel>(
            WishlistImageModel { .id = 0, .photoName = name, .photoSynced = true }));
    }
    return row;
}

QStringList photoNamesOf(const WishlistItemModel& row)
{
    QStringList names;
    // A record without a name gives an empty string, so the list keeps one entry per record and a
    // comparison notices the gap.
    for (const auto& image : row.wishlistImages)
        names.append(image->photoName.value_or(QString()));
    return names;
}

QStringList entryNames(const WishlistCustomItemGalleryPage& page)
{
    QStringList names;
    for (const PhotoEntry& entry : page.entries())
        names.append(entry.name);
    return names;
}

QStringList selectedNames(const WishlistCustomItemGalleryPage& page)
{
    QStringList names;
    // The page reports its selection as file paths. Folder and suffix are cut off so that the
    // result compares directly with the names from makePhotos().
    for (const QString& path : page.selection())
        names.append(QFileInfo(path).completeBaseName());
    return names;
}

void longPress(QWidget* tile)
{
    QTest::mousePress(tile, Qt::LeftButton);
    // Waits with the event loop running, so the tile can notice the long press while the button is
    // still down. The extra 200 ms keep the release clear of the threshold.
    QTest::qWait(PhotoTile::longPressMs + 200);
    QTest::mouseRelease(tile, Qt::LeftButton);
}

} // namespace

// One portal process serves the whole run, while every test function and every data row gets a new
// client, session and folder of picked files from init(). Tests build a row, open its gallery
// through openGallery() and then compare the page's entries, the files on disk and the row's
// records.
class WishlistCustomItemGalleryPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void titleFollowsNameThenCode_data();
    void titleFollowsNameThenCode();
    void opensWithOneTilePerPhotoRecordInOrder();
    void clicksSelectOnceASelectionStartedAndOpenTheViewerWithoutOne();
    void spaceAndCtrlClickSwitchTheSelection();
    void deletingSelectedPhotosRemovesTheirFilesAndLeavingRewritesTheRecords();
    void cancellingTheQuestionKeepsEverything();
    void undoPutsTheDeletedPhotosBack_data();
    void undoPutsTheDeletedPhotosBack();
    void droppedFilesAreAddedAndUnreadableOnesNamed();
    void pastedPictureBecomesAPhoto();
    void sourceSheetDisablesTheCameraWithoutOne();
    void viewerCaptionFollowsTheArrowKeys();
    void emptyGallerySaysSoAndOffersToAddAPhoto();
    void tilesKeepTheirSizeAddColumnsAndLineUpWithTheBar();
    void fileDialogOpensInPicturesElseHome_data();
    void fileDialogOpensInPicturesElseHome();

private:
    // Photos made from real pictures, with their files in the application folder.
    QStringList makePhotos(int count) const;
    // Opens the gallery of `row` the way the chart pages do, once the home page shows.
    WishlistCustomItemGalleryPage* openGallery(
        PageTestWindow& window, const std::shared_ptr<WishlistItemModel>& row);

    // Declared before the client that is built on it, so it is also destroyed after it.
    PortalProcess m_portal;
    std::unique_ptr<ClientFixture> m_client;
    // Holds the files a test drops on the page, apart from the application's own photo folders.
    std::unique_ptr<QTemporaryDir> m_picked;
};

void WishlistCustomItemGalleryPageTest::initTestCase()
{
    // When this check fails Qt Test runs none of the test functions, so they may rely on a running
    // portal.
    QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString()));
}

void WishlistCustomItemGalleryPageTest::init()
{
    m_client = std::make_unique<ClientFixture>(m_portal);
    m_client->openStore();
    m_client->storeSession(m_portal.demoEmail(), m_portal.demoPassword());
    // makePhotos() writes straight into these two folders, so they are made before any test body
    // runs.
    QVERIFY(QDir().mkpath(appContext().pathOf(u"photos"_s)));
    QVERIFY(QDir().mkpath(appContext().pathOf(u"thumbs"_s)));
    m_picked = std::make_unique<QTemporaryDir>();
}

void WishlistCustomItemGalleryPageTest::cleanup()
{
    m_picked.reset();
    m_client.reset();
}

QStringList WishlistCustomItemGalleryPageTest::makePhotos(int count) const
{
    QStringList names;
    for (int index = 0; index < count; ++index) {
        // A fresh UUID per photo keeps names from colliding. It contains no dot, so
        // selectedNames() gets it back whole from a path.
        const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString photo = WishlistPhotoFiles(appContext().directoryPath).photoPath(name);
        TestPictures::writeJpeg(QFileInfo(photo).path(), QFileInfo(photo).fileName(), QSize(640, 480));
        const QString thumbnail = WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(name);
        // Written directly instead of through the import, so gallery tests do not depend on it. 80
        // by 60 keeps the proportions of the 640 by 480 photo.
        TestPictures::writePng(QFileInfo(thumbnail).path(), QFileInfo(thumbnail).fileName(), QSize(80, 60));
        names.append(name);
    }
    return names;
}

WishlistCustomItemGalleryPage* WishlistCustomItemGalleryPageTest::openGallery(
    PageTestWindow& window, const std::shared_ptr<WishlistItemModel>& row)
{
    // The stored session has to lead to the home page first; the gallery is then pushed on top of
    // it, which gives the tests a page to go back to. A null result means that home did not show,
    // another page is on top or the transition did not end, so callers check it before use.
    if (!window.waitForOnlyPage(CommonRoutes::home))
        return nullptr;
    window.router().registerRoute(CommonRoutes::wishlistCustomItemGallery, [](const AppRoute& route) {
        // The page receives the same shared row the test holds. What the gallery writes to the
        // records can therefore be read from the test's own pointer.
        return new WishlistCustomItemGalleryPage(
            route.argsAs<WishlistCustomItemGalleryRouteArgs>().wishlistItemModel);
    });
    window.router().push(AppRoute(WishlistCustomItemGalleryRouteArgs { .wishlistItemModel = row }));
    auto* page = qobject_cast<WishlistCustomItemGalleryPage*>(window.router().top());
    return page && window.waitForTransitions() ? page : nullptr;
}

void WishlistCustomItemGalleryPageTest::titleFollowsNameThenCode_data()
{
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<std::optional<QString>>("code");
    QTest::addColumn<QString>("title");
    // Qt Test compares the type of each value with its column, so the missing value needs the full
    // optional type and a bare std::nullopt would not do.
    const std::optional<QString> absent;
    QTest::newRow("name and code") << std::optional(u"Hook"_s) << std::optional(u"H-1"_s) << u"Hook"_s;
    // An empty name counts as no name, so the title falls back to the code.
    QTest::newRow("empty name") << std::optional(QString()) << std::optional(u"H-1"_s) << u"H-1"_s;
    QTest::newRow("no name") << absent << std::optional(u"H-1"_s) << u"H-1"_s;
    // With no name and an empty code the title stays empty; no substitute text is expected.
    QTest::newRow("neither") << absent << std::optional(QString()) << QString();
}

void WishlistCustomItemGalleryPageTest::titleFollowsNameThenCode()
{
    QFETCH(std::optional<QString>, name);
    QFETCH(std::optional<QString>, code);
    QFETCH(QString, title);
    PageTestWindow window;
    auto row = customRow({});
    // Overwrites the values customRow() filled in, before the page is built from the row.
    row->itemName = name;
    row->itemCode = code;
    WishlistCustomItemGalleryPage* page = openGallery(window, row);
    QVERIFY(page);
    QCOMPARE(page->findChild<AppTopBar*>()->title(), title);
}

void WishlistCustomItemGalleryPageTest::opensWithOneTilePerPhotoRecordInOrder()
{
    const QStringList names = makePhotos(3);
    // The second photo's thumbnail is gone: its tile shows as broken, in its place.
    QVERIFY(QFile::remove(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(names.at(1))));
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);

    // Three records give three entries although one thumbnail file is missing: the records decide
    // what is shown, not the files found.
    QCOMPARE(entryNames(*page), names);
    QCOMPARE(page->grid()->tileCount(), 3);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(page->tileAt(index)->thumbnailPath(),
            WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(names.at(index)));
    QCOMPARE(page->tileAt(0)->isBroken(), false);
    // Only the middle tile is broken. Its path was still checked above, so it keeps its place
    // instead of letting the third photo move up.
    QCOMPARE(page->tileAt(1)->isBroken(), true);
    const QRect tile = page->tileAt(0)->geometry();
    QCOMPARE(tile.width(), tile.height());
    // The grid rule takes as many columns as 150 plus a spacing of 10 go into the width, so that a
    // tile is 150 wide at most but for its share of the spacings it leaves out.
    QVERIFY2(tile.width() <= 150 + 10, qPrintable(QString::number(tile.width())));
    // Without a selection there is nothing to delete, so only the add button shows.
    QCOMPARE(window.find<AppIconButton>(u"deletePhotosButton"_s)->isVisible(), false);
    QCOMPARE(window.find<AppIconButton>(u"addPhotosButton"_s)->isVisible(), true);
}

void WishlistCustomItemGalleryPageTest::clicksSelectOnceASelectionStartedAndOpenTheViewerWithoutOne()
{
    const QStringList names = makePhotos(3);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);

    longPress(page->tileAt(0));
    QCOMPARE(selectedNames(*page), QStringList { names.at(0) });
    QCOMPARE(page->tileAt(0)->isSelected(), true);
    QCOMPARE(window.find<AppIconButton>(u"deletePhotosButton"_s)->isVisible(), true);
    // Letting go of the button after the long press must not count as a click as well, which would
    // have opened the viewer.
    QCOMPARE(window.router().top(), page);

    // Once a selection exists, a plain click adds a tile to it instead of opening the photo.
    QTest::mouseClick(page->tileAt(2), Qt::LeftButton);
    QCOMPARE(selectedNames(*page), (QStringList { names.at(0), names.at(2) }));
    // Clicking a selected tile takes it out again. After both clicks the selection is empty, which
    // hides the delete button and ends the selecting.
    QTest::mouseClick(page->tileAt(0), Qt::LeftButton);
    QTest::mouseClick(page->tileAt(2), Qt::LeftButton);
    QCOMPARE(selectedNames(*page), QStringList());
    QCOMPARE(window.find<AppIconButton>(u"deletePhotosButton"_s)->isVisible(), false);

    // With the selection empty again, a click opens the viewer on that photo.
    QTest::mouseClick(page->tileAt(1), Qt::LeftButton);
    auto* viewer = qobject_cast<GalleryPhotoViewWrapper*>(window.router().top());
    QVERIFY(viewer);
    // The pager counts from 0 like the tiles, so tile 1 must open as index 1.
    QCOMPARE(viewer->pager()->currentIndex(), 1);
}

void WishlistCustomItemGalleryPageTest::spaceAndCtrlClickSwitchTheSelection()
{
    const QStringList names = makePhotos(3);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);

    // The arrow key moves on from the focused tile, so the focus has to be in the grid first.
    page->tileAt(0)->setFocus();
    QTest::keyClick(page->tileAt(0), Qt::Key_Right);
    QTRY_COMPARE(QApplication::focusWidget(), page->tileAt(1));
    // Space starts the selection without a long press. The arrow key before it moved the focus
    // only, which is why the first photo is missing from the list below.
    QTest::keyClick(page->tileAt(1), Qt::Key_Space);
    QTest::mouseClick(page->tileAt(2), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(selectedNames(*page), (QStringList { names.at(1), names.at(2) }));
    // A second Space on the same tile takes it out and leaves the Ctrl-clicked one selected.
    QTest::keyClick(page->tileAt(1), Qt::Key_Space);
    QCOMPARE(selectedNames(*page), QStringList { names.at(2) });
}

void WishlistCustomItemGalleryPageTest::deletingSelectedPhotosRemovesTheirFilesAndLeavingRewritesTheRecords()
{
    const QStringList names = makePhotos(4);
    auto row = customRow(names);
    // Stores the row with all four records first, so the read at the end shows that the later
    // write replaced them.
    m_client->repository().documentDatabaseRepository.putWishlistItemUpload(row);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, row);
    QVERIFY(page);

    // The photos are picked in the order 3, then 1, which must not disturb the order of the two
    // that stay.
    longPress(page->tileAt(3));
    QTest::mouseClick(page->tileAt(1), Qt::LeftButton);
    window.click(u"deletePhotosButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));

    // The page acts on the answer only after the dialog has been dealt with, so the entries are
    // polled. Of four photos, positions 0 and 2 are left.
    QTRY_COMPARE(entryNames(*page), (QStringList { names.at(0), names.at(2) }));
    QCOMPARE(page->grid()->tileCount(), 2);
    QCOMPARE(page->selection(), QStringList());
    // While Undo is offered the files stay; leaving the gallery ends the offer and they go.
    QVERIFY2(QFile::exists(WishlistPhotoFiles(appContext().directoryPath).photoPath(names.at(1))),
        "a photo went while its deletion could be undone");

    // The page stores nothing itself; the records are rewritten once it has gone.
    QCOMPARE(photoNamesOf(*row), names);
    // The pointer turns null when the page is destroyed. Waiting for that matters, because taking
    // the page off the stack does not yet mean that its deletions and the rewriting are done.
    const QPointer<QWidget> leaving(page);
    window.router().pop();
    QTRY_VERIFY(!leaving);
    // Each deleted photo has two files, and a leftover thumbnail would be as wrong as a leftover
    // photo.
    for (const int gone : { 1, 3 }) {
        QVERIFY2(!QFile::exists(WishlistPhotoFiles(appContext().directoryPath).photoPath(names.at(gone))),
            "a deleted photo stayed");
        QVERIFY2(!QFile::exists(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(names.at(gone))),
            "a deleted thumbnail stayed");
    }
    for (const int kept : { 0, 2 })
        QVERIFY2(QFile::exists(WishlistPhotoFiles(appContext().directoryPath).photoPath(names.at(kept))),
            "a kept photo went");
    QCOMPARE(photoNamesOf(*row), (QStringList { names.at(0), names.at(2) }));
    for (const auto& image : row->wishlistImages) {
        QCOMPARE(image->id, 0);
        // customRow() set this mark to true, so its absence proves that even the kept photos got
        // new records instead of keeping their old ones.
        QCOMPARE(image->photoSynced, std::nullopt);
    }
    // Writes the changed row and reads it back by its uuid. Exactly one result shows that the
    // second write updated the stored row instead of adding another, and its two names show that
    // the old records are gone from it.
    m_client->repository().documentDatabaseRepository.putWishlistItemUpload(row);
    const auto stored = m_client->repository().itemDatabaseRepository.getWishlistItems(
        QueryProperty<WishlistItemModel>("uuidRow").equals(*row->uuidRow));
    QCOMPARE(stored.size(), 1U);
    QCOMPARE(photoNamesOf(*stored.front()), (QStringList { names.at(0), names.at(2) }));
}

void WishlistCustomItemGalleryPageTest::undoPutsTheDeletedPhotosBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("Undo button") << false;
    QTest::newRow("Ctrl+Z") << true;
}

// Both ways of undoing must bring back the entries, their order and the unchanged files, and
// leaving afterwards must delete nothing.
void WishlistCustomItemGalleryPageTest::undoPutsTheDeletedPhotosBack()
{
    QFETCH(bool, byKey);
    const QStringList names = makePhotos(3);
    const WishlistPhotoFiles files(appContext().directoryPath);
    // Collects photo and thumbnail of each name in turn, six entries for three photos. A file that
    // cannot be opened gives empty bytes, so a missing file shows up as a difference from the
    // first reading.
    const auto bytesOf = [&files, &names] {
        QList<QByteArray> bytes;
        for (const QString& name : names) {
            for (const QString& path : { files.photoPath(name), files.thumbnailPath(name) }) {
                QFile file(path);
                bytes.append(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            }
        }
        return bytes;
    };
    const QList<QByteArray> before = bytesOf();
    auto row = customRow(names);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, row);
    QVERIFY(page);
    // Selects the first and the last photo, so that undo has to insert on both sides of the one
    // that stays.
    longPress(page->tileAt(0));
    QTest::mouseClick(page->tileAt(2), Qt::LeftButton);
    window.click(u"deletePhotosButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    QTRY_COMPARE(entryNames(*page), QStringList { names.at(1) });
    QCOMPARE(window.snackBarText(), u"Photos deleted"_s);

    // Searched from the window, as the snack bar is not looked up as part of the gallery page.
    auto* snackBar = window.window().findChild<SnackBar*>(u"snackBar"_s);
    QVERIFY(snackBar && snackBar->actionButton());
    // The key goes to the page on top and not to the snack bar, so the shortcut has to work
    // without the bar having the focus.
    if (byKey)
        QTest::keyClick(window.router().top(), Qt::Key_Z, Qt::ControlModifier);
    else
        QTest::mouseClick(snackBar->actionButton(), Qt::LeftButton);

    // The full list in its old order: 0 returns before the remaining 1, and 2 after it.
    QTRY_COMPARE(entryNames(*page), names);
    QCOMPARE(page->grid()->tileCount(), 3);
    QCOMPARE(bytesOf(), before);
    // Leaving keeps them all: the offer was taken, nothing is left to delete.
    const QPointer<QWidget> leaving(page);
    window.router().pop();
    // Files of deleted photos go when the gallery is left, so the bytes are compared once more
    // only after the page is gone.
    QTRY_VERIFY(!leaving);
    QCOMPARE(photoNamesOf(*row), names);
    QCOMPARE(bytesOf(), before);
}

void WishlistCustomItemGalleryPageTest::cancellingTheQuestionKeepsEverything()
{
    const QStringList names = makePhotos(2);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);

    longPress(page->tileAt(0));
    window.click(u"deletePhotosButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Cancel"_s));
    // The question is itself on top of the router while it shows, so the page being back there
    // means it has closed.
    QTRY_COMPARE(window.router().top(), page);

    QCOMPARE(entryNames(*page), names);
    // Cancelling keeps the selection too, so the user can go on from where the question was asked.
    QCOMPARE(selectedNames(*page), QStringList { names.at(0) });
    QVERIFY(QFile::exists(WishlistPhotoFiles(appContext().directoryPath).photoPath(names.at(0))));
}

void WishlistCustomItemGalleryPageTest::droppedFilesAreAddedAndUnreadableOnesNamed()
{
    const QStringList names = makePhotos(1);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);
    // The text file sits between two real pictures, so the import has to carry on after a failure
    // to reach the last one.
    const QList<QUrl> dropped {
        QUrl::fromLocalFile(TestPictures::writeJpeg(m_picked->path(), u"front.jpg"_s, QSize(800, 600))),
        QUrl::fromLocalFile(TestPictures::writeText(m_picked->path(), u"scribbles.jpg"_s)),
        QUrl::fromLocalFile(TestPictures::writePng(m_picked->path(), u"side.png"_s, QSize(300, 300))),
    };
    QMimeData data;
    data.setUrls(dropped);
    // Set up before the drop, so the signal cannot be missed however soon the import ends.
    QSignalSpy added(page, &WishlistCustomItemGalleryPage::photosAdded);

    const QPoint centre = page->rect().center();
    // Both events are sent by hand, as no real drag takes place. They only point to the mime data,
    // which therefore lives on the stack until the test ends.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &enter);
    // A widget that refuses the enter event would get no drop from a real drag, so acceptance is
    // checked before the drop is sent.
    QVERIFY2(enter.isAccepted(), "the gallery refused the dragged files");
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &drop);

    QVERIFY(added.wait(patienceMs));
    // By the time the signal arrives the page must be ready for the next action.
    QCOMPARE(page->isBusy(), false);
    // One photo from the start plus two of the three dropped files; the old one stays first.
    QCOMPARE(page->entries().size(), 3);
    QCOMPARE(page->entries().constFirst().name, names.constFirst());
    QCOMPARE(page->grid()->tileCount(), 3);
    QVERIFY2(window.snackBarText().contains(u"scribbles.jpg"_s), qPrintable(window.snackBarText()));
    // A thumbnail is 80 wide, so 300 by 300 becomes 80 by 80, while front.jpg at 800 by 600 would
    // become 80 by 60. The square one at the end proves that the order of the drop was kept.
    QCOMPARE(QImage(page->entries().at(2).thumbnailPath).size(), QSize(80, 80));
}

void WishlistCustomItemGalleryPageTest::pastedPictureBecomesAPhoto()
{
    PageTestWindow window;
    // Starts without any record, so the single entry later can only be the pasted picture.
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow({}));
    QVERIFY(page);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(picture);
    QSignalSpy added(page, &WishlistCustomItemGalleryPage::photosAdded);

    QTest::keyClick(page, Qt::Key_V, Qt::ControlModifier);

    QVERIFY(added.wait(patienceMs));
    QCOMPARE(page->entries().size(), 1);
    const QString name = page->entries().constFirst().name;
    // A pasted picture has no file to copy, so the page has to encode one. The reader takes the
    // format from the file.
    QCOMPARE(QImageReader(WishlistPhotoFiles(appContext().directoryPath).photoPath(name)).format(),
        QByteArray("jpeg"));
    QCOMPARE(
        QImage(WishlistPhotoFiles(appContext().directoryPath).thumbnailPath(name)).size(), QSize(80, 40));
}

void WishlistCustomItemGalleryPageTest::sourceSheetDisablesTheCameraWithoutOne()
{
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(makePhotos(1)));
    QVERIFY(page);

    window.click(u"addPhotosButton"_s);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    auto* sheet = qobject_cast<PhotoSourceSheet*>(window.router().top());
    QVERIFY(sheet);
    // This computer has no camera.
    QCOMPARE(sheet->cameraButton()->isEnabled(), false);
    QCOMPARE(sheet->cameraReason()->text(), u"No camera is connected."_s);
    // The text is set before the sheet has finished opening, so its visibility is polled.
    QTRY_VERIFY(sheet->cameraReason()->isVisible());

    // Closing the sheet without a choice must free the page again and leave its one photo as it
    // was.
    QTest::mouseClick(sheet->findChild<AppButton*>(u"cancelButton"_s), Qt::LeftButton);
    QTRY_COMPARE(window.router().top(), page);
    QCOMPARE(page->isBusy(), false);
    QCOMPARE(page->entries().size(), 1);
}

void WishlistCustomItemGalleryPageTest::viewerCaptionFollowsTheArrowKeys()
{
    const QStringList names = makePhotos(4);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);

    // Return on a tile opens the viewer at that photo, as a click without a selection does.
    QTest::keyClick(page->tileAt(2), Qt::Key_Return);
    auto* viewer = qobject_cast<GalleryPhotoViewWrapper*>(window.router().top());
    QVERIFY(viewer);
    QVERIFY(window.waitForTransitions());
    PhotoPager* pager = viewer->pager();
    // The caption counts from 1 and the pager from 0, so index 2 reads "Image 3".
    QCOMPARE(pager->caption()->text(), u"Image 3"_s);
    // Decoding runs on after the viewer has opened, so the test gives it the longer time limit
    // before it turns pages.
    QTRY_VERIFY_WITH_TIMEOUT(pager->isDecoded(2), patienceMs);

    QTest::keyClick(pager, Qt::Key_Right);
    QCOMPARE(pager->caption()->text(), u"Image 4"_s);
    // The last photo is the end of the row.
    QTest::keyClick(pager, Qt::Key_Right);
    QCOMPARE(pager->caption()->text(), u"Image 4"_s);
    // Two steps back from "Image 4" give "Image 2". Had the extra press of Right at the end been
    // counted, this would still read "Image 3".
    QTest::keyClick(pager, Qt::Key_Left);
    QTest::keyClick(pager, Qt::Key_Left);
    QCOMPARE(pager->caption()->text(), u"Image 2"_s);

    QTest::keyClick(pager, Qt::Key_Escape);
    QTRY_COMPARE(window.router().top(), page);
}

void WishlistCustomItemGalleryPageTest::emptyGallerySaysSoAndOffersToAddAPhoto()
{
    const QStringList names = makePhotos(1);
    PageTestWindow window;
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(names));
    QVERIFY(page);
    // Looks the widget up anew on every call, so no pointer is kept across the deletion.
    const auto emptyState = [page] { return page->findChild<QWidget*>(u"photoGalleryEmpty"_s); };
    QVERIFY(emptyState());
    // The widget exists from the start and is merely hidden while there are photos, so the tests
    // below ask for its visibility and not just for its presence.
    QCOMPARE(emptyState()->isVisible(), false);

    // The last photo deleted: a sentence and the way to add one take the grid's place.
    longPress(page->tileAt(0));
    window.click(u"deletePhotosButton"_s);
    QuestionDialog* question = window.waitForDialog();
    QVERIFY(question);
    QVERIFY(PageTestWindow::pressDialogButton(question, u"Delete"_s));
    QTRY_VERIFY(emptyState() && emptyState()->isVisible());
    auto* message = emptyState()->findChild<AppEmptyState*>();
    QVERIFY(message);
    QCOMPARE(message->messageLabel()->text(), u"This row has no photos yet."_s);
    auto* add = emptyState()->findChild<AppButton*>(u"addFirstPhotoButton"_s);
    QVERIFY(add);
    QCOMPARE(add->text(), u"Add a photo"_s);
    // The button must lead to the same source sheet as the add button in the top bar.
    QTest::mouseClick(add, Qt::LeftButton);
    QTRY_COMPARE(window.topName(), u"sheet"_s);
    QVERIFY(qobject_cast<PhotoSourceSheet*>(window.router().top()));
}

void WishlistCustomItemGalleryPageTest::fileDialogOpensInPicturesElseHome_data()
{
    QTest::addColumn<bool>("hasPictures");
    QTest::newRow("a pictures folder") << true;
    QTest::newRow("no pictures folder") << false;
}

void WishlistCustomItemGalleryPageTest::fileDialogOpensInPicturesElseHome()
{
    QFETCH(bool, hasPictures);
    // Stands in for the user's home, so the result does not depend on the folders of the computer
    // running the test.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (hasPictures)
        QVERIFY(QDir(home.path()).mkpath(u"Pictures"_s));
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    // No user-dirs.dirs there: the pictures folder is the standard one under home.
    qputenv("XDG_CONFIG_HOME", (home.path() + u"/.config"_s).toLocal8Bit());
    // A failed check returns from the function early, so a guard puts the environment back on
    // every way out. A null value means the variable was not set at all, which is not the same as
    // empty, so it is removed again.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", previousHome);
        if (previousConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previousConfig);
    });
    const QString expected = hasPictures ? home.path() + u"/Pictures"_s : home.path();

    QWidget parent;
    // The coroutine is not awaited, because it stays suspended while the dialog is open. Keeping
    // the task lets the test look at the dialog in the meantime.
    QCoro::Task<QStringList> choosing = PictureFileDialog::choose(&parent);
    QFileDialog* dialog = nullptr;
    // The assignment is part of the condition, so each retry searches again until the dialog
    // exists.
    QTRY_VERIFY((dialog = parent.findChild<QFileDialog*>(u"pictureFileDialog"_s)));
    // Canonical paths compare equal even when the temporary folder is reached through a symbolic
    // link.
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(expected).canonicalPath());
    dialog->reject();
    // Closing the dialog lets the coroutine finish. This is awaited before the parent widget goes
    // and the guard resets the environment.
    QTRY_VERIFY(choosing.isReady());
}

void WishlistCustomItemGalleryPageTest::tilesKeepTheirSizeAddColumnsAndLineUpWithTheBar()
{
    PageTestWindow window;
    // Twelve tiles are enough to fill a row at the widest size: n columns need n * 150 + (n - 1) *
    // 10 pixels, which is 1910 for twelve and 2070 for thirteen. With fewer photos the count could
    // stop growing for lack of tiles.
    WishlistCustomItemGalleryPage* page = openGallery(window, customRow(makePhotos(12)));
    QVERIFY(page);
    int previousColumns = 0;
    // The widths have to rise, since each step is expected to show more columns than the one
    // before.
    for (const QSize size : { QSize(1000, 700), QSize(1440, 900), QSize(1920, 1080) }) {
        window.window().resize(size);
        QTRY_COMPARE(page->width(), size.width());
        QWidget* first = page->tileAt(0);
        QTRY_COMPARE(first->width(), 150);
        QCOMPARE(first->height(), 150);
        // Counts the tiles from the first one on that share its top edge; the first tile of the
        // second row ends the count. The check against the tile count comes first, so no tile
        // beyond the last is asked for.
        const auto columnsShown = [page, first] {
            int shown = 0;
            while (shown < page->grid()->tileCount() && page->tileAt(shown)->y() == first->y())
                ++shown;
            return shown;
        };
        // The layout follows the window once the event loop has run.
        QTRY_VERIFY2(columnsShown() > previousColumns,
            qPrintable(u"%1 columns at %2 px wide, %3 before"_s.arg(columnsShown())
                           .arg(size.width())
                           .arg(previousColumns)));
        // Checked again after the columns have settled, because the width seen earlier may belong
        // to the layout before the resize.
        QCOMPARE(first->width(), 150);
        const int columns = columnsShown();
        previousColumns = columns;
        // The last tile of the first row marks the right edge of the grid.
        QWidget* last = page->tileAt(columns - 1);
        // Tiles and bar buttons sit in different parents, so all positions are mapped to the page
        // before they are compared.
        const int gridLeft = first->mapTo(page, QPoint()).x();
        // Maps the point one full width from the tile's left side. The add button is measured the
        // same way below, so both edges are comparable to the pixel.
        const int gridRight = last->mapTo(page, QPoint(last->width(), 0)).x();
        auto* title = page->findChild<QWidget*>(u"topBarTitle"_s);
        auto* back = page->findChild<QWidget*>(u"backButton"_s);
        auto* add = page->findChild<QWidget*>(u"addPhotosButton"_s);
        // The title starts where the grid does; where the back button leaves no room for that,
        // the back button does.
        QTRY_VERIFY2(
            title->mapTo(page, QPoint()).x() == gridLeft || back->mapTo(page, QPoint()).x() == gridLeft,
            qPrintable(u"at %1 px wide the grid starts at %2, the title at %3, the back button at %4"_s
                           .arg(size.width())
                           .arg(gridLeft)
                           .arg(title->mapTo(page, QPoint()).x())
                           .arg(back->mapTo(page, QPoint()).x())));
        // The add button ends where the last column does, and not at the edge of the page, so it
        // has to move with the number of columns.
        QCOMPARE(add->mapTo(page, QPoint(add->width(), 0)).x(), gridRight);
    }
}

// Widgets, the clipboard and key events need a full QApplication, which this macro creates.
QTEST_MAIN(WishlistCustomItemGalleryPageTest)
#include "WishlistCustomItemGalleryPageTest.moc"
