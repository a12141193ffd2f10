// Downloads a 200 MB file from a local HTTPS server with HttpClient and with curl, alternately,
// and prints the best time of each, their ratio, and how far the download raised the process's
// peak memory above what it held before.

#include "BenchmarkOptions.h"
#include "HttpsTestServer.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "server/transport/HttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
qint64 kFileMiB = 200;
int kRounds = 2;

void writeServedFile(const QString& path)
{
    QByteArray block(kMiB, Qt::Uninitialized);
    QRandomGenerator generator(20240305);
    generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the served file");
    for (qint64 i = 0; i < kFileMiB; ++i)
        file.write(block);
}

// A field of /proc/self/status, in kB.
qint64 statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').constFirst().toLongLong();
    }
    throw std::runtime_error(std::string("no ") + field + " in /proc/self/status");
}

// Starts a new peak-memory measurement from the current resident size.
qint64 resetPeakKilobytes()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        throw std::runtime_error("cannot reset the peak resident size");
    clearRefs.close();
    return statusKilobytes("VmRSS:");
}

double curlSeconds(const HttpsTestServer& server, const QString& url, const QString& target)
{
    QProcess curl;
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--fail"),
            QStringLiteral("--cacert"), server.caCertificatePath(), QStringLiteral("--output"), target,
            QStringLiteral("--write-out"), QStringLiteral("%{time_total}"), url });
    if (!curl.waitForFinished(60000) || curl.exitCode() != 0)
        throw std::runtime_error("curl failed: " + curl.readAllStandardError().toStdString());
    return curl.readAllStandardOutput().toDouble();
}

void print(const char* name, double value, const char* unit = "")
{
    std::printf("%s: %.2f%s\n", name, value, unit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    kFileMiB = options.quick ? 8 : 200;
    kRounds = options.rounds(2);

    // The figures are the output; the client's request log would only interleave with them.
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    try {
        QTemporaryDir folder;
        const QString served = folder.filePath(QStringLiteral("served.bin"));
        writeServedFile(served);
        HttpsTestServer server;
        server.serveFile(QStringLiteral("/files/catalogue.bin"), served);
        appContext().settings = server.clientSettings();
        const QString url = server.url(QStringLiteral("/files/catalogue.bin"));
        const HttpClient client { appContext().settings };

        double bestCurl = std::numeric_limits<double>::max();
        double bestOurs = std::numeric_limits<double>::max();
        qint64 peakAboveBaselineKb = 0;
        for (int round = 0; round < kRounds; ++round) {
            bestCurl
                = std::min(bestCurl, curlSeconds(server, url, folder.filePath(QStringLiteral("curl.bin"))));

            const qint64 baselineKb = resetPeakKilobytes();
            QElapsedTimer timer;
            timer.start();
            runTask(client.download(url, folder.filePath(QStringLiteral("ours.bin"))));
            bestOurs = std::min(bestOurs, timer.nsecsElapsed() / 1e9);
            peakAboveBaselineKb = std::max(peakAboveBaselineKb, statusKilobytes("VmHWM:") - baselineKb);
        }
        if (QFile(folder.filePath(QStringLiteral("ours.bin"))).size() != kFileMiB * kMiB)
            throw std::runtime_error("the downloaded file has the wrong size");

        print("download ours", kFileMiB / bestOurs, " MB/s");
        print("download curl", kFileMiB / bestCurl, " MB/s");
        print("download ratio", bestOurs / bestCurl);
        print("download peak MB", peakAboveBaselineKb / 1024.0);
        // The finished requests' network managers go before the application object does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_http failed: %s\n", error.what());
        return 1;
    }
}
