// The secure store over the real Secret Service of the private test keyring.

#include "platform/SecureStore.h"

#include "RunTask.h"

#include <QTest>
#include <QUuid>

// Writes, reads and removes keys through a real keyring and checks what comes back. The store's
// operations are tasks, and runTask() runs each one to its end before the next begins. A missing
// key reads as an empty optional, which is different from a stored empty text.
class SecureStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsBackWhatWasWritten_data();
    void readsBackWhatWasWritten();
    void missingKeyReadsAsNothing();
    void removeDeletesAndToleratesMissingKeys();
    void servicesDoNotShareKeys();

private:
    // Replaced by init() before each test function and each data row, so no row finds keys left by
    // an earlier one.
    std::unique_ptr<SecureStore> m_store;
};

void SecureStoreTest::init()
{
    // A service of its own, so that test runs sharing the keyring never see each other's keys.
    m_store = std::make_unique<SecureStore>(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
}

void SecureStoreTest::readsBackWhatWasWritten_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QStringLiteral("abc-123");
    // Has to come back as an optional that holds an empty text, not as a missing key.
    QTest::newRow("empty text") << QString();
    QTest::newRow("non-ASCII") << QStringLiteral("città € 日本");
    QTest::newRow("spaces and line breaks") << QStringLiteral(" a\nb\tc ");
}

void SecureStoreTest::readsBackWhatWasWritten()
{
    QFETCH(QString, value);

    // The first write makes the second an overwrite, so the read also proves that the old value is
    // replaced.
    runTask(m_store->write(QStringLiteral("TOKEN"), QStringLiteral("first")));
    runTask(m_store->write(QStringLiteral("TOKEN"), value));

    QCOMPARE(runTask(m_store->read(QStringLiteral("TOKEN"))), std::optional<QString>(value));
}

void SecureStoreTest::missingKeyReadsAsNothing()
{
    QCOMPARE(runTask(m_store->read(QStringLiteral("NEVER_WRITTEN"))), std::optional<QString>());
}

void SecureStoreTest::removeDeletesAndToleratesMissingKeys()
{
    runTask(m_store->write(QStringLiteral("ROLE"), QStringLiteral("agent")));

    runTask(m_store->remove(QStringLiteral("ROLE")));
    // The key is already gone here, and an error raised for that would fail the test.
    runTask(m_store->remove(QStringLiteral("ROLE")));

    QCOMPARE(runTask(m_store->read(QStringLiteral("ROLE"))), std::optional<QString>());
}

void SecureStoreTest::servicesDoNotShareKeys()
{
    // Differs from m_store only in its service name, so finding the key here would mean the name
    // is ignored.
    const SecureStore other(QStringLiteral("veltra-test-") + QUuid::createUuid().toString());
    runTask(m_store->write(QStringLiteral("EMAIL"), QStringLiteral("a@example.com")));

    QCOMPARE(runTask(other.read(QStringLiteral("EMAIL"))), std::optional<QString>());
}

QTEST_GUILESS_MAIN(SecureStoreTest)
#include "SecureStoreTest.moc"
