#pragma once

#include "ui/kit/DialogButton.h"

#include <QCoroTask>
#include <QList>
#include <functional>

class QWidget;

// The button sets of the pages' question dialogs, captioned in the current language.
namespace PageDialogs {

// "OK" answering true and "Cancel" answering false.
QList<DialogButton> confirmButtons();
// The single "OK" of a notice, answering `value`.
QList<DialogButton> noticeButtons(DialogValue value = {});

// The question asked before a row leaves a wishlist ("alertDialogAttention",
// "alertDialogRemoveItem", OK and Cancel), shown over the router of `context` each time it is
// called. It answers true for OK only, and false without asking once `context` is gone, so a
// row's page may close while the question waits.
std::function<QCoro::Task<bool>()> confirmRemoveItem(QWidget* context);

enum class LeaveAnswer { QuitWithoutSaving, Remain, Save };

// The question of a page whose edits are not saved yet ("alertDialogAttention", "itemSaveAlert":
// quit without saving, remain, save), shown over the router of `context`. A dialog that went
// without an answer remains, which loses nothing.
QCoro::Task<LeaveAnswer> askLeaveUnsaved(QWidget* context);

} // namespace PageDialogs
