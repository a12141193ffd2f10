#pragma once

#include "core/BuildSettings.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <nlohmann/json.hpp>

// The built reference portal (veltra-portal) running for one test: on 127.0.0.1 with free ports,
// a temporary data folder and a random demo password. start() waits until the portal prints its
// ready line; the destructor stops it with SIGTERM. The admin helpers call its loopback admin
// interface synchronously and throw std::runtime_error when it refuses.
//
//     PortalProcess portal;
//     QVERIFY2(portal.start(), qPrintable(portal.errorString()));
//     appContext().settings = portal.clientSettings();
//     portal.injectFault({ { "endpoint", "getNews" }, { "status", 500 } });
class PortalProcess
{
public:
    // items: the catalogue's size. arguments: further start options, such as "--require-approval"
    // or "--token-lifetime", "1". dataDir: a data folder to use instead of a fresh temporary one
    // (to restart on the same data).
    explicit PortalProcess(int items = 500, QStringList arguments = {}, QString dataDir = {});
    ~PortalProcess();
    PortalProcess(const PortalProcess&) = delete;
    PortalProcess& operator=(const PortalProcess&) = delete;

    // The veltra-portal executable of this build.
    static QString executablePath();

    // Starts the portal and waits until it is ready (generous time limit: the first start of a data
    // folder generates its content). False with errorString() when it could not start.
    bool start();
    // SIGTERM, then waits; answers the exit code (-1 when it had to be killed or was not running).
    int stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    // "https://127.0.0.1:<port>/mobile/"
    QString baseUrl() const { return m_baseUrl; }
    // "https://127.0.0.1:<port>" followed by path, for document files and other addresses.
    QString url(const QString& path) const;
    QString host() const;
    int port() const;
    // "http://127.0.0.1:<port>/"
    QString adminUrl() const { return m_adminUrl; }
    QString caCertificatePath() const;
    QString dataDir() const { return m_dataDir; }
    QString demoEmail() const { return QStringLiteral("demo@veltra.example"); }
    QString demoPassword() const { return m_demoPassword; }
    // The sign-up token the portal expects (the client's build setting).
    QString signUpToken() const;
    // `base` pointed at this portal: its base address, its CA trusted, "localhost" as reachability host.
    BuildSettings clientSettings(BuildSettings base = BuildSettings::fromBuild()) const;

    // What the portal wrote so far: its console (standard output) and its request log (standard error).
    QByteArray console();
    QByteArray requestLog();

    // Admin interface (see tools/portal/README.md).
    nlohmann::json adminGet(const QString& path) const;
    QByteArray adminGetBytes(const QString& path) const;
    nlohmann::json adminPost(const QString& path, const nlohmann::json& body) const;
    nlohmann::json adminDelete(const QString& path) const;

    // {"endpoint": "..." | "file": "...", "delayMs" | "status" + "body" | "malformedBody" |
    // "closeConnection" | "acceptLimit" | "trickleBytes" + "tricklePauseMs" | "stallAfterBytes" +
    // "stallMs", "times"}; a file is named by its path under /files/ (see servedFilePath).
    void injectFault(const nlohmann::json& fault) const;
    // Slow links for the download of `file`: its bytes go out `chunkBytes` at a time with `pauseMs`
    // between chunks; or `afterBytes` of them, then nothing for `stallMs`, then the rest.
    void trickleFile(const QString& file, int chunkBytes, int pauseMs) const;
    void stallFile(const QString& file, qint64 afterBytes, int stallMs) const;
    // The path under /files/ that names a served file in a fault, from its address as the portal's
    // answers give it ("https://127.0.0.1:<port>/files/media/x.pdf"); a path is answered as it is.
    static QString servedFilePath(const QString& file);
    void clearFaults() const;
    nlohmann::json uploadedWishlists() const;
    nlohmann::json uploadedArchives() const;
    QByteArray uploadedArchive(qint64 id) const;
    void clearUploads() const;
    // Moves the document's updatedAt forward; answers the new ISO text.
    QString touchDocument(const QString& documentName) const;
    void approveAccount(const QString& email) const;

private:
    void collectOutput();

    int m_items;
    QStringList m_arguments;
    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    QString m_dataDir;
    QString m_demoPassword;
    QString m_baseUrl;
    QString m_adminUrl;
    QString m_error;
    QByteArray m_console;
    QByteArray m_log;
    std::unique_ptr<QProcess> m_process;
};
