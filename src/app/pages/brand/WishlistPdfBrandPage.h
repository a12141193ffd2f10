#pragma once

#include "entity/DocumentModel.h"
#include "entity/WishlistModel.h"
#include "pages/chrome/Page.h"

#include <QFuture>
#include <QList>
#include <memory>

class Repository;
class ResponsiveCardGrid;

// The catalogues of one brand as picture cards, in the order given. A card (clicked, or Enter on
// it; the arrow keys move between cards) prepares its catalogue under the progress dialogs of the
// preparation and opens it in the PDF brand viewer; a failure shows its text in the snack bar.
// The top bar offers the wishlist's chart while the wishlist has rows.
class WishlistPdfBrandPage : public Page
{
    Q_OBJECT

public:
    WishlistPdfBrandPage(Repository& repository, QList<std::shared_ptr<DocumentModel>> documents,
        std::shared_ptr<WishlistModel> wishlist, QWidget* parent = nullptr);

    ResponsiveCardGrid* grid() const { return m_grid; }

protected:
    QWidget* build() override;

private:
    QWidget* buildBody();
    QCoro::Task<> openCatalogue(DocumentModel document);
    // Waits until the page opened above closes; the rows may have changed, so the chart action
    // follows.
    QCoro::Task<> openAbove(QFuture<void> closed);

    Repository& m_repository;
    const QList<std::shared_ptr<DocumentModel>> m_documents;
    std::shared_ptr<WishlistModel> m_wishlist;
    ResponsiveCardGrid* m_grid = nullptr;
};
