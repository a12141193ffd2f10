#pragma once

#include "entity/NewsModel.h"
#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <memory>
#include <vector>

class ResponsiveCardGrid;

class Repository;

// The news tab: every post as a picture card, newest first. The posts load once per opening,
// after the first frame; when the portal cannot be asked, the page shows the stored copy and the
// failure's reason in the snack bar, and a failure never empties what the page showed. A card
// (clicked, or Enter on it; the arrow keys move between cards) opens the post.
class NewsListPage : public Page
{
    Q_OBJECT

public:
    using Posts = std::vector<std::shared_ptr<NewsModel>>;

    explicit NewsListPage(Repository& repository, QWidget* parent = nullptr);

    // Orders the posts by publication date, newest first; equal dates keep their order.
    static void sortNewestFirst(Posts& posts);

    ResponsiveCardGrid* grid() const { return m_grid; }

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
    // copy (unless it is empty and the page showed posts before), then raises the failure.
    QCoro::Task<> refreshNews();

    Posts m_news;
    bool m_loading = true;
    ResponsiveCardGrid* m_grid = nullptr;
};
