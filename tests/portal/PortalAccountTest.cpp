// The account endpoints of the reference portal over real HTTPS: sign-up, sign-in, sessions,
// password recovery and change, erasure, and the codes of every refusal.

#include "SignedInPortal.h"

#include <QTest>

// Posts form fields to a running portal and checks the status, the error code and the JSON data of
// the answers. One session is started for the whole class, and the test functions share its portal
// process and client. The account cycle is a chain in which each step needs the one before it,
// while the refusals are tables of independent requests. The last test reads the portal's own log
// to see what the requests left there.
class PortalAccountTest : public QObject
{
    Q_OBJECT

private:
    // Has to stay before the two references below, which are bound to parts of it when the test
    // object is built.
    SignedInPortal m_session;
    PortalProcess& m_portal = m_session.portal();
    const PortalClient& m_client = m_session.client();

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the test functions, so they can rely on a
    // started portal.
    void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }

    void signInAnswersTokenAndProfile()
    {
        const PortalAnswer answer = m_client.post("login",
            { { "username", m_portal.demoEmail().toStdString() },
                { "password", m_portal.demoPassword().toStdString() } });
        QCOMPARE(answer.status, 200);
        // Only the beginning is compared, so a charset after the media type is allowed.
        QVERIFY2(answer.contentType.find("application/json") == 0, answer.contentType.c_str());
        const nlohmann::json data = answer.json().at("data");
        for (const char* member : { "token", "agent_name", "agent_last_name", "agent_code", "company", "role",
                 "color", "user_name", "user_last_name", "email" }) {
            // The member's name is the failure message, so the output shows which one is missing
            // or not a string.
            QVERIFY2(data.contains(member) && data[member].is_string(), member);
        }
        QCOMPARE(jsonText(data["email"]), m_portal.demoEmail());
        QVERIFY(data["token"].get<std::string>().size() >= 32);

        // signInDemo() gives an empty string when it fails, so that is ruled out before the tokens
        // are compared.
        const std::string second = m_client.signInDemo();
        QVERIFY2(!second.empty() && second != data["token"].get<std::string>(),
            "every sign-in gets a fresh token");
    }

    // Signs up, signs in, changes the password, asks for recovery and erases the account. The
    // address is new to the portal at the start, and the erasure at the end takes it out again.
    void fullAccountCycle()
    {
        const std::string email = "anna.rossi@acme.example";
        QCOMPARE(m_client.signUp(email, "first-password").status, 200);
        // This token is used up to the erasure, so the test also shows that a session survives a
        // password change.
        const std::string token = m_client.signIn(email, "first-password");
        QVERIFY(!token.empty());

        QCOMPARE(
            m_client
                .post("uploadNotificationToken", { { "notification_token", "push-123" }, { "token", token } })
                .status,
            200);
        QCOMPARE(m_client
                     .post("change/password",
                         { { "token", token }, { "username", email }, { "pwd_new", "second-password" } })
                     .status,
            200);
        // signIn() returns an empty token when refused, so both directions are checked: the old
        // password fails and the new one works.
        QVERIFY2(m_client.signIn(email, "first-password").empty(), "the old password no longer signs in");
        QVERIFY(!m_client.signIn(email, "second-password").empty());

        QCOMPARE(m_client.post("recovery/password", { { "email", email } }).status, 200);
        // The newest request is last in the list, so back() must be the one just made.
        const nlohmann::json recoveries = m_portal.adminGet(QStringLiteral("/password-recoveries"));
        QCOMPARE(jsonText(recoveries.back()["email"]), QString::fromStdString(email));

        QCOMPARE(m_client.post("delete/user", { { "token", token } }).status, 200);
        // Erasing the account also ends its sessions: the token that worked a moment ago is now
        // unknown.
        QCOMPARE(m_client.post("getNews", { { "token", token } }).errorCode(),
            QStringLiteral("error.token_not_found"));
        // The correct password is sent, so only the missing account can be the reason for the
        // refusal.
        const PortalAnswer afterErasure
            = m_client.post("login", { { "username", email }, { "password", "second-password" } });
        QCOMPARE(afterErasure.status, 404);
        QCOMPARE(afterErasure.errorCode(), QStringLiteral("error.user_not_found"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("code");

        // Must equal the portal's demo address. Otherwise the first row would test an unknown
        // user, which gets the same answer as a wrong password.
        const QString demo = QStringLiteral("demo@veltra.example");
        QTest::newRow("wrong password")
            << "login" << QVariantMap { { "username", demo }, { "password", "nope-nope" } } << 404
            << "error.user_not_found";
        // Same status and code as a wrong password, so the answer does not tell whether the
        // account exists.
        QTest::newRow("unknown user")
            << "login" << QVariantMap { { "username", "nobody@x.example" }, { "password", "whatever1" } }
            << 404 << "error.user_not_found";
        QTest::newRow("sign-in without fields") << "login" << QVariantMap {} << 400 << "invalid_params";
        QTest::newRow("missing token") << "getNews" << QVariantMap {} << 403 << "error.token_not_found";
        QTest::newRow("unknown token") << "getItems" << QVariantMap { { "token", "0123456789abcdef" } } << 403
                                       << "error.token_not_found";
        // The data is incomplete as well, and would give invalid_params by itself. The expected
        // code shows that the token is checked first.
        QTest::newRow("sign-up with a wrong token")
            << "upload/signUp" << QVariantMap { { "token", "not-the-token" }, { "data", "{}" } } << 403
            << "error.token_not_found";
        QTest::newRow("recovery without e-mail")
            << "recovery/password" << QVariantMap {} << 400 << "error.email_empty";
        QTest::newRow("recovery of an unknown e-mail")
            << "recovery/password" << QVariantMap { { "email", "ghost@x.example" } } << 404
            << "error.email_not_found";
        // An unknown endpoint gives a plain 404 without an error code, unlike the 404 of an
        // unknown user.
        QTest::newRow("unknown endpoint") << "getSomething" << QVariantMap {} << 404 << "";
    }

    void refusals()
    {
        QFETCH(QString, endpoint);
        QFETCH(QVariantMap, fields);
        QFETCH(int, status);
        QFETCH(QString, code);
        httplib::Params params;
        // The table holds Qt types, while the client takes a multimap of standard strings.
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            params.emplace(field.key().toStdString(), field.value().toString().toStdString());
        }
        const PortalAnswer answer = m_client.post(endpoint.toStdString(), params);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.errorCode(), code);
    }

    void signUpRefusals_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("code");

        // Starts from a complete, valid sign-up and lets the row change one member, so the refusal
        // can only come from that change.
        auto payload = [](auto change) {
            nlohmann::ordered_json json = PortalClient::signUpPayload("new.user@acme.example", "long-enough");
            change(json);
            return QString::fromStdString(json.dump());
        };
        // The text breaks off after the colon and cannot be parsed.
        QTest::newRow("not JSON") << "{\"businessName\":"
                                  << "invalid_params";
        // Parses well, but is an array and has no members to look up.
        QTest::newRow("not an object") << "[]"
                                       << "invalid_params";
        QTest::newRow("member missing")
            << payload([](auto& json) { json.erase("vatCode"); }) << "invalid_params";
        QTest::newRow("member of the wrong kind")
            << payload([](auto& json) { json["city"] = 12; }) << "invalid_params";
        // An empty address has a code of its own, while other unusable members share
        // invalid_params.
        QTest::newRow("empty e-mail")
            << payload([](auto& json) { json["email"] = ""; }) << "error.email_empty";
        QTest::newRow("short password")
            << payload([](auto& json) { json["password"] = "short"; }) << "invalid_params";
        QTest::newRow("unknown country")
            << payload([](auto& json) { json["countryCode"] = "XX"; }) << "invalid_params";
        // Letter case in the address is ignored, so one address cannot get two accounts that
        // differ only in capitals.
        QTest::newRow("demo e-mail in other letter case")
            << payload([](auto& json) { json["email"] = "DEMO@veltra.example"; })
            << "error.email_already_exists";
    }

    void signUpRefusals()
    {
        QFETCH(QString, data);
        QFETCH(QString, code);
        // The sign-up token is the right one here, so the refusal has to come from the data.
        const PortalAnswer answer = m_client.post("upload/signUp",
            { { "token", m_portal.signUpToken().toStdString() }, { "data", data.toStdString() } });
        QCOMPARE(answer.errorCode(), code);
        QVERIFY2(answer.status == 400 || answer.status == 404, "refusals use statuses the client translates");
    }

    void countriesAndVersion()
    {
        const nlohmann::json countries = m_client.post("getCountries").json().at("data");
        QVERIFY(countries.is_array() && countries.size() > 5);
        for (const auto& country : countries) {
            QVERIFY(country["countryCode"].is_string() && country["countryName"].is_string());
        }
        const nlohmann::json version = m_client.post("getVersion").json().at("data");
        QVERIFY(version["version"].is_string());
        // The type is checked first because get<bool>() throws for a value of another kind.
        QVERIFY(version["mandatory"].is_boolean());
        QCOMPARE(version["mandatory"].get<bool>(), false);
    }

    void longFormBodiesAreRead()
    {
        // Larger than the HTTP library's own 8 KiB limit for form bodies.
        const std::string padding(20000, 'x');
        // The extra field has no meaning for the sign-in. Status 200 shows that the whole body was
        // read and the unknown field ignored.
        const PortalAnswer answer = m_client.post("login",
            { { "username", m_portal.demoEmail().toStdString() },
                { "password", m_portal.demoPassword().toStdString() }, { "padding", padding } });
        QCOMPARE(answer.status, 200);
    }

    void requestLogNeverShowsSecrets()
    {
        const std::string token = m_client.signInDemo();
        QVERIFY(!token.empty());
        QCOMPARE(m_client.post("getNews", { { "token", token } }).status, 200);
        // The portal logs a request once its answer is out: wait for the line.
        QTRY_VERIFY(m_portal.requestLog().contains("POST /mobile/getNews 200"));
        // Taken after the wait, so the checks below look at a log that already holds both
        // requests.
        const QByteArray log = m_portal.requestLog();
        // Proves that the sign-in was logged at all. Without it, the two checks for absent secrets
        // would also pass on an empty log.
        QVERIFY(log.contains("POST /mobile/login 200"));
        QVERIFY2(!log.contains(token.c_str()), "a token reached the request log");
        QVERIFY2(!log.contains(m_portal.demoPassword().toUtf8()), "a password reached the request log");
        // The process output is separate from the request log and is checked as well.
        QVERIFY2(
            !m_portal.console().contains(m_portal.demoPassword().toUtf8()), "a chosen password was printed");
    }
};

QTEST_GUILESS_MAIN(PortalAccountTest)

#include "PortalAccountTest.moc"
