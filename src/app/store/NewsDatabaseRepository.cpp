/*
 * Forwards to the NewsModel box, taking the store handle once per call and holding it as a local
 * until the operation ends.
 */
#include "store/NewsDatabaseRepository.h"

#include "core/AppContext.h"
#include "store/Box.h"

std::vector<std::shared_ptr<NewsModel>> NewsDatabaseRepository::getNews() const
{
    const auto store = appContext().store;
    return store ? store->box<NewsModel>().getAll() : std::vector<std::shared_ptr<NewsModel>>();
}

void NewsDatabaseRepository::putNews(const std::vector<std::shared_ptr<NewsModel>>& news) const
{
    if (const auto store = appContext().store)
        store->box<NewsModel>().putMany(news);
}

void NewsDatabaseRepository::removeNews() const
{
    if (const auto store = appContext().store)
        store->box<NewsModel>().removeAll();
}

void NewsDatabaseRepository::replaceNews(const std::vector<std::shared_ptr<NewsModel>>& news) const
{
    if (const auto store = appContext().store) {
        store->runInWriteTransaction([&] {
            // Both calls fetch the context's store again and join the open transaction. Removal
            // comes first, or it would delete the new posts too.
            removeNews();
            putNews(news);
        });
    }
}
