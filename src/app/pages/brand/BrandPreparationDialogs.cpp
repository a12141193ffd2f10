/*
 * Drives the progress dialog and the error message of a catalogue preparation through guarded
 * pointers, so each call may arrive after the page is gone. showProgress() opens the dialog and
 * both report methods feed showShare().
 */
#include "pages/brand/BrandPreparationDialogs.h"

#include "ui/kit/ProgressDialog.h"
#include "ui/kit/SnackBar.h"
#include "ui/shell/DialogUtil.h"
#include "ui/shell/Translate.h"

BrandPreparationDialogs::BrandPreparationDialogs(QWidget* page)
    : m_page(page)
{ }

void BrandPreparationDialogs::showProgress(const QString& messageKey)
{
    if (!m_page)
        return;
    // Kept because showShare() passes the same message again with every count.
    m_messageKey = messageKey;
    m_progress = circularProgressLoading(m_page, l10n::tr(messageKey));
    m_progress->setObjectName(messageKey);
}

void BrandPreparationDialogs::reportProgress(int pagesDone, int pagesTotal)
{
    showShare(pagesDone, pagesTotal, "pdfPagesRead");
}

void BrandPreparationDialogs::reportItemsStored(qint64 itemsDone, qint64 itemsTotal)
{
    showShare(itemsDone, itemsTotal, "catalogueItemsStored");
}

void BrandPreparationDialogs::showShare(qint64 done, qint64 total, const char* countKey)
{
    // Reports that come before showProgress() or after closeProgress() are dropped here.
    if (m_progress)
        showCountedProgress(*m_progress, m_messageKey, countKey, done, total);
}

void BrandPreparationDialogs::closeProgress()
{
    closeProgressDialog(m_page, m_progress);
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
