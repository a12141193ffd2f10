#pragma once

#include "content/FetchResult.h"
#include "entity/DocumentModel.h"
#include "entity/DownloadedFileModel.h"
#include "entity/WishlistModel.h"
#include "store/Condition.h"

#include <QCoroTask>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class DocumentDatabaseRepository;
class DocumentRepository;
class HttpClient;
class WishlistPhotoFiles;

// Where documents come from (the server when it can be reached, the local store otherwise), and
// the upload of finalised wishlists with the photos of their custom rows. Made per call from the
// members of the service container; await its tasks before it goes.
class DocumentProvider
{
public:
    DocumentProvider(const HttpClient& httpClient, const DocumentRepository& documentRepository,
        const DocumentDatabaseRepository& documentDatabaseRepository);

    using DocumentList = std::vector<std::shared_ptr<DocumentModel>>;

    // Online: downloads the documents of `kind` and replaces the stored documents of that kind
    // with them in one transaction, so a failing store keeps the previous copy; answers them in
    // the server's order. The stored documents of the other kinds stay: the media documents and
    // the brand catalogues are both there to show offline. Offline: the stored documents of
    // `kind`. When the portal cannot be reached or its answer read: those, with that failure.
    // Documents stored before kinds were kept count as of every kind until a download replaces
    // them. Store errors reach the caller.
    QCoro::Task<FetchResult<DocumentList>> getDocuments(QString kind) const;

    // The download records of the document named `documentName` (the store only).
    std::vector<std::shared_ptr<DownloadedFileModel>> getDownloadedFiles(const QString& documentName) const;

    // The stored wishlists that meet the condition, all of them without one (the store only).
    std::vector<std::shared_ptr<WishlistModel>> getWishlistUpload(
        const std::optional<Condition<WishlistModel>>& condition = std::nullopt) const;

    // Offline: false, and nothing is sent. Online: sends every closed wishlist the server has not
    // confirmed yet (DocumentRepository::uploadWishlist), marks those of the signed-in account the
    // answer confirmed synced in one transaction (a failing store marks none) and answers true;
    // its errors and the store's reach the caller.
    QCoro::Task<bool> uploadWishlist() const;
    // The same upload, answering the uuids the portal confirmed (and the store marked), or none
    // offline, so that the holder of the wishlists in memory need not read them back.
    QCoro::Task<std::optional<QStringList>> uploadWaitingWishlists() const;

    // The photo files of the rows of `wishlists` not yet confirmed by the server, in wishlist, row
    // and photo order, whether or not they exist. Reads the rows and photos from the store when
    // they are not loaded yet.
    static QStringList wishlistImagesList(
        const std::vector<std::shared_ptr<WishlistModel>>& wishlists, const WishlistPhotoFiles& photoFiles);

    // Packs the pending photos of the synced wishlists into the upload archive on a worker thread.
    // False when there is nothing to pack (no file is written) or when writing failed (the error
    // goes to the log); true once the archive is complete, also when every listed file was gone.
    QCoro::Task<bool> zipWishlistImages() const;

    // Sends the archive (DocumentRepository::uploadWishlistImageZip), marks the photos it
    // confirmed photoSynced in one transaction (a failing store marks none and deletes nothing),
    // then deletes their photo and thumbnail files and the archive. A file that cannot be deleted
    // raises LocalFileError; the photos stay marked. Errors reach the caller.
    QCoro::Task<> uploadWishlistImageZip() const;

private:
    // The stored documents, read over a worker's connection.
    QCoro::Task<DocumentList> loadStoredDocuments(QString kind) const;

    const HttpClient& m_httpClient;
    const DocumentRepository& m_documentRepository;
    const DocumentDatabaseRepository& m_documentDatabaseRepository;
};
