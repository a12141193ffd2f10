/*
 * Turns the count of bytes already sent into the pause due now and the size of the next write, so
 * that a sender can alternate the two.
 */
#include "TransferPace.h"

#include <algorithm>
#include <limits>

namespace portal {

std::chrono::milliseconds TransferPace::pauseBefore(std::size_t sent) const
{
    std::chrono::milliseconds pause { 0 };
    if (chunkBytes > 0 && sent > 0 && sent % chunkBytes == 0) {
        pause += chunkPause;
    }
    if (stallAfterBytes == sent) {
        pause += stallFor;
    }
    return pause;
}

std::size_t TransferPace::bytesBeforeNextPause(std::size_t sent) const
{
    std::size_t bytes = std::numeric_limits<std::size_t>::max();
    if (chunkBytes > 0) {
        // With chunks of 1000 and 2300 sent, 700 remain; with 2000 sent it is a full 1000, so the
        // result is never 0.
        bytes = chunkBytes - sent % chunkBytes;
    }
    if (stallAfterBytes && *stallAfterBytes > sent) {
        bytes = std::min(bytes, *stallAfterBytes - sent);
    }
    return bytes;
}

} // namespace portal
