#pragma once

#include "ui/kit/DialogButton.h"
#include "ui/kit/TextEditingController.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

class ProgressDialog;
class QWidget;

struct DialogOptions
{
    // Shows a single-line text field instead of the message.
    bool addTextField = false;
    // The text the field starts from and writes its edits to.
    QPointer<TextEditingController> textEditingController = nullptr;
};

// Asks a question in the modal dialog of the client, over whatever the router of `context`
// shows, and answers the value of the pressed button. A click outside the dialog does not close
// it. A dialog removed by a pop instead of a button answers absent. The answer arrives after the
// dialog has left the stack, from the event loop.
QCoro::Task<DialogValue> showDialogUtil(QWidget* context, QList<DialogButton> buttons, QString message,
    QString title, DialogOptions options = {});

// Shows the modal progress dialog over whatever the router of `context` shows and returns at
// once. The caller closes it with one pop of the router when its work ends or fails; it may
// report progress through the returned dialog meanwhile.
ProgressDialog* circularProgressLoading(QWidget* context, const QString& message);
// Shows `done` of `total` on the dialog: its ring at that share, and below the text of
// `messageKey` the count in the words of `countKey` ("%1 of %2 ..."). Nothing while total is 0.
void showCountedProgress(
    ProgressDialog& dialog, const QString& messageKey, const char* countKey, qint64 done, qint64 total);
// Closes the dialog if the router of `context` shows it on top: a page opened meanwhile stays.
void closeProgressDialog(QWidget* context, const ProgressDialog* dialog);
