/*
 * Drives one progress dialog through guarded pointers, so a page or dialog destroyed meanwhile
 * turns the calls that need it into no-ops. showProgress() stores the dialog and its message key,
 * reportProgress() reuses both, and closeProgress() lets go of the dialog.
 */
#include "pages/brand/BrandPreparationDialogs.h"

#include "ui/kit/ProgressDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/AppRouter.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

#include <QLocale>

BrandPreparationDialogs::BrandPreparationDialogs(QWidget* page)
    : m_page(page)
{ }

void BrandPreparationDialogs::showProgress(const QString& messageKey)
{
    if (!m_page)
        return;
    m_messageKey = messageKey;
    m_progress = circularProgressLoading(m_page, l10n::tr(messageKey));
    m_progress->setObjectName(messageKey);
}

void BrandPreparationDialogs::reportProgress(int pagesDone, int pagesTotal)
{
    // The check on the total also prevents a division by zero; 3 pages of 12 give 0.25.
    if (!m_progress || pagesTotal < 1)
        return;
    m_progress->setProgress(qreal(pagesDone) / pagesTotal);
    m_progress->setMessage(l10n::tr(m_messageKey) + u'\n'
        + l10n::tr("pdfPagesRead").arg(QLocale().toString(pagesDone), QLocale().toString(pagesTotal)));
}

void BrandPreparationDialogs::closeProgress()
{
    // Only the dialog itself is popped: a page the user opened meanwhile stays.
    if (m_page && m_progress && AppRouter::of(m_page).top() == m_progress)
        AppRouter::of(m_page).pop();
    // Cleared even when nothing was popped, so later reports are ignored until showProgress() runs
    // again.
    m_progress = nullptr;
}

void BrandPreparationDialogs::showError(const QString& text)
{
    if (m_page)
        showSnackBar(m_page, text);
}

bool BrandPreparationDialogs::isClosed() const
{
    return !m_page;
}
