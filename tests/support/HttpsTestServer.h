#pragma once

#include "RecordedRequest.h"
#include "ScriptedAnswer.h"
#include "core/BuildSettings.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A real HTTPS server on 127.0.0.1 for one test, on a free port, with a certificate signed by a
// throw-away CA made at start. It records every request it receives byte for byte and answers
// as the test scripts it: per path a status, a body, a delay, a connection dropped mid-body, or a
// body sent in pieces with pauses between them;
// GET requests can stream a file from disk, whole or in ranges. Paths without a script get a 404.
class HttpsTestServer
{
public:
    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    quint16 port() const;
    // "https://127.0.0.1:<port>" followed by `path` (which starts with "/").
    QString url(const QString& path) const;
    // The CA that signed the server's certificate.
    QString caCertificatePath() const;
    // `base` pointed at this server: base address url("/mobile/"), its CA trusted, and "localhost"
    // as the reachability host.
    BuildSettings clientSettings(BuildSettings base = BuildSettings::fromBuild()) const;

    // Every later request for `path` (any method) gets `answer`.
    void script(const QString& path, ScriptedAnswer answer);
    // Every later GET for `path` streams the file at `filePath`.
    void serveFile(const QString& path, const QString& filePath,
        const QByteArray& contentType = "application/octet-stream");

    QList<RecordedRequest> requests() const;
    // Requests whose answer has been written out (or cut) completely.
    int finishedExchanges() const;

private:
    class Engine;

    QTemporaryDir m_directory;
    QString m_caCertificatePath;
    std::unique_ptr<Engine> m_engine;
};
