/*
 * Runs a small TLS server on the loopback interface with OpenSSL called directly, so that the way
 * a connection ends is decided here. The outer class has certificates made in its temporary folder
 * and passes them to the engine, which loads them, listens and starts a thread. That thread
 * handles one connection at a time: handshake, request head, fixed answer, chosen ending. An
 * atomic flag, looked at between short polls, ends the thread before the engine frees the socket
 * and the context it works on.
 */
#include "RawTlsServer.h"

#include "TestCertificateAuthority.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Longest wait before the stop flag is looked at again.
constexpr int pollMs = 20;

// Waits for `socket` to be readable; false once `stopping` is set.
bool waitReadable(int socket, const std::atomic<bool>& stopping)
{
    while (!stopping) {
        pollfd watched { socket, POLLIN, 0 };
        // A timeout (0) or a failed poll (-1) goes round again. A hang-up also counts as ready;
        // the accept or read that follows reports it.
        if (poll(&watched, 1, pollMs) > 0)
            return true;
    }
    return false;
}

} // namespace

class RawTlsServer::Engine
{
public:
    Engine(const TestCertificateAuthority& authority, QByteArray answer, Ending ending)
        : m_answer(std::move(answer))
        , m_ending(ending)
        , m_context(SSL_CTX_new(TLS_server_method()))
    {
        if (!m_context
            || SSL_CTX_use_certificate_chain_file(m_context, authority.serverCertificatePath().toLocal8Bit())
                != 1
            || SSL_CTX_use_PrivateKey_file(
                   m_context, authority.serverKeyPath().toLocal8Bit(), SSL_FILETYPE_PEM)
                != 1)
            throw std::runtime_error("The raw TLS server cannot load its certificate");
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address asks for port 0, so the system picks a free port and getsockname()
        // tells which one.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
            || listen(m_listener, 8) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("The raw TLS server cannot listen on 127.0.0.1");
        m_port = ntohs(address.sin_port);
        // Started last, once the members that serve() reads have their values.
        m_thread = std::thread([this] { serve(); });
    }

    ~Engine()
    {
        m_stopping = true;
        // The thread must have ended before the listener and the context it uses are released.
        m_thread.join();
        close(m_listener);
        SSL_CTX_free(m_context);
    }

    int port() const { return m_port; }

private:
    void serve()
    {
        while (waitReadable(m_listener, m_stopping)) {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection >= 0)
                answer(connection);
        }
    }

    void answer(int connection)
    {
        SSL* tls = SSL_new(m_context);
        SSL_set_fd(tls, connection);
        if (SSL_accept(tls) == 1 && readRequestHead(tls, connection)) {
            SSL_write(tls, m_answer.constData(), static_cast<int>(m_answer.size()));
            if (m_ending == Ending::CloseNotifyAndClose)
                SSL_shutdown(tls);
        }
        SSL_free(tls);
        close(connection);
    }

    // Reads up to the blank line that ends the request's head (the tests send bodiless or small
    // requests, whose bodies are read with it or ignored).
    bool readRequestHead(SSL* tls, int connection)
    {
        QByteArray head;
        char buffer[4096];
        while (!head.contains("\r\n\r\n")) {
            // Decrypted bytes may wait inside OpenSSL while the socket is silent. Of a 6000-byte
            // record the first read takes 4096, and polling for the other 1904 would wait in vain.
            if (SSL_pending(tls) == 0 && !waitReadable(connection, m_stopping))
                return false;
            const int read = SSL_read(tls, buffer, sizeof buffer);
            if (read <= 0)
                return false;
            head.append(buffer, read);
        }
        return true;
    }

    QByteArray m_answer;
    Ending m_ending;
    SSL_CTX* m_context;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

RawTlsServer::RawTlsServer(QByteArray answer, Ending ending)
{
    if (!m_directory.isValid())
        throw std::runtime_error("The raw TLS server cannot create its folder");
    const TestCertificateAuthority authority(m_directory.path());
    m_caCertificatePath = authority.caCertificatePath();
    m_engine = std::make_unique<Engine>(authority, std::move(answer), ending);
}

// Defined here because Engine is complete only in this file. The engine, declared last, is
// destroyed before the folder.
RawTlsServer::~RawTlsServer() = default;

QString RawTlsServer::url(const QString& path) const
{
    // `path` is appended as it is, so it must bring its own leading slash.
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_engine->port()).arg(path);
}

QString RawTlsServer::caCertificatePath() const
{
    return m_caCertificatePath;
}
