/*
 * Fetches documents, uploads wishlists and their photos, and passes catalogue reading to
 * BrandCatalogueParser. Both uploads follow one course: record what is being sent, await the
 * answer, and return only those confirmed names that were in the record. Wishlists go out in one
 * step through uploadWishlist, or are encoded first and sent later as a body that carries both the
 * JSON text and the uuids to check against.
 */
#include "server/api/DocumentRepository.h"

#include "core/CLibraryPath.h"
#include "core/LocalFileError.h"
#include "core/LogCategories.h"
#include "entity/json/ContentJsonMembers.h"
#include "entity/json/DocumentModelJson.h"
#include "entity/json/WishlistModelJson.h"
#include "pdf/catalogue/BrandCatalogueParser.h"
#include "server/api/EndpointLimits.h"

#include <QSet>
#include <QUuid>
#include <optional>
#include <zip.h>

namespace {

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
        // An entry whose name cannot be read is left out, so a later confirmation of it is
        // ignored. The name is cut at its first dot: "a1.jpg" gives "a1".
        if (const char* name = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS))
            names.insert(QString::fromUtf8(name).section(u'.', 0, 0));
    }
    // The archive was only read, so it is discarded: this frees the handle without writing to the
    // file.
    zip_discard(archive);
    return names;
}

// The photo name a confirmed name stands for, when it has the form of a name the device made and
// was in the archive sent.
std::optional<QString> acceptedPhotoName(const QString& confirmedName, const QSet<QString>& sentPhotoNames)
{
    // Cut the same way as the archive's entry names, so the two can be compared whether or not the
    // server repeats the extension.
    const QString photoName = confirmedName.section(u'.', 0, 0);
    if (!WishlistPhotoFiles::isPhotoName(photoName)) {
        qCWarning(lcContent) << "Ignored a confirmed photo whose name is no photo name";
        return std::nullopt;
    }
    if (!sentPhotoNames.contains(photoName)) {
        qCWarning(lcContent) << "Ignored a confirmed photo that was not in the archive sent";
        return std::nullopt;
    }
    return photoName;
}

} // namespace

DocumentRepository::DocumentRepository(
    const HttpClient& httpClient, SessionRepository& session, WishlistPhotoFiles photoFiles)
    : m_requests(httpClient, session)
    , m_photoFiles(std::move(photoFiles))
{ }

QCoro::Task<std::vector<std::shared_ptr<DocumentModel>>> DocumentRepository::getDocuments(QString kind) const
{
    const HttpAnswer answer = co_await m_requests.post(
        QStringLiteral("getDocuments/") + kind, FormFields::object(), EndpointLimits::documents);
    const nlohmann::ordered_json& list = requiredArray(answer.json(), "data");
    // Stands before the reserve and the loop, whose cost both grow with the length of the list.
    EndpointLimits::requireAtMost(list, EndpointLimits::maxDocuments, "documents");
    std::vector<std::shared_ptr<DocumentModel>> documents;
    documents.reserve(list.size());
    for (const auto& object : list)
        documents.push_back(DocumentModelJson::fromJson(object));
    co_return documents;
}

WishlistUploadBody DocumentRepository::encodeWishlists(
    const std::vector<std::shared_ptr<WishlistModel>>& wishlists)
{
    // Made an array explicitly so that no wishlists dump as "[]"; a default-constructed value
    // would dump as "null".
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    WishlistUploadBody body;
    for (const auto& wishlist : wishlists) {
        data.push_back(WishlistModelJson::toMap(*wishlist));
        body.uuids.insert(wishlist->uuid);
    }
    body.data = data.dump();
    return body;
}

QCoro::Task<QStringList> DocumentRepository::uploadWishlist(
    std::vector<std::shared_ptr<WishlistModel>> wishlists) const
{
    co_return co_await uploadEncodedWishlists(encodeWishlists(wishlists));
}

// Takes the body by value so that it lives in the coroutine's frame: its uuids are needed again
// once the answer has come.
QCoro::Task<QStringList> DocumentRepository::uploadEncodedWishlists(WishlistUploadBody body) const
{
    FormFields fields;
    // Moves the text only; body.uuids must stay intact for the check below.
    fields["data"] = std::move(body.data);
    const HttpAnswer answer = co_await m_requests.post(QStringLiteral("upload/wishlist"), std::move(fields));
    QStringList accepted;
    // Accepted uuids keep the answer's order, and one that the answer repeats is returned as often
    // as it stands there.
    for (QString& uuid : requiredTextList(answer.json(), "uuids")) {
        if (body.uuids.contains(uuid))
            accepted.append(std::move(uuid));
        else
            qCWarning(lcContent) << "Ignored a confirmed wishlist that was not in the request";
    }
    co_return accepted;
}

QCoro::Task<QStringList> DocumentRepository::uploadWishlistImageZip() const
{
    FormFields fields;
    // A fresh random name for each call, so a repeated upload of the same archive goes out under
    // another name.
    fields["file_name"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    const QString archivePath = m_photoFiles.archivePath();
    // Read before the request is awaited, so the names are those in the archive at sending time.
    // An archive that cannot be opened throws here, and nothing is posted.
    const QSet<QString> sentPhotoNames = photoNamesInArchive(archivePath);
    const HttpAnswer answer = co_await m_requests.postArchive(std::move(fields), archivePath);
    QStringList accepted;
    for (const QString& confirmedName : requiredTextList(answer.json(), "files_name")) {
        if (auto photoName = acceptedPhotoName(confirmedName, sentPhotoNames))
            accepted.append(std::move(*photoName));
    }
    co_return accepted;
}

QCoro::Task<std::shared_ptr<PdfBrandModel>> DocumentRepository::extractText(
    std::vector<std::shared_ptr<ItemModel>> items, QString brandFolder, QString brandPrefix,
    QString catalogueName, ExtractProgress onProgress) const
{
    const BrandCatalogueParser parser(std::move(brandFolder));
    // The parser is a local of this coroutine and so stays alive in its frame until the awaited
    // extraction ends.
    const ParsedCatalogue parsed = co_await parser.extractText(
        std::move(brandPrefix), std::move(catalogueName), std::move(items), std::move(onProgress));
    co_return std::make_shared<PdfBrandModel>(parsed.toPdfBrandModel());
}
