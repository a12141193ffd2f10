#include "store/NewsDatabaseRepository.h"

#include "store/Box.h"

#include <algorithm>

NewsDatabaseRepository::NewsDatabaseRepository(const StoreScope& scope)
    : m_scope(scope)
{ }

std::vector<std::shared_ptr<NewsModel>> NewsDatabaseRepository::getNews(const StoreScope* loadingFrom) const
{
    const auto store = m_scope.store;
    if (!store)
        return {};
    std::vector<std::shared_ptr<NewsModel>> posts = store->box<NewsModel>().getAll();
    if (loadingFrom && loadingFrom->store)
        loadingFrom->store->box<NewsModel>().bindRelations(posts);
    return posts;
}

std::vector<std::shared_ptr<NewsModel>> NewsDatabaseRepository::getNewestNews(
    int count, const StoreScope* loadingFrom) const
{
    const auto store = m_scope.store;
    if (!store)
        return {};
    std::vector<std::shared_ptr<NewsModel>> posts = store->box<NewsModel>().greatestBy("newsDate", count);
    if (loadingFrom && loadingFrom->store)
        loadingFrom->store->box<NewsModel>().bindRelations(posts);
    return posts;
}

void NewsDatabaseRepository::putNews(const std::vector<std::shared_ptr<NewsModel>>& news) const
{
    if (const auto store = m_scope.store)
        store->box<NewsModel>().putMany(news);
}

void NewsDatabaseRepository::removeNews() const
{
    if (const auto store = m_scope.store)
        store->box<NewsModel>().removeAll();
}

void NewsDatabaseRepository::replaceNews(const std::vector<std::shared_ptr<NewsModel>>& news) const
{
    if (const auto store = m_scope.store) {
        store->runInWriteTransaction([&] {
            removeNews();
            putNews(news);
        });
    }
}

void NewsDatabaseRepository::replaceDownloadedNews(const std::vector<std::shared_ptr<NewsModel>>& news) const
{
    const auto store = m_scope.store;
    if (!store)
        return;
    // News items carry the server's ids, and the store only links a related object that it holds
    // under its id already. So the items are written first, which gives the stored copy every
    // item's current text. Those with the server's ids go before the id-less ones: the store then
    // numbers the id-less items above every id of this download, and an id it gave an id-less item
    // in an earlier refresh, now used by the server for another item, is overwritten rather than
    // linked to the wrong post.
    std::vector<std::shared_ptr<NewsItemModel>> items;
    for (const auto& post : news)
        items.insert(items.end(), post->newsItems.begin(), post->newsItems.end());
    std::stable_partition(items.begin(), items.end(), [](const auto& item) { return item->id != 0; });
    store->runInWriteTransaction([&] {
        store->box<NewsItemModel>().putMany(items);
        replaceNews(news);
    });
}
