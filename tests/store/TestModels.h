/*
 * Builds entity objects for store tests, each call giving a fresh one in a shared pointer and
 * writing nothing to a store. Fields that a helper does not set keep the defaults of their model.
 * Tests pass the objects to a box or repository themselves.
 */
#pragma once

#include "entity/DocumentModel.h"
#include "entity/ItemModel.h"
#include "entity/NewsModel.h"
#include "entity/PdfBrandModel.h"
#include "entity/WishlistModel.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Small entity objects for store tests, new (id 0) unless stated.
namespace TestModels {

// The creation time is fixed at 1,700,000,000 seconds after the epoch, in November 2023, so runs
// are repeatable. Every wishlist made here shares it, and sorting by date cannot tell two apart.
inline std::shared_ptr<WishlistModel> wishlist(const QString& uuid, const QString& name = QString())
{
    return std::make_shared<WishlistModel>(WishlistModel {
        .uuid = uuid, .name = name, .createdAt = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000) });
}

// Without a uuidRow the field holds no value, which is not the same as an empty text.
inline std::shared_ptr<WishlistItemModel> row(
    const QString& itemCode, std::optional<QString> uuidRow = std::nullopt)
{
    return std::make_shared<WishlistItemModel>(
        WishlistItemModel { .uuidRow = std::move(uuidRow), .itemCode = itemCode, .itemQuantity = 1 });
}

inline std::shared_ptr<WishlistImageModel> photo(const QString& photoName)
{
    return std::make_shared<WishlistImageModel>(WishlistImageModel { .photoName = photoName });
}

inline std::shared_ptr<ItemModel> item(const QString& itemCode, const QString& itemName = QString())
{
    return std::make_shared<ItemModel>(ItemModel { .itemCode = itemCode, .itemName = itemName });
}

// All news share one fixed date, in September 2020, so a test of date order has to set newsDate
// itself.
inline std::shared_ptr<NewsModel> news(const QString& uuid, const QString& title = QString())
{
    return std::make_shared<NewsModel>(NewsModel {
        .uuid = uuid, .title = title, .newsDate = QDateTime::fromMSecsSinceEpoch(1'600'000'000'000) });
}

inline std::shared_ptr<NewsItemModel> newsItem(const QString& uuidRow, const QString& itemCode)
{
    return std::make_shared<NewsItemModel>(NewsItemModel { .uuidRow = uuidRow, .itemCode = itemCode });
}

inline std::shared_ptr<DocumentModel> document(const QString& documentName)
{
    return std::make_shared<DocumentModel>(DocumentModel { .documentName = documentName });
}

// The documents' names, in the list's order.
inline QStringList documentNames(const std::vector<std::shared_ptr<DocumentModel>>& documents)
{
    // Each entry is dereferenced, so the list must hold no null pointers. An empty list gives an
    // empty result.
    QStringList names;
    for (const auto& stored : documents)
        names.append(stored->documentName);
    return names;
}

inline std::shared_ptr<PdfBrandModel> pdfBrand(const QString& name, const QString& path = QString())
{
    return std::make_shared<PdfBrandModel>(PdfBrandModel { .name = name, .path = path });
}

} // namespace TestModels
