/*
 * Takes a brand document through four steps: load its items, download the file when needed, parse
 * it, store the result. prepare() drives the others, which share the view, the loaded items and
 * the flag for an open progress dialog. Each awaited step opens its own dialog and closes it only
 * while the page is still there, and prepare() asks the view again after each await, because the
 * page may close while the work is suspended. A step reports trouble by throwing; prepare() alone
 * turns that into a message.
 */
#include "content/PdfBrandPreparation.h"

#include "content/BrandCatalogueFiles.h"
#include "content/CatalogueDownloadDecision.h"
#include "content/DocumentProvider.h"
#include "content/ItemProvider.h"
#include "content/PdfBrandPreparationView.h"
#include "core/ErrorDescription.h"
#include "core/LogCategories.h"
#include "repository/Repository.h"
#include "server/ErrorManagement.h"

#include <QFileInfo>
#include <QLoggingCategory>

PdfBrandPreparation::PdfBrandPreparation(
    Repository& repository, QString brandFolder, PdfBrandPreparationView& view)
    : m_repository(repository)
    , m_brandFolder(std::move(brandFolder))
    , m_view(view)
{ }

QCoro::Task<std::shared_ptr<PdfBrandModel>> PdfBrandPreparation::prepare(DocumentModel document)
{
    // Carries the exception out of the handler, so that the check for a closed page and the
    // message come after the try block as ordinary code.
    std::exception_ptr failure;
    try {
        co_await loadBrandItems(document);
        if (m_view.isClosed())
            co_return std::shared_ptr<PdfBrandModel>();

        const BrandCatalogueFiles files = BrandCatalogueFiles::of(document, m_brandFolder);
        // Decided only now, after the items are in: a failed item load ends the preparation before
        // any file is fetched.
        if (downloadNeeded(document, files.downloadPath, files.parsedCopyCheckPath)) {
            co_await downloadCatalogue(document, files.downloadPath);
            if (m_view.isClosed())
                co_return std::shared_ptr<PdfBrandModel>();
        }

        auto brand = co_await parseCatalogue(document, files.name);
        if (m_view.isClosed())
            co_return std::shared_ptr<PdfBrandModel>();
        // Stored only after the last check of the view: a page closed during the parse leaves no
        // new brand record, while the downloaded file and its record remain.
        m_repository.documentDatabaseRepository.putPdfBrand(brand);
        co_return brand;
    } catch (...) {
        failure = std::current_exception();
    }
    if (m_view.isClosed())
        co_return std::shared_ptr<PdfBrandModel>();
    qCWarning(lcPdf).noquote() << "Preparing the brand catalogue failed:" << describeError(failure);
    m_view.showError(errorManagement(failure));
    // A step that throws while awaiting never reaches its own closeProgress(), so its dialog is
    // still open here. When putPdfBrand() throws, the parse dialog is already closed and the flag
    // prevents a second pop.
    if (m_progressOpen)
        closeProgress();
    co_return std::shared_ptr<PdfBrandModel>();
}

QCoro::Task<> PdfBrandPreparation::loadBrandItems(const DocumentModel& document)
{
    openProgress(QStringLiteral("loadingDownloadItem"));
    PdfBrandPreparationView& view = m_view;
    const auto reportStored = [&view](std::size_t done, std::size_t total) {
        if (!view.isClosed())
            view.reportItemsStored(qint64(done), qint64(total));
    };
    FetchResult<ItemCatalogue> items = co_await ItemProvider(
        m_repository.httpClient, m_repository.itemRepository, m_repository.itemDatabaseRepository)
                                           .getItems(document.documentBrandCode, reportStored);
    // A catalogue is prepared with the portal's current items of its brand: when they cannot be
    // had, the preparation ends and shows why.
    items.rethrowFailure();
    m_brandItems = std::move(items.value);
    if (!m_view.isClosed())
        closeProgress();
}

// Gathers the facts for the decision: the download records under the document's name, whether the
// file and the parsed copy exist on disk, and the server's time of change. The choice itself is
// made in catalogueDownloadNeeded().
bool PdfBrandPreparation::downloadNeeded(
    const DocumentModel& document, const QString& downloadPath, const QString& parsedCopyCheckPath) const
{
    const auto records = DocumentProvider(
        m_repository.httpClient, m_repository.documentRepository, m_repository.documentDatabaseRepository)
                             .getDownloadedFiles(document.documentName);
    return catalogueDownloadNeeded(
        records, QFileInfo::exists(downloadPath), QFileInfo::exists(parsedCopyCheckPath), document.updatedAt);
}

QCoro::Task<> PdfBrandPreparation::downloadCatalogue(const DocumentModel& document, const QString& targetPath)
{
    openProgress(QStringLiteral("loadingDownloadPdf"));
    // The record below is written only once this has returned, so a download that throws never
    // leaves a record of a copy that did not arrive.
    co_await m_repository.httpClient.download(document.documentUrl, targetPath);
    // The record says when the copy arrived; it replaces any older record of the document.
    m_repository.documentDatabaseRepository.putDownloadedFile(
        { std::make_shared<DownloadedFileModel>(DownloadedFileModel {
            .fileName = document.documentName,
            .filePath = targetPath,
            .updatedAt = QDateTime::currentDateTime(),
        }) });
    if (!m_view.isClosed())
        closeProgress();
}

QCoro::Task<std::shared_ptr<PdfBrandModel>> PdfBrandPreparation::parseCatalogue(
    const DocumentModel& document, const QString& name)
{
    openProgress(QStringLiteral("loadingParsePdf"));
    PdfBrandPreparationView& view = m_view;
    const auto reportProgress = [&view](int pagesDone, int pagesTotal) {
        if (!view.isClosed())
            view.reportProgress(pagesDone, pagesTotal);
    };
    // Named first: GCC 12 destroys a conditional's temporary twice inside a co_await.
    std::vector<std::shared_ptr<ItemModel>> items;
    // Copied rather than moved, so that brandItems() still has the items after the parse. With no
    // items loaded the list stays empty.
    if (m_brandItems)
        items = m_brandItems->items;
    auto brand = co_await m_repository.documentRepository.extractText(
        std::move(items), m_brandFolder, document.documentBrandPrefix, name, reportProgress);
    if (!m_view.isClosed())
        closeProgress();
    co_return brand;
}

void PdfBrandPreparation::openProgress(const QString& messageKey)
{
    m_view.showProgress(messageKey);
    m_progressOpen = true;
}

void PdfBrandPreparation::closeProgress()
{
    m_view.closeProgress();
    m_progressOpen = false;
}
