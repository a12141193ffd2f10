#pragma once

#include "entity/NewsModel.h"
#include "pages/chrome/Page.h"
#include "ui/kit/CardGridView.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

class CardGridView;
class NewsProvider;

class Repository;

// The news tab: every post as a picture card, newest first. The posts load once per opening,
// after the first frame; when the portal cannot be asked, the page shows the stored copy and the
// failure's reason in the snack bar, and a failure never empties what the page showed. A card
// (clicked, or Enter on it; the arrow keys move between cards) opens the post. The grid paints
// only the cards in sight, so that the store's largest list opens as quickly as a short one. The
// newest stored posts show first, read on their own while the portal is asked and the whole list
// is read; the rest join after them without moving the cards in sight.
class NewsListPage : public Page
{
    Q_OBJECT

public:
    using Posts = std::vector<std::shared_ptr<NewsModel>>;

    // How many of the newest stored posts show before the whole list is read: more than a
    // 4K screen holds at the smallest tiles.
    static constexpr int firstPostsShown = 120;

    explicit NewsListPage(Repository& repository, QWidget* parent = nullptr);

    // Orders the posts by publication date, newest first; equal dates keep their order.
    static void sortNewestFirst(Posts& posts);

    CardGridView* grid() const { return m_grid; }
    // Whether the posts are still being loaded (the newest stored ones may show meanwhile).
    bool isLoading() const { return m_loading; }

protected:
    QWidget* build() override;
    void afterFirstFrame() override;
    void setLoading(bool loading) override;

private:
    Repository& m_repository;
    QWidget* buildBody();
    QWidget* buildGrid();
    QCoro::Task<> loadNews();
    // Puts the portal's posts, newest first, in place; when the portal cannot be asked, the stored
    // copy (unless it is empty and the page showed posts before), then raises the failure. The posts
    // are ordered on a worker: a large list would hold the window for as long as it takes.
    QCoro::Task<> refreshNews();
    // Shows the newest stored posts while the whole list loads; a failure to read them is left
    // to the whole list's read, which meets it too.
    QCoro::Task<> showNewestStored(const NewsProvider& provider);
    // Puts the ordered posts in place. When the grid shows their first cards already, the others
    // join after them, so that the view neither resets nor moves.
    void showPosts(Posts posts, std::vector<PictureCard> cards);

    Posts m_news;
    // The cards of m_news, made on a worker, for the grid built next.
    std::optional<std::vector<PictureCard>> m_readyCards;
    bool m_loading = true;
    CardGridView* m_grid = nullptr;
};
