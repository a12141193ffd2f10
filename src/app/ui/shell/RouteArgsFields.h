#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct DocumentModel;
struct NewsModel;
struct PdfBrandModel;
struct WishlistItemModel;
struct WishlistModel;

// Text form and hash of the fields of the route argument records. Model objects count by
// identity: the hash of a model field is the hash of the object's address.
namespace RouteArgsFields {

// A model as the records see it, by identity: its type and address ("NewsModel@0x5617...").
QString describe(const DocumentModel* model);
QString describe(const NewsModel* model);
QString describe(const PdfBrandModel* model);
QString describe(const WishlistItemModel* model);
QString describe(const WishlistModel* model);

QString text(const std::optional<QString>& key);
QString text(bool flag);

template <typename Model>
QString text(const std::shared_ptr<Model>& model)
{
    return model ? describe(model.get()) : QStringLiteral("null");
}

template <typename Model>
QString text(const QList<std::shared_ptr<Model>>& models)
{
    QStringList texts;
    for (const auto& model : models)
        texts.append(text(model));
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

inline size_t hash(const std::optional<QString>& key, size_t seed)
{
    return key ? qHash(*key, seed) : qHash(nullptr, seed);
}

inline size_t hash(bool flag, size_t seed)
{
    return qHash(flag, seed);
}

template <typename Model>
size_t hash(const std::shared_ptr<Model>& model, size_t seed)
{
    return qHash(static_cast<const void*>(model.get()), seed);
}

template <typename Model>
size_t hash(const QList<std::shared_ptr<Model>>& models, size_t seed)
{
    // Ordered, like the list equality it goes with.
    size_t combined = qHash(models.size(), seed);
    for (const auto& model : models)
        combined = qHashMulti(seed, combined, static_cast<const void*>(model.get()));
    return combined;
}

} // namespace RouteArgsFields
