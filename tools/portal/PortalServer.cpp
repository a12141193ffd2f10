/*
 * Assembles the portal and runs its two web servers, each on its own thread. The constructor does
 * the slow preparation, from certificates and database to sample content, so that start() only has
 * to install handlers, bind the ports and launch the threads. One fault injector and one stop
 * signal are shared by the parts that answer requests. The URLs are complete only after start(),
 * when the real ports are known.
 */
#include "PortalServer.h"

#include "Certificates.h"
#include "ContentGenerator.h"
#include "JsonAnswer.h"
#include "PrivateDataFolder.h"

#include <iostream>
#include <stdexcept>

namespace portal {

// Members are initialised in the order of the header, whatever the order here, and that order
// matters: makeHttpsServer() prepares the data folder before the database file is opened in it,
// and the objects passed by reference are declared before those that receive them.
PortalServer::PortalServer(Options options, std::ostream& console, std::ostream& log)
    : m_options(std::move(options))
    , m_https(makeHttpsServer(m_options, console))
    , m_database(m_options.dataDir / "portal.sqlite")
    , m_accounts(m_database, PasswordHasher(m_options.passwordIterations), m_options.requireApproval,
          m_options.tokenLifetime, m_options.signInLimits)
    , m_catalogue(m_database)
    , m_documents(m_database)
    , m_news(m_database)
    , m_uploads(m_database, m_options.dataDir / "uploads", m_options.archiveUnpackedLimit)
    , m_mobileApi(m_options, m_accounts, m_catalogue, m_documents, m_news, m_uploads, m_faults, m_stop)
    , m_fileFaults(m_faults, m_stop)
    , m_adminApi(m_accounts, m_documents, m_uploads, m_faults)
    , m_log(log)
{
    prepareContent(console);
}

// Destroying a std::thread that is still joinable ends the process, so the threads are joined here
// even if nobody called stop().
PortalServer::~PortalServer()
{
    stop();
}

std::unique_ptr<httplib::SSLServer> PortalServer::makeHttpsServer(
    const Options& options, std::ostream& console)
{
    // The folder is restricted to its owner before the certificates and keys are put into it.
    PrivateDataFolder::prepare(options.dataDir);
    Certificates certificates(options.dataDir);
    certificates.ensure();
    console << "CA certificate for clients: " << certificates.caCertificatePath().string() << std::endl;
    auto server = std::make_unique<httplib::SSLServer>(
        certificates.serverCertificatePath().c_str(), certificates.serverKeyPath().c_str());
    // The httplib constructor does not throw on an unusable certificate or key; it only leaves the
    // server invalid.
    if (!server->is_valid()) {
        throw std::runtime_error(
            "the TLS server cannot use " + certificates.serverCertificatePath().string());
    }
    return server;
}

void PortalServer::prepareContent(std::ostream& console)
{
    ContentGenerator(m_database, m_documents, m_news, m_options.dataDir / "files", m_options.items, console)
        .ensure();
    m_catalogue.load();
    if (const auto generated = m_accounts.ensureDemoAccount(m_options.demoEmail, m_options.demoPassword)) {
        console << "Demo account created: " << m_options.demoEmail << " with password " << *generated
                << " (shown only this once; --demo-password sets another)" << std::endl;
    } else {
        console << "Demo account: " << m_options.demoEmail << std::endl;
    }
}

// Port 0 lets the system choose a free port, and the chosen one is returned. A fixed port such as
// 8443 comes back as 8443, or as -1 when binding fails, so one check covers both cases.
int PortalServer::bind(httplib::Server& server, const ListenAddress& address, const char* what)
{
    const int port = address.port == 0
        ? server.bind_to_any_port(address.host)
        : (server.bind_to_port(address.host, address.port) ? address.port : -1);
    if (port <= 0) {
        throw std::runtime_error(std::string("cannot listen for the ") + what + " on " + address.text()
            + " (address in use or not available)");
    }
    return port;
}

std::string PortalServer::url(
    const char* scheme, const ListenAddress& address, int port, const char* path) const
{
    // Uses the port really bound, since the configured one may be 0.
    return std::string(scheme) + "://" + ListenAddress { address.host, port }.text() + path;
}

void PortalServer::start(std::function<void()> onFailure)
{
    // The client gets a fixed message; the exception's own text goes only to the error stream.
    const auto exceptionHandler
        = [](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
              std::string what = "unknown error";
              try {
                  std::rethrow_exception(error);
              } catch (const std::exception& exception) {
                  what = exception.what();
              } catch (...) { }
              std::cerr << "Request failed: " << what << std::endl;
              JsonAnswer::object(response, 500, { { "message", "error.internal" } });
          };

    m_mobileApi.install(*m_https);
    m_https->set_mount_point("/files", (m_options.dataDir / "files").string());
    m_fileFaults.install(*m_https, "/files");
    m_https->set_exception_handler(exceptionHandler);
    m_log.attach(*m_https, "api");
    m_adminApi.install(m_admin);
    m_admin.set_exception_handler(exceptionHandler);
    m_log.attach(m_admin, "admin");

    // Binding happens here rather than on the threads, so that a port in use throws to the caller
    // and the files URL is set before the first request is served.
    m_httpsPort = bind(*m_https, m_options.listen, "API");
    m_adminPort = bind(m_admin, m_options.adminListen, "admin interface");
    m_mobileApi.setFilesUrl(url("https", m_options.listen, m_httpsPort, "/files/"));

    // listen_after_bind() blocks until the server ends. onFailure then runs on the listener's own
    // thread, so it must not call stop(), which would make that thread join itself.
    const auto serve = [this, onFailure](httplib::Server& server) {
        return [this, &server, onFailure] {
            server.listen_after_bind();
            if (!m_stopping) {
                onFailure();
            }
        };
    };
    m_httpsThread = std::thread(serve(*m_https));
    m_adminThread = std::thread(serve(m_admin));
}

void PortalServer::stop()
{
    // Set before the servers are stopped, or the listener threads would take this for a failure
    // and call onFailure. A second call, such as the destructor's after an explicit stop(), finds
    // no thread left to join.
    m_stopping = true;
    m_stop.raise();
    m_https->stop();
    m_admin.stop();
    for (std::thread* thread : { &m_httpsThread, &m_adminThread }) {
        if (thread->joinable()) {
            thread->join();
        }
    }
}

std::string PortalServer::mobileUrl() const
{
    return url("https", m_options.listen, m_httpsPort, "/mobile/");
}

std::string PortalServer::adminUrl() const
{
    return url("http", m_options.adminListen, m_adminPort, "/");
}

} // namespace portal
