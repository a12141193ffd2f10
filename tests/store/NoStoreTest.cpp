/*
 * Runs repository operations against a StoreScope whose store handle is null, as rows of two
 * data-driven tests. Each _data function fills a table with lambdas, and the test function of the
 * same name fetches one per row and calls it. The fixture objects live as long as the test class,
 * so a change made by one row would still be there in the rows after it.
 */
#include "TestModels.h"
#include "core/AppContext.h"
#include "entity/DownloadedFileModel.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/NewsDatabaseRepository.h"
#include "store/QueryProperty.h"

#include <QTest>
#include <functional>

using namespace TestModels;

using ListOperation = std::function<std::size_t()>;
using ChangingOperation = std::function<void()>;
// addColumn and QFETCH handle a column's value through Qt's meta-type system, so the function
// types have to be declared to it.
Q_DECLARE_METATYPE(ListOperation)
Q_DECLARE_METATYPE(ChangingOperation)

// Without a store handle (the store could not be opened) every list operation answers an empty
// list and every changing operation does nothing, and none raises.
class NoStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listOperationsAnswerEmptyLists_data();
    void listOperationsAnswerEmptyLists();
    void changingOperationsDoNothing_data();
    void changingOperationsDoNothing();

private:
    // A scope without a store, as start-up leaves it when the store cannot be opened.
    StoreScope m_scope;
    // The repositories are constructed from m_scope and so have to be declared after it: members
    // are initialised in declaration order.
    NewsDatabaseRepository m_news { m_scope };
    DocumentDatabaseRepository m_documents { m_scope };
    ItemDatabaseRepository m_items { m_scope };
    // Objects handed to the changing operations: they must come back as new as they went in.
    std::shared_ptr<WishlistModel> m_wishlist = wishlist(QStringLiteral("w-1"));
    std::shared_ptr<NewsModel> m_post = news(QStringLiteral("n-1"));
};

void NoStoreTest::initTestCase()
{
    // Guards the premise of both tests: with a store in the scope, the rows would say nothing
    // about the case without one.
    QVERIFY(!m_scope.store);
    // Leaves one recorded but unwritten relation change on the wishlist, which
    // changingOperationsDoNothing() looks for after each of its rows. It is added once, before the
    // first row runs.
    m_wishlist->wishlistItems.add(row(QStringLiteral("A")));
}

void NoStoreTest::listOperationsAnswerEmptyLists_data()
{
    // The lambdas are only stored here. They run later, in the test function, on the same object
    // that `this` points to.
    QTest::addColumn<ListOperation>("operation");
    QTest::newRow("getNews") << ListOperation([this] { return m_news.getNews().size(); });
    QTest::newRow("getDocuments") << ListOperation([this] { return m_documents.getDocuments().size(); });
    QTest::newRow("getWishlistUpload")
        << ListOperation([this] { return m_documents.getWishlistUpload().size(); });
    QTest::newRow("getWishlistUpload with condition") << ListOperation([this] {
        // The calls with a condition get rows of their own, so that building and passing a query
        // is also tried without a store.
        return m_documents.getWishlistUpload(QueryProperty<WishlistModel>("synced").equals(true)).size();
    });
    QTest::newRow("getPdfBrand") << ListOperation([this] {
        return m_documents.getPdfBrand(QueryProperty<PdfBrandModel>("name").contains(QString("a"))).size();
    });
    QTest::newRow("getDownloadedFile") << ListOperation([this] {
        return m_documents
            .getDownloadedFile(QueryProperty<DownloadedFileModel>("fileName").equals(QString("a")))
            .size();
    });
    QTest::newRow("getItems") << ListOperation([this] { return m_items.getItems().size(); });
    QTest::newRow("getWishlistItems") << ListOperation([this] {
        return m_items.getWishlistItems(QueryProperty<WishlistItemModel>("uuidRow").equals(QString("r")))
            .size();
    });
}

void NoStoreTest::listOperationsAnswerEmptyLists()
{
    QFETCH(ListOperation, operation);
    QCOMPARE(operation(), std::size_t(0));
}

void NoStoreTest::changingOperationsDoNothing_data()
{
    QTest::addColumn<ChangingOperation>("operation");
    // The captured pointers share the objects with the members, so an operation that altered its
    // argument would show up in the checks on m_wishlist and m_post.
    const auto list = m_wishlist;
    const auto post = m_post;
    // This row carries a uuidRow, "r-1", unlike the one added in initTestCase(), but its id is
    // still 0.
    const auto storedRow = row(QStringLiteral("B"), QStringLiteral("r-1"));
    QTest::newRow("putNews") << ChangingOperation([this, post] { m_news.putNews({ post }); });
    QTest::newRow("removeNews") << ChangingOperation([this] { m_news.removeNews(); });
    QTest::newRow("replaceNews") << ChangingOperation([this, post] { m_news.replaceNews({ post }); });
    QTest::newRow("putDocuments") << ChangingOperation(
        [this] { m_documents.putDocuments({ document("a") }); });
    QTest::newRow("removeDocuments") << ChangingOperation([this] { m_documents.removeDocuments(); });
    QTest::newRow("replaceDocuments")
        << ChangingOperation([this] { m_documents.replaceDocuments("media", { document("a") }); });
    QTest::newRow("putWishlistUpload")
        << ChangingOperation([this, list] { m_documents.putWishlistUpload({ list }); });
    QTest::newRow("removeWishlistUpload")
        << ChangingOperation([this, list] { m_documents.removeWishlistUpload(*list); });
    QTest::newRow("putWishlistItemUpload")
        << ChangingOperation([this, storedRow] { m_documents.putWishlistItemUpload(storedRow); });
    QTest::newRow("removeWishlistItemUpload")
        << ChangingOperation([this, storedRow] { m_documents.removeWishlistItemUpload(*storedRow); });
    QTest::newRow("putPdfBrand") << ChangingOperation([this] { m_documents.putPdfBrand(pdfBrand("md5")); });
    QTest::newRow("putDownloadedFile") << ChangingOperation(
        [this] { m_documents.putDownloadedFile({ std::make_shared<DownloadedFileModel>() }); });
    QTest::newRow("putItems") << ChangingOperation([this] { m_items.putItems({ item("A") }); });
    QTest::newRow("removeWishlistItems")
        << ChangingOperation([this, storedRow] { m_items.removeWishlistItems(*storedRow); });
}

void NoStoreTest::changingOperationsDoNothing()
{
    QFETCH(ChangingOperation, operation);
    operation();
    // An id other than 0 would mean that a put had treated the object as stored. The checks follow
    // every row, also those that do not touch these two objects.
    QCOMPARE(m_wishlist->id, qint64(0));
    QCOMPARE(m_post->id, qint64(0));
    // The row added in initTestCase() must still count as pending. If a put cleared that record
    // without writing anything, a later put with a store would no longer know of the row.
    QVERIFY2(m_wishlist->wishlistItems.hasPendingChanges(), "recorded changes wait for a store");
}

QTEST_GUILESS_MAIN(NoStoreTest)
#include "NoStoreTest.moc"
