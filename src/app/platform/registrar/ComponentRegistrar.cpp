/*
 * Runs the registration routines in list order and turns what each one throws into a printed line
 * and a count, so that a failing routine does not keep the later ones from running.
 */
#include "platform/registrar/ComponentRegistrar.h"

#include <exception>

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
            // Catches thrown values not derived from std::exception, which would otherwise leave
            // the loop and skip the remaining components.
            ++failures;
            printLine(componentFailureLine(component.name, QStringLiteral("unknown error")));
        }
    }
    return failures;
}
