#pragma once

#include "pages/chrome/Page.h"

#include <QCoroTask>
#include <QPointer>

class AppKpiCard;
class LoadingView;
class Repository;
class ThemedLabel;
class WishlistBook;

// The first tab after sign-in. On its first visit in a run it loads the documents into the shared
// list and fills the wishlist book (later visits fill the book only when a sign-out emptied it);
// every visit checks for a newer version of the client. It shows two counters leading to the
// wishlist and document tabs, following the book as it changes (with how many finalised wishlists
// wait to be sent), and the support contact.
class HomePage : public Page
{
    Q_OBJECT

public:
    HomePage(Repository& repository, WishlistBook& book, QWidget* parent = nullptr);

protected:
    QWidget* build() override;
    void afterFirstFrame() override;

private:
    QWidget* buildContent();
    QWidget* buildContactPanel();
    QCoro::Task<> start();
    QCoro::Task<> loadData();
    // The media documents and the wishlists, from the server when it can be reached. When it
    // cannot, the stored documents are shown and the failure is raised afterwards.
    QCoro::Task<> refreshSharedLists();
    QCoro::Task<> checkVersion();
    QCoro::Task<> showNumber(const char* titleKey);
    void setLoading(bool loading) override;
    void showCounters();
    // Ctrl+K and the top bar's search.
    void openSearch();

    Repository& m_repository;
    WishlistBook& m_book;
    bool m_loading;
    QPointer<LoadingView> m_body;
    QPointer<AppKpiCard> m_wishlistCounter;
    QPointer<AppKpiCard> m_documentCounter;
    QPointer<ThemedLabel> m_waitingCount;
};
