#pragma once

#include "entity/NewsModel.h"
#include "store/StoreScope.h"

#include <memory>
#include <vector>

// Store operations on news posts. Each operation uses the store handle of its scope at the moment
// it runs; without one, lists are empty and changes do nothing. Store failures throw StoreError.
class NewsDatabaseRepository
{
public:
    // The scope outlives the repository.
    explicit NewsDatabaseRepository(const StoreScope& scope);

    // The scope the operations run in: a worker opens its own connection to its store.
    const StoreScope& scope() const { return m_scope; }

    // Every stored post, in ascending identity order; their newsItems load on first access, from
    // `loadingFrom` when given (a worker reads the posts that the UI thread then shows).
    std::vector<std::shared_ptr<NewsModel>> getNews(const StoreScope* loadingFrom = nullptr) const;
    // The `count` newest posts (by newsDate), newest first, equal dates in identity order: the
    // first posts of getNews() ordered newest first, read without reading the rest.
    std::vector<std::shared_ptr<NewsModel>> getNewestNews(
        int count, const StoreScope* loadingFrom = nullptr) const;
    // Stores the posts in one write transaction, with the recorded changes of their newsItems.
    void putNews(const std::vector<std::shared_ptr<NewsModel>>& news) const;
    // Removes every stored post and its links; the news items themselves stay.
    void removeNews() const;
    // removeNews followed by putNews as one transaction: when storing fails, the old posts stay.
    void replaceNews(const std::vector<std::shared_ptr<NewsModel>>& news) const;
    // A download in place of the stored posts, as one transaction: first the posts' items (whose
    // ids are the server's), then replaceNews. When storing fails, the old posts stay.
    void replaceDownloadedNews(const std::vector<std::shared_ptr<NewsModel>>& news) const;

private:
    const StoreScope& m_scope;
};
