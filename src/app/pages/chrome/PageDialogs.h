#pragma once

#include "ui/kit/DialogButton.h"

#include <QList>

// The button sets of the pages' question dialogs, captioned in the current language.
namespace PageDialogs {

// "OK" answering true and "Cancel" answering false.
QList<DialogButton> confirmButtons();
// The single "OK" of a notice, answering `value`.
QList<DialogButton> noticeButtons(DialogValue value = {});

} // namespace PageDialogs
