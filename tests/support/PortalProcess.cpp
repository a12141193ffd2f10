/*
 * Runs the portal as a child process and lets a test steer it. start() launches it and reads its
 * output until the ready line gives two addresses; url(), clientSettings() and the admin calls
 * work from these, so they need a successful start() first. collectOutput() gathers the output in
 * m_console and m_log, for the ready check and for the test. The admin calls make a new HTTP
 * client each time and turn a failed exchange into an exception.
 */
#include "PortalProcess.h"

#include "VeltraBuildConfig.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <httplib.h>
#include <stdexcept>

namespace {

// The first start of a data folder makes certificates, the catalogue, PDFs and a video; sanitizer
// builds on a busy machine take a while for that.
constexpr int readyTimeoutMs = 180'000;
// The time a portal has to end after SIGTERM before stop() kills it and answers -1.
constexpr int stopTimeoutMs = 20'000;

QString randomPassword()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The admin interface's host and port from "http://127.0.0.1:<port>/".
std::unique_ptr<httplib::Client> adminClient(const QString& adminUrl)
{
    const QUrl url(adminUrl);
    auto client = std::make_unique<httplib::Client>(url.host().toStdString(), url.port());
    client->set_read_timeout(60, 0);
    return client;
}

// A status other than 200 counts as a failure, even 201 or 204. The body is then parsed whatever
// the method, so the answer to a DELETE has to be JSON too, or the parser throws.
nlohmann::json checkedJson(const httplib::Result& result, const QString& what)
{
    if (!result) {
        throw std::runtime_error("portal admin " + what.toStdString() + ": no answer ("
            + httplib::to_string(result.error()) + ")");
    }
    if (result->status != 200) {
        throw std::runtime_error("portal admin " + what.toStdString() + ": status "
            + std::to_string(result->status) + " " + result->body);
    }
    return nlohmann::json::parse(result->body);
}

} // namespace

PortalProcess::PortalProcess(int items, QStringList arguments, QString dataDir)
    : m_items(items)
    , m_arguments(std::move(arguments))
    , m_dataDir(std::move(dataDir))
    , m_demoPassword(randomPassword())
{ }

PortalProcess::~PortalProcess()
{
    // The process has to end before the members go, since m_temporaryDir deletes its folder with
    // them.
    stop();
}

QString PortalProcess::executablePath()
{
    return QStringLiteral(VELTRA_PORTAL_EXECUTABLE);
}

bool PortalProcess::start()
{
    m_error.clear();
    if (m_dataDir.isEmpty()) {
        m_temporaryDir = std::make_unique<QTemporaryDir>();
        m_dataDir = m_temporaryDir->filePath(QStringLiteral("portal-data"));
    }
    // The password goes through a file readable by this user only, not the command line.
    const QString passwordFile = m_dataDir + QStringLiteral(".demo-password");
    // The suffix is added to the folder's path, so the file lies beside the data folder, as
    // portal-data.demo-password, and not in it. Permissions are narrowed while the file is empty;
    // the password follows.
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        m_error = QStringLiteral("cannot write ") + passwordFile;
        return false;
    }
    file.write(m_demoPassword.toUtf8());
    file.close();

    m_process = std::make_unique<QProcess>();
    m_process->setProgram(executablePath());
    // Port 0 lets the system pick free ports, so the real ones are known only from the ready line.
    m_process->setArguments(
        QStringList { QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
            QStringLiteral("--admin-listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--data-dir"),
            m_dataDir, QStringLiteral("--demo-password-file"), passwordFile, QStringLiteral("--items"),
            QString::number(m_items),
            // Test accounts need no slow hashes; the stored form still names the cost.
            QStringLiteral("--password-iterations"), QStringLiteral("1000") }
        + m_arguments);
    m_process->start();
    if (!m_process->waitForStarted()) {
        m_error = QStringLiteral("cannot start ") + m_process->program() + QStringLiteral(": ")
            + m_process->errorString();
        return false;
    }

    static const QRegularExpression ready(
        QStringLiteral(R"(veltra-portal ready: (https://\S+) admin (http://\S+))"));
    const QDeadlineTimer deadline(readyTimeoutMs);
    while (!deadline.hasExpired()) {
        collectOutput();
        const QRegularExpressionMatch match = ready.match(QString::fromUtf8(m_console));
        if (match.hasMatch()) {
            m_baseUrl = match.captured(1);
            m_adminUrl = match.captured(2);
            QFile::remove(passwordFile);
            return true;
        }
        // A portal that has ended will not become ready. The collectOutput() after the loop takes
        // what came since the last read, for the error text.
        if (m_process->state() == QProcess::NotRunning) {
            break;
        }
        // Waits a second at most, so that the state and the deadline are looked at again, and less
        // near the end: with 400 ms left it waits 400 ms.
        m_process->waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
    collectOutput();
    QFile::remove(passwordFile);
    m_error = QStringLiteral("veltra-portal did not become ready: ")
        + QString::fromUtf8(m_console + m_log).trimmed();
    stop();
    return false;
}

// A process that has already ended normally still gives its own exit code, so this can be called
// again, as the destructor does. No process, a crash or a kill gives -1.
int PortalProcess::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning) {
        return m_process && m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    }
    m_process->terminate();
    if (!m_process->waitForFinished(stopTimeoutMs)) {
        m_process->kill();
        m_process->waitForFinished();
        collectOutput();
        return -1;
    }
    collectOutput();
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
}

bool PortalProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

void PortalProcess::collectOutput()
{
    if (m_process) {
        // Reading empties QProcess's buffers, so the text is appended here, and reading them
        // elsewhere would leave gaps. They hold only what QProcess has already taken in, during an
        // event loop or a waitFor call.
        m_console += m_process->readAllStandardOutput();
        m_log += m_process->readAllStandardError();
    }
}

QByteArray PortalProcess::console()
{
    collectOutput();
    return m_console;
}

QByteArray PortalProcess::requestLog()
{
    collectOutput();
    return m_log;
}

QString PortalProcess::url(const QString& path) const
{
    QUrl url(m_baseUrl);
    // Replaces the base address's own path, /mobile/, rather than adding to it. The text counts as
    // decoded: a ? in it is encoded and starts no query.
    url.setPath(path);
    return url.toString();
}

QString PortalProcess::host() const
{
    return QUrl(m_baseUrl).host();
}

int PortalProcess::port() const
{
    return QUrl(m_baseUrl).port();
}

QString PortalProcess::caCertificatePath() const
{
    return m_dataDir + QStringLiteral("/ca.pem");
}

QString PortalProcess::signUpToken() const
{
    return QString::fromUtf8(veltra::build::signUpToken);
}

BuildSettings PortalProcess::clientSettings(BuildSettings base) const
{
    base.serverBaseUrl = m_baseUrl;
    base.developmentCaCertificate = caCertificatePath();
    base.reachabilityHost = QStringLiteral("localhost");
    base.signUpToken = signUpToken();
    return base;
}

nlohmann::json PortalProcess::adminGet(const QString& path) const
{
    return checkedJson(adminClient(m_adminUrl)->Get(path.toStdString()), QStringLiteral("GET ") + path);
}

QByteArray PortalProcess::adminGetBytes(const QString& path) const
{
    // Does without checkedJson() because the body is raw bytes, not JSON.
    const httplib::Result result = adminClient(m_adminUrl)->Get(path.toStdString());
    if (!result || result->status != 200) {
        throw std::runtime_error("portal admin GET " + path.toStdString() + " failed");
    }
    return QByteArray::fromStdString(result->body);
}

nlohmann::json PortalProcess::adminPost(const QString& path, const nlohmann::json& body) const
{
    return checkedJson(adminClient(m_adminUrl)->Post(path.toStdString(), body.dump(), "application/json"),
        QStringLiteral("POST ") + path);
}

nlohmann::json PortalProcess::adminDelete(const QString& path) const
{
    return checkedJson(adminClient(m_adminUrl)->Delete(path.toStdString()), QStringLiteral("DELETE ") + path);
}

void PortalProcess::injectFault(const nlohmann::json& fault) const
{
    // The answer is dropped, but a refusal still throws, so a test stops here and not later at a
    // fault that never came.
    adminPost(QStringLiteral("/faults"), fault);
}

void PortalProcess::trickleFile(const QString& file, int chunkBytes, int pauseMs) const
{
    // With chunks of 1000 bytes and pauses of 100 ms, about 10,000 bytes go out per second at
    // most.
    injectFault({ { "file", servedFilePath(file).toStdString() }, { "trickleBytes", chunkBytes },
        { "tricklePauseMs", pauseMs } });
}

void PortalProcess::stallFile(const QString& file, qint64 afterBytes, int stallMs) const
{
    injectFault({ { "file", servedFilePath(file).toStdString() }, { "stallAfterBytes", afterBytes },
        { "stallMs", stallMs } });
}

QString PortalProcess::servedFilePath(const QString& file)
{
    static const QString filesFolder = QStringLiteral("/files/");
    // Only a full address is decoded: one ending in /files/media/my%20film.mp4 gives "media/my
    // film.mp4". A plain path keeps its escapes but also loses a leading /files/; media/x.pdf
    // stays as it is.
    const QString path = file.contains(QStringLiteral("://")) ? QUrl(file).path(QUrl::FullyDecoded) : file;
    return path.startsWith(filesFolder) ? path.mid(filesFolder.size()) : path;
}

void PortalProcess::clearFaults() const
{
    adminDelete(QStringLiteral("/faults"));
}

nlohmann::json PortalProcess::uploadedWishlists() const
{
    return adminGet(QStringLiteral("/uploads/wishlists"));
}

nlohmann::json PortalProcess::uploadedArchives() const
{
    return adminGet(QStringLiteral("/uploads/archives"));
}

QByteArray PortalProcess::uploadedArchive(qint64 id) const
{
    return adminGetBytes(QStringLiteral("/uploads/archives/") + QString::number(id));
}

void PortalProcess::clearUploads() const
{
    adminDelete(QStringLiteral("/uploads"));
}

QString PortalProcess::touchDocument(const QString& documentName) const
{
    // The double braces make an object with one member; a single pair would become an array of two
    // strings. at() throws when the answer has no updatedAt.
    const nlohmann::json answer
        = adminPost(QStringLiteral("/documents/touch"), { { "documentName", documentName.toStdString() } });
    return QString::fromStdString(answer.at("updatedAt").get<std::string>());
}

void PortalProcess::approveAccount(const QString& email) const
{
    adminPost(QStringLiteral("/accounts/approve"), { { "email", email.toStdString() } });
}
