// Adding twenty phone-sized photos (4000 x 3000 JPEG with fine detail) to the gallery of a custom
// row, through the page's own adding path. Prints "name: value unit" lines:
// - "add ms": from asking the page to add the files until every copy and thumbnail is written and
//   the page shows them (best of two runs);
// - "add ratio": that time against a bare QImage(path) decode plus scaledToWidth(80) of the same
//   files, one after the other on the UI thread (best of two runs, measured in the same run);
// - "longest UI stall ms": the longest time a zero-interval timer on the UI thread could not tick
//   while the photos were being added.

#include "BenchmarkOptions.h"
#include "StallWatch.h"
#include "core/AppContext.h"
#include "entity/WishlistItemModel.h"
#include "pages/photos/WishlistCustomItemGalleryPage.h"
#include "ui/shell/AppLocalization.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

int photoCount = 20;
constexpr QSize photoSize(4000, 3000);
int rounds = 2;
constexpr int jpegQuality = 90;

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

// A picture with what a camera sees: soft light, many overlapping shapes and sensor grain, so
// that the JPEG is as large as a phone's (a few megabytes).
QImage detailedPicture(quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(photoSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient light(0, 0, photoSize.width(), photoSize.height());
    light.setColorAt(0, QColor::fromHsv(random.bounded(360), 90, 230));
    light.setColorAt(1, QColor::fromHsv(random.bounded(360), 160, 70));
    painter.fillRect(picture.rect(), light);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int shape = 0; shape < 600; ++shape) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(256), random.bounded(256), 160));
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 40), random.bounded(1, 6)));
        const int size = random.bounded(20, 600);
        painter.drawEllipse(random.bounded(photoSize.width()), random.bounded(photoSize.height()), size,
            size * random.bounded(50, 150) / 100);
    }
    painter.end();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const QRgb pixel = line[x];
            line[x] = qRgb(std::clamp(qRed(pixel) + grain, 0, 255), std::clamp(qGreen(pixel) + grain, 0, 255),
                std::clamp(qBlue(pixel) + grain, 0, 255));
        }
    }
    return picture;
}

QStringList writePhotos(const QString& folder)
{
    QStringList paths;
    for (int index = 0; index < photoCount; ++index) {
        const QString path
            = QDir(folder).filePath(QStringLiteral("IMG_%1.jpg").arg(index + 1, 4, 10, QChar(u'0')));
        if (!detailedPicture(quint32(index + 1)).save(path, "JPEG", jpegQuality))
            throw std::runtime_error("a benchmark photo could not be written");
        paths.append(path);
    }
    return paths;
}

double referenceMs(const QStringList& paths)
{
    QElapsedTimer timer;
    timer.start();
    qint64 checksum = 0;
    for (const QString& path : paths)
        checksum += QImage(path).scaledToWidth(80, Qt::SmoothTransformation).height();
    if (checksum == 0)
        throw std::runtime_error("the reference decoded nothing");
    return double(timer.nsecsElapsed()) / 1e6;
}

struct AddRun
{
    double milliseconds = 0;
    double longestStallMs = 0;
};

AddRun addThroughGallery(const QStringList& paths)
{
    auto row = std::make_shared<WishlistItemModel>();
    row->itemName = QStringLiteral("Benchmark row");
    row->isCustom = true;
    WishlistCustomItemGalleryPage page(row);
    page.resize(1000, 700);
    page.show();
    QCoreApplication::processEvents();

    QEventLoop loop;
    QObject::connect(&page, &WishlistCustomItemGalleryPage::photosAdded, &loop, &QEventLoop::quit);
    StallWatch watch(0);
    QElapsedTimer timer;
    timer.start();
    QCoro::Task<> adding = page.addPhotoFiles(paths);
    loop.exec();
    AddRun run { double(timer.nsecsElapsed()) / 1e6, watch.longestStallMs() };
    if (page.entries().size() != paths.size())
        throw std::runtime_error("the gallery did not add every photo");
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    photoCount = options.quick ? 2 : 20;
    rounds = options.rounds(2);

    AppLocalization().install(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir root;
    appContext().directoryPath = root.filePath(QStringLiteral("app"));
    for (const char* folder : { "photos", "thumbs" })
        QDir().mkpath(appContext().pathOf(QString::fromLatin1(folder)));
    const QStringList paths = writePhotos(root.filePath(QString()));

    double bestReference = std::numeric_limits<double>::max();
    AddRun best { std::numeric_limits<double>::max(), 0 };
    double longestStall = 0;
    for (int round = 0; round < rounds; ++round) {
        bestReference = std::min(bestReference, referenceMs(paths));
        const AddRun run = addThroughGallery(paths);
        longestStall = std::max(longestStall, run.longestStallMs);
        if (run.milliseconds < best.milliseconds)
            best = run;
    }
    print("add ms", best.milliseconds, "ms");
    std::printf("add ratio: %.2f\n", best.milliseconds / bestReference);
    print("longest UI stall ms", longestStall, "ms");
    return 0;
}
