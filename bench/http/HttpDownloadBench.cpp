// Downloads a 200 MB file from a local HTTPS server with HttpClient and with curl, alternately,
// and prints the best time of each, their ratio, the least CPU time each spent (ours: the
// process's CPU time less the server's threads'; curl's: its own process's) and their ratio, and
// how far the download raised the process's peak memory above what it held before.

#include "BenchmarkOptions.h"
#include "HttpsTestServer.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "server/transport/HttpClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <limits>
#include <set>
#include <stdexcept>
#include <sys/resource.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Size of the served file; main sets it before the file is written, and the size check and the
// MB/s figures rely on the same value.
qint64 kFileMiB = 200;
int kRounds = 2;

// Repeats one random block of 1 MiB until the size is reached. The fixed seed gives the same bytes
// in every run of the program.
void writeServedFile(const QString& path)
{
    QByteArray block(kMiB, Qt::Uninitialized);
    QRandomGenerator generator(20240305);
    // The block starts uninitialized, so the fill must cover all of it: 1048576 / 4 = 262144 words
    // of four bytes.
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
        // Callers pass the field with its colon, as in "VmHWM:", so the number starts right after
        // the match.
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

using ThreadIds = std::set<QString>;

// Linux keeps one directory per live thread here, named by its id; the main thread is among them.
ThreadIds threadIds()
{
    const QStringList tasks
        = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return { tasks.begin(), tasks.end() };
}

// Threads alive now that were not in the earlier snapshot: with 100 and 101 before and 100, 101,
// 105 now, it answers 105. A thread that started and ended in between does not appear.
ThreadIds startedSince(const ThreadIds& before)
{
    ThreadIds started;
    for (const QString& thread : threadIds()) {
        if (!before.contains(thread))
            started.insert(thread);
    }
    return started;
}

// User and system time of all threads of this process together, which includes the test server's.
double processCpuSeconds()
{
    timespec spent {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
}

// The time the threads spent on a CPU, from the scheduler's nanosecond count.
double threadsCpuSeconds(const ThreadIds& threads)
{
    double seconds = 0;
    for (const QString& thread : threads) {
        QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(thread));
        // The first number is the time on the CPU in nanoseconds, so 2500000000 adds 2.5 s. A
        // thread that has ended has no file and adds nothing, so a difference of two readings
        // holds only while the same threads live.
        if (schedstat.open(QIODevice::ReadOnly))
            seconds += schedstat.readAll().split(' ').constFirst().toDouble() / 1e9;
    }
    return seconds;
}

// The kernel counts a child here only once it has ended and been waited for, so the figure is a
// running total to be read before and after.
double waitedChildrenCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Transfer
{
    double seconds = 0;
    double cpuSeconds = 0;
};

// The wall time is curl's own account of the transfer, without starting the process; the CPU time
// covers the whole process, startup included.
Transfer curlTransfer(const HttpsTestServer& server, const QString& url, const QString& target)
{
    const double childrenBefore = waitedChildrenCpuSeconds();
    QProcess curl;
    // The body goes to the target file, which leaves standard output holding just the total time
    // in seconds. With --fail an HTTP error status becomes a nonzero exit code.
    curl.start(QStringLiteral("curl"),
        { QStringLiteral("--silent"), QStringLiteral("--show-error"), QStringLiteral("--fail"),
            QStringLiteral("--cacert"), server.caCertificatePath(), QStringLiteral("--output"), target,
            QStringLiteral("--write-out"), QStringLiteral("%{time_total}"), url });
    if (!curl.waitForFinished(60000) || curl.exitCode() != 0)
        throw std::runtime_error("curl failed: " + curl.readAllStandardError().toStdString());
    // Waiting for the process has collected it by now, so its CPU time is in the children's total.
    return { curl.readAllStandardOutput().toDouble(), waitedChildrenCpuSeconds() - childrenBefore };
}

// No space is put before the unit, so callers include it, and ratios simply leave the unit out.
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
        // Taken before the server exists, so that its threads count as new when they are looked up
        // after the first curl run.
        const ThreadIds beforeServer = threadIds();
        HttpsTestServer server;
        server.serveFile(QStringLiteral("/files/catalogue.bin"), served);
        appContext().settings = server.clientSettings();
        const QString url = server.url(QStringLiteral("/files/catalogue.bin"));
        const HttpClient client { appContext().settings };

        double bestCurl = std::numeric_limits<double>::max();
        double bestOurs = std::numeric_limits<double>::max();
        ThreadIds serverThreads;
        double leastCpuCurl = std::numeric_limits<double>::max();
        double leastCpuOurs = std::numeric_limits<double>::max();
        qint64 peakAboveBaselineKb = 0;
        for (int round = 0; round < kRounds; ++round) {
            const Transfer curl = curlTransfer(server, url, folder.filePath(QStringLiteral("curl.bin")));
            bestCurl = std::min(bestCurl, curl.seconds);
            leastCpuCurl = std::min(leastCpuCurl, curl.cpuSeconds);
            // The server's threads are all running once it has served curl, and ours start later.
            if (round == 0)
                serverThreads = startedSince(beforeServer);

            // The peak is reset in each round, so each one is measured against its own starting
            // size.
            const qint64 baselineKb = resetPeakKilobytes();
            const double processBefore = processCpuSeconds();
            const double serverBefore = threadsCpuSeconds(serverThreads);
            QElapsedTimer timer;
            timer.start();
            runTask(client.download(url, folder.filePath(QStringLiteral("ours.bin"))));
            bestOurs = std::min(bestOurs, timer.nsecsElapsed() / 1e9);
            const double serverCpu = threadsCpuSeconds(serverThreads) - serverBefore;
            // If the process used 1.5 s and the server's threads 0.9 s of it, 0.6 s is ours.
            leastCpuOurs = std::min(leastCpuOurs, processCpuSeconds() - processBefore - serverCpu);
            // Times keep the best round, memory the worst one.
            peakAboveBaselineKb = std::max(peakAboveBaselineKb, statusKilobytes("VmHWM:") - baselineKb);
        }
        // Each round downloads to the same path, so this checks the file as the last round left
        // it.
        if (QFile(folder.filePath(QStringLiteral("ours.bin"))).size() != kFileMiB * kMiB)
            throw std::runtime_error("the downloaded file has the wrong size");

        print("download ours", kFileMiB / bestOurs, " MB/s");
        print("download curl", kFileMiB / bestCurl, " MB/s");
        // A ratio of times, not of speeds: 200 MiB in 0.5 s against curl's 0.4 s prints 400 and
        // 500 MB/s and the ratio 1.25, so above 1 means slower than curl.
        print("download ratio", bestOurs / bestCurl);
        print("download cpu ours", leastCpuOurs * 1000, " ms");
        print("download cpu curl", leastCpuCurl * 1000, " ms");
        print("download cpu ratio", leastCpuOurs / leastCpuCurl);
        print("download peak MB", peakAboveBaselineKb / 1024.0);
        // The finished requests' network managers go before the application object does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_http failed: %s\n", error.what());
        return 1;
    }
}
