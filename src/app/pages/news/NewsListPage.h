#pragma once

#include "entity/NewsModel.h"
#include "pages/chrome/Page.h"
#include "ui/kit/CardGridView.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

class AppEmptyState;
class AppSearchField;
class NewsPostSearch;
class NewsProvider;
class QStackedWidget;
class Repository;

// The news tab: every post as a picture card with its date, newest first. The posts load once per
// opening, after the first frame; when the portal cannot be asked, the page shows the stored copy
// and the failure's reason in the snack bar, and a failure never empties what the page showed. A
// card (clicked, or Enter on it; the arrow keys move between cards) opens the post. The grid paints
// only the cards in sight, so that the store's largest list opens as quickly as a short one. The
// newest stored posts show first, read on their own while the portal is asked and the whole list
// is read; the rest join after them without moving the cards in sight. The search field above the
// grid keeps the posts whose title or body holds every word typed (searched on a worker, the
// newest answer only), and says so when none does.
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
    AppSearchField* searchField() const { return m_searchField; }
    // Whether the posts are still being loaded (the newest stored ones may show meanwhile).
    bool isLoading() const { return m_loading; }

Q_SIGNALS:
    // The cards show the posts that match the search field's text.
    void matchesShown();

protected:
    QWidget* build() override;
    void afterFirstFrame() override;
    void setLoading(bool loading) override;

private:
    using Cards = std::vector<PictureCard>;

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
    void showPosts(Posts posts, Cards cards);
    // Makes the search over the posts in place, on a worker, then shows the search's answer.
    QCoro::Task<> prepareSearch(std::shared_ptr<const Posts> posts);
    void search(const QString& query);
    QCoro::Task<> showMatches();
    // Shows the cards of the posts that match, or the no-match state.
    void showMatchingCards(Cards cards);

    Posts m_news;
    // The cards of every post of m_news, in its order, once every post is in place.
    std::shared_ptr<const Cards> m_cards;
    // Made on a worker once every post is in place; none until then.
    std::shared_ptr<const NewsPostSearch> m_search;
    QString m_query;
    // The positions in m_news of the posts the cards show while a search is on.
    std::optional<std::vector<std::size_t>> m_matches;
    quint64 m_searchRun = 0;
    bool m_loading = true;
    CardGridView* m_grid = nullptr;
    AppSearchField* m_searchField = nullptr;
    QStackedWidget* m_results = nullptr;
    AppEmptyState* m_noMatch = nullptr;
};
