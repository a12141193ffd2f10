#pragma once

#include "pdf/viewer/PdfPageText.h"
#include "pdf/viewer/PdfPageWorkers.h"

#include <QObject>
#include <optional>
#include <vector>

// Reads the words of pages on the workers, each page once, and keeps them for the document's
// life (a page's words take far less memory than its picture). Lives on the UI thread.
class PdfPageTextQueue : public QObject
{
    Q_OBJECT

public:
    PdfPageTextQueue(PdfPageWorkers& workers, int pageCount, QObject* parent = nullptr);

    // Starts reading the page unless it was read or is being read.
    void request(int pageIndex);
    // The page's words once read.
    const PdfPageText* text(int pageIndex) const;

Q_SIGNALS:
    void loaded(int pageIndex);

private:
    PdfPageWorkers& m_workers;
    std::vector<std::optional<PdfPageText>> m_texts;
    std::vector<bool> m_requested;
};
