// Measures ItemProvider::getItems("") online, from the reachability check to the shared lists
// filled and the catalogue stored, against veltra-portal serving 100,000 items. The floor is what
// the same work needs at the least, measured in the same run: the bare HTTPS transfer of the same
// answer over a fresh connection (cpp-httplib), the bare parse of its JSON, and a bare prepared
// INSERT of its items in one transaction into a store file of the same schema and settings.
// Every run of ours starts from an empty store, as the floor's insert does.

#include "BenchmarkOptions.h"
#include "PortalProcess.h"
#include "RunTask.h"
#include "StallWatch.h"
#include "content/ItemProvider.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/api/ItemRepository.h"
#include "server/api/SessionRepository.h"
#include "server/api/UserRepository.h"
#include "server/transport/HttpClient.h"
#include "store/ItemDatabaseRepository.h"
#include "store/ObjectStore.h"
#include "store/StoreScope.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QUuid>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

// The store the measured repositories work in.
static StoreScope benchScope;

namespace {

// Wall time of a single call in fractional milliseconds. An exception from the work passes
// straight through, so a failed step yields no figure.
double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Works on its own copy, so the caller's order stays as it was. It needs at least one value; with
// an even count it answers the upper of the two middle ones: 10, 20, 30, 40 gives index 2, which
// is 30.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The field comes without its colon, which is added for the match so that a longer name with the
// same beginning is not taken. From "VmRSS:  51200 kB" the text after the colon is trimmed and cut
// at the space, giving 51200.
qint64 statusKilobytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').front().toLongLong();
    }
    throw std::runtime_error("no " + field.toStdString() + " in /proc/self/status");
}

// Starts a new peak measurement at the current resident size, which it answers.
qint64 resetPeakKilobytes()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        throw std::runtime_error("cannot reset the peak resident size");
    // QFile buffers the byte, so the kernel acts on it when the file closes; the resident size
    // must be read after that to belong to the new measurement.
    clearRefs.close();
    return statusKilobytes("VmRSS");
}

// The three reference steps, each feeding the next: the body from transfer goes to parse, and the
// parsed answer to insert. Only the transfer needs the portal and the token, so the other two are
// static.
class Floor
{
public:
    Floor(const PortalProcess& portal, std::string token)
        : m_portal(portal)
        , m_token(std::move(token))
    { }

    // Builds a new client on each call, so connecting and the TLS handshake are part of every
    // measured transfer.
    std::string transfer() const
    {
        httplib::SSLClient client(m_portal.host().toStdString(), m_portal.port());
        client.set_ca_cert_path(m_portal.caCertificatePath().toStdString().c_str());
        client.enable_server_certificate_verification(true);
        client.set_read_timeout(120, 0);
        const auto answer = client.Post("/mobile/getItems", httplib::Params { { "token", m_token } });
        // The result is empty when no response came at all, so it is tested before the status is
        // read.
        if (!answer || answer->status != 200)
            throw std::runtime_error("the bare transfer of the catalogue failed");
        return answer->body;
    }

    static nlohmann::ordered_json parse(const std::string& body)
    {
        return nlohmann::ordered_json::parse(body);
    }

    // Opening the store is what provides the file and its table, since nothing here creates them;
    // the rows then go in through a separate plain connection.
    static void insert(const QString& storeDirectory, const nlohmann::ordered_json& answer)
    {
        const QString file = ObjectStore::open(storeDirectory)->filePath();
        SQLite::Database database(file.toStdString(), SQLite::OPEN_READWRITE);
        // Both settings belong to the connection, not the file, and SQLite does not let them
        // change inside a transaction, so they come before it begins.
        database.exec("PRAGMA synchronous = NORMAL");
        database.exec("PRAGMA foreign_keys = ON");
        // One transaction spares a commit per row. If a row throws, its destructor rolls
        // everything back.
        SQLite::Transaction transaction(database);
        SQLite::Statement insert(database,
            "INSERT INTO \"ItemModel\" (\"id\", \"itemCode\", \"itemName\", \"productGroupCode\", "
            "\"productGroupName\") VALUES (?, ?, ?, ?, ?)");
        for (const auto& item : answer["data"]) {
            insert.bind(1, item["id"].get<std::int64_t>());
            insert.bind(2, item["itemCode"].get_ref<const std::string&>());
            insert.bind(3, item["itemName"].get_ref<const std::string&>());
            insert.bind(4, item["productGroupCode"].get_ref<const std::string&>());
            insert.bind(5, item["productGroupName"].get_ref<const std::string&>());
            insert.exec();
            // SQLite refuses new bindings on a statement that has run until it is reset. Old
            // bindings survive the reset, but all five are replaced for the next item.
            insert.reset();
        }
        transaction.commit();
    }

private:
    // Held by reference, so the portal must outlive this object; main declares it earlier in the
    // same block.
    const PortalProcess& m_portal;
    std::string m_token;
};

void print(const char* name, double value, const char* unit)
{
    std::printf("%s: %.2f %s\n", name, value, unit);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("veltra.*.debug=false"));
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    const int catalogueItems = options.itemsOr(100'000, 2'000);
    const int runs = options.rounds(3);
    try {
        PortalProcess portal(catalogueItems);
        if (!portal.start())
            throw std::runtime_error(portal.errorString().toStdString());
        appContext().settings = portal.clientSettings();
        appContext().prefs
            = std::make_shared<SecureStore>(QStringLiteral("veltra-bench-") + QUuid::createUuid().toString());
        const HttpClient httpClient { appContext().settings };
        SessionRepository session(appContext().prefs);
        // The login must finish before the floor is built below, because the floor takes its token
        // from this session.
        runTask(UserRepository(httpClient, session).login(portal.demoEmail(), portal.demoPassword()));
        const ItemRepository itemRepository(httpClient, session);
        // Tied to the scope rather than to one store: each run puts its own new store into the
        // scope before refreshing.
        const ItemDatabaseRepository itemDatabaseRepository(benchScope);
        const Floor floor(portal, session.token().toStdString());
        QTemporaryDir root;

        std::vector<double> ours;
        std::vector<double> transfers;
        std::vector<double> parses;
        std::vector<double> inserts;
        double peakMegabytes = 0;
        double stall = 0;
        for (int run = 0; run < runs; ++run) {
            // Ours first, so that the first run's peak is not hidden by memory the floor freed.
            benchScope.store = ObjectStore::open(root.filePath(QStringLiteral("ours-%1").arg(run)));
            const qint64 baseline = resetPeakKilobytes();
            // Declared outside the timed call, so that freeing the whole catalogue does not count
            // as refresh time.
            FetchResult<ItemCatalogue> refreshed;
            StallWatch stalls;
            ours.push_back(milliseconds([&] {
                refreshed = runTask(
                    ItemProvider(httpClient, itemRepository, itemDatabaseRepository).getItems(QString()));
            }));
            stall = std::max(stall, stalls.longestStallMs());
            // Peak less baseline, both in kB: 307200 - 102400 = 204800, which is 200 MB.
            if (run == 0)
                peakMegabytes = double(statusKilobytes("VmHWM") - baseline) / 1024.0;
            // A failed refresh comes back inside the result, so it is raised here; otherwise its
            // time would be reported as a valid figure.
            refreshed.rethrowFailure();
            if (refreshed.value.items.size() != std::size_t(catalogueItems))
                throw std::runtime_error("the catalogue did not arrive whole");
            // Lets go of the result and of the scope's hold on the store before the floor's steps
            // are timed.
            refreshed = {};
            benchScope.store.reset();

            std::string body;
            transfers.push_back(milliseconds([&] { body = floor.transfer(); }));
            nlohmann::ordered_json answer;
            parses.push_back(milliseconds([&] { answer = Floor::parse(body); }));
            inserts.push_back(milliseconds(
                [&] { Floor::insert(root.filePath(QStringLiteral("floor-%1").arg(run)), answer); }));
        }

        // Each step has its own median, so the three may come from different runs. Medians of 110,
        // 200 and 310 ms make a floor of 620 ms, and a refresh of 930 ms then has the ratio 1.50.
        const double floorMs = median(transfers) + median(parses) + median(inserts);
        print("refresh ms", median(ours), "ms");
        print("floor transfer ms", median(transfers), "ms");
        print("floor parse ms", median(parses), "ms");
        print("floor insert ms", median(inserts), "ms");
        print("floor ms", floorMs, "ms");
        std::printf("refresh ratio: %.2f\n", median(ours) / floorMs);
        print("refresh peak MB", peakMegabytes, "MB");
        print("refresh UI stall ms", stall, "ms");
        // No event loop runs after this point, so objects waiting for deleteLater are deleted now,
        // while the application and the portal still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_catalogue failed: %s\n", error.what());
        return 1;
    }
}
