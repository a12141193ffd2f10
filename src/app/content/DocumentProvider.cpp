#include "content/DocumentProvider.h"

#include "content/WishlistArchiveWriter.h"
#include "core/LogCategories.h"
#include "core/WishlistPhotoFiles.h"
#include "core/async/WorkerTask.h"
#include "server/api/DocumentRepository.h"
#include "server/transport/HttpClient.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/QueryProperty.h"

DocumentProvider::DocumentProvider(const HttpClient& httpClient, const DocumentRepository& documentRepository,
    const DocumentDatabaseRepository& documentDatabaseRepository)
    : m_httpClient(httpClient)
    , m_documentRepository(documentRepository)
    , m_documentDatabaseRepository(documentDatabaseRepository)
{ }

QCoro::Task<FetchResult<DocumentProvider::DocumentList>> DocumentProvider::getDocuments(QString kind) const
{
    if (!co_await m_httpClient.checkInternetConnection())
        co_return FetchResult<DocumentList> { {}, m_documentDatabaseRepository.getDocuments(kind) };
    auto downloaded = co_await keepFailure(m_documentRepository.getDocuments(kind));
    if (!downloaded.value)
        co_return FetchResult<DocumentList> { { downloaded.failure },
            m_documentDatabaseRepository.getDocuments(kind) };
    m_documentDatabaseRepository.replaceDocuments(kind, *downloaded.value);
    co_return FetchResult<DocumentList> { {}, std::move(*downloaded.value) };
}

std::vector<std::shared_ptr<DownloadedFileModel>> DocumentProvider::getDownloadedFiles(
    const QString& documentName) const
{
    return m_documentDatabaseRepository.getDownloadedFile(
        QueryProperty<DownloadedFileModel>("fileName").equals(documentName));
}

std::vector<std::shared_ptr<WishlistModel>> DocumentProvider::getWishlistUpload(
    const std::optional<Condition<WishlistModel>>& condition) const
{
    return m_documentDatabaseRepository.getWishlistUpload(condition);
}

QCoro::Task<bool> DocumentProvider::uploadWishlist() const
{
    if (!co_await m_httpClient.checkInternetConnection())
        co_return false;
    const QueryProperty<WishlistModel> synced("synced");
    auto pending = m_documentDatabaseRepository.getWishlistUpload(
        QueryProperty<WishlistModel>("closed").equals(true) && (synced.equals(false) || synced.isAbsent()));
    co_await m_documentRepository.uploadWishlist(std::move(pending));
    co_return true;
}

QStringList DocumentProvider::wishlistImagesList(const std::vector<std::shared_ptr<WishlistModel>>& wishlists)
{
    QStringList files;
    for (const auto& wishlist : wishlists) {
        for (const auto& row : wishlist->wishlistItems) {
            for (const auto& image : row->wishlistImages) {
                if (image->photoSynced != true)
                    files.append(WishlistPhotoFiles::photoPath(image->photoName.value_or(QString())));
            }
        }
    }
    return files;
}

QCoro::Task<bool> DocumentProvider::zipWishlistImages() const
{
    const QStringList files = wishlistImagesList(
        m_documentDatabaseRepository.getWishlistUpload(QueryProperty<WishlistModel>("synced").equals(true)));
    if (files.isEmpty())
        co_return false;
    auto writeArchive = [files, archivePath = WishlistPhotoFiles::archivePath()] {
        WishlistArchiveWriter::write(files, archivePath);
        return true;
    };
    try {
        co_return co_await runOnWorker(std::move(writeArchive));
    } catch (const std::exception& error) {
        qCWarning(lcContent).noquote() << "Photo archive not written:" << error.what();
    }
    co_return false;
}

QCoro::Task<> DocumentProvider::uploadWishlistImageZip() const
{
    co_await m_documentRepository.uploadWishlistImageZip();
}
