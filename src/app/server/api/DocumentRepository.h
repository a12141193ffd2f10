#pragma once

#include "core/WishlistPhotoFiles.h"
#include "entity/DocumentModel.h"
#include "entity/ItemModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/WishlistModel.h"
#include "server/api/SessionRequests.h"

#include <QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HttpClient;
class SessionRepository;

// The request of a wishlist upload, encoded: the compact JSON array of the wishlists and the
// uuids it holds. Encoding reads every row and photo, so it is done where that may take long.
struct WishlistUploadBody
{
    std::string data = "[]";
    QSet<QString> uuids;
};

// The documents of the server and the upload of wishlists and their photos. The transport and
// the session are the members of the one service container, handed in here, with the photo
// files of the application folder. Refusals raise as SessionRequests describes; answers of the
// wrong shape raise AnswerFormatError. Nothing here reads or writes the local store: the uploads
// answer what the portal confirmed, and content applies it.
class DocumentRepository
{
public:
    DocumentRepository(
        const HttpClient& httpClient, SessionRepository& session, WishlistPhotoFiles photoFiles);

    const WishlistPhotoFiles& photoFiles() const { return m_photoFiles; }

    // The documents of one kind ("media", "brand") in the server's order ("getDocuments/<kind>").
    QCoro::Task<std::vector<std::shared_ptr<DocumentModel>>> getDocuments(QString kind) const;

    // Sends the wishlists as one compact JSON array to "upload/wishlist" (also when there are
    // none) and answers the uuids the portal confirmed ("uuids"), in its order. Only uuids of
    // the wishlists sent are answered; the others are ignored and logged, so the portal cannot
    // confirm, and so lock, a draft it never received.
    QCoro::Task<QStringList> uploadWishlist(std::vector<std::shared_ptr<WishlistModel>> wishlists) const;
    // The same upload of wishlists encoded beforehand (encodeWishlists), so that the reading and
    // encoding may run on a worker thread; only uuids in `body.uuids` are answered.
    QCoro::Task<QStringList> uploadEncodedWishlists(WishlistUploadBody body) const;
    // Encodes the wishlists with their rows and photos; touches nothing shared.
    static WishlistUploadBody encodeWishlists(const std::vector<std::shared_ptr<WishlistModel>>& wishlists);

    // Sends the photo archive (WishlistPhotoFiles::archivePath) to "upload-imagesWishlist" under
    // a fresh "file_name" and answers the photo names (the text before the first ".") of the
    // names the answer lists under "files_name". Only names whose photo part is a photo name and
    // was in the archive sent are answered; the others are ignored and logged, so a name from the
    // portal can neither point anywhere else nor stand for a photo it never received. Raises
    // LocalFileError when the archive cannot be read.
    QCoro::Task<QStringList> uploadWishlistImageZip() const;

    // Hears (pages read, pages total) while a catalogue's text is extracted.
    using ExtractProgress = std::function<void(int pagesDone, int pagesTotal)>;

    // Locates the codes of the catalogue `items`, without the brand prefix, in the brand
    // catalogue N = `catalogueName` (N + ".pdf" in `brandFolder`) and writes its parsed copy
    // N + "_parsed.pdf" with every find marked. Neither stores the model nor touches the
    // network; raises PdfDocumentError when the copy is unreadable or no PDF document.
    QCoro::Task<std::shared_ptr<PdfBrandModel>> extractText(std::vector<std::shared_ptr<ItemModel>> items,
        QString brandFolder, QString brandPrefix, QString catalogueName,
        ExtractProgress onProgress = {}) const;

private:
    SessionRequests m_requests;
    WishlistPhotoFiles m_photoFiles;
};
