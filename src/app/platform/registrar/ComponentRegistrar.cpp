/*
 * Runs the components' registration routines and turns each thrown failure into one printed line,
 * so a failing one does not stop those after it. requireNativeLibrary fits such a routine: it
 * throws the loader's text, which the loop catches and words through componentFailureLine.
 */
#include "platform/registrar/ComponentRegistrar.h"

#include <QLibrary>
#include <exception>
#include <stdexcept>

void requireNativeLibrary(const NativeLibrary& library)
{
    const QString name = QString::fromLatin1(library.name.data(), qsizetype(library.name.size()));
    QLibrary loader;
    // Version 0 is a real version, so the test is >= 0: on Linux "secret-1" with 0 asks for
    // libsecret-1.so.0.
    if (library.majorVersion >= 0)
        loader.setFileNameAndVersion(name, library.majorVersion);
    else
        loader.setFileName(name);
    // The library stays loaded when `loader` goes out of scope, as QLibrary unloads only on
    // request.
    if (!loader.load())
        throw std::runtime_error(loader.errorString().toStdString());
}

QString componentFailureLine(const QString& name, const QString& error)
{
    return QStringLiteral(
        "Failed to register the %1 component: %2. The application may not function as expected.")
        .arg(name, error);
}

int registerPlatformComponents(
    const std::vector<PlatformComponent>& components, const std::function<void(const QString&)>& printLine)
{
    int failures = 0;
    for (const auto& component : components) {
        try {
            component.registerComponent();
        } catch (const std::exception& e) {
            ++failures;
            printLine(componentFailureLine(component.name, QString::fromUtf8(e.what())));
        } catch (...) {
            ++failures;
            printLine(componentFailureLine(component.name, QStringLiteral("unknown error")));
        }
    }
    return failures;
}
