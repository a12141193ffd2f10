#include "pages/chrome/PasswordRecovery.h"

#include "ui/shell/Translate.h"
#include "pages/chrome/Page.h"
#include "pages/chrome/PageDialogs.h"
#include "repository/Repository.h"
#include "ui/shell/DialogUtil.h"
#include "server/ErrorManagement.h"
#include "ui/kit/SnackBar.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<> recoverPassword(
    QWidget* page, TextEditingController* recoveryText, std::function<void(bool loading)> setLoading)
{
    QPointer<QWidget> self(page);
    QPointer<TextEditingController> text(recoveryText);
    // Arguments are named before co_await: GCC 12 mishandles braced lists inside the expression.
    QList<DialogButton> question = PageDialogs::confirmButtons();
    const DialogOptions withField { .addTextField = true, .textEditingController = recoveryText };
    const DialogValue answer = co_await showDialogUtil(
        page, std::move(question), QString(), l10n::tr("signInRecoveryPasswordMessage"), withField);
    if (!self || !text || answer != DialogValue(true))
        co_return;

    setLoading(true);
    try {
        // The address goes as typed; the request itself drops its spaces.
        co_await Page::repository().userRepository.recoveryPassword(text->text());
    } catch (...) {
        if (self) {
            showSnackBar(self, errorManagement(std::current_exception()));
            setLoading(false);
        }
        co_return;
    }
    if (!self)
        co_return;
    setLoading(false);
    QList<DialogButton> notice = PageDialogs::noticeButtons(true);
    co_await showDialogUtil(self, std::move(notice), l10n::tr("signInRecoveryPasswordReturnMessage"),
        l10n::tr("signInRecoveryPasswordReturnTitle"));
}
