#pragma once

#include <string_view>

// The native libraries that platform components load at run time, named as each platform's loader
// finds them. Free of Qt and of system calls, so that the Windows cross build checks the names it
// would look for.

enum class NativePlatform { Linux, Windows };

#ifdef _WIN32
inline constexpr NativePlatform buildPlatform = NativePlatform::Windows;
#else
inline constexpr NativePlatform buildPlatform = NativePlatform::Linux;
#endif

struct NativeLibrary
{
    std::string_view name;
    // The major version of a Linux shared object ("libsecret-1.so.0"); below 0 for none. Windows
    // loads a DLL by its name alone.
    int majorVersion = -1;

    bool operator==(const NativeLibrary&) const = default;
};

struct ComponentLibraries
{
    // What QtKeychain stores secrets through: libsecret on Linux, the Credential Manager's
    // functions on Windows.
    NativeLibrary secureStore;
    // What Qt Multimedia plays videos through: GStreamer on Linux, Media Foundation on Windows.
    NativeLibrary mediaPlayback;
    NativeLibrary objectDatabase;
    NativeLibrary pdfRenderer;

    bool operator==(const ComponentLibraries&) const = default;
};

constexpr ComponentLibraries componentLibraries(NativePlatform platform)
{
    if (platform == NativePlatform::Windows) {
        return {
            .secureStore = { "advapi32" },
            .mediaPlayback = { "mfplat" },
            .objectDatabase = { "sqlite3" },
            .pdfRenderer = { "poppler-qt6" },
        };
    }
    return {
        .secureStore = { "secret-1", 0 },
        .mediaPlayback = { "gstreamer-1.0", 0 },
        .objectDatabase = { "sqlite3", 0 },
        .pdfRenderer = { "poppler-qt6", 3 },
    };
}
