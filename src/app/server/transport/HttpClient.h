#pragma once

#include "server/transport/FormEncoding.h"
#include "server/transport/HttpAnswer.h"

#include <QCoroTask>
#include <QString>
#include <chrono>

// How long a request may take, answer included. Production uses the defaults; tests shorten them.
struct HttpTimeLimits
{
    std::chrono::milliseconds formPost { std::chrono::seconds(60) };
    std::chrono::milliseconds transfer { std::chrono::seconds(200) }; // multipart upload, download
};

// All traffic with the server. Each request runs on a network manager of its own and is verified
// against the client's TLS trust; answers are handed back uninterpreted. A status outside 200 to
// 299 or a failed transfer raises HttpRequestError, a request over its limit HttpTimeoutError
// (a form post or an upload keeps running in the background and its late answer is dropped; a
// download is cancelled, since its only result would be thrown away).
class HttpClient
{
public:
    explicit HttpClient(HttpTimeLimits limits = {});

    // POSTs `fields` form-encoded to the full `address`; no fields give an empty body.
    QCoro::Task<HttpAnswer> post(QString address, FormFields fields) const;
    // POSTs `fields` as text parts, in order, then the file at `filePath` streamed from disk as
    // the part "file" (application/zip) named `partFileName`, to the endpoint
    // "upload-imagesWishlist" of the server.
    QCoro::Task<HttpAnswer> postMultipart(FormFields fields, QString partFileName, QString filePath) const;
    // GETs `address` into the file `targetPath`, replacing it only when the whole body arrived.
    QCoro::Task<HttpAnswer> download(QString address, QString targetPath) const;
    // Whether the reachability host of the build settings resolves to an address.
    QCoro::Task<bool> checkInternetConnection() const;

private:
    HttpTimeLimits m_limits;
};
