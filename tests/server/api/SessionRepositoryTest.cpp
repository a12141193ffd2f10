// The session over the real secure store: keys, read and write orders, type rules, log-out and
// the text of the catalogue download time.

#include "server/api/SessionRepository.h"

#include "MessageCapture.h"
#include "RunTask.h"
#include "core/AnswerFormatError.h"
#include "core/AppContext.h"
#include "platform/SecureStore.h"

#include <QDateTime>
#include <QTest>
#include <QUuid>

namespace {

// Lists every key in the order in which SessionRepository::init() reads them. The read log is
// compared with this list as a whole, so a new key or a changed read order has to be reflected
// here too. Removal and write orders differ from it and are spelled out in their own tests.
const QStringList kAllKeys { QStringLiteral("USER_NAME"), QStringLiteral("USER_LASTNAME"),
    QStringLiteral("TOKEN"), QStringLiteral("NOTIFICATION_TOKEN"), QStringLiteral("EMAIL"),
    QStringLiteral("PASSWORD"), QStringLiteral("ROLE"), QStringLiteral("LAST_DOWNLOAD_ITEM") };

// The keys of the secure-store operations `operation` ("read", "write", "remove") in log order.
QStringList keysOf(const MessageCapture& capture, const QString& operation)
{
    // The prefix ends in a space, so the key begins right after it and runs to the next space or
    // to the end of the message. "Secure store read TOKEN" thus gives "TOKEN", and any words after
    // the key are dropped.
    const QString prefix = QStringLiteral("Secure store %1 ").arg(operation);
    QStringList keys;
    for (const QString& message : capture.messagesOf("veltra.session")) {
        if (message.startsWith(prefix))
            keys.append(message.mid(prefix.size()).section(u' ', 0, 0));
    }
    return keys;
}

// Reads the store directly, past any session's memory. The "(nothing)" text keeps a key that was
// never written or was removed apart from a key that holds an empty string, a difference on which
// the empty-field and log-out tests depend.
QString stored(const QString& key)
{
    return runTask(appContext().prefs->read(key)).value_or(QStringLiteral("(nothing)"));
}

std::chrono::system_clock::time_point localMoment(QDate date, QTime time, int microseconds)
{
    // The moment is built in the machine's local time, as the expected texts are local too, so the
    // rows hold in whatever time zone the tests run. QTime stops at milliseconds, which is why the
    // microseconds are added separately: 123 ms plus 456 µs gives the fraction .123456.
    const QDateTime local(date, time, Qt::LocalTime);
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(local.toMSecsSinceEpoch()))
        + std::chrono::microseconds(microseconds);
}

} // namespace

// Runs each test over its own real store, shared through appContext().prefs. The session under
// test shows what is held in memory, while a second session made over the same store, or a direct
// read with stored(), shows what was really persisted. The order of store operations is taken from
// the "veltra.session" log messages.
class SessionRepositoryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void initOnEmptyStoreGivesSignedOutSession();
    void initReadsEveryKeyInOrder();
    void setFieldsWritesInOrderAndLeavesOtherKeys();
    void setFieldsChecksTypesBeforeWriting_data();
    void setFieldsChecksTypesBeforeWriting();
    void setFieldsTakesAbsentAndNullAsEmpty();
    void lastDownloadItemText_data();
    void lastDownloadItemText();
    void setLastDownloadItemsStoresTheText();
    void logoutEmptiesStoreButKeepsMemory();
    void withoutSecureStoreRaises();
};

void SessionRepositoryTest::init()
{
    // Qt Test calls this before each test function and each data row. The random store name keeps
    // entries left by earlier tests or runs from being read, which the empty-store test in
    // particular relies on.
    appContext().prefs
        = std::make_shared<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
}

void SessionRepositoryTest::initOnEmptyStoreGivesSignedOutSession()
{
    SessionRepository session(appContext().prefs);

    runTask(session.init());

    // Missing keys must not make init() raise; they read as empty. QCOMPARE treats a null and an
    // empty QString as equal, so this does not fix which of the two is returned.
    for (const QString& field :
        { session.userName(), session.userLastName(), session.token(), session.notificationToken(),
            session.email(), session.password(), session.role(), session.lastDownloadItem() })
        QCOMPARE(field, QString());
    QVERIFY(!session.isUserLogged());
}

void SessionRepositoryTest::initReadsEveryKeyInOrder()
{
    // Each value is its own key in lower case, such as "user_name" under USER_NAME, so two fields
    // swapped while reading would show up in the comparisons below.
    for (const QString& key : kAllKeys)
        runTask(appContext().prefs->write(key, key.toLower()));
    SessionRepository session(appContext().prefs);
    const MessageCapture capture;

    runTask(session.init());

    QCOMPARE(keysOf(capture, QStringLiteral("read")), kAllKeys);
    QCOMPARE(session.userName(), QStringLiteral("user_name"));
    QCOMPARE(session.userLastName(), QStringLiteral("user_lastname"));
    QCOMPARE(session.token(), QStringLiteral("token"));
    QCOMPARE(session.notificationToken(), QStringLiteral("notification_token"));
    QCOMPARE(session.email(), QStringLiteral("email"));
    QCOMPARE(session.password(), QStringLiteral("password"));
    QCOMPARE(session.role(), QStringLiteral("role"));
    QCOMPARE(session.lastDownloadItem(), QStringLiteral("last_download_item"));
    QVERIFY(session.isUserLogged());
}

void SessionRepositoryTest::setFieldsWritesInOrderAndLeavesOtherKeys()
{
    // These two keys are not among the fields setFields() writes; they are filled beforehand so
    // that the reload below can show they survive a sign-in.
    runTask(appContext().prefs->write(QStringLiteral("NOTIFICATION_TOKEN"), QStringLiteral("push-1")));
    runTask(appContext().prefs->write(
        QStringLiteral("LAST_DOWNLOAD_ITEM"), QStringLiteral("2024-01-02 03:04:05.006")));
    SessionRepository session(appContext().prefs);
    // Created after the two direct writes above, which would otherwise stand at the head of the
    // write log compared below.
    const MessageCapture capture;

    // The fields come in another order than the one in which they are written, and "company" has
    // no key in the store, so it must be passed over without an error.
    runTask(session.setFields(nlohmann::ordered_json::parse(R"({"password":"pw","email":"ada@example.com",
        "user_last_name":"Rossi","user_name":"Ada","role":"agent","token":"tok-1","company":"ignored"})")));

    // The write order is fixed by setFields() and not by the JSON: password comes first in the
    // input but is written last, and the token goes first. Exact equality also proves that neither
    // NOTIFICATION_TOKEN nor LAST_DOWNLOAD_ITEM is written.
    QCOMPARE(keysOf(capture, QStringLiteral("write")),
        QStringList({ QStringLiteral("TOKEN"), QStringLiteral("ROLE"), QStringLiteral("USER_NAME"),
            QStringLiteral("USER_LASTNAME"), QStringLiteral("EMAIL"), QStringLiteral("PASSWORD") }));
    // A second session has no memory of the call, so its values can only come from the store. The
    // last check of the test then covers the memory of the first session.
    SessionRepository reloaded(appContext().prefs);
    runTask(reloaded.init());
    QCOMPARE(reloaded.token(), QStringLiteral("tok-1"));
    QCOMPARE(reloaded.role(), QStringLiteral("agent"));
    QCOMPARE(reloaded.userName(), QStringLiteral("Ada"));
    QCOMPARE(reloaded.userLastName(), QStringLiteral("Rossi"));
    QCOMPARE(reloaded.email(), QStringLiteral("ada@example.com"));
    QCOMPARE(reloaded.password(), QStringLiteral("pw"));
    QCOMPARE(reloaded.notificationToken(), QStringLiteral("push-1"));
    QCOMPARE(reloaded.lastDownloadItem(), QStringLiteral("2024-01-02 03:04:05.006"));
    QCOMPARE(session.token(), QStringLiteral("tok-1"));
}

void SessionRepositoryTest::setFieldsChecksTypesBeforeWriting_data()
{
    QTest::addColumn<QByteArray>("fields");

    // The token is the one field that must be there as a text: absent, null and a number are all
    // refused. The other fields may be absent or null but not of another type.
    QTest::newRow("token absent") << QByteArray(R"({"role":"agent"})");
    QTest::newRow("token null") << QByteArray(R"({"token":null})");
    QTest::newRow("token a number") << QByteArray(R"({"token":5})");
    // Here and in the next row the token is good and a later field is bad. Writing field by field
    // while checking would already have stored "tok-2" before the error was found.
    QTest::newRow("role a number") << QByteArray(R"({"token":"tok-2","role":7})");
    QTest::newRow("password an object") << QByteArray(R"({"token":"tok-2","password":{}})");
    QTest::newRow("not an object") << QByteArray(R"(["tok-2"])");
}

void SessionRepositoryTest::setFieldsChecksTypesBeforeWriting()
{
    QFETCH(QByteArray, fields);
    SessionRepository session(appContext().prefs);
    // Gives the session known values first, so that the failed call can be seen to leave both
    // memory and store as they were.
    runTask(session.setFields(nlohmann::ordered_json::parse(R"({"token":"tok-1","role":"agent"})")));
    const MessageCapture capture;

    QVERIFY_THROWS_EXCEPTION(
        AnswerFormatError, runTask(session.setFields(nlohmann::ordered_json::parse(fields.toStdString()))));

    // An empty write log is stronger than unchanged values, as it also rules out a write that was
    // undone afterwards.
    QCOMPARE(keysOf(capture, QStringLiteral("write")), QStringList());
    QCOMPARE(session.token(), QStringLiteral("tok-1"));
    QCOMPARE(session.role(), QStringLiteral("agent"));
    QCOMPARE(stored(QStringLiteral("TOKEN")), QStringLiteral("tok-1"));
}

void SessionRepositoryTest::setFieldsTakesAbsentAndNullAsEmpty()
{
    SessionRepository session(appContext().prefs);
    runTask(session.setFields(nlohmann::ordered_json::parse(
        R"({"token":"tok-1","role":"agent","user_name":"Ada","email":"a@b.c"})")));

    // Role is null, and user_name and email are absent, although all three were set by the call
    // above. Each call replaces the whole set of fields, so old values must not remain beside the
    // new token.
    runTask(session.setFields(nlohmann::ordered_json::parse(R"({"token":"tok-2","role":null})")));

    QCOMPARE(session.token(), QStringLiteral("tok-2"));
    // The expected value is the empty string and not "(nothing)": the keys are written with an
    // empty text rather than removed or skipped.
    for (const QString& key : { QStringLiteral("ROLE"), QStringLiteral("USER_NAME"),
             QStringLiteral("USER_LASTNAME"), QStringLiteral("EMAIL"), QStringLiteral("PASSWORD") })
        QCOMPARE(stored(key), QString());
    QCOMPARE(session.role(), QString());
    QCOMPARE(session.userName(), QString());
}

void SessionRepositoryTest::lastDownloadItemText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("microseconds");
    QTest::addColumn<QString>("text");

    // Milliseconds are shown with three digits in every row; three more digits follow only when
    // the microseconds are not zero.
    QTest::newRow("microseconds shown")
        << QDate(2024, 3, 5) << QTime(14, 7, 9, 123) << 456 << QStringLiteral("2024-03-05 14:07:09.123456");
    QTest::newRow("no microseconds") << QDate(2024, 3, 5) << QTime(14, 7, 9, 123) << 0
                                     << QStringLiteral("2024-03-05 14:07:09.123");
    // Zero milliseconds and 7 µs must give .000007. Without padding to three digits the text would
    // read .0007, a hundred times as much.
    QTest::newRow("microseconds padded")
        << QDate(2024, 12, 31) << QTime(23, 59, 59, 0) << 7 << QStringLiteral("2024-12-31 23:59:59.000007");
    QTest::newRow("midnight, nothing fractional")
        << QDate(2025, 1, 1) << QTime(0, 0) << 0 << QStringLiteral("2025-01-01 00:00:00.000");
}

void SessionRepositoryTest::lastDownloadItemText()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(int, microseconds);
    QFETCH(QString, text);

    QCOMPARE(SessionRepository::lastDownloadItemText(localMoment(date, time, microseconds)), text);
}

void SessionRepositoryTest::setLastDownloadItemsStoresTheText()
{
    SessionRepository session(appContext().prefs);

    // The same moment as in the first text row, so the stored text can be compared with a format
    // that is already covered there.
    runTask(session.setLastDownloadItems(localMoment(QDate(2024, 3, 5), QTime(14, 7, 9, 123), 456)));

    QCOMPARE(session.lastDownloadItem(), QStringLiteral("2024-03-05 14:07:09.123456"));
    QCOMPARE(stored(QStringLiteral("LAST_DOWNLOAD_ITEM")), QStringLiteral("2024-03-05 14:07:09.123456"));
}

void SessionRepositoryTest::logoutEmptiesStoreButKeepsMemory()
{
    for (const QString& key : kAllKeys)
        runTask(appContext().prefs->write(key, key.toLower()));
    SessionRepository session(appContext().prefs);
    runTask(session.init());
    const MessageCapture capture;

    runTask(session.logout());

    // The token is removed first and NOTIFICATION_TOKEN last. Unlike setFields(), log-out also
    // clears the download time and the notification token.
    QCOMPARE(keysOf(capture, QStringLiteral("remove")),
        QStringList({ QStringLiteral("TOKEN"), QStringLiteral("ROLE"), QStringLiteral("USER_NAME"),
            QStringLiteral("USER_LASTNAME"), QStringLiteral("EMAIL"), QStringLiteral("PASSWORD"),
            QStringLiteral("LAST_DOWNLOAD_ITEM"), QStringLiteral("NOTIFICATION_TOKEN") }));
    QVERIFY2(session.isUserLogged(), "memory keeps the session until the next init");
    QCOMPARE(session.email(), QStringLiteral("email"));
    // Stands for the next start of the application: only a session that runs init() again after
    // the log-out sees itself signed out.
    SessionRepository nextStart(appContext().prefs);
    runTask(nextStart.init());
    QVERIFY(!nextStart.isUserLogged());
    // The keys must be gone and not merely empty, which stored() tells apart.
    for (const QString& key : kAllKeys)
        QCOMPARE(stored(key), QStringLiteral("(nothing)"));
}

void SessionRepositoryTest::withoutSecureStoreRaises()
{
    // The pointer has to be cleared before the session is made, as the session takes it in its
    // constructor. Construction itself succeeds; the error comes only with the first operation
    // that needs the store. The next test gets a new store from init().
    appContext().prefs.reset();
    SessionRepository session(appContext().prefs);

    QVERIFY_THROWS_EXCEPTION(SecureStoreError, runTask(session.init()));
    QVERIFY_THROWS_EXCEPTION(SecureStoreError, runTask(session.logout()));
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(SessionRepositoryTest)
#include "SessionRepositoryTest.moc"
