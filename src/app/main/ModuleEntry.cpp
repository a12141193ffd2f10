#include "main/ModuleInterface.h"
#include "main/Startup.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/Translate.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace {

// Kept for the whole run: the window manager inside it serves every page.
std::unique_ptr<Startup> startup;
QPointer<QMainWindow> mainWindow;

QCoro::Task<> startModule()
{
    try {
        co_await startup->run();
    } catch (const std::exception& e) {
        printConsoleLine(QStringLiteral("Start-up failed: %1").arg(QString::fromUtf8(e.what())));
        // Queued, so that it also ends a loop that has not started yet.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
}

} // namespace

extern "C" Q_DECL_EXPORT int veltra_module_main(const VeltraHostContext* context)
{
    // The module reads no command line; the arguments are accepted for the host's contract.
    auto* window = context ? static_cast<QMainWindow*>(context->mainWindow) : nullptr;
    if (!window)
        return 1;
    mainWindow = window;
    startup = std::make_unique<Startup>(StartupOptions { .window = window });
    startModule();
    return 0;
}

extern "C" Q_DECL_EXPORT void veltra_module_failure_notice()
{
    if (mainWindow)
        showSnackBar(mainWindow, l10n::tr("unexpectedFailure"));
}
