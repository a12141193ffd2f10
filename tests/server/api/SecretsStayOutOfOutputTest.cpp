// Runs the account flows, successful and failing, with every client log category switched on,
// and checks that neither the password nor the token used ever reaches a log line, an error
// text or a text shown to the user.

#include "HttpsTestServer.h"
#include "MessageCapture.h"
#include "RunTask.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"
#include "server/ErrorManagement.h"
#include "server/api/SessionRepository.h"
#include "server/api/UserRepository.h"
#include "server/transport/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// Sends a known password and token through login, password change, account deletion, a download
// and logout against a scripted HTTPS server, then searches everything that came out.
// MessageCapture gathers the log lines, while run collects error texts and the texts
// errorManagement makes of them in m_texts. The capture has to exist before the first flow runs,
// and the search has to wait until background requests have ended.
const QString kPassword = QStringLiteral("Pw-Secret-4242");
const QString kToken = QStringLiteral("Tok-Secret-9191");

} // namespace

class SecretsStayOutOfOutputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noOutputHoldsPasswordOrToken();

private:
    // Runs `task`; a failure's text and the text shown for it are kept for the check.
    void run(QCoro::Task<> task);

    QStringList m_texts;
};

// Swallows the failure so that the next flow still runs. It doesn't tell which flows failed; the
// request count at the end catches those that never reached the server.
void SecretsStayOutOfOutputTest::run(QCoro::Task<> task)
{
    try {
        runTask(std::move(task));
    } catch (const std::exception& error) {
        m_texts.append(QString::fromUtf8(error.what()));
        m_texts.append(errorManagement(std::current_exception()));
    }
}

void SecretsStayOutOfOutputTest::noOutputHoldsPasswordOrToken()
{
    HttpsTestServer server;
    appContext().settings = server.clientSettings();
    appContext().prefs
        = std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
    const QByteArray token = kToken.toUtf8();
    const QByteArray password = kPassword.toUtf8();
    server.script(QStringLiteral("/mobile/login"),
        ScriptedAnswer::json(200, R"({"data":{"token":")" + token + R"("}})"));
    server.script(
        QStringLiteral("/mobile/uploadNotificationToken"), ScriptedAnswer::json(200, R"({"data":null})"));
    // The refusal repeats both secrets in its body, so an error text that quotes the server's
    // answer would be caught.
    server.script(QStringLiteral("/mobile/change/password"),
        ScriptedAnswer::text(400, "password " + password + " refused for token " + token));
    // The answer takes 1500 ms and impatientClient gives up after 200 ms, so the deletion takes
    // the timeout path.
    server.script(QStringLiteral("/mobile/delete/user"), ScriptedAnswer::json(200, "{}").delayedBy(1500ms));
    const QTemporaryDir folder;
    const MessageCapture capture;

    const HttpClient httpClient { appContext().settings };
    const HttpClient impatientClient(
        appContext().settings, { .formPost = 200ms, .transferInactivity = 200ms });
    SessionRepository session(appContext().prefs);
    UserRepository users(httpClient, session);
    UserRepository impatientUsers(impatientClient, session);
    run(session.init());
    // The lambda wraps the login in the Task<> that run takes. Its closure lives until the end of
    // this statement, by which time run has finished the coroutine that uses it.
    run([&]() -> QCoro::Task<> { co_await users.login(QStringLiteral("ada@example.com"), kPassword); }());
    // A second repository over the same store plays the next start of the program.
    SessionRepository nextStart(appContext().prefs);
    UserRepository usersAtNextStart(httpClient, nextStart);
    run(nextStart.init());
    run([&]() -> QCoro::Task<> { co_await usersAtNextStart.login({}, {}, true); }());
    // The new password contains the old one, so the one search for kPassword finds both.
    run(users.changePassword(kPassword + QStringLiteral("-new")));
    run(impatientUsers.deleteUser());
    run(session.setFields(nlohmann::ordered_json { { "token", kToken.toStdString() }, { "role", 1 } }));
    // Here the token is part of the address, so a message quoting the full address would give it
    // away.
    run([&]() -> QCoro::Task<> {
        co_await httpClient.download(server.url(QStringLiteral("/files/a.pdf?token=")) + kToken,
            folder.filePath(QStringLiteral("a.pdf")));
    }());
    run(session.logout());
    // Lets the timed-out request end in the background before the output is checked.
    QTRY_COMPARE_WITH_TIMEOUT(
        QCoreApplication::instance()->findChildren<QNetworkAccessManager*>().size(), 0, 10000);

    QCOMPARE(server.requests().size(), 7);
    const QStringList logged = capture.messages();
    // Guards against passing because nothing was captured.
    QVERIFY2(logged.size() > 20, "the client's debug categories must have been captured");
    for (const QString& text : logged + m_texts) {
        // The text is compared with a masked copy: they differ only if a secret occurs, and the
        // failure message can then show the copy without the secret.
        const QString masked = QString(text)
                                   .replace(kPassword, QLatin1String("<password>"))
                                   .replace(kToken, QLatin1String("<token>"));
        QVERIFY2(masked == text, qPrintable(QStringLiteral("a secret was written out: ") + masked));
    }
}

QTEST_GUILESS_MAIN(SecretsStayOutOfOutputTest)
#include "SecretsStayOutOfOutputTest.moc"
