#pragma once

#include <QString>

struct WishlistModel;

// The texts a wishlist's row in the wishlist list shows.
namespace WishlistRowTexts {

// The creation date in the Italian long form ("15 dicembre 2026", whatever the client's language),
// " - " and the name.
QString title(const WishlistModel& wishlist);
// "<itemPage>: <row count>\n<itemPageQty>: <sum of the quantities>", rows at 0 and absent
// quantities counting as rows of quantity 0.
QString subtitle(const WishlistModel& wishlist);

} // namespace WishlistRowTexts
