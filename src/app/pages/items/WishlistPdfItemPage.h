#pragma once

#include "entity/ItemPdfModel.h"
#include "entity/WishlistModel.h"
#include "ui/wishlist/StoredRowActions.h"

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PdfItemRowList;
class QTimer;

// The items panel of one page of a brand's PDF catalogue: a header with the title and a close
// button, and one row per distinct item found on the page with its quantity for the wishlist.
// Plus stores the row at once, minus asks before it removes a row at 1, and a typed quantity is
// set as it is typed. When the viewer found the item the user tapped, it comes first in
// `pageItems` and every row with its code is highlighted. Close (or Escape) runs `closeAction`
// when the viewer gave one, so that it closes its panel; without one it leaves the page. The rows
// are made a batch at a time, one batch per turn of the event loop, the first one after the panel
// has been drawn: a catalogue page can list many items, and making all their rows at once would
// hold the window for several frames.
class WishlistPdfItemPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::size_t rowsPerBatch = 12;

    WishlistPdfItemPage(WishlistBook& book, const std::vector<std::shared_ptr<ItemPdfModel>>& pageItems,
        bool selectedFirst, std::shared_ptr<WishlistModel> wishlist, std::function<void()> closeAction = {},
        QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<WishlistItemModel>>& rows() const { return m_rows; }
    PdfItemRowList* rowList() const { return m_rowList; }
    // Outlines the rows of `code` (none: no row), for the code pointed at on the page.
    void setPointedCode(const std::optional<QString>& code);

Q_SIGNALS:
    // The pointer came over a row (its code) or left it (none).
    void rowPointed(std::optional<QString> code);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closePanel();
    // Makes the next batch of rows and, while rows are left, asks for another turn.
    void addBatch();

    std::shared_ptr<WishlistModel> m_wishlist;
    std::vector<std::shared_ptr<WishlistItemModel>> m_rows;
    StoredRowActions m_rowActions;
    std::function<void()> m_close;
    std::optional<QString> m_highlightedCode;
    std::optional<QString> m_pointedCode;
    PdfItemRowList* m_rowList;
    // A zero timer rather than a queued call: queued calls run in the same pass as the layout and
    // paint events they post, so every batch would follow the last without input or timers between.
    QTimer* m_nextBatch;
};
