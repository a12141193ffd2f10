/*
 * Supplies dialog button lists: confirming yields true or false, a notice yields the caller's
 * value.
 */
#include "page/PageDialogs.h"

#include "l10n/Translate.h"

namespace PageDialogs {

QList<DialogButton> confirmButtons()
{
    return { { l10n::tr("alertDialogOk"), true }, { l10n::tr("alertDialogCancel"), false } };
}

QList<DialogButton> noticeButtons(DialogValue value)
{
    return { { l10n::tr("alertDialogOk"), value } };
}

} // namespace PageDialogs
