/*
 * Fetches documents from the server with the stored copy as fallback, and sends closed wishlists
 * and their photos the other way. Longer database work runs in a lambda given to runOnWorker,
 * which holds a WorkerStore made from the repository's scope, while the coroutine waits for it.
 * Sending has an order: uploadWaitingWishlists marks wishlists synced, zipWishlistImages packs the
 * pending photos of synced wishlists, and uploadWishlistImageZip sends that archive, marks the
 * photos and deletes their files. The synced and photoSynced marks in the store carry the state
 * between these steps, so a later run starts from whatever is still unmarked.
 */
#include "content/DocumentProvider.h"

#include "content/WishlistArchiveWriter.h"
#include "content/WorkerStore.h"
#include "core/LocalFileError.h"
#include "core/LogCategories.h"
#include "core/WishlistPhotoFiles.h"
#include "core/async/WorkerTask.h"
#include "server/api/DocumentRepository.h"
#include "server/transport/HttpClient.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/QueryProperty.h"

#include <QFile>

namespace {

// A file that is already gone counts as removed, so deleting a photo without a thumbnail, or
// repeating an interrupted clean-up, does not raise.
void removeIfPresent(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw LocalFileError("Cannot delete " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

DocumentProvider::DocumentProvider(const HttpClient& httpClient, const DocumentRepository& documentRepository,
    const DocumentDatabaseRepository& documentDatabaseRepository)
    : m_httpClient(httpClient)
    , m_documentRepository(documentRepository)
    , m_documentDatabaseRepository(documentDatabaseRepository)
{ }

QCoro::Task<FetchResult<DocumentProvider::DocumentList>> DocumentProvider::getDocuments(QString kind) const
{
    // Stays without value and without failure when there is no connection. That is how the result
    // tells offline (stored copy, no failure) from a failed download (stored copy and its
    // failure).
    FetchResult<std::optional<DocumentList>> downloaded;
    if (co_await m_httpClient.checkInternetConnection())
        downloaded = co_await keepFailure(m_documentRepository.getDocuments(kind));
    // Tests the optional, not the list: a download that succeeded with no documents goes on to the
    // store and replaces the documents of this kind with none.
    if (!downloaded.value) {
        // Awaited on its own: GCC 12 mishandles an await inside a braced initialiser.
        DocumentList stored = co_await loadStoredDocuments(kind);
        co_return FetchResult<DocumentList> { { downloaded.failure }, std::move(stored) };
    }
    // The worker alone touches the documents until they are stored (storing writes the identities).
    auto documents = std::make_shared<DocumentList>(std::move(*downloaded.value));
    // The lambda shares ownership of the list, so the identities written on the worker are in the
    // objects answered below. `kind` is copied, as the worker runs outside this function's own
    // flow.
    auto storing = [store = WorkerStore<DocumentDatabaseRepository>(m_documentDatabaseRepository.scope()),
                       documents, kind] {
        store.use(
            [&](const DocumentDatabaseRepository& stored) { stored.replaceDocuments(kind, *documents); });
        return true;
    };
    // The list may be moved out only after this await, when the worker has finished with it. A
    // store error is raised here, and the downloaded list is then not answered.
    co_await runOnWorker(std::move(storing));
    co_return FetchResult<DocumentList> { {}, std::move(*documents) };
}

QCoro::Task<DocumentProvider::DocumentList> DocumentProvider::loadStoredDocuments(QString kind) const
{
    auto reading = [store = WorkerStore<DocumentDatabaseRepository>(m_documentDatabaseRepository.scope()),
                       kind = std::move(kind)] {
        return store.use([&](const DocumentDatabaseRepository& stored) { return stored.getDocuments(kind); });
    };
    co_return co_await runOnWorker(std::move(reading));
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
    // Online with nothing waiting still gives true: the optional then holds an empty list, and
    // only the offline answer has no value.
    const std::optional<QStringList> confirmed = co_await uploadWaitingWishlists();
    co_return confirmed.has_value();
}

QCoro::Task<std::optional<QStringList>> DocumentProvider::uploadWaitingWishlists() const
{
    if (!co_await m_httpClient.checkInternetConnection())
        co_return std::nullopt;
    // Reading the rows and encoding them takes long for many wishlists: a worker does both over
    // its own connection, and only the encoded request comes back.
    auto encoding = [store = WorkerStore<DocumentDatabaseRepository>(m_documentDatabaseRepository.scope())] {
        return store.use([](const DocumentDatabaseRepository& stored) {
            // A wishlist whose synced field was never set counts as unsent, just like one set to
            // false. Comparing with false alone would leave such rows out of the upload.
            const QueryProperty<WishlistModel> synced("synced");
            return DocumentRepository::encodeWishlists(
                stored.getWishlistUpload(QueryProperty<WishlistModel>("closed").equals(true)
                    && (synced.equals(false) || synced.isAbsent())));
        });
    };
    WishlistUploadBody body = co_await runOnWorker(std::move(encoding));
    QStringList confirmed = co_await m_documentRepository.uploadEncodedWishlists(std::move(body));
    // Marked only after the server has answered. If the upload or this write raises, the wishlists
    // keep their old mark and the query above selects them again next time.
    m_documentDatabaseRepository.markWishlistsSynced(confirmed);
    co_return confirmed;
}

QStringList DocumentProvider::wishlistImagesList(
    const std::vector<std::shared_ptr<WishlistModel>>& wishlists, const WishlistPhotoFiles& photoFiles)
{
    QStringList files;
    for (const auto& wishlist : wishlists) {
        for (const auto& row : wishlist->wishlistItems) {
            for (const auto& image : row->wishlistImages) {
                // photoSynced is optional, and both an unset value and false differ from true, so
                // a photo that was never marked is listed as pending.
                if (image->photoSynced != true)
                    files.append(photoFiles.photoPath(image->photoName.value_or(QString())));
            }
        }
    }
    return files;
}

QCoro::Task<bool> DocumentProvider::zipWishlistImages() const
{
    // The synced wishlists grow with every send: reading their rows and photos is a worker's too.
    auto writeArchive = [store
                            = WorkerStore<DocumentDatabaseRepository>(m_documentDatabaseRepository.scope()),
                            photoFiles = m_documentRepository.photoFiles()] {
        // The paths are collected inside use(), because walking the rows and photos may still read
        // from the store, and that has to happen over the worker's connection. What leaves the
        // call is plain strings.
        const QStringList files = store.use([&photoFiles](const DocumentDatabaseRepository& stored) {
            return wishlistImagesList(
                stored.getWishlistUpload(QueryProperty<WishlistModel>("synced").equals(true)), photoFiles);
        });
        // Returns before the writer is called, so an archive left from an earlier run is not
        // touched here.
        if (files.isEmpty())
            return false;
        WishlistArchiveWriter::write(files, photoFiles.archivePath());
        return true;
    };
    try {
        // Awaited inside the try block so that an error raised on the worker arrives where it can
        // be caught. Only LocalFileError becomes false; a store error passes through to the
        // caller.
        co_return co_await runOnWorker(std::move(writeArchive));
    } catch (const LocalFileError& error) {
        qCWarning(lcContent).noquote() << "Photo archive not written:" << error.what();
    }
    co_return false;
}

QCoro::Task<> DocumentProvider::uploadWishlistImageZip() const
{
    const QStringList confirmed = co_await m_documentRepository.uploadWishlistImageZip();
    const WishlistPhotoFiles& photoFiles = m_documentRepository.photoFiles();
    // Marked before any file goes: a photo whose mark failed keeps its files and is sent again,
    // and without a store, where nothing records the confirmation, no photo is deleted.
    if (m_documentDatabaseRepository.markPhotosSynced(confirmed)) {
        for (const QString& photoName : confirmed) {
            removeIfPresent(photoFiles.photoPath(photoName));
            removeIfPresent(photoFiles.thumbnailPath(photoName));
        }
    }
    // Runs whether or not the photos were marked, since zipWishlistImages can pack unmarked photos
    // again. It is not reached when deleting a photo or thumbnail above raised.
    removeIfPresent(photoFiles.archivePath());
}
