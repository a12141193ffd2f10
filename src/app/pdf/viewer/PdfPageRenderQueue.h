#pragma once

#include "pdf/viewer/PdfPageWorkers.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

// A page drawn at a size in device pixels.
struct PdfRenderRequest
{
    int pageIndex = 0;
    QSize pixelSize;

    auto operator<=>(const PdfRenderRequest& other) const
    {
        return std::tuple(pageIndex, pixelSize.width(), pixelSize.height())
            <=> std::tuple(other.pageIndex, other.pixelSize.width(), other.pixelSize.height());
    }
    bool operator==(const PdfRenderRequest&) const = default;
};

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
    // A wanted drawing is done (the image's size is the request's pixel size).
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
