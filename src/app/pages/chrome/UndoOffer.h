#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;
class SnackBar;

// An Undo on offer in a window's snack bar.
class UndoOffer
{
public:
    UndoOffer() = default;
    UndoOffer(SnackBar* snackBar, quint64 offer);

    // Ends the offer now, as if its time were up (what it needs to finish runs), unless it ended.
    void withdraw() const;

private:
    QPointer<SnackBar> m_snackBar;
    quint64 m_offer = 0;
};

// After a deletion: the window's snack bar says `message` with "Undo" for eight seconds (Ctrl+Z
// while it shows). Taking it runs `undo`, whose failure shows in the snack bar; otherwise, once
// the offer lapses (its time is up, another message takes its place, the window goes), `lapsed`
// runs (it may finish the deletion, such as removing files kept for the undo), and its failure
// goes to the debug log.
UndoOffer offerUndo(
    QWidget* context, const QString& message, std::function<void()> undo, std::function<void()> lapsed = {});

// After a quantity of 0 took a stored row out of a wishlist: "wishlistRowRemoved" with Undo, which
// runs `restore` and then, while `context` is there, `shown` (the page draws the row again).
UndoOffer offerRowUndo(QWidget* context, std::function<void()> restore, std::function<void()> shown = {});
// The same offer for rows whose changes are made away from the page (StoredRowActions), made on
// `context`'s window while `context` is there.
std::function<void(std::function<void()> restore)> rowRemovalUndo(QWidget* context);
