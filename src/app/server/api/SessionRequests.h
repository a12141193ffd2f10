#pragma once

#include "server/transport/AnswerLimits.h"
#include "server/transport/FormEncoding.h"
#include "server/transport/HttpAnswer.h"

#include <QCoroTask>
#include <QString>

class HttpClient;
class SessionRepository;

// The content requests of the signed-in user: each sends the session token as its first form
// field, "token", and accepts only status 200. A status from 201 to 299 raises RequestError, or
// AnswerFormatError when the answer's "error" member (or, for an answer that is no JSON object,
// the answer itself) is not a text; the transport's own errors pass through unchanged.
class SessionRequests
{
public:
    SessionRequests(const HttpClient& httpClient, const SessionRepository& session);

    // POSTs the token and then `fields` to the server's endpoint `path`; an answer beyond
    // `limits` raises AnswerFormatError.
    QCoro::Task<HttpAnswer> post(
        QString path, FormFields fields = FormFields::object(), AnswerLimits limits = {}) const;
    // POSTs the token, then `fields`, then the archive at `filePath` to "upload-imagesWishlist".
    QCoro::Task<HttpAnswer> postArchive(FormFields fields, QString filePath) const;

private:
    FormFields withToken(const FormFields& fields) const;
    static void requireOk(const HttpAnswer& answer);

    const HttpClient& m_httpClient;
    const SessionRepository& m_session;
};
