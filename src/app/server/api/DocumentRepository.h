#pragma once

#include "entity/DocumentModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/WishlistModel.h"
#include "server/api/SessionRequests.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class HttpClient;
class SessionRepository;

// The documents of the server and the upload of wishlists and their photos. The transport and
// the session are the members of the one service container, handed in here. Refusals raise as
// SessionRequests describes; answers of the wrong shape raise AnswerFormatError.
class DocumentRepository
{
public:
    DocumentRepository(const HttpClient& httpClient, SessionRepository& session);

    // The documents of one kind ("media", "brand") in the server's order ("getDocuments/<kind>").
    QCoro::Task<std::vector<std::shared_ptr<DocumentModel>>> getDocuments(QString kind) const;

    // Sends the wishlists as one compact JSON array to "upload/wishlist" (also when there are
    // none), then marks the stored wishlists whose uuid the answer lists under "uuids" as synced.
    QCoro::Task<> uploadWishlist(std::vector<std::shared_ptr<WishlistModel>> wishlists) const;

    // Sends the photo archive (WishlistPhotoFiles::archivePath) to "upload-imagesWishlist" under
    // a fresh "file_name", marks the photos the answer lists under "files_name" as synced,
    // deletes their photo and thumbnail files, then the archive. Only names whose photo part (the
    // text before the first ".") is a photo name are taken; the others are ignored and logged. A
    // file that cannot be deleted raises LocalFileError; the photos handled before stay marked.
    QCoro::Task<> uploadWishlistImageZip() const;

    // Hears (pages read, pages total) while a catalogue's text is extracted.
    using ExtractProgress = std::function<void(int pagesDone, int pagesTotal)>;

    // Locates the codes of the in-memory catalogue `items`, without the brand prefix, in the
    // brand catalogue N = `catalogueName` (N + ".pdf" in the brand folder) and writes its parsed
    // copy N + "_parsed.pdf" with every find marked. Neither stores the model nor touches the
    // network; raises PdfDocumentError when the copy is unreadable or no PDF document.
    QCoro::Task<std::shared_ptr<PdfBrandModel>> extractText(
        QString brandPrefix, QString catalogueName, ExtractProgress onProgress = {}) const;

private:
    SessionRequests m_requests;
};
