#pragma once

#include "pdf/viewer/PdfPageWorkers.h"
#include "pdf/viewer/PdfRenderRequest.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// Draws pages on the workers, the ones wanted now only. Each want() replaces what is wanted:
// drawings asked for earlier and not started yet are skipped once no longer wanted, so flipping
// or zooming quickly never queues up drawings nobody will see. Lives on the UI thread.
class PdfPageRenderQueue : public QObject
{
    Q_OBJECT

public:
    PdfPageRenderQueue(PdfPageWorkers& workers, QObject* parent = nullptr);

    // The drawings wanted now, the most urgent first.
    void want(const std::vector<PdfRenderRequest>& requests);

Q_SIGNALS:
    // A wanted drawing is done (the image's size is the request's pixel size, its device pixel
    // ratio the request's).
    void rendered(int pageIndex, const QImage& image);

private:
    struct Wanted
    {
        std::mutex mutex;
        std::set<PdfRenderRequest> requests;

        bool contains(const PdfRenderRequest& request);
    };

    void start(const PdfRenderRequest& request, int priority);
    void finish(const PdfRenderRequest& request, const QImage& image, bool skipped);

    PdfPageWorkers& m_workers;
    std::shared_ptr<Wanted> m_wanted;
    std::set<PdfRenderRequest> m_running;
};
