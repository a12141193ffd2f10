/*
 * Offers an Undo in the window's snack bar and wires up both ways the offer can end. offerUndo()
 * does the work; offerRowUndo() adds the wishlist message and a redraw, and rowRemovalUndo() wraps
 * that for callers that only have a restore function to hand over. The returned UndoOffer holds
 * the snack bar weakly together with the offer's number, so it may outlive the window.
 */
#include "pages/chrome/UndoOffer.h"

#include "core/LogCategories.h"
#include "pages/chrome/Page.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/Translate.h"

UndoOffer::UndoOffer(SnackBar* snackBar, quint64 offer)
    : m_snackBar(snackBar)
    , m_offer(offer)
{ }

void UndoOffer::withdraw() const
{
    // The number tells the snack bar which offer is meant; a default-constructed UndoOffer has no
    // snack bar and does nothing.
    if (m_snackBar)
        m_snackBar->withdraw(m_offer);
}

UndoOffer offerUndo(
    QWidget* context, const QString& message, std::function<void()> undo, std::function<void()> lapsed)
{
    SnackBar* snackBar = SnackBar::forWindow(context);
    // The page that deleted may be gone when the user takes the offer; the window is not.
    QPointer<SnackBar> reportTo(snackBar);
    const quint64 offer = snackBar->present(message,
        SnackBarAction { .text = l10n::tr("undo"),
            .taken =
                [reportTo, undo = std::move(undo)] {
                    if (reportTo)
                        Page::runReportingFailure(reportTo, undo);
                },
            .lapsed =
                [lapsed = std::move(lapsed)] {
                    if (!lapsed)
                        return;
                    // An exception derived from std::exception ends here as a logged warning
                    // instead of travelling into the snack bar that made the call.
                    try {
                        lapsed();
                    } catch (const std::exception& error) {
                        qCWarning(lcUi).noquote() << "Finishing a deletion failed:" << error.what();
                    }
                } });
    return UndoOffer(snackBar, offer);
}

UndoOffer offerRowUndo(QWidget* context, std::function<void()> restore, std::function<void()> shown)
{
    return offerUndo(context, l10n::tr("wishlistRowRemoved"),
        [page = QPointer(context), restore = std::move(restore), shown = std::move(shown)] {
            // Runs even when the page is gone, since the row must come back either way; if it
            // throws, `shown` is skipped.
            restore();
            if (page && shown)
                shown();
        });
}

std::function<void(std::function<void()> restore)> rowRemovalUndo(QWidget* context)
{
    return [page = QPointer(context)](std::function<void()> restore) {
        if (page)
            offerRowUndo(page, std::move(restore));
    };
}
