#pragma once

#include "content/PdfBrandPreparationView.h"

#include <QPointer>
#include <QWidget>

class ProgressDialog;

// The PDF brand page's side of a catalogue's preparation: the modal progress dialog over the
// page's router, the pages read so far under "loadingParsePdf", and the error in the snack bar.
// It lives with the preparation rather than with the page, so the preparation may still ask
// whether the page was closed once the page is gone.
class BrandPreparationDialogs : public PdfBrandPreparationView
{
public:
    explicit BrandPreparationDialogs(QWidget* page);

    void showProgress(const QString& messageKey) override;
    void reportProgress(int pagesDone, int pagesTotal) override;
    void reportItemsStored(qint64 itemsDone, qint64 itemsTotal) override;
    void closeProgress() override;
    void showError(const QString& text) override;
    bool isClosed() const override;

private:
    // The dialog's ring at done / total, and below its message "done of total" in the words of
    // `countKey`.
    void showShare(qint64 done, qint64 total, const char* countKey);

    QPointer<QWidget> m_page;
    QPointer<ProgressDialog> m_progress;
    QString m_messageKey;
};
