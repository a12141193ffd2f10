/*
 * Carries one request from its start to a checked answer. The constructor prepares TLS and
 * redirects, one of get(), head() or post() starts the request, and the functions after that work
 * on the reply it recorded, so they need it to have been called. A wait ends when the reply
 * finishes, whether well or badly; only answer() or answerDecodedOnWorker() tells which and throws
 * the fitting error. Manager and reply may outlive the exchange, so callbacks attached to the
 * reply hold shared state instead of pointing back here.
 */
#include "server/transport/NetworkExchange.h"

#include "core/AnswerFormatError.h"
#include "core/BuildSettings.h"
#include "core/LogCategories.h"
#include "core/TlsTrust.h"
#include "core/async/WorkerTask.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/HttpTimeoutError.h"
#include "server/transport/RedirectRefusedError.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <memory>

namespace {

// Failures below the HTTP level: connection, TLS, proxy, a broken transfer, a cancelled request.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    // Relies on the order of Qt's enum, where connection and proxy errors come before
    // ContentAccessDenied. Errors that stand for an HTTP status, such as 404, come from there on
    // and are left to checked().
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// Qt joins repeated header lines with ", " and frames the body by the first length alone: an
// answer that announces two different lengths has no one body, and what Qt read may be cut.
bool announcesDifferentLengths(const QNetworkReply& reply)
{
    // "10, 10" passes and "10, 12" does not. Without the header the list holds one empty entry,
    // which equals itself, so the result is false.
    const QList<QByteArray> lengths = reply.rawHeader("Content-Length").split(',');
    return std::any_of(lengths.begin(), lengths.end(),
        [&](const QByteArray& length) { return length.trimmed() != lengths.constFirst().trimmed(); });
}

// A chain of redirects within the server's own origin is short; a longer one is a loop.
constexpr int maxRedirects = 5;

} // namespace

NetworkExchange::NetworkExchange(const QString& address, const BuildSettings& settings)
    : m_request(QUrl(address))
    , m_manager(new QNetworkAccessManager(QCoreApplication::instance()))
{
    m_request.setSslConfiguration(veltraSslConfiguration(settings));
    // Qt ends a redirect to another origin with InsecureRedirectError, which answeredStatus()
    // turns into RedirectRefusedError.
    m_request.setAttribute(
        QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_request.setMaximumRedirectsAllowed(maxRedirects);
}

NetworkExchange::~NetworkExchange()
{
    if (!m_manager)
        return;
    // Deleting the manager would delete its reply as well, so an unfinished request keeps it until
    // finished() is emitted. deleteLater() leaves the reply valid for a signal handler of it that
    // is still on the stack.
    if (m_reply && !m_reply->isFinished())
        QObject::connect(m_reply, &QNetworkReply::finished, m_manager, &QObject::deleteLater);
    else
        m_manager->deleteLater();
}

QNetworkReply* NetworkExchange::get()
{
    return track(m_manager->get(m_request));
}

QNetworkReply* NetworkExchange::head()
{
    return track(m_manager->head(m_request));
}

QNetworkReply* NetworkExchange::post(const QByteArray& body)
{
    return track(m_manager->post(m_request, body));
}

QNetworkReply* NetworkExchange::post(QHttpMultiPart* body)
{
    QNetworkReply* reply = track(m_manager->post(m_request, body));
    // The network manager does not take ownership of a multipart body, and it is read during the
    // whole upload; as a child of the reply it lives exactly as long as needed.
    body->setParent(reply);
    return reply;
}

QNetworkReply* NetworkExchange::track(QNetworkReply* reply)
{
    m_reply = reply;
    return reply;
}

// Watches the reply started before. The announced length stops a large answer before its body is
// read, and the buffered bytes catch one that announces no length or unfolds beyond it. The buffer
// shows the whole size only while nobody reads from the reply, so this does not fit a reply that
// is drained as it arrives.
void NetworkExchange::limitAnswer(AnswerLimits limits)
{
    m_maxBytes = limits.maxBytes;
    QNetworkReply* reply = m_reply;
    // The flag is shared with the reply's handlers, which may run after the exchange is gone. With
    // the default limit 1048576 bytes pass and 1048577 stop the request.
    const auto stopWhenOver = [reply, oversized = m_oversized, maxBytes = limits.maxBytes](qint64 bytes) {
        if (bytes <= maxBytes || *oversized)
            return;
        *oversized = true;
        // abort() emits finished() at once and may resume the waiting coroutine, so the flag has
        // to be set before it.
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopWhenOver] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid())
            stopWhenOver(announced.toLongLong());
    });
    // What is buffered is the decoded body, so a compressed answer is measured as it unfolds.
    QObject::connect(reply, &QNetworkReply::readyRead, reply,
        [reply, stopWhenOver] { stopWhenOver(reply->bytesAvailable()); });
}

QCoro::Task<> NetworkExchange::finishWithin(std::chrono::milliseconds limit)
{
    // finished() is not emitted a second time, so waiting for it now would run into the limit.
    if (m_reply->isFinished())
        co_return;
    const auto finished = co_await qCoro(m_reply.data(), &QNetworkReply::finished, limit);
    // The reply is not aborted here: the destructor lets it run to its end, and its late answer
    // goes nowhere.
    if (!finished)
        throw HttpTimeoutError(displayAddress(), limit);
}

QCoro::Task<> NetworkExchange::finishUnlessStalledFor(std::chrono::milliseconds limit)
{
    if (m_reply->isFinished())
        co_return;
    // Shared because the handlers below belong to the reply and may still fire when this coroutine
    // has ended with a timeout.
    const auto sinceLastByte = std::make_shared<QElapsedTimer>();
    sinceLastByte->start();
    const auto noteActivity = [sinceLastByte] { sinceLastByte->restart(); };
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, m_reply, noteActivity);
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply, noteActivity);
    QObject::connect(m_reply, &QNetworkReply::uploadProgress, m_reply, noteActivity);
    for (;;) {
        const std::chrono::milliseconds idle(sinceLastByte->elapsed());
        if (idle >= limit)
            throw HttpTimeoutError::stalled(displayAddress(), limit);
        // Waits only for what is left of the limit, and a wait that runs out proves nothing yet.
        // With a limit of 200 s and the last byte at 50 s, the first wait ends at 200 s with 150 s
        // idle; the next lasts 50 s, and only then is the transfer stalled.
        const auto finished = co_await qCoro(m_reply.data(), &QNetworkReply::finished, limit - idle);
        if (finished)
            co_return;
    }
}

HttpAnswer NetworkExchange::answer(const QByteArray& body) const
{
    return checked(HttpAnswer::decode(answeredStatus(), m_reply->rawHeader("Content-Type"), body));
}

QCoro::Task<HttpAnswer> NetworkExchange::answerDecodedOnWorker(QByteArray body) const
{
    // Status and type are read here, before the worker starts, so the worker never touches the
    // reply. answeredStatus() also throws here, before any decoding. The exchange must live until
    // the task ends, since checked() uses it after the wait.
    auto decoding = [status = answeredStatus(), type = m_reply->rawHeader("Content-Type"),
                        body = std::move(body)] { return HttpAnswer::decode(status, type, body); };
    co_return checked(co_await runOnWorker(std::move(decoding)));
}

// Returns the HTTP status of an answer that arrived whole, or throws. The order of the checks
// matters: an oversized answer was aborted and a refused redirect has a low error number, so both
// would otherwise be reported as plain transport failures.
int NetworkExchange::answeredStatus() const
{
    if (*m_oversized) {
        qCDebug(lcHttp).noquote() << displayAddress() << "answered more than" << m_maxBytes << "bytes";
        throw AnswerFormatError("The answer of " + displayAddress().toStdString() + " is larger than "
            + std::to_string(m_maxBytes) + " bytes");
    }
    if (m_reply->error() == QNetworkReply::InsecureRedirectError) {
        // Location may be relative, so it is resolved against the address that sent it.
        const QUrl target = m_reply->url().resolved(QUrl::fromEncoded(m_reply->rawHeader("Location")));
        qCDebug(lcHttp).noquote() << displayAddress() << "redirected elsewhere; not followed";
        throw RedirectRefusedError(target);
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && announcesDifferentLengths(*m_reply)) {
        qCDebug(lcHttp).noquote() << displayAddress() << "announced different lengths of its answer";
        throw HttpRequestError(displayAddress(), QStringLiteral("the answer announced different lengths"));
    }
    const std::optional<QString> failure = transportFailure();
    // Without a status no HTTP answer came at all; with a status and a failure the body broke off.
    // A plain 404 is neither and is returned as a status.
    if (!status.isValid() || failure) {
        const QString text = failure.value_or(m_reply->errorString());
        qCDebug(lcHttp).noquote() << displayAddress() << "failed:" << text;
        throw HttpRequestError(displayAddress(), text);
    }
    return status.toInt();
}

HttpAnswer NetworkExchange::checked(HttpAnswer answer) const
{
    qCDebug(lcHttp).noquote() << displayAddress() << "answered" << answer.status;
    // The answer moves into the error, so a caller can still read the server's error body from it.
    if (answer.status < 200 || answer.status > 299)
        throw HttpRequestError(displayAddress(), std::move(answer));
    return answer;
}

std::optional<QString> NetworkExchange::transportFailure() const
{
    if (!isTransportFailure(m_reply->error()))
        return std::nullopt;
    // Qt says only that the connection closed; the reader needs to know the answer is incomplete.
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_reply->error() == QNetworkReply::RemoteHostClosedError && announced.isValid()) {
        return QStringLiteral("the answer was cut short: the connection closed before the %1 bytes it "
                              "announced had arrived")
            .arg(announced.toLongLong());
    }
    // Qt's texts may quote the whole address; show it the way every other message does.
    return m_reply->errorString().replace(m_request.url().toString(), displayAddress());
}

// Queries, user information and fragments may hold private values, so messages and logs go through
// here: a path ending in "/list?id=7" is shown as "/list".
QString NetworkExchange::displayAddress(const QUrl& address)
{
    return address.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment);
}
