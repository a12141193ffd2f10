/*
 * Wraps the transport for requests that need a signed-in user. Both posts build their form through
 * withToken, wait for the answer and pass it through requireOk, so callers receive answers of
 * status 200 only. The token is read from the session at each request, so a new sign-in takes
 * effect without rebuilding this object; client and session are held by reference and must outlive
 * it.
 */
#include "server/api/SessionRequests.h"

#include "core/AnswerFormatError.h"
#include "core/BuildSettings.h"
#include "server/api/SessionRepository.h"
#include "server/transport/HttpClient.h"
#include "server/transport/RequestError.h"

#include <QFileInfo>

SessionRequests::SessionRequests(const HttpClient& httpClient, const SessionRepository& session)
    : m_httpClient(httpClient)
    , m_session(session)
{ }

QCoro::Task<HttpAnswer> SessionRequests::post(QString path, FormFields fields, AnswerLimits limits) const
{
    HttpAnswer answer
        = co_await m_httpClient.post(m_httpClient.settings().serverBaseUrl + path, withToken(fields), limits);
    requireOk(answer);
    co_return answer;
}

QCoro::Task<HttpAnswer> SessionRequests::postArchive(FormFields fields, QString filePath) const
{
    // The part carries the archive's base name only: the full path would tell the server the
    // user's account name.
    const QString partFileName = QFileInfo(filePath).fileName();
    HttpAnswer answer = co_await m_httpClient.postMultipart(withToken(fields), partFileName, filePath);
    requireOk(answer);
    co_return answer;
}

FormFields SessionRequests::withToken(const FormFields& fields) const
{
    // The ordered object keeps insertion order, which puts the token first. A "token" among
    // `fields` would replace its value but not its place.
    FormFields all;
    all["token"] = m_session.token().toStdString();
    for (const auto& [name, value] : fields.items())
        all[name] = value;
    return all;
}

void SessionRequests::requireOk(const HttpAnswer& answer)
{
    if (answer.status == 200)
        return;
    // With status 202, {"error": "expired"} raises RequestError and {"error": 5}
    // AnswerFormatError; a body that is not JSON counts as text.
    const bool jsonObject = answer.isJson() && answer.json().is_object();
    const bool textual = jsonObject ? answer.json().contains("error") && answer.json().at("error").is_string()
                                    : !answer.isJson() || answer.json().is_string();
    if (!textual)
        throw AnswerFormatError(
            "The refusal of status " + std::to_string(answer.status) + " carries no error text");
    throw RequestError();
}
