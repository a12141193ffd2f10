#pragma once

#include "platform/registrar/ComponentLibraries.h"

#include <QString>
#include <functional>
#include <vector>

// A platform component and the routine that readies it (loads a native library, checks a
// service). A routine signals failure by throwing.
struct PlatformComponent
{
    QString name;
    std::function<void()> registerComponent;
};

// Registers the components one after another. A failing registration costs one console line
// (through the given printer) and the others still run. Answers how many failed.
int registerPlatformComponents(
    const std::vector<PlatformComponent>& components, const std::function<void(const QString&)>& printLine);

// Loads the native library of a component; throws with the loader's reason when it cannot.
void requireNativeLibrary(const NativeLibrary& library);

// The console line for a failed registration.
QString componentFailureLine(const QString& name, const QString& error);
