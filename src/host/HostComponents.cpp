#include "HostComponents.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <stdexcept>
#include <string>

namespace {

constexpr ComponentLibraries libraries = componentLibraries(buildPlatform);

void requireScreen()
{
    if (!QGuiApplication::primaryScreen())
        throw std::runtime_error("no screen is attached");
}

} // namespace

std::vector<PlatformComponent> hostPlatformComponents()
{
    // The messaging-platform core has no native side on this platform and nothing in the
    // module calls it: its registration only claims its place in the order.
    return {
        { QStringLiteral("file picker"), [] {} },
        { QStringLiteral("messaging-platform core"), [] {} },
        { QStringLiteral("secure store"), [] { requireNativeLibrary(libraries.secureStore); } },
        { QStringLiteral("video player media libraries"),
            [] { requireNativeLibrary(libraries.mediaPlayback); } },
        { QStringLiteral("video player"), [] {} },
        { QStringLiteral("object database"), [] { requireNativeLibrary(libraries.objectDatabase); } },
        { QStringLiteral("screen information"), requireScreen },
        { QStringLiteral("PDF page renderer"), [] { requireNativeLibrary(libraries.pdfRenderer); } },
        { QStringLiteral("URL launcher"), [] {} },
        { QStringLiteral("window manager"), requireScreen },
    };
}
