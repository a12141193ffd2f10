#pragma once

#include "entity/NewsModel.h"
#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <memory>

class WishlistBook;

// One news post: its picture, its title and body (shown read-only in form fields), a round
// button for each of its social addresses, and, when it has related items, the button that
// opens them in the items sheet for the wishlist tied to the post: the one not sent yet, or a new
// one once the post's wishlist has been sent.
class NewsDetailPage : public Page
{
    Q_OBJECT

public:
    NewsDetailPage(WishlistBook& book, std::shared_ptr<NewsModel> newsModel, QWidget* parent = nullptr);

protected:
    QWidget* build() override;

private:
    QWidget* buildContent();
    QWidget* buildPostPanel();
    QWidget* buildSocialPanel();
    // Shows the picture full-screen; a post without a picture address has none to show.
    void openPicture();
    // Hands the address to the URL launcher. A refusal is raised, so it reaches the debug log;
    // the user sees nothing.
    QCoro::Task<> openAddress(QString address);
    // Finds the post's wishlist (or makes a new, unsaved one) and opens the items sheet on it.
    void openItems();

    WishlistBook& m_book;
    std::shared_ptr<NewsModel> m_news;
};
