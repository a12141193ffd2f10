#pragma once

#include "entity/DocumentModel.h"
#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"
#include "pages/wishlist/BrandCategories.h"

#include <QFuture>
#include <memory>
#include <vector>

class AppFormField;
class Repository;
class ResponsiveCardGrid;
class WishlistBook;

// Where a wishlist is named and filled: its name field, the way to the item list, and one card
// per category of the brand catalogues, which opens the catalogues of that category. The chart
// action shows once the wishlist has rows. Every edit goes into the wishlist object at once; the
// wishlist is stored before a category opens and whenever the page is left, however it is left
// (back button, Escape, Alt+Left, the window closing). A sent wishlist's name cannot be edited, and
// every change of its rows is refused with the reason in the snack bar.
class WishlistBrandPage : public Page
{
    Q_OBJECT

public:
    WishlistBrandPage(Repository& repository, WishlistBook& book, std::shared_ptr<WishlistModel> wishlist,
        QWidget* parent = nullptr);
    ~WishlistBrandPage() override;

    const std::vector<BrandCategory>& categories() const { return m_categories; }
    ResponsiveCardGrid* categoryGrid() const { return m_grid; }

protected:
    QWidget* build() override;
    void keepState() override;
    void afterFirstFrame() override;
    void setLoading(bool loading) override;

private:
    QWidget* buildBody();
    QWidget* buildForm();
    QWidget* buildCategoryGrid();
    QCoro::Task<> loadDocuments();
    QCoro::Task<> fetchDocuments();
    QCoro::Task<> openCategory(QString category);
    QCoro::Task<> pickItemsFromList();
    QCoro::Task<> openAbove(QFuture<void> closed);

    Repository& m_repository;
    WishlistBook& m_book;
    std::shared_ptr<WishlistModel> m_wishlist;
    QString m_name;
    std::vector<std::shared_ptr<DocumentModel>> m_documents;
    std::vector<BrandCategory> m_categories;
    bool m_loading = true;
    AppFormField* m_nameField = nullptr;
    ResponsiveCardGrid* m_grid = nullptr;
};
