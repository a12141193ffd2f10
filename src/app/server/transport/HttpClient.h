#pragma once

#include "server/transport/AnswerLimits.h"
#include "server/transport/FormEncoding.h"
#include "server/transport/HttpAnswer.h"

#include <QCoroTask>
#include <QString>
#include <chrono>
#include <functional>

struct BuildSettings;
class QObject;

// How long a request may take. Production uses the defaults; tests shorten them.
struct HttpTimeLimits
{
    // A form post in all, answer included.
    std::chrono::milliseconds formPost { std::chrono::seconds(60) };
    // The multipart upload and downloads: the longest time without a byte received or sent, so that
    // a large catalogue on a slow link finishes while a stalled transfer still fails.
    std::chrono::milliseconds transferInactivity { std::chrono::seconds(200) };
};

// All traffic with the server. Each request runs on a network manager of its own and is verified
// against the client's TLS trust; answers are handed back uninterpreted. A status outside 200 to
// 299 or a failed transfer raises HttpRequestError, a form post over its limit or a stalled
// transfer HttpTimeoutError (a form post or an upload keeps running in the background and its
// late answer is dropped; a download is cancelled, since its only result would be thrown away).
class HttpClient
{
public:
    // `settings` (server address, reachability host, TLS trust) outlive the client and are read
    // at each request, so a change to them applies to the next one.
    explicit HttpClient(const BuildSettings& settings, HttpTimeLimits limits = {});

    const BuildSettings& settings() const { return m_settings; }

    // POSTs `fields` form-encoded to the full `address`; no fields give an empty body. An answer
    // beyond `limits` raises AnswerFormatError.
    QCoro::Task<HttpAnswer> post(QString address, FormFields fields, AnswerLimits limits = {}) const;
    // POSTs `fields` as text parts, in order, then the file at `filePath` streamed from disk as
    // the part "file" (application/zip) named `partFileName`, to the endpoint
    // "upload-imagesWishlist" of the server. Its answer has the default limits.
    QCoro::Task<HttpAnswer> postMultipart(FormFields fields, QString partFileName, QString filePath) const;
    // GETs `address` into the file `targetPath`, replacing it only when the whole body arrived.
    // The address comes from a server answer: one that is not https with a host raises
    // RefusedServerAddressError before the target is touched or anything is sent.
    QCoro::Task<HttpAnswer> download(QString address, QString targetPath) const;
    // GETs `address` into memory. `onProgress` hears the bytes received so far and the total (-1
    // while unknown); the request is cancelled (HttpRequestError) as soon as `cancelWith` is
    // destroyed, so a page that goes stops its transfer. The address is admitted as for download().
    using FetchProgress = std::function<void(qint64 received, qint64 total)>;
    QCoro::Task<QByteArray> fetch(QString address, const QObject* cancelWith, FetchProgress onProgress) const;
    // Whether the reachability host of the build settings resolves to an address.
    QCoro::Task<bool> checkInternetConnection() const;

private:
    const BuildSettings& m_settings;
    HttpTimeLimits m_limits;
};
