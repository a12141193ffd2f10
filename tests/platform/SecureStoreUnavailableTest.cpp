// The secure store when no Secret Service can be reached: every operation raises an error that
// names the key and never the value. CTest runs this test with a session bus address that leads
// nowhere.

#include "RunTask.h"
#include "platform/SecureStore.h"

#include <QTest>

class SecureStoreUnavailableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyOperationRaisesNamingTheKey_data();
    void everyOperationRaisesNamingTheKey();
};

void SecureStoreUnavailableTest::everyOperationRaisesNamingTheKey_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("read") << QStringLiteral("read");
    QTest::newRow("write") << QStringLiteral("write");
    QTest::newRow("remove") << QStringLiteral("remove");
}

void SecureStoreUnavailableTest::everyOperationRaisesNamingTheKey()
{
    QFETCH(QString, operation);
    const SecureStore store(QStringLiteral("veltra-test-unavailable"));
    const QString secret = QStringLiteral("s3cret-value-never-shown");

    try {
        if (operation == QLatin1String("read"))
            runTask(store.read(QStringLiteral("PASSWORD")));
        else if (operation == QLatin1String("write"))
            runTask(store.write(QStringLiteral("PASSWORD"), secret));
        else
            runTask(store.remove(QStringLiteral("PASSWORD")));
        QFAIL("the operation must fail without a Secret Service");
    } catch (const SecureStoreError& error) {
        const QString text = QString::fromUtf8(error.what());
        QVERIFY2(text.contains(QLatin1String("\"PASSWORD\"")), qPrintable(text));
        QVERIFY2(text.contains(operation), qPrintable(text));
        QVERIFY2(!text.contains(secret), "the error text must not hold the value");
    }
}

QTEST_GUILESS_MAIN(SecureStoreUnavailableTest)
#include "SecureStoreUnavailableTest.moc"
