// The account requests against a real HTTPS server, with the session in the real secure store:
// the exact form bodies sent, what is stored, and how refusals and malformed answers raise.

#include "server/api/UserRepository.h"

#include "HttpsTestServer.h"
#include "RunTask.h"
#include "core/AnswerFormatError.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/ErrorManagement.h"
#include "server/api/SessionRepository.h"
#include "server/transport/HttpClient.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/RequestError.h"

#include <QTest>
#include <QUrl>
#include <QUuid>

namespace {

// Paths as the server records them in a request's target; they serve both to script an answer and
// to find the request afterwards.
const QString kLogin = QStringLiteral("/mobile/login");
const QString kNotification = QStringLiteral("/mobile/uploadNotificationToken");

// A form value as HTML forms encode it, computed independently of the client's encoder.
QByteArray formValue(const QString& text)
{
    // Everything but letters, digits and "-._~" is percent-encoded as UTF-8, then the encoded
    // space becomes "+": "pw 1&2" gives "pw+1%262". The replacement cannot hit a "%20" typed in
    // the text itself, as its percent sign has already become "%25".
    return QUrl::toPercentEncoding(text, "-._~").replace("%20", "+");
}

} // namespace

// Scripts an answer per path on a local HTTPS server, runs one UserRepository call through the
// real client, then compares the bytes the server recorded and the values left in the store. A
// successful login posts the notification token as well, so tests that sign in first look up their
// own request by path and not by position.
class UserRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void loginStoresSessionThenSendsNotificationToken();
    void loginTakesEmailAndPasswordAsSent();
    void automaticLoginSendsStoredCredentials();
    void refusedLoginStoresNothing_data();
    void refusedLoginStoresNothing();
    void loginFailsAfterStoringWhenNotificationUploadFails();
    void sendNotificationTokenIgnoresSuccessBody();
    void getCountriesKeepsServerOrder();
    void getCountriesChecksTypes_data();
    void getCountriesChecksTypes();
    void signUpSendsCompactJsonInOrder_data();
    void signUpSendsCompactJsonInOrder();
    void getVersionAnswersDataObject();
    void getVersionRequiresObject();
    void recoveryPasswordRemovesEverySpace();
    void changePasswordKeepsSessionPassword();
    void deleteUserSendsToken();

private:
    // Returns the body of the newest request to a path, or a readable placeholder if there was
    // none.
    QByteArray bodyOfLast(const QString& target) const;
    // Signs in with fixed credentials, leaving token "tok-1", the email and the password in the
    // session unless other data is given.
    void signIn(const QByteArray& data = R"({"data":{"token":"tok-1","role":"agent"}})");

    // The members are destroyed in reverse order, so the repository goes before the session and
    // the client it was given by reference, and the server goes last.
    std::unique_ptr<HttpsTestServer> m_server;
    std::unique_ptr<HttpClient> m_httpClient;
    std::unique_ptr<SessionRepository> m_session;
    std::unique_ptr<UserRepository> m_users;
};

void UserRepositoryTest::init()
{
    m_server = std::make_unique<HttpsTestServer>();
    // The settings must be in place before the client is built from them below, since the server's
    // address is known only once the server exists.
    appContext().settings = m_server->clientSettings();
    appContext().settings.signUpToken = QStringLiteral("5b0e6a9e-3c2f-4f7a-9a51-2d8c7e4b1f03");
    appContext().prefs
        = std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
    m_httpClient = std::make_unique<HttpClient>(appContext().settings);
    m_session = std::make_unique<SessionRepository>(appContext().prefs);
    m_users = std::make_unique<UserRepository>(*m_httpClient, *m_session);
    // Each successful login ends with this request, so it needs an answer by default. A test that
    // wants another outcome scripts the path again, which takes the place of this answer.
    m_server->script(kNotification, ScriptedAnswer::json(200, R"({"data":null})"));
    for (const char* path : { "/mobile/upload/signUp", "/mobile/recovery/password", "/mobile/change/password",
             "/mobile/delete/user" })
        m_server->script(QString::fromLatin1(path), ScriptedAnswer::json(200, R"({"data":"ok"})"));
}

QByteArray UserRepositoryTest::bodyOfLast(const QString& target) const
{
    const QList<RecordedRequest> requests = m_server->requests();
    // Searches from the newest request back, so requests sent by a preceding signIn() to the same
    // path do not hide the one under test.
    for (auto request = requests.crbegin(); request != requests.crend(); ++request) {
        if (request->target == target.toLatin1())
            return request->body;
    }
    // Distinct from an empty body on purpose: getCountries and getVersion are expected to send an
    // empty body, and a request that was never made must not pass for one.
    return "(no request to " + target.toLatin1() + ")";
}

void UserRepositoryTest::signIn(const QByteArray& data)
{
    m_server->script(kLogin, ScriptedAnswer::json(200, data));
    // The space and the "&" in the password make it depend on correct form encoding: left as it
    // is, the "&" would end the field after "pw 1".
    runTask(m_users->login(QStringLiteral("ada@example.com"), QStringLiteral("pw 1&2")));
}

void UserRepositoryTest::loginStoresSessionThenSendsNotificationToken()
{
    runTask(appContext().prefs->write(QStringLiteral("NOTIFICATION_TOKEN"), QStringLiteral("push-1")));
    // Loads the notification token written just above into the session's memory, from where the
    // login is to send it.
    runTask(m_session->init());
    // The answer carries fields that go only into the returned model, such as agent_code and
    // color, beside those the session keeps.
    m_server->script(kLogin,
        ScriptedAnswer::json(200,
            R"({"data":{"token":"tok-1","agent_name":"Ada","agent_last_name":"Rossi","agent_code":"A7",)"
            R"("company":"Cucito","role":"agent","color":"#123456","user_name":"Ada","user_last_name":"Rossi"}})"));

    const LoginModel model
        = runTask(m_users->login(QStringLiteral("ada@example.com"), QStringLiteral("pw 1&2")));

    QCOMPARE(model.token, std::optional<QString>(QStringLiteral("tok-1")));
    QCOMPARE(model.agentCode, std::optional<QString>(QStringLiteral("A7")));
    QCOMPARE(model.color, std::optional<QString>(QStringLiteral("#123456")));
    const QList<RecordedRequest> requests = m_server->requests();
    // Exactly two requests, in this order: the notification upload carries "tok-1", which is known
    // only once the login has been answered.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).target, kLogin.toLatin1());
    // "@" becomes %40, the space "+" and "&" %26; the field names and their order are part of what
    // is compared.
    QCOMPARE(requests.at(0).body, QByteArray("username=ada%40example.com&password=pw+1%262"));
    QCOMPARE(requests.at(1).target, kNotification.toLatin1());
    QCOMPARE(requests.at(1).body, QByteArray("notification_token=push-1&token=tok-1"));
    // Read back through a fresh session, so the values come from the store and not from the memory
    // of the session that signed in.
    SessionRepository stored(appContext().prefs);
    runTask(stored.init());
    QCOMPARE(stored.token(), QStringLiteral("tok-1"));
    QCOMPARE(stored.role(), QStringLiteral("agent"));
    QCOMPARE(stored.userName(), QStringLiteral("Ada"));
    QCOMPARE(stored.userLastName(), QStringLiteral("Rossi"));
    QCOMPARE(stored.email(), QStringLiteral("ada@example.com"));
    QCOMPARE(stored.password(), QStringLiteral("pw 1&2"));
    QVERIFY(m_session->isUserLogged());
}

void UserRepositoryTest::loginTakesEmailAndPasswordAsSent()
{
    // The answer contains an email and a password of its own. The credentials the user signed in
    // with must win over them, since an automatic login later sends the stored ones. A null role
    // and absent names are accepted and stored as empty.
    signIn(R"({"data":{"token":"tok-1","role":null,"email":"server@example.com","password":"server"}})");

    SessionRepository stored(appContext().prefs);
    runTask(stored.init());
    QCOMPARE(stored.token(), QStringLiteral("tok-1"));
    QCOMPARE(stored.role(), QString());
    QCOMPARE(stored.userName(), QString());
    QCOMPARE(stored.userLastName(), QString());
    QCOMPARE(stored.email(), QStringLiteral("ada@example.com"));
    QCOMPARE(stored.password(), QStringLiteral("pw 1&2"));
}

void UserRepositoryTest::automaticLoginSendsStoredCredentials()
{
    signIn();
    // Imitates a restart: the new session knows the credentials only from the store, and a second
    // repository is built on it with the same client.
    SessionRepository atNextStart(appContext().prefs);
    runTask(atNextStart.init());
    UserRepository users(*m_httpClient, atNextStart);

    // With the last argument true, the email and password passed in are ignored and those of the
    // session are sent. The answer scripted by signIn() serves this second login too.
    runTask(users.login(QStringLiteral("ignored@example.com"), QStringLiteral("ignored"), true));

    QCOMPARE(bodyOfLast(kLogin), QByteArray("username=ada%40example.com&password=pw+1%262"));
}

void UserRepositoryTest::refusedLoginStoresNothing_data()
{
    QTest::addColumn<ScriptedAnswer>("answer");
    QTest::addColumn<QString>("shown");

    // The error code is found under "error" here and under "message" in the next row; both must
    // lead to their own text and not to the general one.
    QTest::newRow("404 user not found") << ScriptedAnswer::json(404, R"({"error":"error.user_not_found"})")
                                        << QStringLiteral("User not found");
    QTest::newRow("403 disabled") << ScriptedAnswer::json(403, R"({"message":"error.user_disabled"})")
                                  << QStringLiteral("User disabled");
    // The body would be a valid login, so it is the status alone that causes the refusal: login
    // accepts 200 only, not any 2xx.
    QTest::newRow("201 instead of 200")
        << ScriptedAnswer::json(201, R"({"data":{"token":"tok-1"}})") << QStringLiteral("Network error");
    QTest::newRow("token not a text")
        << ScriptedAnswer::json(200, R"({"data":{"token":5}})") << QStringLiteral("Network error");
    QTest::newRow("no token") << ScriptedAnswer::json(200, R"({"data":{"role":"agent"}})")
                              << QStringLiteral("Network error");
    // The token is good and only a field that is never stored has the wrong type. The whole answer
    // must therefore be checked before the first write to the store.
    QTest::newRow("colour not a text") << ScriptedAnswer::json(200, R"({"data":{"token":"tok-1","color":1}})")
                                       << QStringLiteral("Network error");
    // The token stands at the top level and not under "data", where it is looked for.
    QTest::newRow("no data") << ScriptedAnswer::json(200, R"({"token":"tok-1"})")
                             << QStringLiteral("Network error");
    QTest::newRow("text body") << ScriptedAnswer::text(200, "OK") << QStringLiteral("Network error");
}

void UserRepositoryTest::refusedLoginStoresNothing()
{
    QFETCH(ScriptedAnswer, answer);
    QFETCH(QString, shown);
    m_server->script(kLogin, answer);

    try {
        runTask(m_users->login(QStringLiteral("ada@example.com"), QStringLiteral("pw")));
        QFAIL("the sign-in must fail");
    } catch (...) {
        // The rows raise different exception types, so each is caught and judged by the text
        // errorManagement() makes of it, which has to be called while the exception is still being
        // handled.
        QCOMPARE(errorManagement(std::current_exception()), shown);
    }

    // A second request would mean that the notification upload was tried although the login had
    // failed.
    QCOMPARE(m_server->requests().size(), 1);
    // An empty optional means that the key does not exist, which is more than an empty token.
    QCOMPARE(runTask(appContext().prefs->read(QStringLiteral("TOKEN"))), std::optional<QString>());
    QVERIFY(!m_session->isUserLogged());
}

void UserRepositoryTest::loginFailsAfterStoringWhenNotificationUploadFails()
{
    // Replaces the success answer scripted in init(), so the login itself succeeds and only the
    // upload after it fails.
    m_server->script(kNotification, ScriptedAnswer::json(500, R"({"error":"boom"})"));
    m_server->script(kLogin, ScriptedAnswer::json(200, R"({"data":{"token":"tok-1"}})"));

    QVERIFY_THROWS_EXCEPTION(
        HttpRequestError, runTask(m_users->login(QStringLiteral("ada@example.com"), QStringLiteral("pw"))));

    // The session is stored before the upload starts and is not rolled back. A caller that gets
    // this error must not conclude that nobody is signed in.
    QCOMPARE(runTask(appContext().prefs->read(QStringLiteral("TOKEN"))),
        std::optional<QString>(QStringLiteral("tok-1")));
}

void UserRepositoryTest::sendNotificationTokenIgnoresSuccessBody()
{
    // Neither the 202 nor the body that is not JSON may count as an error here, in contrast to
    // login, which needs a 200 with data. It must be scripted before signIn(), as that already
    // sends one such request.
    m_server->script(kNotification, ScriptedAnswer::text(202, "accepted, not JSON"));
    signIn();

    runTask(m_users->sendNotificationToken());

    // No notification token was ever stored; the field is still sent, with an empty value, and not
    // left out.
    QCOMPARE(bodyOfLast(kNotification), QByteArray("notification_token=&token=tok-1"));
}

void UserRepositoryTest::getCountriesKeepsServerOrder()
{
    // IT, CH, AT is not in order of the codes, so sorting by code would be noticed. The unknown
    // field "extra" in the last element must be ignored.
    m_server->script(QStringLiteral("/mobile/getCountries"),
        ScriptedAnswer::json(200,
            R"({"data":[{"countryCode":"IT","countryName":"Italia"},{"countryCode":"CH","countryName":"Schweiz"},)"
            R"({"countryCode":"AT","countryName":"Österreich","extra":1}]})"));

    const QList<CountryModel> countries = runTask(m_users->getCountries());

    QCOMPARE(countries,
        QList<CountryModel>({ { QStringLiteral("IT"), QStringLiteral("Italia") },
            { QStringLiteral("CH"), QStringLiteral("Schweiz") },
            { QStringLiteral("AT"), QStringLiteral("Österreich") } }));
    // An empty body and not the placeholder of bodyOfLast(), so the request was made and carried
    // no form fields.
    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/getCountries")), QByteArray());
}

void UserRepositoryTest::getCountriesChecksTypes_data()
{
    QTest::addColumn<QByteArray>("body");

    // Both fields of a country are required texts: null and a missing field are refused here,
    // whereas login accepts them for everything but the token. One bad element fails the whole
    // list.
    QTest::newRow("name null") << QByteArray(R"({"data":[{"countryCode":"IT","countryName":null}]})");
    QTest::newRow("code missing") << QByteArray(R"({"data":[{"countryName":"Italia"}]})");
    QTest::newRow("code a number") << QByteArray(R"({"data":[{"countryCode":39,"countryName":"Italia"}]})");
    QTest::newRow("element not an object") << QByteArray(R"({"data":["IT"]})");
    QTest::newRow("data not a list") << QByteArray(R"({"data":{"IT":"Italia"}})");
}

void UserRepositoryTest::getCountriesChecksTypes()
{
    QFETCH(QByteArray, body);
    m_server->script(QStringLiteral("/mobile/getCountries"), ScriptedAnswer::json(200, body));

    try {
        runTask(m_users->getCountries());
        // Only this type is caught; another exception would leave the function and fail the test.
        // Inside the handler the same exception is also turned into its displayed text.
        QFAIL("a malformed country list must raise");
    } catch (const AnswerFormatError&) {
        QCOMPARE(errorManagement(std::current_exception()), QStringLiteral("Network error"));
    }
}

void UserRepositoryTest::signUpSendsCompactJsonInOrder_data()
{
    QTest::addColumn<bool>("withCountry");
    QTest::addColumn<QString>("json");

    // The country appears in three fields: its code in both countryCode and country, and its name
    // in countryName.
    QTest::newRow("country chosen")
        << true
        << QStringLiteral(
               R"({"businessName":"Cucito & Figli S.r.l.","legalRepresentativeName":"Zoë",)"
               R"("legalRepresentativeLastName":"D'Angelo","vatCode":"IT01234567890","countryCode":"IT",)"
               R"("countryName":"Italia","address":"Via Roma 1","city":"Forlì","zipCode":"47121",)"
               R"("country":"IT","mobile":"+39 333 1234567","telephone":"","email":"zoe@example.com",)"
               R"("password":"p\"w €"})");
    // Without a country the first two fields become empty texts while "country" becomes null, so
    // the three must not be filled by one common rule.
    QTest::newRow("no country")
        << false
        << QStringLiteral(
               R"({"businessName":"Cucito & Figli S.r.l.","legalRepresentativeName":"Zoë",)"
               R"("legalRepresentativeLastName":"D'Angelo","vatCode":"IT01234567890","countryCode":"",)"
               R"("countryName":"","address":"Via Roma 1","city":"Forlì","zipCode":"47121",)"
               R"("country":null,"mobile":"+39 333 1234567","telephone":"","email":"zoe@example.com",)"
               R"("password":"p\"w €"})");
}

void UserRepositoryTest::signUpSendsCompactJsonInOrder()
{
    QFETCH(bool, withCountry);
    QFETCH(QString, json);
    // The telephone is never set and must still appear in the JSON, as an empty text.
    SignUpPayload payload;
    payload.businessName = QStringLiteral("Cucito & Figli S.r.l.");
    payload.legalRepresentativeName = QStringLiteral("Zoë");
    payload.legalRepresentativeLastName = QStringLiteral("D'Angelo");
    payload.vatCode = QStringLiteral("IT01234567890");
    if (withCountry)
        payload.country = CountryModel { QStringLiteral("IT"), QStringLiteral("Italia") };
    payload.address = QStringLiteral("Via Roma 1");
    payload.city = QStringLiteral("Forlì");
    payload.zipCode = QStringLiteral("47121");
    payload.mobile = QStringLiteral("+39 333 1234567");
    payload.email = QStringLiteral("zoe@example.com");
    // The quote passes through two encodings: JSON makes it \" and the form then %5C%22. The euro
    // sign stays unescaped in the JSON and is sent as its UTF-8 bytes, %E2%82%AC.
    payload.password = QStringLiteral("p\"w €");

    runTask(m_users->signUp(payload));

    // The bytes are compared as a whole, so key order and the absence of spaces in the JSON count.
    // The token is the signUpToken from the settings, not a session token: nobody is signed in at
    // this point.
    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/upload/signUp")),
        "token=5b0e6a9e-3c2f-4f7a-9a51-2d8c7e4b1f03&data=" + formValue(json));
}

void UserRepositoryTest::getVersionAnswersDataObject()
{
    m_server->script(QStringLiteral("/mobile/getVersion"),
        ScriptedAnswer::json(200, R"({"data":{"version":"1.4.0","build":"40","mandatory":true}})"));

    const nlohmann::ordered_json version = runTask(m_users->getVersion());

    // The ordered JSON type keeps the server's key order. A sorting one would put "build" first
    // and fail this comparison.
    QCOMPARE(QByteArray::fromStdString(version.dump()),
        QByteArray(R"({"version":"1.4.0","build":"40","mandatory":true})"));
    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/getVersion")), QByteArray());
}

void UserRepositoryTest::getVersionRequiresObject()
{
    // The "data" field is present but holds a bare text, which must be refused and not handed on
    // to the caller.
    m_server->script(QStringLiteral("/mobile/getVersion"), ScriptedAnswer::json(200, R"({"data":"1.4.0"})"));

    QVERIFY_THROWS_EXCEPTION(AnswerFormatError, runTask(m_users->getVersion()));
}

void UserRepositoryTest::recoveryPasswordRemovesEverySpace()
{
    // Spaces go wherever they stand, also around the dot and the "@", and not just at the ends.
    // Only the space character is meant: the tab stays and is sent as %09.
    runTask(m_users->recoveryPassword(QStringLiteral("  ada .rossi @ example.com\t ")));

    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/recovery/password")),
        QByteArray("email=ada.rossi%40example.com%09"));
}

void UserRepositoryTest::changePasswordKeepsSessionPassword()
{
    signIn();

    runTask(m_users->changePassword(QStringLiteral("new pw")));

    // The user name is the email held by the session, so this call needs a sign-in first; only the
    // new password is passed in.
    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/change/password")),
        QByteArray("token=tok-1&username=ada%40example.com&pwd_new=new+pw"));
    // The call sends the new password but touches neither the memory nor the store, which both
    // still hold the one used to sign in.
    QCOMPARE(m_session->password(), QStringLiteral("pw 1&2"));
    QCOMPARE(runTask(appContext().prefs->read(QStringLiteral("PASSWORD"))),
        std::optional<QString>(QStringLiteral("pw 1&2")));
}

void UserRepositoryTest::deleteUserSendsToken()
{
    // The token that identifies the account to delete comes from the session, so it has to be
    // signed in first.
    signIn();

    runTask(m_users->deleteUser());

    QCOMPARE(bodyOfLast(QStringLiteral("/mobile/delete/user")), QByteArray("token=tok-1"));
}

QTEST_GUILESS_MAIN(UserRepositoryTest)
#include "UserRepositoryTest.moc"
