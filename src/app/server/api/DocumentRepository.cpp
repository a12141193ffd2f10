/*
 * Fetches documents, uploads wishlists and their photo archive, and hands a brand catalogue to the
 * parser that finds item codes in it. Both uploads take the same path: send, wait for the answer,
 * then change local records only for what the answer names. When the request fails or the list of
 * names cannot be read, nothing local has changed yet, so the same data can be sent again.
 */
#include "server/api/DocumentRepository.h"

#include "core/AppContext.h"
#include "core/CLibraryPath.h"
#include "core/LocalFileError.h"
#include "core/LogCategories.h"
#include "core/WishlistPhotoFiles.h"
#include "entity/json/ContentJsonMembers.h"
#include "entity/json/DocumentModelJson.h"
#include "entity/json/WishlistModelJson.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "store/Box.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/QueryProperty.h"

#include <QFile>
#include <QSet>
#include <QUuid>
#include <zip.h>

namespace {

void removeIfPresent(const QString& path)
{
    QFile file(path);
    // A missing file counts as deleted, so a photo whose files are already gone does not raise an
    // error.
    if (file.exists() && !file.remove())
        throw LocalFileError("Cannot delete " + path.toStdString() + ": " + file.errorString().toStdString());
}

// Only the signed-in account's wishlists can be confirmed: an answer naming another account's
// wishlist must not keep it from being sent when its own account signs in.
void markWishlistsSynced(ObjectStore& store, const QStringList& uuids)
{
    const DocumentDatabaseRepository ownWishlists;
    for (const QString& uuid : uuids) {
        const auto found = ownWishlists.getWishlistUpload(QueryProperty<WishlistModel>("uuid").equals(uuid));
        // A uuid that matches nothing is passed over, and only the first match is marked.
        if (!found.empty()) {
            found.front()->synced = true;
            store.box<WishlistModel>().put(found.front());
        }
    }
}

// The photo names of the archive's entries ("<photo name>.jpg").
QSet<QString> photoNamesInArchive(const QString& archivePath)
{
    int errorCode = 0;
    zip_t* archive = zip_open(cLibraryPath(archivePath).constData(), ZIP_RDONLY, &errorCode);
    if (!archive)
        throw LocalFileError("Cannot read the photo archive " + archivePath.toStdString());
    QSet<QString> names;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        // Only the text before the first dot is kept ("abc.def.jpg" gives "abc"). confirmPhoto
        // cuts the server's names the same way, so the two can be compared.
        if (const char* name = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS))
            names.insert(QString::fromUtf8(name).section(u'.', 0, 0));
    }
    // Discarding closes the archive without writing anything back; the file stays on disk for the
    // upload.
    zip_discard(archive);
    return names;
}

// Marks the confirmed photo and deletes its files. The name comes from the server and is used
// only when it has the form of a name the device made and was in the archive sent, so it can
// neither point anywhere else nor remove a photo the server never received.
void confirmPhoto(ObjectStore& store, const QString& confirmedName, const QSet<QString>& sentPhotoNames)
{
    const QString photoName = confirmedName.section(u'.', 0, 0);
    if (!WishlistPhotoFiles::isPhotoName(photoName)) {
        qCWarning(lcContent) << "Ignored a confirmed photo whose name is no photo name";
        return;
    }
    if (!sentPhotoNames.contains(photoName)) {
        qCWarning(lcContent) << "Ignored a confirmed photo that was not in the archive sent";
        return;
    }
    const auto images = store.box<WishlistImageModel>();
    if (const auto image
        = images.findFirst(QueryProperty<WishlistImageModel>("photoName").equals(photoName))) {
        image->photoSynced = true;
        images.put(image);
    }
    // Deletion comes last and runs even when no stored record matched. If it throws, a record
    // found above is already marked as synced.
    removeIfPresent(WishlistPhotoFiles::photoPath(photoName));
    removeIfPresent(WishlistPhotoFiles::thumbnailPath(photoName));
}

} // namespace

DocumentRepository::DocumentRepository(const HttpClient& httpClient, SessionRepository& session)
    : m_requests(httpClient, session)
{ }

QCoro::Task<std::vector<std::shared_ptr<DocumentModel>>> DocumentRepository::getDocuments(QString kind) const
{
    const HttpAnswer answer = co_await m_requests.post(QStringLiteral("getDocuments/") + kind);
    std::vector<std::shared_ptr<DocumentModel>> documents;
    // The list is built completely before it is returned, so an element that makes fromJson throw
    // also discards the documents read before it.
    for (const auto& object : requiredArray(answer.json(), "data"))
        documents.push_back(DocumentModelJson::fromJson(object));
    co_return documents;
}

QCoro::Task<> DocumentRepository::uploadWishlist(std::vector<std::shared_ptr<WishlistModel>> wishlists) const
{
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const auto& wishlist : wishlists)
        data.push_back(WishlistModelJson::toMap(*wishlist));
    FormFields fields;
    fields["data"] = data.dump();
    const HttpAnswer answer = co_await m_requests.post(QStringLiteral("upload/wishlist"), std::move(fields));
    // Without an open store the upload still completes, but nothing is marked and the answer's
    // "uuids" member is not even read.
    if (const auto store = appContext().store)
        markWishlistsSynced(*store, requiredTextList(answer.json(), "uuids"));
}

QCoro::Task<> DocumentRepository::uploadWishlistImageZip() const
{
    FormFields fields;
    fields["file_name"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // Read before the request, so an unreadable archive stops the upload before anything is sent,
    // and confirmations are checked against the names present at that point.
    const QSet<QString> sentPhotoNames = photoNamesInArchive(WishlistPhotoFiles::archivePath());
    const HttpAnswer answer
        = co_await m_requests.postArchive(std::move(fields), WishlistPhotoFiles::archivePath());
    if (const auto store = appContext().store) {
        for (const QString& confirmedName : requiredTextList(answer.json(), "files_name"))
            confirmPhoto(*store, confirmedName, sentPhotoNames);
    }
    // An exception from the request, the answer or a photo's deletion skips this step and leaves
    // the archive on disk.
    removeIfPresent(WishlistPhotoFiles::archivePath());
}

QCoro::Task<std::shared_ptr<PdfBrandModel>> DocumentRepository::extractText(
    QString brandPrefix, QString catalogueName, ExtractProgress onProgress) const
{
    // The parser is a local of this coroutine, so it stays alive until the awaited extraction has
    // finished.
    const BrandCatalogueParser parser(appContext().pathOf(QStringLiteral("brand")));
    const ParsedCatalogue parsed = co_await parser.extractText(
        std::move(brandPrefix), std::move(catalogueName), appContext().items, std::move(onProgress));
    co_return std::make_shared<PdfBrandModel>(parsed.toPdfBrandModel());
}
