/*
 * Runs a task nobody awaits by wrapping it in a coroutine that logs any exception as a warning.
 */
#include "util/misc/DetachedTask.h"

#include "util/misc/LogCategories.h"

#include <exception>

namespace {

QString describe(const std::exception_ptr& error)
{
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers sort it
        // by type.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The text behind `what` must outlive the task, since only the pointer is kept.
QCoro::Task<> guarded(QCoro::Task<> task, const char* what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(lcUi).noquote() << what << "failed:" << describe(std::current_exception());
    }
}

} // namespace

void runDetached(QCoro::Task<> task, const char* what)
{
    // The guarded wrapper never throws, so leaving it unawaited loses nothing.
    guarded(std::move(task), what);
}
