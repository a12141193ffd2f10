#pragma once

#include "pdf/engine/PdfDocument.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

// Open copies of one document for worker threads. A PdfDocument serves one thread at a time, so
// each piece of work borrows a copy of its own; copies are opened on first need, at most
// `maxCopies`, and a worker waits for one when all are lent.
class PdfDocumentCopies
{
public:
    // `password` opens the copies of a protected document.
    PdfDocumentCopies(QByteArray bytes, QString source, std::unique_ptr<PdfDocument> firstCopy, int maxCopies,
        QByteArray password = {});

    // Runs `work(const PdfDocument&)` on a borrowed copy; call it on a worker thread only.
    template <typename Work> auto withDocument(Work&& work)
    {
        const Lent lent(*this);
        return work(static_cast<const PdfDocument&>(*lent.document));
    }

private:
    struct Lent
    {
        explicit Lent(PdfDocumentCopies& owner);
        ~Lent();
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;

        PdfDocumentCopies& owner;
        std::unique_ptr<PdfDocument> document;
    };

    std::unique_ptr<PdfDocument> borrow();
    void giveBack(std::unique_ptr<PdfDocument> document);

    const QByteArray m_bytes;
    const QString m_source;
    const QByteArray m_password;
    const int m_maxCopies;
    std::mutex m_mutex;
    std::condition_variable m_returned;
    std::vector<std::unique_ptr<PdfDocument>> m_idle;
    int m_opened = 1;
};
