#include "pages/chrome/PageDialogs.h"

#include "ui/shell/Translate.h"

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
