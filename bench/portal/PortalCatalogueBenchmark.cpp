// bench_portal: how long veltra-portal takes to serve its whole catalogue of 100,000 items, from
// sending the request to the last byte of the answer, over a fresh HTTPS connection as the client
// makes one per request. Prints the median of several runs.

#include "BenchmarkOptions.h"
#include "PortalProcess.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <httplib.h>
#include <vector>

namespace {

// Defaults only: main overwrites both from the options before anything reads them.
int catalogueItems = 100'000;
int runs = 7;

// The constructor only prepares the client; the TCP connection and the TLS handshake happen in its
// first request. The server must present a certificate that the portal's own CA file vouches for.
std::unique_ptr<httplib::SSLClient> connect(const PortalProcess& portal)
{
    auto client = std::make_unique<httplib::SSLClient>(portal.host().toStdString(), portal.port());
    client->set_ca_cert_path(portal.caCertificatePath().toStdString().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(120, 0);
    return client;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const BenchmarkOptions options = BenchmarkOptions::parse(argc, argv);
    catalogueItems = options.itemsOr(100'000, 2'000);
    runs = options.rounds(7);

    PortalProcess portal(catalogueItems);
    if (!portal.start()) {
        std::fprintf(stderr, "bench_portal: %s\n", qPrintable(portal.errorString()));
        return 1;
    }

    const auto signIn = connect(portal)->Post("/mobile/login",
        httplib::Params { { "username", portal.demoEmail().toStdString() },
            { "password", portal.demoPassword().toStdString() } });
    const std::string marker = "\"token\":\"";
    // A request without any answer gives npos here, so the body is not touched through an empty
    // result.
    const std::size_t tokenStart = signIn ? signIn->body.find(marker) : std::string::npos;
    if (!signIn || signIn->status != 200 || tokenStart == std::string::npos) {
        std::fprintf(stderr, "bench_portal: the demo account could not sign in\n");
        return 1;
    }
    // The token runs from behind the marker to the next quote: for "token":"abc" it is abc. The
    // marker must match to the letter, without a space after the colon.
    const std::size_t from = tokenStart + marker.size();
    const std::string token = signIn->body.substr(from, signIn->body.find('"', from) - from);

    std::vector<double> times;
    std::size_t bytes = 0;
    for (int run = 0; run < runs; ++run) {
        // Made before the clock starts, so loading the client is not counted, but the connection
        // made inside Post is.
        auto client = connect(portal);
        const auto started = std::chrono::steady_clock::now();
        const auto answer = client->Post("/mobile/getItems", httplib::Params { { "token", token } });
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
        // The size is tested first: with at least 1000 bytes, size() - 2 cannot wrap round, and an
        // rfind that finds nothing cannot equal it. A body cut off before its closing brackets
        // ends the benchmark instead of counting as a fast run.
        if (!answer || answer->status != 200 || answer->body.size() < 1000
            || answer->body.rfind("]}") != answer->body.size() - 2) {
            std::fprintf(stderr, "bench_portal: the catalogue answer was incomplete\n");
            return 1;
        }
        bytes = answer->body.size();
        times.push_back(elapsed.count());
    }
    std::sort(times.begin(), times.end());
    std::printf("catalogue 100000 bytes: %zu B\n", bytes);
    // The middle of the sorted times: of 7 runs, index 3, the fourth fastest. An even count takes
    // the upper of the two middle ones.
    std::printf("catalogue 100000 ms: %.1f\n", times[times.size() / 2]);
    return 0;
}
