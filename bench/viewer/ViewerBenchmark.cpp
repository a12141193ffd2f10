// Shows the generated brand catalogue of the PDF benchmarks (300 pages) in PdfViewer, as the
// catalogue viewer does (one page at a time, side by side), in a 1000 x 700 window, and prints:
// - "first page ms": from asking the viewer to open the file to its first sharp page painted,
//   beside the bare engine opening the same file and drawing page 1 at the same size, best of
//   fifteen each, alternately (the best run is the one least disturbed by other programs);
//   "first page ratio" is the viewer's time over the bare one;
// - "longest UI stall ms": the longest gap between ticks of the UI thread's event loop while
//   flipping through every page at one flip per 30 ms, then zooming from 1 to 3 and back;
// - "peak MB": the largest resident memory of the process over that walk.

#include "BenchmarkCatalogue.h"
#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "pdf/engine/PdfDocument.h"
#include "pdf/viewer/PdfPageLayout.h"
#include "ui/pdfviewer/PdfPageView.h"
#include "ui/pdfviewer/PdfViewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

int kRounds = 15;
constexpr int kFlipMs = 30;
const QSize kWindow(1000, 700);
const PdfViewerSettings kCatalogueSettings { .arrangement = PdfPageArrangement::SideBySide };
const PdfViewerTexts kTexts { "Pages", "Contents", "This document cannot be opened.", "Find", "Previous",
    "Next", "Close", "%1 of %2", "No matches" };

double millisecondsSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The process's resident memory, from the kernel's status file.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

struct ShownCatalogue
{
    ShownCatalogue()
        : viewer(kCatalogueSettings, kTexts)
    {
        viewer.resize(kWindow);
        viewer.show();
        // The window's first layout and painting are not part of what is timed.
        QCoreApplication::processEvents();
        viewer.repaint();
    }

    PdfPageView& pages() { return *viewer.findChild<PdfPageView*>(QStringLiteral("pdfPages")); }

    PdfViewer viewer;
};

// Opening the file in a new viewer until its first page is painted sharp.
double viewerFirstPage(const QString& path)
{
    ShownCatalogue shown;
    QEventLoop untilSharp;
    QObject::connect(&shown.pages(), &PdfPageView::pageRendered, [&](int pageIndex) {
        if (pageIndex == 0)
            untilSharp.quit();
    });
    QElapsedTimer timer;
    timer.start();
    shown.viewer.openFile(path);
    untilSharp.exec();
    shown.pages().viewport()->repaint();
    return millisecondsSince(timer);
}

// The size the viewer draws page 1 at in its window.
QSize firstPagePixels(const QString& path)
{
    ShownCatalogue shown;
    const std::unique_ptr<PdfDocument> document = PdfDocument::openFile(path);
    std::vector<QSizeF> sizes;
    for (int pageIndex = 0; pageIndex < document->pageCount(); ++pageIndex)
        sizes.push_back(document->pageSize(pageIndex));
    const PdfPageLayout layout(
        sizes, PdfPageArrangement::SideBySide, PdfPageFit::Page, shown.pages().viewport()->size(), 1);
    const QSizeF pixels = layout.pageRect(0).size() * shown.pages().devicePixelRatioF();
    return QSize(int(std::round(pixels.width())), int(std::round(pixels.height())));
}

double bareFirstPage(const QString& path, const QSize& pixels)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<PdfDocument> document = PdfDocument::openFile(path);
    if (document->renderPage(0, pixels).isNull())
        throw std::runtime_error("the engine cannot draw page 1");
    return millisecondsSince(timer);
}

struct WalkFigures
{
    double longestStallMs = 0;
    double peakMegabytes = 0;
};

// Flips through every page, then zooms from 1 to 3 and back, one step per kFlipMs.
WalkFigures walk(const QString& path)
{
    ShownCatalogue shown;
    bool loaded = false;
    QObject::connect(&shown.viewer, &PdfViewer::documentLoaded, [&] { loaded = true; });
    shown.viewer.openFile(path);
    runEventLoopUntil([&] { return loaded; });

    PdfViewerController& controller = shown.viewer.controller();
    const int pageCount = controller.pageCount();
    constexpr int zoomSteps = 40;
    int step = 0;
    WalkFigures figures;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout,
        [&] { figures.peakMegabytes = std::max(figures.peakMegabytes, residentMegabytes()); });
    sampler.start(5);
    QTimer flipper;
    QObject::connect(&flipper, &QTimer::timeout, [&] {
        if (step < pageCount) {
            controller.jumpToPage(step + 1);
        } else {
            const int zoomStep = step - pageCount;
            const int fromBottom = zoomStep <= zoomSteps ? zoomStep : 2 * zoomSteps - zoomStep;
            controller.setZoomLevel(1.0 + 2.0 * fromBottom / zoomSteps);
        }
        ++step;
    });
    StallWatch watch;
    flipper.start(kFlipMs);
    runEventLoopUntil([&] { return step > pageCount + 2 * zoomSteps; });
    figures.longestStallMs = watch.longestStallMs();
    return figures;
}

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.1f %s\n", name, value, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    kRounds = options.rounds(15);

    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    try {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("catalogue.pdf"));
        BenchmarkCatalogue::write(path);
        std::printf("catalogue: %d pages\n", BenchmarkCatalogue::pages);

        const QSize pixels = firstPagePixels(path);
        std::printf("first page size: %d x %d px\n", pixels.width(), pixels.height());
        double bestViewer = std::numeric_limits<double>::max();
        double bestBare = std::numeric_limits<double>::max();
        for (int round = 0; round < kRounds; ++round) {
            bestBare = std::min(bestBare, bareFirstPage(path, pixels));
            bestViewer = std::min(bestViewer, viewerFirstPage(path));
        }
        print("bare first page ms", bestBare, "ms");
        print("first page ms", bestViewer, "ms");
        std::printf("first page ratio: %.2f\n", bestViewer / bestBare);

        const WalkFigures figures = walk(path);
        print("longest UI stall ms", figures.longestStallMs, "ms");
        print("peak MB", figures.peakMegabytes, "MB");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_viewer failed: %s\n", error.what());
        return 1;
    }
}
