#pragma once

#include "entity/DocumentModel.h"
#include "entity/DownloadedFileModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/WishlistItemModel.h"
#include "entity/WishlistModel.h"
#include "store/Condition.h"
#include "store/StoreScope.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Store operations on documents, wishlists and their rows, prepared brand catalogues and
// download records. Each operation uses the store handle of its scope at the moment it runs;
// without one, lists are empty and changes do nothing. Store failures throw StoreError; an
// operation that fails leaves the store as it was.
//
// Wishlists belong to the account signed in when they were made (WishlistModel::account). The
// wishlist operations see only the wishlists of the scope's account, so
// on a shared computer one account never lists, counts or sends another's; the others stay stored
// untouched until their account signs in again.
// What a list of wishlists shows of one wishlist's rows, read without reading the rows.
struct WishlistTally
{
    std::size_t rows = 0;
    // The sum of the rows' quantities (an absent quantity counts as 0).
    qint64 quantities = 0;
    // The photos of its rows the portal has not confirmed, by name; read for synced wishlists only.
    QStringList unsentPhotos;
};

class DocumentDatabaseRepository
{
public:
    // The scope outlives the repository; useAccount changes its account.
    explicit DocumentDatabaseRepository(StoreScope& scope);

    // The scope the operations run in: a worker opens its own connection to its store.
    const StoreScope& scope() const { return m_scope; }

    // Every stored document, in ascending identity order.
    std::vector<std::shared_ptr<DocumentModel>> getDocuments() const;
    // The stored documents downloaded as `kind`, and those stored before kinds were kept, whose
    // kind is unknown; in ascending identity order.
    std::vector<std::shared_ptr<DocumentModel>> getDocuments(const QString& kind) const;
    void putDocuments(const std::vector<std::shared_ptr<DocumentModel>>& documents) const;
    void removeDocuments() const;
    // Stores a download of `kind` in place of the stored documents of that kind and of those of
    // no known kind, as one transaction: the documents of the other kinds stay, and when storing
    // fails, so do the old ones. Each document gets `kind`.
    void replaceDocuments(
        const QString& kind, const std::vector<std::shared_ptr<DocumentModel>>& documents) const;

    // The account form of an e-mail address: trimmed and lower-cased, as the portal compares
    // addresses without regard to letter case.
    static QString accountOf(const QString& email);
    // Makes the account of `email` the signed-in one. It adopts the stored wishlists that have no
    // account: those stored before wishlists had one belong to the first account to sign in after
    // the upgrade, normally the session that was stored then. An empty e-mail signs every account
    // out: no wishlist is seen until the next sign-in.
    void useAccount(const QString& email) const;

    // The signed-in account's stored wishlists that meet the condition (all of them without one),
    // in ascending identity order.
    std::vector<std::shared_ptr<WishlistModel>> getWishlistUpload(
        const std::optional<Condition<WishlistModel>>& condition = std::nullopt) const;
    // The tally of each of the signed-in account's stored wishlists that has rows, by the
    // wishlist's identity, from aggregate queries over the links.
    QHash<qint64, WishlistTally> getWishlistTallies() const;
    // Keeps the server's confirmation: a wishlist whose stored copy (same uuid) is synced becomes
    // synced in memory too. Then stores the list with the recorded changes of each wishlist's rows
    // and the current fields of the stored rows it holds in memory (a quantity changed on a page);
    // a wishlist without an account gets the signed-in one.
    void putWishlistUpload(const std::vector<std::shared_ptr<WishlistModel>>& wishlists) const;
    // Marks the signed-in account's stored closed wishlists with these uuids synced, as one
    // transaction: when storing fails, none is marked. A draft is never marked, since none is sent. Another
    // account's wishlist is never marked, so an answer naming it cannot keep it from being sent when its own
    // account signs in.
    void markWishlistsSynced(const QStringList& uuids) const;
    // Removes the signed-in account's stored wishlists with the wishlist's uuid and their links;
    // rows and photos stay.
    void removeWishlistUpload(const WishlistModel& wishlist) const;

    // Stores the row with the recorded changes of its photos.
    void putWishlistItemUpload(const std::shared_ptr<WishlistItemModel>& row) const;
    // Removes the stored rows with the row's uuidRow, or with "" when the row has none.
    void removeWishlistItemUpload(const WishlistItemModel& row) const;

    // Marks the stored photos with these names photoSynced, as one transaction: when storing
    // fails, none is marked. False when there is no store to mark them in.
    bool markPhotosSynced(const QStringList& photoNames) const;

    // Replaces any other stored brand of the same name, then stores the brand with its items.
    void putPdfBrand(const std::shared_ptr<PdfBrandModel>& brand) const;
    std::vector<std::shared_ptr<PdfBrandModel>> getPdfBrand(const Condition<PdfBrandModel>& condition) const;

    // Replaces the stored records of each record's fileName, then stores the list.
    void putDownloadedFile(const std::vector<std::shared_ptr<DownloadedFileModel>>& files) const;
    std::vector<std::shared_ptr<DownloadedFileModel>> getDownloadedFile(
        const Condition<DownloadedFileModel>& condition) const;

private:
    StoreScope& m_scope;
};
