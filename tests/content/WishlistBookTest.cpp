// The wishlist book over a real store: what it holds once filled (what a list shows at once from
// tallies, then rows and photos read on a worker, so nothing reads the store later), the row-level changes it
// tells, the rule that a sent wishlist takes no change from anyone, the post's wishlist of a news sheet, and
// the rows it puts back when the store refuses a change.
#include "content/WishlistBook.h"

#include "TestStore.h"
#include "content/WishlistAccountError.h"
#include "content/WishlistReadOnlyError.h"
#include "core/AppContext.h"
#include "repository/Repository.h"
#include "store/ObjectStore.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString account = u"agent@example.com"_s;

// Makes a row that is not yet stored. Its uuid is new on each call, so two rows made for the same
// code are still different rows, which the merging case of refusedChangePutsTheRowsBack depends
// on.
std::shared_ptr<WishlistItemModel> row(const QString& code, qint64 quantity)
{
    auto made = std::make_shared<WishlistItemModel>();
    made->uuidRow = QUuid::createUuid().toString(QUuid::WithoutBraces);
    made->itemCode = code;
    made->itemName = u"Part "_s + code;
    made->itemQuantity = quantity;
    return made;
}

// Starts from WishlistBook::newWishlist and then sets the name and the creation time. The time is
// a parameter because the book orders by it, newest first, and several tests check positions.
std::shared_ptr<WishlistModel> wishlist(const QString& name, const QDateTime& createdAt)
{
    auto made = WishlistBook::newWishlist();
    made->name = name;
    made->createdAt = createdAt;
    return made;
}

// Sets nothing but the uuid, which is what the tests compare with the newsUuid of the wishlist
// made for the post.
NewsModel post(const QString& uuid)
{
    NewsModel made;
    made.uuid = uuid;
    return made;
}

// "name: code=quantity, ..." for every wishlist the store holds, read afresh.
QStringList stored(const Repository& repository)
{
    QStringList texts;
    for (const auto& held : repository.documentDatabaseRepository.getWishlistUpload()) {
        QStringList rows;
        // A row without a code prints as empty text and one without a quantity as 0, so an unset
        // value still shows up in a comparison instead of dropping the row.
        for (const auto& each : held->wishlistItems)
            rows.append(
                each->itemCode.value_or(QString()) + u'=' + QString::number(each->itemQuantity.value_or(0)));
        // The sent mark is part of the text, so a flag changed by mistake fails a before-and-after
        // comparison just as a changed row does.
        texts.append(held->name + u": "_s + rows.join(u", "_s) + (held->synced ? u" (sent)"_s : QString()));
    }
    // Sorting makes the result independent of the order in which the store returns wishlists. The
    // rows inside one wishlist are not sorted, so a change in their order would still be noticed.
    texts.sort();
    return texts;
}

} // namespace

// Each test works on its own repository, store and book, made in init() and dropped in cleanup().
// Tests put wishlists into the store through the repository, then call fill() to bring them into
// the book.
class WishlistBookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void fillingReadsRowsAndPhotosOnce();
    void talliesShowTheRowsBeforeTheyAreRead();
    void fillingKeepsTheObjectsPagesHold();
    void changesAreToldRowByRow();
    void sentWishlistTakesNoChange_data();
    void sentWishlistTakesNoChange();
    void anotherAccountsWishlistTakesNoChange_data();
    void anotherAccountsWishlistTakesNoChange();
    void newsSheetUsesThePostsWishlistUntilItIsSent();
    void refusedChangePutsTheRowsBack_data();
    void refusedChangePutsTheRowsBack();

private:
    std::shared_ptr<WishlistModel> storedWishlist(const QString& name, const QDateTime& createdAt);

    // The book is built on the repository, and the store on its scope. Members are destroyed in
    // reverse order, so the repository, declared first, outlives both; cleanup() follows the same
    // order.
    std::unique_ptr<Repository> m_repository;
    std::unique_ptr<TestStore> m_store;
    std::unique_ptr<WishlistBook> m_book;
};

// Prepares a signed-in account over an opened store. The store needs the repository's scope and
// the book needs the repository, so the repository has to come first.
void WishlistBookTest::init()
{
    m_repository = std::make_unique<Repository>(appContext().settings, nullptr, QString());
    m_store = std::make_unique<TestStore>(m_repository->storeScope);
    // Done before a test stores anything, so that the wishlists belong to this account.
    // anotherAccountsWishlistTakesNoChange switches the account later and expects a refusal.
    m_repository->documentDatabaseRepository.useAccount(account);
    m_book = std::make_unique<WishlistBook>(*m_repository);
}

void WishlistBookTest::cleanup()
{
    // The book goes first because it was given a reference to the repository, which must not be
    // left dangling while the book still exists.
    m_book.reset();
    m_store.reset();
    m_repository.reset();
}

// Stores a wishlist of two rows: AL10000 with quantity 2 at index 0, and the custom row X-1 with
// quantity 1 and one photo at index 1. Tests rely on these positions and on the total of 3 pieces.
// The object returned is the one handed to the store, so a test can alter it and put it again.
std::shared_ptr<WishlistModel> WishlistBookTest::storedWishlist(
    const QString& name, const QDateTime& createdAt)
{
    auto made = wishlist(name, createdAt);
    made->wishlistItems.add(row(u"AL10000"_s, 2));
    auto custom = row(u"X-1"_s, 1);
    custom->isCustom = true;
    custom->wishlistImages.add(std::make_shared<WishlistImageModel>(
        WishlistImageModel { .photoName = QUuid::createUuid().toString(QUuid::WithoutBraces) }));
    made->wishlistItems.add(custom);
    m_repository->documentDatabaseRepository.putWishlistUpload({ made });
    return made;
}

void WishlistBookTest::fillingReadsRowsAndPhotosOnce()
{
    storedWishlist(u"OLDER"_s, QDateTime::currentDateTime().addDays(-1));
    storedWishlist(u"NEWER"_s, QDateTime::currentDateTime());
    m_book->fill();
    // fill() returns before the rows are there, since a worker reads them. Dropping the tables
    // earlier would take them away from a read still under way.
    QTRY_VERIFY(m_book->allRowsRead());

    // Nothing held reads the store from now on: its relations are gone, and every row and photo
    // still answers from memory.
    m_store->runSql("PRAGMA foreign_keys = OFF; DROP TABLE \"WishlistModel_wishlistItems\"; "
                    "DROP TABLE \"WishlistItemModel_wishlistImages\";");
    const auto& held = m_book->wishlists();
    QCOMPARE(held.size(), std::size_t(2));
    // OLDER was stored first yet comes second, so the order follows the creation time and not the
    // order of storing.
    QCOMPARE(held[0]->name, u"NEWER"_s);
    QCOMPARE(held[1]->name, u"OLDER"_s);
    for (const auto& each : held) {
        QCOMPARE(each->wishlistItems.size(), std::size_t(2));
        // Index 1 is the custom row, the one storedWishlist() gives a photo.
        QCOMPARE(each->wishlistItems[1]->wishlistImages.size(), std::size_t(1));
    }
}

// Compares the tallies twice, before and after the rows are loaded, against the same expected
// text. DRAFT has 2 rows with 2 + 1 = 3 pieces. SENT has two more rows, so 4 rows with 2 + 1 + 5 +
// 0 = 8 pieces.
void WishlistBookTest::talliesShowTheRowsBeforeTheyAreRead()
{
    const auto draft = storedWishlist(u"DRAFT"_s, QDateTime::currentDateTime());
    const auto sent = storedWishlist(u"SENT"_s, QDateTime::currentDateTime().addDays(-1));
    sent->wishlistItems.add(row(u"AL10001"_s, 5));
    // A quantity of 0 adds no pieces but still counts as a row, so a tally that skipped such rows
    // would show 3 rows instead of 4.
    sent->wishlistItems.add(row(u"AL10002"_s, 0));
    sent->closed = true;
    m_repository->documentDatabaseRepository.putWishlistUpload({ sent });
    // The rows and the closed flag are stored first, then the store is told that the wishlist was
    // sent. Its photo has no such mark, so it must still be listed as unsent.
    m_repository->documentDatabaseRepository.markWishlistsSynced({ sent->uuid });
    const QString sentPhoto = *sent->wishlistItems[1]->wishlistImages[0]->photoName;
    m_book->fill();
    const auto& held = m_book->wishlists();
    QCOMPARE(held.size(), std::size_t(2));

    // Counted by the store, with none of the rows read yet; only a sent wishlist lists its photos.
    const auto talliesOf = [&] {
        QStringList texts;
        for (const auto& each : held) {
            const WishlistTally tally = m_book->tally(*each);
            texts.append(each->name + u": "_s + QString::number(tally.rows) + u" rows, "_s
                + QString::number(tally.quantities) + u" pieces, "_s + tally.unsentPhotos.join(u','));
        }
        return texts;
    };
    // Checked ahead of the comparison, because with rows already loaded the tallies could come
    // from memory and the first half of the test would prove nothing.
    QVERIFY(!held[0]->wishlistItems.isLoaded());
    QVERIFY(!held[1]->wishlistItems.isLoaded());
    const QStringList expected { u"DRAFT: 2 rows, 3 pieces, "_s, u"SENT: 4 rows, 8 pieces, "_s + sentPhoto };
    QCOMPARE(talliesOf(), expected);

    // The rows read on the worker count the same.
    QSignalSpy read(m_book.get(), &WishlistBook::rowsRead);
    // wait() runs the event loop until the signal arrives and returns false on a timeout, so a
    // worker that never finishes fails here.
    QVERIFY(read.wait());
    QVERIFY(held[0]->wishlistItems.isLoaded());
    QVERIFY(held[1]->wishlistItems.isLoaded());
    QCOMPARE(talliesOf(), expected);
}

// A page may hold a wishlist while the book is filled again. The second fill has to keep that
// object; a fresh copy from the store would lose what the user typed and leave the page with an
// object the book no longer knows.
void WishlistBookTest::fillingKeepsTheObjectsPagesHold()
{
    storedWishlist(u"OPEN"_s, QDateTime::currentDateTime());
    m_book->fill();
    const auto shown = m_book->wishlists().front();
    // Set on the object alone and not stored, so the text can survive the second fill() only if
    // that call leaves the object's values as they are.
    shown->note = u"typed, not stored yet"_s;
    m_book->fill();
    // Compares shared pointers, so it asks for the very same object and not for an equal one.
    QCOMPARE(m_book->wishlists().front(), shown);
    QCOMPARE(shown->note, std::optional(u"typed, not stored yet"_s));
}

// Follows the position carried by each signal through an insert at the top, an insert at the end,
// a quantity change and a removal. A list that shows the book updates by these positions, so a
// wrong one would touch the wrong line.
void WishlistBookTest::changesAreToldRowByRow()
{
    storedWishlist(u"OLDER"_s, QDateTime::currentDateTime().addDays(-1));
    m_book->fill();
    // The spies are made after fill(), so the signals of the filling itself are not counted with
    // those of the changes.
    QSignalSpy inserted(m_book.get(), &WishlistBook::inserted);
    QSignalSpy changed(m_book.get(), &WishlistBook::changed);
    QSignalSpy removed(m_book.get(), &WishlistBook::removed);
    QSignalSpy reset(m_book.get(), &WishlistBook::wasReset);

    const auto created = m_book->create();
    QCOMPARE(inserted.size(), 1);
    // A wishlist created now is the newest and takes position 0. takeFirst() also removes the
    // signal from the spy, so the next check reads the next signal.
    QCOMPARE(inserted.takeFirst().at(0).toInt(), 0);

    // Stored for the first time, a wishlist made earlier goes after the newer ones.
    const auto fromPost = wishlist(u"FROM A POST"_s, QDateTime::currentDateTime().addDays(-2));
    m_book->store(fromPost);
    // The order is now the created one, OLDER from one day ago, and this one from two days ago,
    // which gives position 2.
    QCOMPARE(inserted.takeFirst().at(0).toInt(), 2);

    // OLDER moved from position 0 to 1 when the new wishlist was inserted above it.
    const auto older = m_book->wishlists()[1];
    // The book hands the quantity rules to the function, so the change runs under its control and
    // it can tell the page afterwards. The increment takes AL10000 from 2 to 3, told as one change
    // at position 1.
    m_book->changeRows(older, older->wishlistItems[0], [&](const WishlistQuantityService& rules) {
        rules.incrementWishlistItem(older->wishlistItems[0], *older, { .persistUpload = true });
    });
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 1);

    m_book->remove(created);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.takeFirst().at(0).toInt(), 0);
    QCOMPARE(m_book->wishlists().size(), std::size_t(2));
    // No step may fall back on a reset, which would make a page rebuild its whole list for a
    // single change.
    QCOMPARE(reset.size(), 0);
    // FROM A POST has no rows, so nothing follows its colon. The created wishlist is missing from
    // the text, which shows that its removal reached the store too.
    QCOMPARE(stored(*m_repository), (QStringList { u"FROM A POST: "_s, u"OLDER: AL10000=3, X-1=1"_s }));
}

// Each data row is one way to change a wishlist through the book, kept as a function so that the
// same checks run after every one of them.
void WishlistBookTest::sentWishlistTakesNoChange_data()
{
    QTest::addColumn<std::function<void(WishlistBook&, const std::shared_ptr<WishlistModel>&)>>("change");
    using Change = std::function<void(WishlistBook&, const std::shared_ptr<WishlistModel>&)>;
    const auto add = [](const WishlistQuantityService& rules, const std::shared_ptr<WishlistModel>& sent) {
        rules.changeWishlistItemQuantity(row(u"AL20000"_s, 0), 4, *sent, { .persistUpload = true });
    };
    QTest::newRow("store") << Change([](WishlistBook& book, const auto& sent) {
        sent->note = u"after sending"_s;
        book.store(sent);
    });
    QTest::newRow("store a row") << Change(
        [](WishlistBook& book, const auto& sent) { book.storeRow(sent, sent->wishlistItems[0]); });
    QTest::newRow("add a row") << Change(
        [](WishlistBook& book, const auto& sent) { book.addRow(sent, row(u"AL20000"_s, 1)); });
    QTest::newRow("remove a row") << Change(
        [](WishlistBook& book, const auto& sent) { book.removeRow(sent, sent->wishlistItems[0]); });
    // The helper is captured by value because the function runs after this one has returned, when
    // a reference to a local would be dangling. No row is passed to changeRows, since the row is
    // made inside the helper.
    QTest::newRow("quantity") << Change([add](WishlistBook& book, const auto& sent) {
        book.changeRows(sent, nullptr, [&](const WishlistQuantityService& rules) { add(rules, sent); });
    });
    QTest::newRow("delete") << Change([](WishlistBook& book, const auto& sent) { book.remove(sent); });
    QTest::newRow("finalise") << Change([](WishlistBook& book, const auto& sent) { book.close(sent); });
}

// Expects the error before anything is written: the stored text must be the same as before the
// attempt, and the book must still hold the one wishlist even after a refused delete.
void WishlistBookTest::sentWishlistTakesNoChange()
{
    QFETCH(std::function<void(WishlistBook&, const std::shared_ptr<WishlistModel>&)>, change);
    const auto sent = storedWishlist(u"SENT"_s, QDateTime::currentDateTime());
    sent->closed = true;
    sent->synced = true;
    // The flags are stored before fill(), so the book takes up the wishlist as one already sent.
    m_repository->documentDatabaseRepository.putWishlistUpload({ sent });
    m_book->fill();
    const QStringList before = stored(*m_repository);

    QVERIFY_THROWS_EXCEPTION(WishlistReadOnlyError, change(*m_book, m_book->wishlists().front()));
    QCOMPARE(stored(*m_repository), before);
    QCOMPARE(m_book->wishlists().size(), std::size_t(1));
}

void WishlistBookTest::anotherAccountsWishlistTakesNoChange_data()
{
    QTest::addColumn<QString>("signedIn");
    QTest::newRow("another account signed in") << u"buyer@example.com"_s;
    // An empty account stands for nobody being signed in, a case in which create() must be refused
    // as well.
    QTest::newRow("nobody signed in") << QString();
}

// The book is filled while the owner is signed in and then used under another account. This shows
// that the account is checked at the time of the change and not just when filling.
void WishlistBookTest::anotherAccountsWishlistTakesNoChange()
{
    QFETCH(QString, signedIn);
    const auto agents = storedWishlist(u"AGENT'S"_s, QDateTime::currentDateTime());
    m_book->fill();
    const QStringList before = stored(*m_repository);
    m_repository->documentDatabaseRepository.useAccount(signedIn);

    agents->note = u"written by someone else"_s;
    QVERIFY_THROWS_EXCEPTION(WishlistAccountError, m_book->store(agents));
    QVERIFY_THROWS_EXCEPTION(WishlistAccountError, m_book->remove(agents));
    // Creating is checked for the signed-out case alone, because a new wishlist needs some account
    // to belong to.
    if (signedIn.isEmpty())
        QVERIFY_THROWS_EXCEPTION(WishlistAccountError, m_book->create());
    // The owner is signed in again before the store is read, so that both texts compared are read
    // under the same account.
    m_repository->documentDatabaseRepository.useAccount(account);
    QCOMPARE(stored(*m_repository), before);
}

// Walks one post through two wishlists: an unsent one is handed out again as the same object, and
// once it is sent the post gets a new one, because a sent wishlist takes no more changes.
void WishlistBookTest::newsSheetUsesThePostsWishlistUntilItIsSent()
{
    const auto open = m_book->draftForPost(post(u"post-1"_s));
    QCOMPARE(open->newsUuid, std::optional(u"post-1"_s));
    QVERIFY2(m_book->wishlists().empty(), "a post's new wishlist is held once stored");
    m_book->store(open);
    QCOMPARE(m_book->draftForPost(post(u"post-1"_s)), open);

    // The flags are set on the object the book already holds and then stored, without a new
    // fill(), so draftForPost must look at the current flags.
    open->closed = true;
    open->synced = true;
    m_repository->documentDatabaseRepository.putWishlistUpload({ open });
    const auto next = m_book->draftForPost(post(u"post-1"_s));
    QVERIFY(next != open);
    QVERIFY(next->uuid != open->uuid);
    QCOMPARE(next->newsUuid, std::optional(u"post-1"_s));
    QVERIFY(!next->synced && !next->closed);
    m_book->store(next);
    // The new wishlist is added beside the sent one and does not replace it.
    QCOMPARE(m_book->wishlists().size(), std::size_t(2));
}

void WishlistBookTest::refusedChangePutsTheRowsBack_data()
{
    QTest::addColumn<bool>("rowOfThePage");
    // The item list's rows are its own: a quantity merges them into the wishlist's row of the code.
    QTest::newRow("a row the page made, merged into the wishlist's") << true;
    QTest::newRow("the wishlist's own row") << false;
}

// Makes the store refuse a write in the middle of a quantity change. The change first raises the
// quantity in memory, from 2 to 3, so after the refusal the book has to undo it or the page would
// show something the store does not hold.
void WishlistBookTest::refusedChangePutsTheRowsBack()
{
    QFETCH(bool, rowOfThePage);
    storedWishlist(u"OPEN"_s, QDateTime::currentDateTime());
    m_book->fill();
    const auto open = m_book->wishlists().front();
    const auto held = open->wishlistItems[0];
    // The controller holds the text of the quantity field. It has to exist before the change, so
    // that the check below can tell whether the text was put back along with the number.
    WishlistQuantityService::ensureController(*held);
    // In the first case this is a separate object with the same code and quantity as the held row,
    // so the change has to merge the two. In the second case both names mean one object.
    const auto changed = rowOfThePage ? row(u"AL10000"_s, 2) : held;
    WishlistQuantityService::ensureController(*changed);
    const QStringList before = stored(*m_repository);
    QSignalSpy told(m_book.get(), &WishlistBook::changed);

    (*m_store)->database().exec("PRAGMA query_only = ON");
    // Any standard exception will do, since the point is that the store's refusal reaches the
    // caller and is not swallowed by the undoing.
    QVERIFY_THROWS_EXCEPTION(
        std::exception, m_book->changeRows(open, changed, [&](const WishlistQuantityService& rules) {
            rules.incrementWishlistItem(changed, *open, { .persistUpload = true });
        }));
    (*m_store)->database().exec("PRAGMA query_only = OFF");

    // A merge that was only partly undone would show here as a third row, or below as a different
    // object in the first place.
    QCOMPARE(open->wishlistItems.size(), std::size_t(2));
    QCOMPARE(open->wishlistItems[0], held);
    QCOMPARE(held->itemQuantity, std::optional<qint64>(2));
    QCOMPARE(changed->itemQuantity, std::optional<qint64>(2));
    QCOMPARE(held->quantityController->text(), u"2"_s);
    QCOMPARE(stored(*m_repository), before);
    // With everything put back, nothing has changed for a page, so no signal may be sent.
    QCOMPARE(told.size(), 0);
}

// Runs under a core application without a GUI. An application object is still needed, because the
// waits in the tests depend on an event loop.
QTEST_GUILESS_MAIN(WishlistBookTest)

#include "WishlistBookTest.moc"
