/*
 * Runs requests to the server as coroutines, each on a NetworkExchange that lives in the
 * coroutine's frame. A request is started first, then limits or receivers are attached to its
 * reply, then the coroutine waits, and at last the exchange checks the outcome before anything is
 * handed back. Form posts have one limit for the whole request, while uploads and downloads fail
 * only after a time without activity. The reachability check sends no HTTP request and only
 * resolves a name.
 */
#include "server/transport/HttpClient.h"

#include "core/BuildSettings.h"
#include "core/LogCategories.h"
#include "core/ServerAddress.h"
#include "server/transport/DownloadSink.h"
#include "server/transport/NetworkExchange.h"

#include <QCoroFuture>
#include <QFile>
#include <QHostInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QPromise>
#include <memory>
#include <stdexcept>

namespace {

// A name or file name inside a multipart header, written the way browsers write it.
QByteArray quotedHeaderValue(const QByteArray& text)
{
    // A bare quote would end the value early and a line break would start a new header line; a"b
    // becomes "a%22b" with its outer quotes.
    QByteArray escaped = text;
    escaped.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + escaped + '"';
}

QHttpPart textPart(const std::string& name, const std::string& value)
{
    QHttpPart part;
    part.setRawHeader(
        "Content-Disposition", "form-data; name=" + quotedHeaderValue(QByteArray::fromStdString(name)));
    part.setBody(QByteArray::fromStdString(value));
    return part;
}

QHttpPart filePart(const QString& partFileName, QFile* file)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
        "form-data; name=\"file\"; filename=" + quotedHeaderValue(partFileName.toUtf8()));
    part.setRawHeader("Content-Type", "application/zip");
    // The part reads from the device while the request is sent, so the file must stay open and
    // alive until then.
    part.setBodyDevice(file);
    return part;
}

// What the finished reply carried; a reply stopped early (cancelled, or over its limit) is closed
// and carried nothing the caller may read.
QByteArray bodyOf(QNetworkReply* reply)
{
    return reply->isOpen() ? reply->readAll() : QByteArray();
}

QFuture<QHostInfo> lookUpHost(const QString& host)
{
    // The callback has to be copyable and QPromise is not, so the callback shares ownership; this
    // also keeps the promise alive after this function has returned.
    auto promise = std::make_shared<QPromise<QHostInfo>>();
    promise->start();
    QHostInfo::lookupHost(host, [promise](const QHostInfo& info) {
        promise->addResult(info);
        promise->finish();
    });
    return promise->future();
}

} // namespace

HttpClient::HttpClient(const BuildSettings& settings, HttpTimeLimits limits)
    : m_settings(settings)
    , m_limits(limits)
{ }

QCoro::Task<HttpAnswer> HttpClient::post(QString address, FormFields fields, AnswerLimits limits) const
{
    // Encoded before the exchange exists, so a field that is refused throws with nothing sent.
    const QByteArray body = formUrlEncode(encodeBody(fields));
    NetworkExchange exchange(address, m_settings);
    exchange.request().setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    QNetworkReply* reply = exchange.post(body);
    // Needs the reply, so it comes after post(); it also comes before the wait, during which the
    // answer arrives.
    exchange.limitAnswer(limits);
    co_await exchange.finishWithin(m_limits.formPost);
    co_return co_await exchange.answerDecodedOnWorker(bodyOf(reply));
}

QCoro::Task<HttpAnswer> HttpClient::postMultipart(
    FormFields fields, QString partFileName, QString filePath) const
{
    auto multiPart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // The file is a child of the multipart body, so whatever frees the body closes the file,
    // including the throw below.
    auto* file = new QFile(filePath, multiPart.get());
    if (!file->open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Cannot read %1: %2").arg(filePath, file->errorString()).toStdString());
    for (const auto& [name, value] : encodeBody(fields))
        multiPart->append(textPart(name, value));
    multiPart->append(filePart(partFileName, file));

    NetworkExchange exchange(m_settings.serverBaseUrl + QStringLiteral("upload-imagesWishlist"), m_settings);
    // The exchange takes over the body here and ties it to the reply, because an upload that timed
    // out goes on reading the file after this coroutine has ended.
    QNetworkReply* reply = exchange.post(multiPart.release());
    exchange.limitAnswer({});
    co_await exchange.finishUnlessStalledFor(m_limits.transferInactivity);
    co_return exchange.answer(bodyOf(reply));
}

QCoro::Task<HttpAnswer> HttpClient::download(QString address, QString targetPath) const
{
    // Download addresses come from server answers: refused before the target is touched.
    if (!admitServerAddress(QUrl(address)))
        throw RefusedServerAddressError(QUrl(address));
    // Declared before the exchange and so destroyed after it: on a stall the exchange first leaves
    // its manager waiting for the reply to finish, then the sink aborts the reply, which brings
    // that about.
    DownloadSink sink(targetPath);
    NetworkExchange exchange(address, m_settings);
    sink.receive(exchange.get());
    co_await exchange.finishUnlessStalledFor(m_limits.transferInactivity);
    // finish() runs first, so a full disk is reported as such and not as the cancelled request it
    // led to. answer() then throws for a failed transfer or status, which skips commit() and
    // leaves the target as it was.
    HttpAnswer answer = exchange.answer(sink.finish());
    sink.commit();
    co_return answer;
}

QCoro::Task<QByteArray> HttpClient::fetch(
    QString address, const QObject* cancelWith, FetchProgress onProgress) const
{
    if (!admitServerAddress(QUrl(address)))
        throw RefusedServerAddressError(QUrl(address));
    NetworkExchange exchange(address, m_settings);
    QNetworkReply* reply = exchange.get();
    if (onProgress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, std::move(onProgress));
    // The abort ends the wait below as a finished reply with an error, which answer() turns into
    // HttpRequestError. The reply is the receiver, so the connection ends with it.
    if (cancelWith)
        QObject::connect(cancelWith, &QObject::destroyed, reply, &QNetworkReply::abort);
    co_await exchange.finishUnlessStalledFor(m_limits.transferInactivity);
    QByteArray body = bodyOf(reply);
    // Called for its checks; the decoded answer is dropped and the caller gets the raw bytes.
    exchange.answer(body);
    co_return body;
}

QCoro::Task<bool> HttpClient::checkInternetConnection() const
{
    const QString host = m_settings.reachabilityHost;
    // The host itself is not contacted, so a name that resolves says nothing about whether the
    // host answers.
    const QHostInfo info = co_await lookUpHost(host);
    if (info.error() != QHostInfo::NoError) {
        qCDebug(lcHttp).noquote() << "Reachability host" << host << "did not resolve:" << info.errorString();
        co_return false;
    }
    const QList<QHostAddress> addresses = info.addresses();
    co_return !addresses.isEmpty() && !addresses.constFirst().toString().isEmpty();
}
