/*
 * Runs a TLS server of the httplib library on a thread of its own and answers requests from a
 * table of routes that the test fills. A request passes the pre-routing handler, then answer()
 * records it, looks up its path and sets the response; a content provider may send the body after
 * that. The test's thread and the library's threads share the routes, the recordings and the
 * counter, so both sides take m_mutex.
 */
#include "HttpsTestServer.h"

#include "TestCertificateAuthority.h"

#include <QFileInfo>
#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <httplib.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <variant>

namespace {

// The most that one call of the provider in serve() sends: a file of 600 KiB leaves as 256, 256
// and 88 KiB.
constexpr size_t kFileChunkBytes = 256 * 1024;

struct ServedFile
{
    std::string path;
    std::string contentType;
};

using Route = std::variant<ScriptedAnswer, ServedFile>;

// The header under which the real content type of a multipart request is kept while the library
// is told it is plain bytes (see Engine's constructor).
constexpr const char* kRecordedContentType = "X-Test-Recorded-Content-Type";

// The library puts the connection's addresses and ports among the request's headers. The client
// never sent them, nor the header that keeps the real content type, so a recording leaves them
// out.
bool isConnectionInfo(const std::string& name)
{
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT"
        || name == kRecordedContentType;
}

RecordedRequest record(const httplib::Request& request, const std::string& body)
{
    RecordedRequest recorded;
    recorded.method = QByteArray::fromStdString(request.method);
    recorded.target = QByteArray::fromStdString(request.target);
    for (const auto& [name, value] : request.headers) {
        if (isConnectionInfo(name))
            continue;
        // For a multipart request Content-Type now reads application/octet-stream, so the value
        // kept aside is recorded in its place.
        const bool hidden = name == "Content-Type" && request.has_header(kRecordedContentType);
        recorded.headers.append({ QByteArray::fromStdString(name),
            QByteArray::fromStdString(hidden ? request.get_header_value(kRecordedContentType) : value) });
    }
    recorded.body = QByteArray::fromStdString(body);
    return recorded;
}

} // namespace

class HttpsTestServer::Engine
{
public:
    explicit Engine(const TestCertificateAuthority& authority)
        : m_server(authority.serverCertificatePath().toLocal8Bit().constData(),
            authority.serverKeyPath().toLocal8Bit().constData())
    {
        if (!m_server.is_valid())
            throw std::runtime_error("The HTTPS test server cannot load its certificate");
        // The library parses multipart bodies itself and never hands their bytes over. Declaring
        // them plain bytes before the body is read keeps them byte for byte; the recording puts
        // the real content type back.
        m_server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
            if (request.is_multipart_form_data()) {
                // The library passes its own non-const request by const reference, so writing to
                // it is allowed. The real type has to be copied aside before it is overwritten.
                auto& writable = const_cast<httplib::Request&>(request);
                const auto contentType = writable.headers.find("Content-Type");
                writable.headers.emplace(kRecordedContentType, contentType->second);
                contentType->second = "application/octet-stream";
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        m_server.Post(".*",
            [this](const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader) {
                std::string body;
                reader([&body](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                });
                answer(request, response, body);
            });
        m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            answer(request, response, request.body);
        });
        // The library calls this once a response is written, while answer() records at the start.
        // During a scripted delay requests() already holds the request, but finishedExchanges()
        // does not count it yet.
        m_server.set_logger([this](const httplib::Request&, const httplib::Response&) {
            const std::lock_guard lock(m_mutex);
            ++m_finishedExchanges;
        });
        // Binding before the thread starts makes the port known when the constructor returns. Both
        // throws also come before it, so no thread is left unjoined.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            throw std::runtime_error("The HTTPS test server cannot listen on 127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // The library's stop() does nothing until the listening loop runs; a server stopped
        // sooner would listen on and its thread never end.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Engine()
    {
        {
            // Set under the lock so that a handler between its check of m_stopping and its sleep
            // cannot miss the wake-up. Without the wake-up, join() would wait until a scripted
            // delay or pause had run out.
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_server.stop();
        m_thread.join();
    }

    quint16 port() const { return static_cast<quint16>(m_port); }

    void setRoute(const std::string& path, Route route)
    {
        const std::lock_guard lock(m_mutex);
        m_routes.insert_or_assign(path, std::move(route));
    }

    QList<RecordedRequest> requests() const
    {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    int finishedExchanges() const
    {
        const std::lock_guard lock(m_mutex);
        return m_finishedExchanges;
    }

private:
    // Records before the lookup, so requests that get a 404 are recorded too. Routes match on the
    // path without the query, while the recording keeps the full target: /a?x=1 is answered by the
    // route /a.
    void answer(const httplib::Request& request, httplib::Response& response, const std::string& body)
    {
        std::unique_lock lock(m_mutex);
        m_requests.append(record(request, body));
        const auto route = m_routes.find(request.path);
        if (route == m_routes.end()) {
            response.status = 404;
            response.set_content("no answer scripted for " + request.path, "text/plain");
            return;
        }
        if (const auto* file = std::get_if<ServedFile>(&route->second)) {
            // Called under the lock because the file entry points into m_routes; serve() takes
            // what it needs before it returns.
            serve(*file, response);
            return;
        }
        // A copy, because the wait gives up the mutex and the test may replace the route
        // meanwhile. Stopping the server ends the wait early.
        const ScriptedAnswer scripted = std::get<ScriptedAnswer>(route->second);
        m_wake.wait_for(lock, scripted.delay, [this] { return m_stopping; });
        lock.unlock();
        response.status = scripted.status;
        if (scripted.pieceBytes) {
            sendInPieces(scripted, response);
            return;
        }
        if (!scripted.cutAfterBytes) {
            response.set_content(scripted.body.toStdString(), scripted.contentType.toStdString());
            return;
        }
        // The full length is announced, but with a body of 1000 bytes and a cut after 300 the
        // first call sends 300 and the next, at offset 300, returns false. The content is shared
        // because the provider runs after answer() has returned.
        const auto content = std::make_shared<std::string>(scripted.body.toStdString());
        const auto sent = static_cast<size_t>(*scripted.cutAfterBytes);
        response.set_content_provider(content->size(), scripted.contentType.toStdString(),
            [content, sent](size_t offset, size_t length, httplib::DataSink& sink) {
                if (offset >= sent)
                    return false; // drops the connection with the body incomplete
                return sink.write(content->data() + offset, std::min(length, sent - offset));
            });
    }

    void sendInPieces(const ScriptedAnswer& scripted, httplib::Response& response)
    {
        const auto content = std::make_shared<std::string>(scripted.body.toStdString());
        const auto piece = static_cast<size_t>(*scripted.pieceBytes);
        const std::chrono::milliseconds pause = scripted.piecePause;
        response.set_content_provider(content->size(), scripted.contentType.toStdString(),
            [this, content, piece, pause](size_t offset, size_t length, httplib::DataSink& sink) {
                // The first piece goes at once, each later one after a pause: 10 bytes in pieces
                // of 4 leave as 4, 4 and 2 with two pauses. The lock's scope ends before the
                // write, so a slow client does not hold up other requests.
                if (offset > 0) {
                    std::unique_lock lock(m_mutex);
                    if (m_wake.wait_for(lock, pause, [this] { return m_stopping; }))
                        return false;
                }
                return sink.write(
                    content->data() + offset, std::min({ length, piece, content->size() - offset }));
            });
    }

    static void serve(const ServedFile& file, httplib::Response& response)
    {
        auto stream = std::make_shared<std::ifstream>(file.path, std::ios::binary);
        const auto size = static_cast<size_t>(QFileInfo(QString::fromStdString(file.path)).size());
        // The library answers Range requests for a provider of known length (206, Content-Range);
        // it announces that only to HEAD requests, while file servers say so in every answer.
        response.set_header("Accept-Ranges", "bytes");
        response.set_content_provider(size, file.contentType,
            [stream, buffer = std::make_shared<std::string>(kFileChunkBytes, '\0')](
                size_t offset, size_t length, httplib::DataSink& sink) {
                // A Range request starts at an offset above zero, so each call seeks first. The
                // read stays within the announced size, and reading nothing returns false, which
                // ends the answer early.
                stream->seekg(static_cast<std::streamoff>(offset));
                stream->read(buffer->data(), static_cast<std::streamsize>(std::min(length, kFileChunkBytes)));
                const auto read = static_cast<size_t>(stream->gcount());
                return read > 0 && sink.write(buffer->data(), read);
            });
    }

    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::map<std::string, Route> m_routes;
    QList<RecordedRequest> m_requests;
    int m_finishedExchanges = 0;
};

HttpsTestServer::HttpsTestServer()
{
    if (!m_directory.isValid())
        throw std::runtime_error("The HTTPS test server cannot create its folder");
    // Only Engine's constructor needs the authority object, but the folder is a member, so it
    // stays in place as long as the server does.
    const TestCertificateAuthority authority(m_directory.path());
    m_caCertificatePath = authority.caCertificatePath();
    m_engine = std::make_unique<Engine>(authority);
}

HttpsTestServer::~HttpsTestServer() = default;

quint16 HttpsTestServer::port() const
{
    return m_engine->port();
}

QString HttpsTestServer::url(const QString& path) const
{
    // The path goes in last, so a %20 in it is not taken for a place marker.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

QString HttpsTestServer::caCertificatePath() const
{
    return m_caCertificatePath;
}

BuildSettings HttpsTestServer::clientSettings(BuildSettings base) const
{
    base.serverBaseUrl = url(QStringLiteral("/mobile/"));
    base.developmentCaCertificate = caCertificatePath();
    base.reachabilityHost = QStringLiteral("localhost");
    return base;
}

void HttpsTestServer::script(const QString& path, ScriptedAnswer answer)
{
    m_engine->setRoute(path.toStdString(), std::move(answer));
}

void HttpsTestServer::serveFile(const QString& path, const QString& filePath, const QByteArray& contentType)
{
    m_engine->setRoute(path.toStdString(), ServedFile { filePath.toStdString(), contentType.toStdString() });
}

QList<RecordedRequest> HttpsTestServer::requests() const
{
    return m_engine->requests();
}

int HttpsTestServer::finishedExchanges() const
{
    return m_engine->finishedExchanges();
}
