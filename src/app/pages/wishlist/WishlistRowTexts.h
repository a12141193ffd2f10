#pragma once

#include <QString>
#include <cstddef>

struct WishlistModel;

// The texts a wishlist's row in the wishlist list shows.
namespace WishlistRowTexts {

// The creation date in the Italian long form ("15 dicembre 2026", whatever the client's language),
// " - " and the name.
QString title(const WishlistModel& wishlist);
// "<itemPage>: <row count>\n<itemPageQty>: <sum of the quantities>", rows at 0 and absent
// quantities counting as rows of quantity 0.
QString subtitle(const WishlistModel& wishlist);
// The same of a row count and a sum of quantities counted beforehand.
QString subtitle(std::size_t rows, qint64 quantities);
// The state its button shows as an icon, in words: draft, waiting to be sent (`waiting`: the
// outbox holds it), closed, or sent.
QString state(const WishlistModel& wishlist, bool waiting = false);
// Whether it was started from a news post, in words.
QString origin(const WishlistModel& wishlist);
// What assistive tools read for the row: the title, the origin, the state and the subtitle.
QString spoken(const WishlistModel& wishlist, bool waiting = false);
// The same with the subtitle given.
QString spoken(const WishlistModel& wishlist, bool waiting, QString subtitle);

} // namespace WishlistRowTexts
