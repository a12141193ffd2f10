#pragma once

#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"
#include "pages/items/ItemRowFilter.h"

#include <QCoroTask>
#include <QFuture>
#include <QModelIndex>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class AppEmptyState;
class AppRouter;
class ItemRowListModel;
class ItemRowListView;
class ItemSearchBar;
class QPushButton;
class QStackedWidget;
class Repository;
class ThemedLabel;
class WishlistBook;
class WishlistQuantityService;

// The whole item catalogue as rows with a quantity each, for putting items into a wishlist: a text
// search in four modes, a product group filter, a view of what the wishlist already holds in its
// order, rows by name or by code, a manual catalogue refresh, and a button that adds a custom row.
// The count of the rows shown is always in view, and a search that keeps none says so with a way
// out; the search, its mode, the filters and the order stay as the user left them for the run. A
// row's context menu (or the Menu key) copies its code, or its code and name, sets its quantity
// or adds one. Every quantity change goes through the wishlist quantity rules. The catalogue comes
// from the store when it was downloaded less than two days ago, from the portal otherwise.
class WishlistItemPlainPage : public Page
{
    Q_OBJECT

public:
    WishlistItemPlainPage(Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist,
        QWidget* parent = nullptr);

    // Shows the page above the others and waits until it has gone; then the wishlist's rows left
    // at exactly 0 are taken out of it (in memory: the page that stores the wishlist writes the
    // change).
    static QCoro::Task<> pickItems(AppRouter& router, Repository& repository, WishlistBook& book,
        std::shared_ptr<WishlistModel> wishlist);
    // Takes the rows whose quantity is exactly 0 out of the wishlist; rows without a quantity stay.
    static void removeRowsAtZero(WishlistModel& wishlist);

    // Whether the catalogue is still being read or downloaded, or its rows are still being made.
    bool isLoading() const { return m_loading || m_shownRowBuild != m_rowBuilds; }
    const ItemFilters& filters() const { return m_filters; }
    // All rows, in name order, and the rows shown, in display order (each made if need be).
    std::vector<std::shared_ptr<WishlistItemModel>> allRows() const;
    std::vector<std::shared_ptr<WishlistItemModel>> shownRows() const;
    ItemRowListView* listView() const { return m_list; }

    // The controls, as the user drives them.
    void setSearchText(const QString& text);
    void setSearchMode(int value);
    void setProductGroup(std::shared_ptr<ItemProductModel> group);
    void clearSearch();
    void resetFilters();
    void toggleOrderedOnly();
    void setSortByCode(bool byCode);
    void increment(const std::shared_ptr<WishlistItemModel>& row);
    void decrement(const std::shared_ptr<WishlistItemModel>& row);
    void quantityTyped(const std::shared_ptr<WishlistItemModel>& row, const QString& text);
    // The sync button: downloads the catalogue again and rebuilds the rows.
    QCoro::Task<> synchronise();

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;
    void setLoading(bool loading) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildBody();
    QWidget* buildBottomBar();
    void installRowActions();
    QCoro::Task<> open();
    // The sync shows how far storing the download is in the progress dialog; the opening shows
    // the busy body alone.
    enum class Progress { Body, Dialog };
    QCoro::Task<> downloadCatalogue(Progress progress = Progress::Body);
    QCoro::Task<> fetchCatalogue(Progress progress);
    QCoro::Task<> recordDownloadTime();
    // Lays the list out and fills it with the rows of the catalogue: the items just `read` from
    // the store, which then become the catalogue in memory, or else the catalogue in memory.
    QCoro::Task<> showCatalogue(std::optional<std::vector<std::shared_ptr<ItemModel>>> read = std::nullopt);
    // Makes the rows of that catalogue (sorting them on a worker) and shows them.
    QCoro::Task<> buildRows(std::optional<std::vector<std::shared_ptr<ItemModel>>> read = std::nullopt);
    void applyFilters();
    void showCount();
    QCoro::Task<> makeCodeOrder();
    void showRowMenu(const QModelIndex& index);
    // Shows the full answer of a search that answered before its texts were ready.
    QCoro::Task<> refineWhenSearchReady();
    // Runs a quantity change of the row (store failures show in the snack bar), then redraws it.
    void changeQuantity(const std::shared_ptr<WishlistItemModel>& row,
        const std::function<void(const WishlistQuantityService&)>& change);
    void rowChanged(const std::shared_ptr<WishlistItemModel>& row);
    void showChartAction();
    // The product group and ordered-only buttons show inverted while their filter is on.
    void showFilterButtons();
    // Offers the entries in a choice sheet; answers the one chosen, none when it was closed.
    QCoro::Task<std::optional<int>> chooseInSheet(
        QString title, QStringList entries, std::optional<int> current);
    QCoro::Task<> chooseSearchMode();
    QCoro::Task<> chooseProductGroup();
    QCoro::Task<> addCustomItem();
    QCoro::Task<> openChart();

    Repository& m_repository;
    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    ItemFilters m_filters;
    std::optional<ItemRowFilter> m_rows;
    // Counts the row builds started, so that only the latest one shows its rows, and names the
    // one shown.
    int m_rowBuilds = 0;
    bool m_refining = false;
    bool m_makingCodeOrder = false;
    int m_shownRowBuild = 0;
    ItemRowListModel* m_model;
    bool m_loading = true;

    ItemSearchBar* m_searchBar = nullptr;
    ItemRowListView* m_list = nullptr;
    ThemedLabel* m_count = nullptr;
    QStackedWidget* m_listStack = nullptr;
    AppEmptyState* m_noMatch = nullptr;
    QPushButton* m_sortButton = nullptr;
    QPushButton* m_chartAction = nullptr;
    QPushButton* m_productGroupButton = nullptr;
    QPushButton* m_orderedOnlyButton = nullptr;
};
