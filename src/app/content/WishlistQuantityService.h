#pragma once

#include "entity/WishlistModel.h"

#include <QCoroTask>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>

class DocumentDatabaseRepository;
class ItemDatabaseRepository;
class QObject;
class Repository;
class QValidator;

// What a change of a wishlist row's quantity does to the store (all off unless set).
struct QuantityChangeOptions
{
    // Above 0: stores the row (DocumentDatabaseRepository::putWishlistItemUpload).
    bool persistUpload = false;
    // At 0: removes the stored row with the row's id (ItemDatabaseRepository::removeWishlistItems),
    // and the wishlist's own row of the item when the row was merged into it.
    bool removeItemCacheOnZero = false;
    // At 0: removes the stored rows with the row's uuidRow (removeWishlistItemUpload).
    bool removeUploadOnZero = false;
};

struct QuantityIncrementOptions
{
    bool persistUpload = false;
    // Steps from the text in the row's quantity field rather than from its quantity.
    bool preferController = false;
};

struct QuantityDecrementOptions
{
    bool persistUpload = false;
    bool preferController = false;
    bool removeItemCacheOnZero = false;
};

// The quantity rules of wishlist rows, shared by every page with a quantity field or plus and
// minus buttons: quantities are whole numbers from 0 to 999999999, an absent quantity counts as
// 0, and every change reaches the wishlist and the store through changeWishlistItemQuantity.
// Holds no state of its own: the rows and wishlists are the page's, the store repositories the
// service container's.
class WishlistQuantityService
{
public:
    static constexpr qint64 minimumQuantity = 0;
    static constexpr qint64 maximumQuantity = 999'999'999;

    // Asks the user whether to remove a row; answers true to go ahead.
    using RemovalQuestion = std::function<QCoro::Task<bool>()>;

    WishlistQuantityService(const ItemDatabaseRepository& itemDatabaseRepository,
        const DocumentDatabaseRepository& documentDatabaseRepository);
    // On the store repositories of the service container, as the pages use it.
    explicit WishlistQuantityService(const Repository& container);

    // "" gives 0, a text that is no whole number (or too large for one) the maximum, any other
    // number bounded.
    static qint64 parse(const QString& text);
    // Values below 0 give 0, values above the maximum the maximum.
    static qint64 bounded(qint64 value);
    static qint64 incrementValue(qint64 value);
    static qint64 decrementValue(qint64 value);
    // The parsed text of the row's quantity field when asked for and the row has one, otherwise
    // its quantity (absent as 0), bounded.
    static qint64 quantityFromItem(const WishlistItemModel& row, bool preferController);

    // Sets the bounded value as the row's quantity and shows it in the row's field.
    static void setItemQuantity(WishlistItemModel& row, qint64 value);
    // Shows the bounded value in the text state: nothing changes when it already shows exactly
    // that text (the cursor stays where the user put it); otherwise the text is replaced and the
    // cursor put at its end. Does nothing without a text state.
    static void setControllerText(QuantityController* controller, qint64 value);
    // Gives the row a text state when it has none; afterwards it shows the row's bounded quantity.
    static void ensureController(WishlistItemModel& row);
    // Adds the row to the wishlist, or, when a row with the same itemCode is there already (two
    // absent codes count as equal), gives that row this row's quantity and text state instead.
    // Answers the index of the row that holds the quantity.
    static std::size_t upsertWishlistItem(
        WishlistModel& wishlist, const std::shared_ptr<WishlistItemModel>& row);

    // The one path of a quantity change: sets the quantity, upserts the row into the wishlist,
    // then applies the options to the store. The store operations act on `row` itself, also when
    // it was merged into another row of the wishlist (removeItemCacheOnZero removes that one too);
    // the wishlist itself is not stored.
    void changeWishlistItemQuantity(const std::shared_ptr<WishlistItemModel>& row, qint64 value,
        WishlistModel& wishlist, QuantityChangeOptions options = {}) const;
    void incrementWishlistItem(const std::shared_ptr<WishlistItemModel>& row, WishlistModel& wishlist,
        QuantityIncrementOptions options = {}) const;
    void decrementWishlistItem(const std::shared_ptr<WishlistItemModel>& row, WishlistModel& wishlist,
        QuantityDecrementOptions options = {}) const;
    // The minus button of rows that are stored as they change: at 1 or less (absent counts as 0)
    // it asks `confirmRemoval` first and, when the answer is yes, sets 0 and removes the stored
    // row by uuidRow; above 1 it steps down and stores the row. Answers false when the user kept
    // the row (nothing changed), true otherwise.
    QCoro::Task<bool> decrementOrClearWishlistItem(RemovalQuestion confirmRemoval,
        std::shared_ptr<WishlistItemModel> row, std::shared_ptr<WishlistModel> wishlist) const;

    // The input filter of every quantity field: decimal digits only, at most nine, for typed and
    // pasted text alike. Owned by `parent`.
    static QValidator* inputFormatters(QObject* parent);

private:
    const ItemDatabaseRepository& m_itemDatabaseRepository;
    const DocumentDatabaseRepository& m_documentDatabaseRepository;
};
