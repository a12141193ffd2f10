/*
 * Starts the process: sets up the platform and the Qt application, readies the platform
 * components, loads the application module and passes it the window and the arguments, then runs
 * the event loop. The order in runHost matters, because the failure handler and the signal
 * handling have to be in place before the module's entry function is called. A module that cannot
 * be loaded or started ends the run with exit code 1.
 */
#include "HostApplication.h"
#include "HostComponents.h"
#include "HostDecisions.h"
#include "HostProject.h"
#include "HostWindow.h"
#include "main/ModuleInterface.h"

#include <QLibrary>
#include <QSocketNotifier>
#include <cstdio>

#ifdef _WIN32
#include "win/WindowsPlatform.h"
#else
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

void printLine(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

std::vector<std::u16string> commandLine()
{
#ifdef _WIN32
    return windowsCommandLine();
#else
    std::vector<std::u16string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdU16String());
    return arguments;
#endif
}

#ifndef _WIN32
// SIGINT and SIGTERM close the window like the user would, so the process ends normally.
int signalPipe[2] = { -1, -1 };

// A signal handler may call only async-signal-safe functions, which rules out Qt. Writing one byte
// is allowed, and it wakes the notifier in the event loop, where closing the window is possible.
void forwardSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// If the socket pair cannot be made, the signals keep their default effect. The handlers are
// installed last, so they find a valid descriptor to write to.
void closeOnTerminationSignals(QMainWindow& window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] { window.close(); });
    std::signal(SIGINT, forwardSignal);
    std::signal(SIGTERM, forwardSignal);
}
#endif

// The window is a local here and so is destroyed before the application object in main, as Qt
// requires of widgets. QLibrary's destructor does not unload the module, so the failure handler
// still points at loaded code after the return.
int runHost(HostApplication& application)
{
    const HostProject project = HostProject::fromExecutableFolder(QCoreApplication::applicationDirPath());
    const std::vector<std::string> arguments = moduleArguments(commandLine());

    HostWindow window;
    // Packaging checks and start-up measurements ask for one line once the root view is on
    // screen; other runs print nothing.
    if (!qEnvironmentVariableIsEmpty("VELTRA_REPORT_ROOT_VIEW"))
        QObject::connect(&window, &HostWindow::rootViewShown, &window,
            [] { printLine(QStringLiteral("Root view shown")); });
    registerPlatformComponents(hostPlatformComponents(), printLine);

    QLibrary module(project.modulePath);
    const auto entry = reinterpret_cast<VeltraModuleEntry>(module.resolve(veltraModuleEntrySymbol));
    if (!entry) {
        printLine(QStringLiteral("Cannot load the application module: %1").arg(module.errorString()));
        return 1;
    }
    // The failure notice is optional: without that symbol no handler is set and failures are only
    // printed.
    if (const auto tellUser
        = reinterpret_cast<VeltraModuleFailureNotice>(module.resolve(veltraModuleFailureNoticeSymbol)))
        application.setFailureHandler(tellUser);

    // These pointers refer into the strings of "arguments", which stays unchanged and alive until
    // the event loop has ended.
    std::vector<const char*> argumentPointers;
    for (const std::string& argument : arguments)
        argumentPointers.push_back(argument.c_str());
    const VeltraHostContext context {
        .mainWindow = &window,
        .argumentCount = static_cast<int>(argumentPointers.size()),
        .arguments = argumentPointers.data(),
    };
#ifndef _WIN32
    // Before the module starts, so that a request to end during start-up is not lost.
    closeOnTerminationSignals(window);
#endif
    if (entry(&context) != 0) {
        printLine(QStringLiteral("The application module could not start"));
        return 1;
    }
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef _WIN32
    attachConsole();
    // Declared before the application, so COM is released only after the application object is
    // gone.
    const ComApartment com;
#endif
    HostApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Veltra"));
    QCoreApplication::setApplicationName(QStringLiteral("veltra"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRA_VERSION));
    // Desktops match the window to the installed entry "veltra.desktop" (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("veltra"));
    return runHost(application);
}
