#include "pages/chrome/PasswordRecovery.h"

#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<> recoverPassword(Page* page, TextEditingController* recoveryText, RecoveryRequest request)
{
    QPointer<Page> self(page);
    QPointer<TextEditingController> text(recoveryText);
    // Arguments are named before co_await: GCC 12 mishandles braced lists inside the expression.
    QList<DialogButton> question = PageDialogs::confirmButtons();
    const DialogOptions withField { .addTextField = true, .textEditingController = recoveryText };
    const DialogValue answer = co_await showDialogUtil(
        page, std::move(question), QString(), l10n::tr("signInRecoveryPasswordMessage"), withField);
    if (!self || !text || answer != DialogValue(true))
        co_return;

    // The address goes as typed; the request itself drops its spaces.
    if (!co_await page->runOperation(request(text->text())))
        co_return;
    QList<DialogButton> notice = PageDialogs::noticeButtons(true);
    co_await showDialogUtil(self, std::move(notice), l10n::tr("signInRecoveryPasswordReturnMessage"),
        l10n::tr("signInRecoveryPasswordReturnTitle"));
}
