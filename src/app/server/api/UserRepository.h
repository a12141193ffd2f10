#pragma once

#include "server/api/CountryModel.h"
#include "server/api/LoginModel.h"
#include "server/api/SignUpPayload.h"
#include "server/transport/FormEncoding.h"
#include "server/transport/HttpAnswer.h"

#include <QCoroTask>
#include <QList>

class HttpClient;
class SessionRepository;

// The account requests to the server. Only status 200 counts as success: any other status that
// reaches a request raises RequestError; the transport's own errors pass through unchanged.
// The transport and the session are the members of the one service container, handed in here.
class UserRepository
{
public:
    UserRepository(const HttpClient& httpClient, SessionRepository& session);

    // Signs in and stores the session, then sends the notification token. With `userLogged` the
    // session's e-mail and password are sent instead of the arguments (automatic sign-in).
    QCoro::Task<LoginModel> login(QString email, QString password, bool userLogged = false);
    QCoro::Task<> sendNotificationToken();
    QCoro::Task<QList<CountryModel>> getCountries();
    QCoro::Task<> signUp(SignUpPayload payload);
    // The "data" object of the answer (the current version of the client).
    QCoro::Task<nlohmann::ordered_json> getVersion();
    // Every space of `email` is removed before sending.
    QCoro::Task<> recoveryPassword(QString email);
    // The session keeps the password of the last sign-in.
    QCoro::Task<> changePassword(QString newPassword);
    QCoro::Task<> deleteUser();

private:
    // Posts to the server's endpoint `path`; raises RequestError unless the status is 200.
    QCoro::Task<HttpAnswer> postExpectingOk(QString path, FormFields fields);

    const HttpClient& m_httpClient;
    SessionRepository& m_session;
};
