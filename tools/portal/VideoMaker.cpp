/*
 * Finds an ffmpeg executable and runs it as a child process to build a short test video with sound
 * and a subtitle track. The path found by the search is meant to be passed to the build step,
 * which blocks until the child ends. The subtitle text and the unfinished video go into ".partial"
 * files beside the target, and the video takes the target's name only after ffmpeg exits with
 * status 0. No state is kept between calls.
 */
#include "VideoMaker.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace portal {

std::optional<std::filesystem::path> VideoMaker::findFfmpeg()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH entry means the current folder: "/opt/bin::/bin" tries /opt/bin, then ".",
        // then /bin.
        const std::filesystem::path candidate
            = std::filesystem::path(folder.empty() ? "." : folder) / "ffmpeg";
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

void VideoMaker::make(const std::filesystem::path& ffmpeg, const std::filesystem::path& target)
{
    // For "sample.mp4" this gives "sample.partial.mp4". The same folder keeps the final rename
    // within one filesystem, and the .mp4 ending tells ffmpeg which container to write.
    const std::filesystem::path temporary = target.parent_path() / (target.stem().string() + ".partial.mp4");
    const std::filesystem::path subtitles = target.parent_path() / (target.stem().string() + ".partial.srt");
    {
        // The inner scope closes the stream, so the cue is on disk before ffmpeg opens it. Its
        // four seconds match the duration of both generated inputs below.
        std::ofstream cues(subtitles);
        cues << "1\n00:00:00,000 --> 00:00:04,000\n" << subtitleText << "\n";
        if (!cues) {
            throw std::runtime_error("cannot write the sample video's subtitles");
        }
    }
    const std::vector<std::string> arguments = {
        ffmpeg.string(),
        "-hide_banner",
        "-loglevel",
        "error",
        "-nostdin",
        "-y",
        "-f",
        "lavfi",
        "-i",
        "testsrc2=size=640x360:rate=25:duration=4",
        "-f",
        "lavfi",
        "-i",
        "sine=frequency=440:sample_rate=44100:duration=4",
        "-i",
        subtitles.string(),
        "-map",
        "0",
        "-map",
        "1",
        "-map",
        "2",
        "-c:v",
        "libx264",
        "-preset",
        "veryfast",
        "-pix_fmt",
        "yuv420p",
        "-c:a",
        "aac",
        "-b:a",
        "96k",
        "-c:s",
        "mov_text",
        "-metadata:s:s:0",
        "language=eng",
        "-movflags",
        "+faststart",
        "-shortest",
        temporary.string(),
    };
    // These pointers borrow from `arguments`, which must stay alive and unchanged until the spawn.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // Its standard output would mix with the portal's own; errors still reach standard error.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly, and no child exists to wait for in that case.
    if (spawned != 0) {
        std::filesystem::remove(subtitles);
        throw std::runtime_error("cannot start " + ffmpeg.string());
    }
    int status = 0;
    // A signal handler can interrupt the wait, so EINTR means waiting again.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    std::filesystem::remove(subtitles);
    // A child killed by a signal counts as failed too, and its partial video is removed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("ffmpeg could not make the sample video");
    }
    std::filesystem::rename(temporary, target);
}

} // namespace portal
