#pragma once

#include <filesystem>
#include <optional>

namespace portal {

// Makes the sample video (H.264 and AAC in MP4, a few seconds of test picture and tone, with one
// English subtitle track) with Debian's ffmpeg, which the client's player plays through GStreamer.
class VideoMaker
{
public:
    // The ffmpeg executable on PATH, if any.
    // The one cue of the subtitle track, shown for the whole video.
    static constexpr const char* subtitleText = "Loosen the needle clamp screw.";

    static std::optional<std::filesystem::path> findFfmpeg();
    // Throws std::runtime_error when ffmpeg fails.
    static void make(const std::filesystem::path& ffmpeg, const std::filesystem::path& target);
};

} // namespace portal
