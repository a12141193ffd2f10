#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

namespace portal {

// The pace of a slow link, played for the bytes of one answer or served file: a trickle sends
// `chunkBytes` at a time with `chunkPause` after each chunk but the last; a stall sends
// `stallAfterBytes` and then nothing for `stallFor` before the rest. Both may be set at once.
// Bytes are counted from the start of the answer's body (its headers go out first, unpaced).
struct TransferPace
{
    std::size_t chunkBytes = 0; // 0: no trickle
    std::chrono::milliseconds chunkPause { 0 };
    std::optional<std::size_t> stallAfterBytes;
    std::chrono::milliseconds stallFor { 0 };

    // The pause due once `sent` bytes have gone out, before the next byte.
    std::chrono::milliseconds pauseBefore(std::size_t sent) const;
    // How many bytes may go out, with `sent` gone already, before the next pause is due.
    std::size_t bytesBeforeNextPause(std::size_t sent) const;
};

} // namespace portal
