#pragma once

#include "entity/NewsModel.h"
#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class AppEmptyState;
class AppSearchField;
class CardGridView;
class NewsPostSearch;
class QStackedWidget;
class Repository;

// The news tab: every post as a picture card, newest first. The posts load once per opening,
// after the first frame; when the portal cannot be asked, the page shows the stored copy and the
// failure's reason in the snack bar, and a failure never empties what the page showed. A card
// (clicked, or Enter on it; the arrow keys move between cards) opens the post. The search field
// above the grid keeps the posts whose title or body holds every word typed (searched on a
// worker, the newest answer only), and says so when none does. The grid paints only the cards in
// sight, so that the store's largest list opens as quickly as a short one.
class NewsListPage : public Page
{
    Q_OBJECT

public:
    using Posts = std::vector<std::shared_ptr<NewsModel>>;

    explicit NewsListPage(Repository& repository, QWidget* parent = nullptr);

    // Orders the posts by publication date, newest first; equal dates keep their order.
    static void sortNewestFirst(Posts& posts);

    CardGridView* grid() const { return m_grid; }
    AppSearchField* searchField() const { return m_searchField; }

Q_SIGNALS:
    // The cards show the posts that match the search field's text.
    void matchesShown();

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
    void search(const QString& query);
    QCoro::Task<> showMatches();
    void showCards();

    Posts m_news;
    // Made on a worker once the posts are in place; none until then.
    std::shared_ptr<const NewsPostSearch> m_search;
    QString m_query;
    // The posts the cards show: those that match the query, newest first.
    Posts m_shown;
    quint64 m_searchRun = 0;
    bool m_loading = true;
    CardGridView* m_grid = nullptr;
    AppSearchField* m_searchField = nullptr;
    QStackedWidget* m_results = nullptr;
    AppEmptyState* m_noMatch = nullptr;
};
