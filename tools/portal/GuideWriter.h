#pragma once

#include <filesystem>

namespace portal {

// The PDF media documents: a multi-page maintenance guide with an outline of nested bookmarks, and
// a one-page thread and needle chart.
class GuideWriter
{
public:
    static void writeMaintenanceGuide(const std::filesystem::path& path);
    static void writeThreadChart(const std::filesystem::path& path);
};

} // namespace portal
