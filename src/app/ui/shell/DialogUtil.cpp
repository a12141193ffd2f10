/*
 * Opens the question and progress dialogs on the router that shows the given widget, and closes
 * them through it. A question is a coroutine that waits for its stack entry to leave, whether a
 * button or another pop removed it. Progress dialogs are instead handed back to the caller, who
 * updates and closes them.
 */
#include "ui/shell/DialogUtil.h"

#include "ui/kit/ProgressDialog.h"
#include "ui/kit/QuestionDialog.h"
#include "ui/kit/TextEditingController.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/Translate.h"

#include <QCoroFuture>
#include <QLineEdit>
#include <QLocale>
#include <memory>

namespace {

void bindTextField(QLineEdit* field, const QPointer<TextEditingController>& controller)
{
    if (!controller)
        return;
    // Filled before connecting, so the starting text is not written back to the controller;
    // selected so that typing replaces it.
    field->setText(controller->text());
    field->selectAll();
    QObject::connect(field, &QLineEdit::textChanged, controller, &TextEditingController::setText);
}

} // namespace

QCoro::Task<DialogValue> showDialogUtil(
    QWidget* context, QList<DialogButton> buttons, QString message, QString title, DialogOptions options)
{
    // `context` is used only before the wait, so it need not outlive the dialog.
    AppRouter& router = AppRouter::of(context);
    auto* dialog = new QuestionDialog(buttons, message, title, options.addTextField);
    if (QLineEdit* field = dialog->textField())
        bindTextField(field, options.textEditingController);

    // Shared with the connection, which may outlive this frame if the task is dropped.
    auto answer = std::make_shared<DialogValue>();
    QPointer<AppRouter> closingRouter(&router);
    QObject::connect(
        dialog, &QuestionDialog::answered, dialog, [answer, closingRouter, dialog](const DialogValue& value) {
            *answer = value;
            // Only the top entry takes clicks, so the dialog is what the pop closes.
            if (closingRouter && closingRouter->top() == dialog)
                closingRouter->pop();
        });
    // Without a button press `answer` keeps its default value.
    co_await router.showDialog(dialog);
    co_return *answer;
}

ProgressDialog* circularProgressLoading(QWidget* context, const QString& message)
{
    auto* dialog = new ProgressDialog(message);
    AppRouter::of(context).showDialog(dialog);
    return dialog;
}

void showCountedProgress(
    ProgressDialog& dialog, const QString& messageKey, const char* countKey, qint64 done, qint64 total)
{
    // Leaves the dialog unchanged and avoids dividing by zero. With 3 of 12 the ring gets 0.25.
    if (total < 1)
        return;
    dialog.setProgress(qreal(done) / qreal(total));
    dialog.setMessage(l10n::tr(messageKey) + u'\n'
        + l10n::tr(countKey).arg(QLocale().toString(done), QLocale().toString(total)));
}

void closeProgressDialog(QWidget* context, const ProgressDialog* dialog)
{
    if (context && dialog && AppRouter::of(context).top() == dialog)
        AppRouter::of(context).pop();
}
