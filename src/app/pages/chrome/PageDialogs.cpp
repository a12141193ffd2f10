/*
 * Builds the button lists of the question dialogs and runs two of those questions as coroutines. A
 * button pairs a translated caption with the value it answers and a role; captions are looked up
 * on each call, so a list is best made when its dialog opens. askRemoveItem and askLeaveUnsaved
 * await showDialogUtil and turn its DialogValue into a plain answer, falling back to the harmless
 * one for a value they do not recognise.
 */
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
    QList<DialogButton> buttons = PageDialogs::confirmButtons(PageDialogs::Confirming::Destroys);
    const DialogValue answer = co_await showDialogUtil(
        context, std::move(buttons), l10n::tr("alertDialogRemoveItem"), l10n::tr("alertDialogAttention"));
    co_return answer == DialogValue(true);
}

} // namespace

namespace PageDialogs {

// The kind of question changes only the role of OK; the answers stay true and false.
QList<DialogButton> confirmButtons(Confirming confirming)
{
    const DialogButtonRole ok
        = confirming == Confirming::Destroys ? DialogButtonRole::Destructive : DialogButtonRole::Accept;
    return { { l10n::tr("alertDialogOk"), true, ok },
        { l10n::tr("alertDialogCancel"), false, DialogButtonRole::Keep } };
}

QList<DialogButton> deleteButtons()
{
    return { { l10n::tr("delete"), true, DialogButtonRole::Destructive },
        { l10n::tr("alertDialogCancel"), false, DialogButtonRole::Keep } };
}

QList<DialogButton> noticeButtons(DialogValue value)
{
    return { { l10n::tr("alertDialogOk"), value, DialogButtonRole::Keep } };
}

QList<DialogButton> leaveButtons()
{
    // The enumerators are stored as int, and askLeaveUnsaved compares against the same int form,
    // so both places must change together.
    return { { l10n::tr("itemQuitWithoutSave"), int(QuitWithoutSaving), DialogButtonRole::Destructive },
        { l10n::tr("itemRemainButton"), int(Remain), DialogButtonRole::Keep },
        { l10n::tr("itemSaveButton"), int(Save), DialogButtonRole::Accept } };
}

QList<DialogButton> checkoutButtons()
{
    return { { l10n::tr("wishlistChartCheckoutFinalize"), int(Finalise), DialogButtonRole::Accept },
        { l10n::tr("wishlistChartCheckoutDraft"), int(Draft), DialogButtonRole::Accept },
        { l10n::tr("alertDialogCancel"), int(CancelCheckout), DialogButtonRole::Keep } };
}

QList<DialogButton> updateButtons(bool mandatory)
{
    QList<DialogButton> buttons { { l10n::tr("downloadNewVersionApp"), true, DialogButtonRole::Accept } };
    if (!mandatory)
        buttons.append({ l10n::tr("alertDialogCancel"), false, DialogButtonRole::Keep });
    return buttons;
}

std::function<QCoro::Task<bool>()> confirmRemoveItem(QWidget* context)
{
    // The lambda is no coroutine itself: it passes on a copy of the guarded pointer, so destroying
    // the function object does not disturb an open question.
    return [guarded = QPointer<QWidget>(context)] { return askRemoveItem(guarded); };
}

QCoro::Task<LeaveAnswer> askLeaveUnsaved(QWidget* context)
{
    QList<DialogButton> buttons = leaveButtons();
    const DialogValue answer = co_await showDialogUtil(
        context, std::move(buttons), l10n::tr("itemSaveAlert"), l10n::tr("alertDialogAttention"));
    if (answer == DialogValue(int(LeaveAnswer::QuitWithoutSaving)))
        co_return LeaveAnswer::QuitWithoutSaving;
    if (answer == DialogValue(int(LeaveAnswer::Save)))
        co_return LeaveAnswer::Save;
    co_return LeaveAnswer::Remain;
}

} // namespace PageDialogs
