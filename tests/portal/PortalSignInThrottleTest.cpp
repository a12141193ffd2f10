// Repeated wrong passwords lock an account's sign-in for a while, on a portal started with few
// attempts and a short window (--sign-in-attempts, --sign-in-window).

#include "PortalClient.h"
#include "PortalProcess.h"

#include <QTest>

namespace {

// Goes to the portal as --sign-in-attempts and also sets how often the tests fail on purpose, so
// both sides agree on when a lock begins.
constexpr int attempts = 3;
constexpr int windowSeconds = 3;
const std::string password = "right-password";

} // namespace

// All tests share one portal process, and the portal keeps the failure counts, so nothing is reset
// between tests. Each test stays independent by failing on an address that no other test uses.
class PortalSignInThrottleTest : public QObject
{
    Q_OBJECT

private:
    // Must stay above m_client, which is built from it: members are initialised in the order of
    // their declaration.
    PortalProcess m_portal { 50,
        { QStringLiteral("--sign-in-attempts"), QString::number(attempts), QStringLiteral("--sign-in-window"),
            QString::number(windowSeconds) } };
    PortalClient m_client { m_portal };
    int m_accounts = 0;

    // A new account with `password`, so that every test starts with no failures behind it.
    std::string newAccount()
    {
        const std::string email = "throttled" + std::to_string(++m_accounts) + "@acme.example";
        // An empty string reports a refused sign-up, which callers check with QVERIFY. The macro
        // itself cannot be used here, as it leaves a function without returning a value.
        if (m_client.signUp(email, password).status != 200) {
            return {};
        }
        return email;
    }

    // Posts the login itself and hands back the whole answer, because the tests compare status and
    // error code; m_client.signIn only serves to tell whether a sign-in succeeded.
    PortalAnswer signIn(const std::string& email, const std::string& withPassword) const
    {
        return m_client.post("login", { { "username", email }, { "password", withPassword } });
    }

    // Fails `count` times with a wrong password; false as soon as one answer is not the usual refusal.
    bool failSignIn(const std::string& email, int count) const
    {
        for (int failure = 0; failure < count; ++failure) {
            // The failure that fills the count must still get the usual refusal. With 3 attempts,
            // three answers say error.user_not_found and only the fourth request meets the lock.
            if (signIn(email, "wrong-password").errorCode() != QStringLiteral("error.user_not_found")) {
                return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(m_portal.start(), qPrintable(m_portal.errorString())); }

    void lockedAccountRefusesEveryAttempt_data()
    {
        QTest::addColumn<bool>("upperCase");
        QTest::addColumn<QString>("blanks");
        QTest::addColumn<QString>("typedPassword");

        const QString right = QString::fromStdString(password);
        QTest::newRow("right password") << false << QString() << right;
        QTest::newRow("wrong password") << false << QString() << QStringLiteral("wrong-password");
        QTest::newRow("e-mail in capitals") << true << QString() << right;
        QTest::newRow("e-mail between blanks") << false << QStringLiteral("  ") << right;
    }

    void lockedAccountRefusesEveryAttempt()
    {
        QFETCH(bool, upperCase);
        QFETCH(QString, blanks);
        QFETCH(QString, typedPassword);
        const std::string email = newAccount();
        QVERIFY(!email.empty());
        QVERIFY(failSignIn(email, attempts));

        const QString address = QString::fromStdString(email);
        const QString typed = blanks + (upperCase ? address.toUpper() : address) + blanks;
        const PortalAnswer answer = signIn(typed.toStdString(), typedPassword.toStdString());
        // The right password gets 429 as well, so the lock has to be decided before the password
        // counts for anything.
        QCOMPARE(answer.status, 429);
        QCOMPARE(answer.errorCode(), QStringLiteral("error.too_many_attempts"));
    }

    void lockLeavesOtherAccountsAloneAndEndsAfterTheWindow()
    {
        const std::string locked = newAccount();
        const std::string other = newAccount();
        QVERIFY(!locked.empty() && !other.empty());
        QVERIFY(failSignIn(locked, attempts));
        QCOMPARE(signIn(locked, password).errorCode(), QStringLiteral("error.too_many_attempts"));

        QVERIFY2(!m_client.signIn(other, password).empty(), "another account still signs in");
        QVERIFY2(!m_client.signInDemo().empty(), "the demo account still signs in");
        // Refused attempts while it waits do not prolong the lock.
        QTRY_VERIFY_WITH_TIMEOUT(!m_client.signIn(locked, password).empty(), windowSeconds * 1000 + 20'000);
    }

    void successForgetsEarlierFailures()
    {
        const std::string email = newAccount();
        QVERIFY(!email.empty());
        // Two failures, a success and two more failures make four in all, more than the limit of
        // 3. The last sign-in can only work if the success in between cleared the first two.
        QVERIFY(failSignIn(email, attempts - 1));
        QVERIFY(!m_client.signIn(email, password).empty());
        QVERIFY(failSignIn(email, attempts - 1));
        QVERIFY2(!m_client.signIn(email, password).empty(), "failures before a success no longer count");
    }

    void unknownAddressIsLockedAlike()
    {
        // No test here signs this address up. It gets the same answers as a real account, first
        // the usual refusal and then the lock, so they do not tell whether an account exists.
        const std::string nobody = "nobody@acme.example";
        QVERIFY(failSignIn(nobody, attempts));
        const PortalAnswer answer = signIn(nobody, password);
        QCOMPARE(answer.status, 429);
        QCOMPARE(answer.errorCode(), QStringLiteral("error.too_many_attempts"));
    }
};

QTEST_GUILESS_MAIN(PortalSignInThrottleTest)

#include "PortalSignInThrottleTest.moc"
