#pragma once

#include "ui/kit/DialogButton.h"

#include <QCoroTask>
#include <QList>
#include <functional>

class QWidget;

// The button sets of the pages' question dialogs, captioned in the current language. Each set
// marks the answer that loses nothing (the default, and what Esc answers) and the answers that
// destroy something.
namespace PageDialogs {

// Whether the confirming answer of a question destroys something.
enum class Confirming { Harmless, Destroys };

// "OK" answering true and "Cancel" answering false; Cancel is the default.
QList<DialogButton> confirmButtons(Confirming confirming = Confirming::Harmless);
// "Delete" answering true and "Cancel" answering false; Cancel is the default.
QList<DialogButton> deleteButtons();
// The single "OK" of a notice, answering `value`; Esc acknowledges it too.
QList<DialogButton> noticeButtons(DialogValue value = {});

// The answers of the question asked before an edited row's page closes.
enum LeaveAnswer { QuitWithoutSaving = 0, Remain = 1, Save = 2 };
// "Quit without saving", "Remain" (the default) and "Save".
QList<DialogButton> leaveButtons();

// The answers of the checkout question.
enum CheckoutAnswer { Finalise = 1, Draft = 2, CancelCheckout = 3 };
// "Finalise", "Save as draft" and "Cancel" (the default).
QList<DialogButton> checkoutButtons();

// "Download" answering true, and unless the update is mandatory "Cancel" answering false, the
// default. A mandatory update has no answer that keeps the running version, so Esc does nothing.
QList<DialogButton> updateButtons(bool mandatory);

// The question asked before a row leaves a wishlist ("alertDialogAttention",
// "alertDialogRemoveItem", OK and Cancel), shown over the router of `context` each time it is
// called. It answers true for OK only, and false without asking once `context` is gone, so a
// row's page may close while the question waits.
std::function<QCoro::Task<bool>()> confirmRemoveItem(QWidget* context);

// The question of a page whose edits are not saved yet ("alertDialogAttention", "itemSaveAlert":
// quit without saving, remain, save), shown over the router of `context`. A dialog that went
// without an answer remains, which loses nothing.
QCoro::Task<LeaveAnswer> askLeaveUnsaved(QWidget* context);

} // namespace PageDialogs
