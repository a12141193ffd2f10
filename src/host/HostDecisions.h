#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The host's decisions, kept free of Qt and of any platform call: the Windows layer uses them
// too, and tests cover them everywhere.

struct WindowPoint
{
    int x = 0;
    int y = 0;
};

struct WindowSize
{
    int width = 0;
    int height = 0;
};

struct WindowGeometry
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

inline constexpr WindowPoint initialWindowOrigin { 10, 10 };
inline constexpr WindowSize initialWindowSize { 1280, 720 };
inline constexpr const char* initialWindowTitle = "veltra";

// The window's first geometry in physical pixels: origin and size scaled by the monitor's DPI
// divided by 96, each truncated toward zero.
WindowGeometry initialWindowGeometry(WindowPoint origin, WindowSize size, int monitorDpi);

// The title bar from the "AppsUseLightTheme" registry value: dark for 0, light for any other
// value, and no change (nullopt) when the value could not be read.
std::optional<bool> useDarkTitleBar(std::optional<std::uint32_t> appsUseLightTheme);

// The module's arguments: every argument after the program path, converted from UTF-16 to
// UTF-8. An argument that is not valid UTF-16 (a lone surrogate) becomes the empty text.
std::vector<std::string> moduleArguments(const std::vector<std::u16string>& commandLine);
