#pragma once

#include <QCoroTask>

class AppRouter;
class QWidget;

// A page that asks before it goes, because leaving could lose what the user typed. Every way out
// runs its question first: the back button and the Back keys (goBackFrom), and the window closing
// while it has unsaved changes (WindowCloseGuard).
class LeaveGuard
{
public:
    virtual ~LeaveGuard() = default;

    // Whether closing the window now would lose edits.
    virtual bool hasUnsavedChanges() const = 0;
    // Asks the user what to do with the edits and does it; answers true once the page may go.
    // The page does not remove itself: the caller pops it or closes the window.
    virtual QCoro::Task<bool> confirmLeave() = 0;

    // The guard of the topmost entry of `router` that has one, or null.
    static LeaveGuard* topmost(const AppRouter& router);
};

// Goes back from the page holding `widget` (the page itself or anything inside it): a page with a
// LeaveGuard is asked first and popped only when it agrees; any other page is popped at once.
void goBackFrom(QWidget* widget);
