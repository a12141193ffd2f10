#include "HostComponents.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLibrary>
#include <QScreen>
#include <stdexcept>
#include <string>

namespace {

void requireLibrary(const char* name, int version)
{
    QLibrary library(QString::fromLatin1(name), version);
    if (!library.load())
        throw std::runtime_error(library.errorString().toStdString());
}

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
        { QStringLiteral("secure store"), [] { requireLibrary("secret-1", 0); } },
        { QStringLiteral("video player media libraries"), [] { requireLibrary("gstreamer-1.0", 0); } },
        { QStringLiteral("video player"), [] {} },
        { QStringLiteral("object database"), [] { requireLibrary("sqlite3", 0); } },
        { QStringLiteral("screen information"), requireScreen },
        { QStringLiteral("PDF page renderer"), [] { requireLibrary("poppler-qt6", 3); } },
        { QStringLiteral("URL launcher"), [] {} },
        { QStringLiteral("window manager"), requireScreen },
    };
}
