/*
 * Routes event delivery through a catch-all that turns an escaping exception into a console line,
 * a call of the failure handler if one is set, and a false result.
 */
#include "HostApplication.h"

#include <cstdio>
#include <exception>

HostApplication::HostApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{ }

bool HostApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportUnhandled(error.what());
    } catch (...) {
        reportUnhandled("an error without a description");
    }
    return false;
}

void HostApplication::reportUnhandled(const char* description) const
{
    std::fprintf(stderr, "An event handler failed and its action was stopped: %s\n", description);
    std::fflush(stderr);
    if (!m_failureHandler)
        return;
    // This runs inside a catch block of notify, so an exception leaving the handler would escape
    // event delivery after all. The first line is already flushed by then.
    try {
        m_failureHandler();
    } catch (...) {
        std::fprintf(stderr, "Telling the user of a failure failed too\n");
        std::fflush(stderr);
    }
}
