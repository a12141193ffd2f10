/*
 * Carries out the account requests, from sign-in to deletion of the account. They go to the
 * transport directly instead of through SessionRequests, because some are made before anyone is
 * signed in and each names its own credentials. All but the notification token pass through
 * postExpectingOk. Only login changes the session; the other requests at most read the token, the
 * e-mail or the notification token from it.
 */
#include "server/api/UserRepository.h"

#include "core/AnswerFormatError.h"
#include "core/BuildSettings.h"
#include "core/LogCategories.h"
#include "server/api/SessionRepository.h"
#include "server/transport/HttpClient.h"
#include "server/transport/RequestError.h"

namespace {

QString endpoint(const HttpClient& httpClient, const QString& path)
{
    return httpClient.settings().serverBaseUrl + path;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

UserRepository::UserRepository(const HttpClient& httpClient, SessionRepository& session)
    : m_httpClient(httpClient)
    , m_session(session)
{ }

// Unlike SessionRequests, this does not look into a refused answer: a status such as 204 raises
// RequestError whatever the body holds.
QCoro::Task<HttpAnswer> UserRepository::postExpectingOk(QString path, FormFields fields)
{
    HttpAnswer answer = co_await m_httpClient.post(endpoint(m_httpClient, path), std::move(fields));
    if (answer.status != 200)
        throw RequestError();
    co_return answer;
}

QCoro::Task<LoginModel> UserRepository::login(QString email, QString password, bool userLogged)
{
    // Copied into the parameters, so that the form and the session stored below use the same pair
    // whichever way the sign-in began.
    if (userLogged) {
        email = m_session.email();
        password = m_session.password();
    }
    FormFields fields;
    fields["username"] = text(email);
    fields["password"] = text(password);
    HttpAnswer answer = co_await postExpectingOk(QStringLiteral("login"), std::move(fields));
    nlohmann::ordered_json data = answer.takeData();
    // Checks the shape before the session is touched. An absent token passes here but is refused
    // by setFields, which also leaves the session unchanged.
    const LoginModel model = LoginModel::fromData(data);
    // The session takes these two from the same object as the token, so they are added before it
    // is handed over.
    data["email"] = text(email);
    data["password"] = text(password);
    co_await m_session.setFields(std::move(data));
    qCDebug(lcSession) << "Signed in";
    // Must follow setFields, since it sends the token just stored. An error raised here leaves
    // login without a result, although the session is already stored.
    co_await sendNotificationToken();
    co_return model;
}

QCoro::Task<> UserRepository::sendNotificationToken()
{
    FormFields fields;
    fields["notification_token"] = text(m_session.notificationToken());
    fields["token"] = text(m_session.token());
    // The status is not checked: an answer such as 201 passes silently, while errors of the
    // transport still reach the caller.
    co_await m_httpClient.post(
        endpoint(m_httpClient, QStringLiteral("uploadNotificationToken")), std::move(fields));
}

QCoro::Task<QList<CountryModel>> UserRepository::getCountries()
{
    const HttpAnswer answer = co_await postExpectingOk(QStringLiteral("getCountries"), FormFields::object());
    // Refers into `answer`, which has to outlive the loop below.
    const nlohmann::ordered_json& data = answer.data();
    if (!data.is_array())
        throw AnswerFormatError(std::string("The country list must be an array, but is ") + data.type_name());
    QList<CountryModel> countries;
    countries.reserve(static_cast<qsizetype>(data.size()));
    for (const auto& element : data)
        countries.append(CountryModel::fromJson(element));
    co_return countries;
}

QCoro::Task<> UserRepository::signUp(SignUpPayload payload)
{
    FormFields fields;
    // The token comes from the build settings, because a new customer has no session yet; the
    // whole form travels as JSON text in the single field "data".
    fields["token"] = text(m_httpClient.settings().signUpToken);
    fields["data"] = payload.toJson().dump();
    co_await postExpectingOk(QStringLiteral("upload/signUp"), std::move(fields));
}

QCoro::Task<nlohmann::ordered_json> UserRepository::getVersion()
{
    HttpAnswer answer = co_await postExpectingOk(QStringLiteral("getVersion"), FormFields::object());
    nlohmann::ordered_json data = answer.takeData();
    if (!data.is_object())
        throw AnswerFormatError(
            std::string("The version answer must be an object, but is ") + data.type_name());
    co_return data;
}

QCoro::Task<> UserRepository::recoveryPassword(QString email)
{
    FormFields fields;
    // Changes only this coroutine's own copy: "ab c " is sent as "abc".
    fields["email"] = text(email.remove(u' '));
    co_await postExpectingOk(QStringLiteral("recovery/password"), std::move(fields));
}

QCoro::Task<> UserRepository::changePassword(QString newPassword)
{
    FormFields fields;
    fields["token"] = text(m_session.token());
    // The account is named by the session's e-mail, so a session must be loaded or signed in
    // first.
    fields["username"] = text(m_session.email());
    fields["pwd_new"] = text(newPassword);
    co_await postExpectingOk(QStringLiteral("change/password"), std::move(fields));
}

// Leaves the local session as it is; emptying the secure store is the work of
// SessionRepository::logout.
QCoro::Task<> UserRepository::deleteUser()
{
    FormFields fields;
    fields["token"] = text(m_session.token());
    co_await postExpectingOk(QStringLiteral("delete/user"), std::move(fields));
}
