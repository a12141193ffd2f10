#pragma once

#include "entity/NewsModel.h"

#include <memory>
#include <vector>

// Store operations on news posts. Holds nothing: each operation uses the store handle of the
// application context at the moment it runs; without one, lists are empty and changes do
// nothing. Store failures throw StoreError.
class NewsDatabaseRepository
{
public:
    // Every stored post, in ascending identity order; their newsItems load on first access.
    std::vector<std::shared_ptr<NewsModel>> getNews() const;
    // Stores the posts in one write transaction, with the recorded changes of their newsItems.
    void putNews(const std::vector<std::shared_ptr<NewsModel>>& news) const;
    // Removes every stored post and its links; the news items themselves stay.
    void removeNews() const;
    // removeNews followed by putNews as one transaction: when storing fails, the old posts stay.
    void replaceNews(const std::vector<std::shared_ptr<NewsModel>>& news) const;
};
