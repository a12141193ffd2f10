/*
 * Fills a menu with the ways a wishlist can leave the app: as a PDF or CSV file, on paper or
 * through the clipboard. All four make their content with sheetOf, so they share the same labels
 * and rows and differ only in the writer the sheet is handed to. The file exports are coroutines
 * that hold the page weakly, since it can close while a file is being chosen or written; printing
 * and copying are plain calls. The waiting flag is fixed when the menu is filled.
 */
#include "pages/wishlist/WishlistExportActions.h"

#include "content/WishlistSheet.h"
#include "content/WishlistSheetDocument.h"
#include "content/WishlistSheetFiles.h"
#include "content/WishlistSheetText.h"
#include "core/AppContext.h"
#include "core/DetachedTask.h"
#include "core/WishlistPhotoFiles.h"
#include "pages/chrome/Page.h"
#include "pages/wishlist/WishlistRowTexts.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/Translate.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// Gathers what depends on the settings, the language and the locale in one place, so the writers
// receive finished texts. The photos are looked up below the app's own directory.
WishlistSheet sheetOf(const WishlistModel& wishlist, bool waiting)
{
    const WishlistSheetLabels labels { .company = appContext().settings.companyName,
        .state = WishlistRowTexts::state(wishlist, waiting),
        .date = QLocale().toString(wishlist.createdAt.date(), QLocale::LongFormat),
        .code = l10n::tr("sheetCode"),
        .name = l10n::tr("sheetName"),
        .quantity = l10n::tr("sheetQuantity"),
        .custom = l10n::tr("sheetCustom"),
        .photos = l10n::tr("sheetPhotos"),
        .note = l10n::tr("sheetNote"),
        .customMark = l10n::tr("sheetYes") };
    return WishlistSheet::of(wishlist, labels, WishlistPhotoFiles(appContext().directoryPath));
}

// The file the user names, in the documents folder unless they choose another; empty when cancelled.
QString askForFile(Page* page, const WishlistModel& wishlist, const QString& extension, const QString& filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The extension selects the title as well as the proposed file name; anything other than "pdf"
    // gets the CSV title.
    return QFileDialog::getSaveFileName(page,
        l10n::tr(extension == u"pdf" ? "wishlistExportPdf" : "wishlistExportCsv"),
        QDir(folder).filePath(WishlistSheet::fileName(wishlist, extension)), filter);
}

// The wishlist is shared by value, so it lives until the file is written, even when the page is
// gone.
QCoro::Task<> exportFile(QPointer<Page> page, std::shared_ptr<WishlistModel> wishlist, bool waiting, bool pdf)
{
    const QString extension = pdf ? QStringLiteral("pdf") : QStringLiteral("csv");
    const QString path = askForFile(
        page, *wishlist, extension, pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"));
    // The dialog runs an event loop of its own, in which the page can be destroyed, so the pointer
    // is checked before runOperation is called on it.
    if (!page || path.isEmpty())
        co_return;
    // Made after the dialog, so it shows the wishlist as it is once the file is named. Both
    // branches below move from it, but only one of them runs.
    WishlistSheet sheet = sheetOf(*wishlist, waiting);
    // Made before it is awaited: GCC 12 mishandles a conditional inside the co_await expression.
    QCoro::Task<> writing = pdf ? WishlistSheetFiles::writePdf(std::move(sheet), path)
                                : WishlistSheetFiles::writeCsv(std::move(sheet), path);
    const bool written = co_await page->runOperation(std::move(writing));
    // The page is checked a second time because it may have closed during the writing. The path is
    // shown in the platform's form: on Windows, C:/a/b.pdf reads C:\a\b.pdf.
    if (written && page)
        showSnackBar(page, l10n::tr("wishlistExported").arg(QDir::toNativeSeparators(path)));
}

void print(Page* page, const WishlistModel& wishlist, bool waiting)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(wishlist.name);
    // The dialog writes the user's choices into this printer, which is then the one the sheet is
    // drawn on.
    QPrintDialog dialog(&printer, page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The sheet is made inside the reported call, so a failure while collecting its content is
    // reported like one while printing.
    Page::runReportingFailure(
        page, [&] { WishlistSheetDocument::print(sheetOf(wishlist, waiting), printer); });
}

void copy(Page* page, const WishlistModel& wishlist, bool waiting)
{
    const WishlistSheet sheet = sheetOf(wishlist, waiting);
    // Carries the same sheet in two forms, so the program pasted into can take the table or the
    // plain text. The clipboard takes ownership in setMimeData, so nothing deletes it here.
    auto* data = new QMimeData;
    data->setText(WishlistSheetText::tabSeparated(sheet));
    data->setHtml(WishlistSheetText::htmlTable(sheet));
    QGuiApplication::clipboard()->setMimeData(data);
    showSnackBar(page, l10n::tr("wishlistCopied"));
}

} // namespace

namespace WishlistExportActions {

void addTo(QMenu& menu, Page* page, std::shared_ptr<WishlistModel> wishlist, bool waiting)
{
    // The file exports go on after their handler returns, so they get this weak pointer. Print and
    // copy capture the plain one: the page is also the context of the connection, so their
    // handlers are called only while it exists.
    const QPointer<Page> shown(page);
    menu.addAction(l10n::tr("wishlistExportPdf"), page,
            [shown, wishlist, waiting] {
                runDetached(exportFile(shown, wishlist, waiting, true), "Exporting a wishlist as PDF");
            })
        ->setObjectName(QStringLiteral("exportPdf"));
    menu.addAction(l10n::tr("wishlistExportCsv"), page,
            [shown, wishlist, waiting] {
                runDetached(exportFile(shown, wishlist, waiting, false), "Exporting a wishlist as CSV");
            })
        ->setObjectName(QStringLiteral("exportCsv"));
    menu.addAction(
            l10n::tr("wishlistPrint"), page, [page, wishlist, waiting] { print(page, *wishlist, waiting); })
        ->setObjectName(QStringLiteral("printWishlist"));
    menu.addAction(
            l10n::tr("wishlistCopyRows"), page, [page, wishlist, waiting] { copy(page, *wishlist, waiting); })
        ->setObjectName(QStringLiteral("copyWishlist"));
}

} // namespace WishlistExportActions
