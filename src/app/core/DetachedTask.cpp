#include "core/DetachedTask.h"

#include "core/ErrorDescription.h"
#include "core/LogCategories.h"

namespace {

QCoro::Task<> guarded(QCoro::Task<> task, const char* what)
{
    try {
        co_await std::move(task);
    } catch (...) {
        qCWarning(lcUi).noquote() << what << "failed:" << describeError(std::current_exception());
    }
}

} // namespace

void runDetached(QCoro::Task<> task, const char* what)
{
    // The guarded wrapper never throws, so leaving it unawaited loses nothing.
    guarded(std::move(task), what);
}
