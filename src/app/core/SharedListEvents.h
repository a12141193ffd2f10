#pragma once

#include <QObject>

// Tells the pages that show a shared list of the application context that it changed, so that
// every page in view follows a change made anywhere (the home page's counters and the wishlist
// list alike) without reloading on a guess. Only the UI thread uses it.
class SharedListEvents : public QObject
{
    Q_OBJECT

public:
    static SharedListEvents& instance();

    // Emits wishlistChanged(); called by whoever created, deleted or synced a wishlist or
    // refilled the list `wishlist`.
    void announceWishlistChange() { Q_EMIT wishlistChanged(); }

Q_SIGNALS:
    void wishlistChanged();

private:
    SharedListEvents() = default;
};
