/*
 * Ties the client's model classes to the generic store code. Every model class included here has
 * its own explicit specialization of entityType, which returns a reference to the description of
 * that one class, while veltraSchema() returns the whole model as one object. Code that names a
 * model type therefore has its description picked at compile time.
 */
#pragma once

#include "entity/DocumentModel.h"
#include "entity/DownloadedFileModel.h"
#include "entity/ItemModel.h"
#include "entity/ItemPdfModel.h"
#include "entity/ItemProductModel.h"
#include "entity/NewsItemModel.h"
#include "entity/NewsModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/UserModel.h"
#include "entity/WishlistImageModel.h"
#include "entity/WishlistItemModel.h"
#include "entity/WishlistModel.h"
#include "store/EntityType.h"
#include "store/Schema.h"

// The client's schema: twelve entities with their properties, unique indexes and relations, and
// the model-wide counters. Start-up opens the local store with it.
const Schema& veltraSchema();

// A specialization must be declared before the first use that would instantiate the template for
// that model, so code calling entityType<ItemModel>(), for instance, has to include this header
// first.
template <> const EntityType<UserModel>& entityType<UserModel>();
template <> const EntityType<DocumentModel>& entityType<DocumentModel>();
template <> const EntityType<NewsModel>& entityType<NewsModel>();
template <> const EntityType<ItemPdfModel>& entityType<ItemPdfModel>();
template <> const EntityType<PdfBrandModel>& entityType<PdfBrandModel>();
template <> const EntityType<ItemModel>& entityType<ItemModel>();
template <> const EntityType<WishlistModel>& entityType<WishlistModel>();
template <> const EntityType<WishlistItemModel>& entityType<WishlistItemModel>();
template <> const EntityType<NewsItemModel>& entityType<NewsItemModel>();
template <> const EntityType<WishlistImageModel>& entityType<WishlistImageModel>();
template <> const EntityType<DownloadedFileModel>& entityType<DownloadedFileModel>();
template <> const EntityType<ItemProductModel>& entityType<ItemProductModel>();
