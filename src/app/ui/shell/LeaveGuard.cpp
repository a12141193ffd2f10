#include "ui/shell/LeaveGuard.h"

#include "core/DetachedTask.h"
#include "ui/shell/AppRouter.h"

#include <QPointer>
#include <QWidget>
#include <ranges>

namespace {

// The widget of `widget`'s ancestry (itself included) that guards its leave, or null.
QWidget* guardedAncestor(QWidget* widget)
{
    for (QWidget* candidate = widget; candidate; candidate = candidate->parentWidget()) {
        if (dynamic_cast<LeaveGuard*>(candidate))
            return candidate;
    }
    return nullptr;
}

QCoro::Task<> popOnceConfirmed(QPointer<QWidget> page)
{
    const bool leave = co_await dynamic_cast<LeaveGuard*>(page.data())->confirmLeave();
    // The answer may come after the page went some other way, or with other entries above it.
    if (!page || !leave)
        co_return;
    AppRouter& router = AppRouter::of(page);
    if (router.top() == page)
        router.pop();
}

} // namespace

LeaveGuard* LeaveGuard::topmost(const AppRouter& router)
{
    const QList<AppRouter::EntryInfo> stack = router.stack();
    for (const AppRouter::EntryInfo& entry : std::views::reverse(stack)) {
        if (auto* guard = dynamic_cast<LeaveGuard*>(entry.content))
            return guard;
    }
    return nullptr;
}

void goBackFrom(QWidget* widget)
{
    QWidget* page = guardedAncestor(widget);
    if (!page) {
        AppRouter::of(widget).pop();
        return;
    }
    runDetached(popOnceConfirmed(page), "Asking before leaving a page");
}
