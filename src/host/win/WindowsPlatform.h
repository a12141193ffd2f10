#pragma once

// The host's Windows-only calls, free of Qt so that they build with any Windows toolchain.
#ifdef _WIN32

#include "../HostDecisions.h"

#include <string>
#include <vector>

// Attaches to the parent's console, or opens a new one under a debugger, and points the
// standard output and error streams at it. Without either, no console exists.
void attachConsole();

// COM for the main thread, as a single-threaded apartment, for the object's lifetime.
class ComApartment
{
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialized = false;
};

// The process's command line split the Windows way; empty when it cannot be split.
std::vector<std::u16string> windowsCommandLine();

// The DPI of the monitor nearest to a point (96 when it cannot be read).
int monitorDpiAt(WindowPoint point);

// Reads "AppsUseLightTheme" and sets the window's dark title bar from it; no change when the
// value cannot be read. Called at creation and at every colourisation change.
void applyTitleBarTheme(void* windowHandle);

// Whether a native message announces a colourisation change of the window manager.
bool isColorizationChange(unsigned int message);

#endif
