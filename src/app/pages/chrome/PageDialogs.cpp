#include "pages/chrome/PageDialogs.h"

#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QWidget>

namespace {

// A coroutine of its own rather than a capturing lambda: its frame keeps the guarded context.
QCoro::Task<bool> askRemoveItem(QPointer<QWidget> context)
{
    if (!context)
        co_return false;
    QList<DialogButton> buttons = PageDialogs::confirmButtons();
    const DialogValue answer = co_await showDialogUtil(
        context, std::move(buttons), l10n::tr("alertDialogRemoveItem"), l10n::tr("alertDialogAttention"));
    co_return answer == DialogValue(true);
}

} // namespace

namespace PageDialogs {

QList<DialogButton> confirmButtons()
{
    return { { l10n::tr("alertDialogOk"), true }, { l10n::tr("alertDialogCancel"), false } };
}

QList<DialogButton> noticeButtons(DialogValue value)
{
    return { { l10n::tr("alertDialogOk"), value } };
}

std::function<QCoro::Task<bool>()> confirmRemoveItem(QWidget* context)
{
    return [guarded = QPointer<QWidget>(context)] { return askRemoveItem(guarded); };
}

QCoro::Task<LeaveAnswer> askLeaveUnsaved(QWidget* context)
{
    QList<DialogButton> buttons { { l10n::tr("itemQuitWithoutSave"), int(LeaveAnswer::QuitWithoutSaving) },
        { l10n::tr("itemRemainButton"), int(LeaveAnswer::Remain) },
        { l10n::tr("itemSaveButton"), int(LeaveAnswer::Save) } };
    const DialogValue answer = co_await showDialogUtil(
        context, std::move(buttons), l10n::tr("itemSaveAlert"), l10n::tr("alertDialogAttention"));
    if (answer == DialogValue(int(LeaveAnswer::QuitWithoutSaving)))
        co_return LeaveAnswer::QuitWithoutSaving;
    if (answer == DialogValue(int(LeaveAnswer::Save)))
        co_return LeaveAnswer::Save;
    co_return LeaveAnswer::Remain;
}

} // namespace PageDialogs
