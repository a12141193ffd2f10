#include "TempAppDir.h"
#include "core/AppContext.h"
#include "store/Box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdio>

namespace {

constexpr char childArgument[] = "--put-items-and-wait";
constexpr int itemCount = 100000;
// Spilled pages of the open transaction reach the WAL file long before the commit.
constexpr qint64 walBytesMidway = 1024 * 1024;

// The child's side: stores 100,000 items in one call, says so, then waits to be killed.
int putItemsAndWait(const QString& directory)
{
    const auto store = ObjectStore::open(directory);
    std::vector<std::shared_ptr<ItemModel>> items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        items.push_back(std::make_shared<ItemModel>(
            ItemModel { .itemCode = QStringLiteral("IT%1").arg(i, 6, 10, QChar(u'0')),
                .itemName = QStringLiteral("Spare part number %1").arg(i),
                .productGroupCode = QStringLiteral("G1"),
                .productGroupName = QStringLiteral("Group") }));
    }
    std::puts("putting");
    std::fflush(stdout);
    store->box<ItemModel>().putMany(items);
    std::puts("stored");
    std::fflush(stdout);
    while (std::getchar() != EOF) { }
    return 0;
}

} // namespace

// A process killed in the middle of a large write leaves a store that opens, with either none
// or all of the write.
class StoreCrashTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedDuringALargePutLeavesNoneOrAll();
};

void StoreCrashTest::killedDuringALargePutLeavesNoneOrAll()
{
    TempAppDir appDir;
    const QString directory = appContext().pathOf(QStringLiteral("store"));
    const QString walFile = directory + u'/' + ObjectStore::fileName + QStringLiteral("-wal");

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(childArgument), directory });
    QVERIFY(child.waitForStarted());
    QByteArray output;
    const auto said = [&](const char* line) {
        output += child.readAllStandardOutput();
        return output.contains(line);
    };
    QTRY_VERIFY_WITH_TIMEOUT(said("putting"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(walFile).size() > walBytesMidway || said("stored"), 120000);

    child.kill(); // SIGKILL: no destructor, no rollback, no checkpoint runs in the child
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(!said("stored"), "the put had finished before the kill");

    const auto store = ObjectStore::open(directory);
    const std::size_t stored = store->box<ItemModel>().getAll().size();
    QVERIFY2(stored == 0 || stored == std::size_t(itemCount), QByteArray::number(qulonglong(stored)));
    // The store takes the next write normally.
    store->box<ItemModel>().put(
        std::make_shared<ItemModel>(ItemModel { .itemCode = QStringLiteral("after") }));
    QCOMPARE(store->box<ItemModel>().getAll().size(), stored + 1);
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], childArgument) == 0)
        return putItemsAndWait(QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    StoreCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StoreCrashTest.moc"
