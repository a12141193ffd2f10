#pragma once

// The contract between the host executable and the application module, kept to plain C types
// so that either side can be rebuilt alone.
extern "C" {

struct VeltraHostContext
{
    // The host's main window (a QMainWindow), hidden; the module draws into it and shows it.
    void* mainWindow;
    // Command-line arguments in UTF-8, without the program path.
    int argumentCount;
    const char* const* arguments;
};

// Starts the module. Answers 0 when start-up began; the module ends the event loop with
// exit code 1 itself when start-up fails later on.
using VeltraModuleEntry = int (*)(const VeltraHostContext* context);

// Tells the user that an action failed in a way nothing else caught; the host calls it after it
// stopped the failure on its way out of an event handler.
using VeltraModuleFailureNotice = void (*)();
}

inline constexpr const char* veltraModuleEntrySymbol = "veltra_module_main";
inline constexpr const char* veltraModuleFailureNoticeSymbol = "veltra_module_failure_notice";
