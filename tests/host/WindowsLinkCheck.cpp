// Links every Windows call of the host into one executable, so that the cross build proves the
// Windows layer compiles and resolves against the system libraries.
#include "win/WindowsPlatform.h"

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
