// Links every Windows call of the host into one executable, so that the cross build proves the
// Windows layer compiles and resolves against the system libraries, and checks at compile time
// that a Windows build looks for its platform components under their Windows names.
#include "platform/registrar/ComponentLibraries.h"
#include "win/WindowsPlatform.h"

static_assert(buildPlatform == NativePlatform::Windows);
static_assert(componentLibraries(buildPlatform).secureStore == NativeLibrary { "advapi32" });
static_assert(componentLibraries(buildPlatform).mediaPlayback == NativeLibrary { "mfplat" });
static_assert(componentLibraries(buildPlatform).objectDatabase == NativeLibrary { "sqlite3" });
static_assert(componentLibraries(buildPlatform).pdfRenderer == NativeLibrary { "poppler-qt6" });

int main()
{
    attachConsole();
    const ComApartment com;
    const auto arguments = moduleArguments(windowsCommandLine());
    const WindowGeometry geometry
        = initialWindowGeometry(initialWindowOrigin, initialWindowSize, monitorDpiAt(initialWindowOrigin));
    applyTitleBarTheme(nullptr);
    return isColorizationChange(0) || geometry.width == 0 || arguments.size() > 1000 ? 1 : 0;
}
