#pragma once

#include <QString>
#include <QtGlobal>

// What the PDF brand page shows while a catalogue is prepared: one progress dialog at a time,
// how far the brand's items are stored and the parse is, and the error that ended the
// preparation.
class PdfBrandPreparationView
{
public:
    virtual ~PdfBrandPreparationView() = default;

    // Opens the modal progress dialog with the text of the translation key.
    virtual void showProgress(const QString& messageKey) = 0;
    // Pages of the catalogue read so far, while the dialog of the parse is open.
    virtual void reportProgress(int pagesDone, int pagesTotal) = 0;
    // Items of the brand stored so far, while the dialog of the items' download is open.
    virtual void reportItemsStored(qint64 itemsDone, qint64 itemsTotal) = 0;
    // Closes the progress dialog (one pop).
    virtual void closeProgress() = 0;
    // A transient message, without a close button.
    virtual void showError(const QString& text) = 0;
    // Whether the page was closed meanwhile; the preparation then ends quietly.
    virtual bool isClosed() const = 0;
};
