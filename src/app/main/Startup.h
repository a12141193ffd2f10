#pragma once

#include "platform/registrar/ComponentRegistrar.h"

#include <QCoroTask>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QMainWindow;
class Repository;
class WindowManager;

// An error that ends start-up: the root view is never shown and the process exits with 1.
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Writes one line to the console (standard error), flushed at once.
void printConsoleLine(const QString& line);

// The components the module readies before start-up proper, in registration order.
std::vector<PlatformComponent> defaultPlatformComponents();

// Creates directoryPath + "/" + name for every name, in order, with any missing parents.
// Existing directories and their contents are left alone. Throws StartupError on failure.
QCoro::Task<> createDirectory(const QStringList& names);

struct StartupOptions
{
    QMainWindow* window = nullptr;
    std::vector<PlatformComponent> components = defaultPlatformComponents();
    std::function<void(const QString&)> printLine = printConsoleLine;
};

// The module's start-up sequence: fills the application context, builds the service
// container, prepares the directory layout, opens the local store and shows the root view.
class Startup
{
public:
    explicit Startup(StartupOptions options);
    ~Startup();

    // Runs every step in order. Throws StartupError (or the failing step's own error) when
    // start-up cannot go on.
    QCoro::Task<> run();

    WindowManager& windowManager() const { return *m_windowManager; }

private:
    void installFrameworkErrorHook();
    void setDirectoryPath();
    void openStore();
    void runRootView();

    StartupOptions m_options;
    std::unique_ptr<WindowManager> m_windowManager;
    std::shared_ptr<Repository> m_repository;
};
