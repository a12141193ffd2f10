/*
 * Maps the twelve model classes of the local store to their stored form and gathers them into the
 * schema that ObjectStore::open uses by default. Each entityType specialization ties a class's
 * members to named properties, unique indexes and relations, and veltraSchema copies the resulting
 * definitions into one Schema. SchemaMigrator then creates from it what a store file lacks, going
 * by the version each element was added in. A new element therefore needs an unused id and uid, a
 * raised last id and, once files of the current version exist, a higher schemaVersion.
 */
#include "store/VeltraSchema.h"

#include "store/EntityTypeBuilder.h"

// The uids are fixed random values: they identify an element across schema versions and must
// never change. Ids are never reused; a gap marks a removed element (property 2 of
// NewsItemModel, property 6 of ItemModel, the indexes 2, 5 and 7).

namespace {

// The schema version the migrations bring a store file to.
constexpr int schemaVersion = 3;
// Version 2: the owning account of a wishlist.
constexpr int wishlistAccountVersion = 2;
// Version 3: the kind a document was downloaded as.
constexpr int documentKindVersion = 3;
constexpr int lastEntityId = 12;
// Index ids run across all entities. Nine are in use (1, 3, 4, 6 and 8 to 12), yet the last stays
// 12: the next index takes 13, and the retired numbers are not handed out again.
constexpr int lastIndexId = 12;
// Relation ids are also shared by all entities: 1 belongs to PdfBrandModel, 2 to WishlistModel, 3
// to NewsModel and 4 to WishlistItemModel. The next one is 5, whichever entity declares it.
constexpr int lastRelationId = 4;

} // namespace

// The braces hold the entity's id, uid, name and the highest property id handed out, here 2. The
// uid after them is for the identity property, which no property() call lists; the listed ones are
// numbered from 2.
template <> const EntityType<UserModel>& entityType<UserModel>()
{
    // A function-local static is built once, on the first call, and the language makes other
    // threads wait for that to finish. This matters because workers use the store through
    // connections of their own. The returned reference stays valid until the program exits.
    static const EntityType<UserModel> type
        = EntityTypeBuilder<UserModel>({ 1, 0x8731b0b7fae79404ULL, "UserModel", 2 }, 0x2ba86ddd0efce9c8ULL)
              .property(2, 0x16fb35314c7557dbULL, "userUuid", &UserModel::userUuid,
                  SchemaIndex { 1, 0x582776a2c5c94d7aULL })
              .build();
    return type;
}

// The calls follow the order of the class's members, not the ids, which is why 8 stands between 2
// and 3. A new property takes 15 wherever it is placed, and the 14 in the braces rises with it.
template <> const EntityType<DocumentModel>& entityType<DocumentModel>()
{
    // For kind, std::nullopt (no unique index) is passed only to reach the version argument. With
    // version 3 there, migration 3 adds the column to an existing file. Under version 1, a file
    // already at version 2 would never get it and would fail the migrator's check for missing
    // columns.
    static const EntityType<DocumentModel> type
        = EntityTypeBuilder<DocumentModel>(
            { 2, 0xb0912a1fc66d02a7ULL, "DocumentModel", 14 }, 0x27275ccdb51ec8deULL)
              .property(2, 0x1d009ec65b302377ULL, "category", &DocumentModel::category)
              .property(8, 0x4ddc348e0583e403ULL, "categoryThumbUrl", &DocumentModel::categoryThumbUrl)
              .property(3, 0xf23fb18abf559dedULL, "documentTitle", &DocumentModel::documentTitle)
              .property(5, 0x8f9657a09f3282b7ULL, "documentName", &DocumentModel::documentName)
              .property(9, 0x71c946d030fb7770ULL, "documentType", &DocumentModel::documentType)
              .property(10, 0x20af95366361f8c2ULL, "documentExtension", &DocumentModel::documentExtension)
              .property(11, 0xfd4e1693b0351ce3ULL, "documentBrandCode", &DocumentModel::documentBrandCode)
              .property(12, 0x2d3e2b49ebb97ac6ULL, "documentBrandPrefix", &DocumentModel::documentBrandPrefix)
              .property(4, 0x5f478519001095ffULL, "thumbName", &DocumentModel::thumbName)
              .property(6, 0x04f25180290a59a9ULL, "thumbUrl", &DocumentModel::thumbUrl)
              .property(7, 0x3c5dbfd3335f9593ULL, "documentUrl", &DocumentModel::documentUrl)
              .property(13, 0x455857c45843984dULL, "updatedAt", &DocumentModel::updatedAt)
              .property(
                  14, 0x40760c0c643cee25ULL, "kind", &DocumentModel::kind, std::nullopt, documentKindVersion)
              .build();
    return type;
}

// getNewestNews asks for newsDate by its stored name as a string, so a rename here must be made
// there too; the compiler does not notice a mismatch.
template <> const EntityType<NewsModel>& entityType<NewsModel>()
{
    static const EntityType<NewsModel> type
        = EntityTypeBuilder<NewsModel>({ 3, 0x043402cfb7a3dc56ULL, "NewsModel", 10 }, 0x04e145942a1ab497ULL)
              .property(10, 0x1ea8430ea13a2fd2ULL, "uuid", &NewsModel::uuid,
                  SchemaIndex { 9, 0x34a28d62d92fd1c3ULL })
              .property(2, 0x637186018d0c3b26ULL, "title", &NewsModel::title)
              .property(3, 0x663f08eb5a7815f5ULL, "description", &NewsModel::description)
              .property(9, 0x7ffb433182117429ULL, "newsDate", &NewsModel::newsDate)
              .property(4, 0xe5749e3a5eeca53cULL, "facebookUrl", &NewsModel::facebookUrl)
              .property(5, 0xde86c3ccf9c61fbbULL, "twitterUrl", &NewsModel::twitterUrl)
              .property(6, 0x3b9e613f28ab01baULL, "instagramUrl", &NewsModel::instagramUrl)
              .property(7, 0x338ceeeacf1137c8ULL, "youtubeUrl", &NewsModel::youtubeUrl)
              .property(8, 0x51474e99c44fb285ULL, "imageUrl", &NewsModel::imageUrl)
              .relation(3, 0xf4434985e7ebff83ULL, "newsItems", &NewsModel::newsItems)
              .build();
    return type;
}

// Without a unique index, storing a record displaces no other by value, so several records can
// share an itemCode.
template <> const EntityType<ItemPdfModel>& entityType<ItemPdfModel>()
{
    static const EntityType<ItemPdfModel> type
        = EntityTypeBuilder<ItemPdfModel>(
            { 4, 0x6d9ae009dfffa32bULL, "ItemPdfModel", 4 }, 0x72b7c7ad2f7ff830ULL)
              .property(2, 0xfaa8a1ee4d0a715dULL, "pageNumber", &ItemPdfModel::pageNumber)
              .property(4, 0xedd1175c66de344aULL, "itemCode", &ItemPdfModel::itemCode)
              .property(3, 0x1a0713fe2bd55ef4ULL, "itemName", &ItemPdfModel::itemName)
              .build();
    return type;
}

// Property ids count within one entity, so 2 to 4 recur elsewhere, while index 3 and relation 1
// must be unique in the whole schema.
template <> const EntityType<PdfBrandModel>& entityType<PdfBrandModel>()
{
    static const EntityType<PdfBrandModel> type
        = EntityTypeBuilder<PdfBrandModel>(
            { 5, 0x5a489a314d38c438ULL, "PdfBrandModel", 4 }, 0xf20091a52ea43b7aULL)
              .property(2, 0xd8f8f73f1b08a692ULL, "uuid", &PdfBrandModel::uuid,
                  SchemaIndex { 3, 0x139ccf53d4a6c522ULL })
              .property(3, 0xe29dbc3c15c7535bULL, "name", &PdfBrandModel::name)
              .property(4, 0x61c74f7430dab33dULL, "path", &PdfBrandModel::path)
              .relation(1, 0xe1fbfd227707d1b0ULL, "items", &PdfBrandModel::items)
              .build();
    return type;
}

// The last property id is 6 although the highest one listed is 5, because 6 was removed. Lowering
// it would let that number be handed out again; the next property takes 7. The unique itemCode is
// what makes putItems replace a stored item.
template <> const EntityType<ItemModel>& entityType<ItemModel>()
{
    static const EntityType<ItemModel> type
        = EntityTypeBuilder<ItemModel>({ 6, 0xb14d1c15197bfc87ULL, "ItemModel", 6 }, 0x8ac90242a5459a63ULL)
              .property(2, 0x7f84e9189c7dc22dULL, "itemCode", &ItemModel::itemCode,
                  SchemaIndex { 4, 0x26ab416fa34962c1ULL })
              .property(3, 0x55d39b75742b7561ULL, "itemName", &ItemModel::itemName)
              .property(4, 0x70364aecc526394dULL, "productGroupCode", &ItemModel::productGroupCode)
              .property(5, 0x4354baae50db5ce1ULL, "productGroupName", &ItemModel::productGroupName)
              .build();
    return type;
}

template <> const EntityType<WishlistModel>& entityType<WishlistModel>()
{
    // Only account carries version 2. Wishlists stored before that migration hold NULL in the
    // column until they are written again.
    static const EntityType<WishlistModel> type
        = EntityTypeBuilder<WishlistModel>(
            { 7, 0x7059ccbe5e9b9c24ULL, "WishlistModel", 9 }, 0x3bbf016440bb0dddULL)
              .property(2, 0x01bc64c5519c8efdULL, "uuid", &WishlistModel::uuid,
                  SchemaIndex { 10, 0xc7dd6a56cd314180ULL })
              .property(7, 0x20ca9c9ffd64a855ULL, "name", &WishlistModel::name)
              .property(3, 0xdd5c40abf966338cULL, "createdAt", &WishlistModel::createdAt)
              .property(4, 0x4ec02f1150dd8a25ULL, "closed", &WishlistModel::closed)
              .property(5, 0x782efc5410bb7296ULL, "synced", &WishlistModel::synced)
              .property(6, 0xeff4ef6a578a8e58ULL, "newsUuid", &WishlistModel::newsUuid)
              .property(8, 0xfda0889e6fdf0c39ULL, "note", &WishlistModel::note)
              .property(9, 0x9c3e51a7d2b4f086ULL, "account", &WishlistModel::account, std::nullopt,
                  wishlistAccountVersion)
              .relation(2, 0x2b2f48757394bda8ULL, "wishlistItems", &WishlistModel::wishlistItems)
              .build();
    return type;
}

// Uniqueness rests on uuidRow and not on itemCode, so the same item can stand in many rows.
template <> const EntityType<WishlistItemModel>& entityType<WishlistItemModel>()
{
    static const EntityType<WishlistItemModel> type
        = EntityTypeBuilder<WishlistItemModel>(
            { 8, 0x84f4f931e3960900ULL, "WishlistItemModel", 8 }, 0xc1b2e4c84f34ceb1ULL)
              .property(5, 0x7b9df37e49f8e7a8ULL, "uuidRow", &WishlistItemModel::uuidRow,
                  SchemaIndex { 6, 0x46240446c7697666ULL })
              .property(2, 0x2b6a2d5080a51aa2ULL, "itemCode", &WishlistItemModel::itemCode)
              .property(3, 0x57f1532bc55bef53ULL, "itemName", &WishlistItemModel::itemName)
              .property(7, 0xaad74edc463b0c4dULL, "productGroupCode", &WishlistItemModel::productGroupCode)
              .property(8, 0xdeb72a13e67f9387ULL, "productGroupName", &WishlistItemModel::productGroupName)
              .property(4, 0xf350c6bf7911824aULL, "itemQuantity", &WishlistItemModel::itemQuantity)
              .property(6, 0x2eb3d0cebfea177aULL, "isCustom", &WishlistItemModel::isCustom)
              .relation(4, 0xeaaad4a94179bbacULL, "wishlistImages", &WishlistItemModel::wishlistImages)
              .build();
    return type;
}

// Downloaded items bring the server's ids, but uuidRow is unique as well: storing an item with a
// known uuidRow removes the stored one that holds it under another id.
template <> const EntityType<NewsItemModel>& entityType<NewsItemModel>()
{
    static const EntityType<NewsItemModel> type
        = EntityTypeBuilder<NewsItemModel>(
            { 9, 0x53286baf81d0950aULL, "NewsItemModel", 5 }, 0x93882b2b58d119a0ULL)
              .property(5, 0x4d4206b1ceff4a8cULL, "uuidRow", &NewsItemModel::uuidRow,
                  SchemaIndex { 8, 0x300b6fe547a87794ULL })
              .property(3, 0x3218a410b7403e35ULL, "itemCode", &NewsItemModel::itemCode)
              .property(4, 0x53554064873615ddULL, "itemName", &NewsItemModel::itemName)
              .build();
    return type;
}

// The index spans all stored images, not those of one wishlist row, so two rows cannot each have
// their own image record with the same photoName.
template <> const EntityType<WishlistImageModel>& entityType<WishlistImageModel>()
{
    static const EntityType<WishlistImageModel> type
        = EntityTypeBuilder<WishlistImageModel>(
            { 10, 0xf09e7c7a350e77f8ULL, "WishlistImageModel", 3 }, 0xb08bfc53dc59befdULL)
              .property(2, 0xceac9102f297e33bULL, "photoName", &WishlistImageModel::photoName,
                  SchemaIndex { 11, 0xe040da5cf193c781ULL })
              .property(3, 0x876786418a723522ULL, "photoSynced", &WishlistImageModel::photoSynced)
              .build();
    return type;
}

// Neither fileName nor filePath is unique, so storing a second new record for the same file leaves
// both in place.
template <> const EntityType<DownloadedFileModel>& entityType<DownloadedFileModel>()
{
    static const EntityType<DownloadedFileModel> type
        = EntityTypeBuilder<DownloadedFileModel>(
            { 11, 0x03e24a506079d348ULL, "DownloadedFileModel", 4 }, 0x2c8605a555b2d916ULL)
              .property(2, 0xcbddda54930c8ce3ULL, "fileName", &DownloadedFileModel::fileName)
              .property(3, 0xddbe7dd134d2362cULL, "filePath", &DownloadedFileModel::filePath)
              .property(4, 0xc998e743f7f3f112ULL, "updatedAt", &DownloadedFileModel::updatedAt)
              .build();
    return type;
}

// When one download holds two groups with the same code, the one stored later displaces the
// earlier.
template <> const EntityType<ItemProductModel>& entityType<ItemProductModel>()
{
    static const EntityType<ItemProductModel> type
        = EntityTypeBuilder<ItemProductModel>(
            { 12, 0x44be2e03185dbbb8ULL, "ItemProductModel", 3 }, 0x870ea4d09ee8fdf0ULL)
              .property(2, 0xf8db13ea36c592c7ULL, "code", &ItemProductModel::code,
                  SchemaIndex { 12, 0x511e91d2113fa8f3ULL })
              .property(3, 0x4bda10a6a7077551ULL, "name", &ItemProductModel::name)
              .build();
    return type;
}

const Schema& veltraSchema()
{
    // The values fill Schema's members in their declared order. The three last ids are plain ints,
    // so swapping them would still compile. An entity missing from the list compiles too, but the
    // migrations would create no table for it.
    static const Schema schema {
        schemaVersion,
        lastEntityId,
        lastIndexId,
        lastRelationId,
        {
            entityType<UserModel>().definition,
            entityType<DocumentModel>().definition,
            entityType<NewsModel>().definition,
            entityType<ItemPdfModel>().definition,
            entityType<PdfBrandModel>().definition,
            entityType<ItemModel>().definition,
            entityType<WishlistModel>().definition,
            entityType<WishlistItemModel>().definition,
            entityType<NewsItemModel>().definition,
            entityType<WishlistImageModel>().definition,
            entityType<DownloadedFileModel>().definition,
            entityType<ItemProductModel>().definition,
        },
    };
    return schema;
}
