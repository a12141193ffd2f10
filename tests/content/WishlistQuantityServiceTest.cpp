// The quantity rules of wishlist rows as data tables: parsing, bounds and steps, the text state of
// quantity fields, merging rows by item code, and what each change does to the wishlist and to a
// real store; the removal question of the minus button; the quantity input filter.

#include "content/WishlistQuantityService.h"

#include "RunTask.h"
#include "TestStore.h"
#include "store/DocumentDatabaseRepository.h"
#include "store/ItemDatabaseRepository.h"
#include "store/QueryProperty.h"

#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>
#include <optional>

namespace {

using OptionalQuantity = std::optional<qint64>;

// The name is built from the code at creation, so it keeps telling which code a row began with
// even after a test resets itemCode. No quantityController is set; tests that need a field attach
// one themselves.
std::shared_ptr<WishlistItemModel> row(const QString& uuidRow, const QString& code, OptionalQuantity quantity)
{
    return std::make_shared<WishlistItemModel>(WishlistItemModel { .uuidRow = uuidRow,
        .itemCode = code,
        .itemName = QStringLiteral("Name of ") + code,
        .itemQuantity = quantity });
}

} // namespace

// Data columns of this type pass through Qt's metatype system. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace and ahead of the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(OptionalQuantity)

class WishlistQuantityServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so a row that deletes the stored item leaves nothing behind for the next one.
    void init();
    void cleanup();
    void parse_data();
    void parse();
    void steps_data();
    void steps();
    void quantityFromItem_data();
    void quantityFromItem();
    void controllerKeepsCursorWhenTextMatches();
    void controllerNormalisesAndMovesCursorToEnd_data();
    void controllerNormalisesAndMovesCursorToEnd();
    void setItemQuantityBoundsAndShowsValue();
    void ensureControllerShowsBoundedQuantity_data();
    void ensureControllerShowsBoundedQuantity();
    void upsertAppendsNewCodes();
    void upsertMergesSameCode_data();
    void upsertMergesSameCode();
    void changeAppliesOptionsToStore_data();
    void changeAppliesOptionsToStore();
    void changeStoresGivenRowWhenMerged();
    void incrementAndDecrementPreferFieldText_data();
    void incrementAndDecrementPreferFieldText();
    void decrementOrClearAsksAtOneOrLess_data();
    void decrementOrClearAsksAtOneOrLess();
    void inputFilterKeepsNineDigits_data();
    void inputFilterKeepsNineDigits();

private:
    // Returns a fresh object on each call. Tests use it as a temporary that dies at the end of the
    // statement, which matters for the coroutine in decrementOrClearAsksAtOneOrLess().
    WishlistQuantityService service() const { return { m_items, m_documents }; }
    // The stored copy of the row with this uuidRow, if any.
    std::shared_ptr<WishlistItemModel> stored(const QString& uuidRow) const;

    // Declared before m_scope, so plain member destruction would end the scope first. cleanup()
    // resets the store while the scope it was built with still exists.
    std::unique_ptr<TestStore> m_store;
    StoreScope m_scope;
    // Both repositories are initialised from m_scope, so they must stay declared below it. They
    // are made once per test object, while the store behind the scope is replaced for each run.
    ItemDatabaseRepository m_items { m_scope };
    DocumentDatabaseRepository m_documents { m_scope };
    std::shared_ptr<WishlistModel> m_wishlist;
    // The same object as the first entry of m_wishlist, not a copy: a change made through the
    // wishlist shows here, while the stored copy changes only when something writes to the store.
    std::shared_ptr<WishlistItemModel> m_row;
};

void WishlistQuantityServiceTest::init()
{
    // The store has to exist before putWishlistUpload() below writes through the same scope.
    m_store = std::make_unique<TestStore>(m_scope);
    // A stored wishlist with one stored row at 1, which the page holds in memory.
    m_wishlist = std::make_shared<WishlistModel>(WishlistModel {
        .uuid = QStringLiteral("4d0e9a5c-1f1b-4c8e-9a3e-6b7c8d9e0f10"), .name = QStringLiteral("Spring") });
    m_row = row(QStringLiteral("row-1"), QStringLiteral("AL-1"), 1);
    m_wishlist->wishlistItems.add(m_row);
    // Writes the row along with its wishlist. From here on the store holds row-1 at 1, the value
    // the tables expect whenever a change stays in memory.
    m_documents.putWishlistUpload({ m_wishlist });
}

void WishlistQuantityServiceTest::cleanup()
{
    m_store.reset();
}

std::shared_ptr<WishlistItemModel> WishlistQuantityServiceTest::stored(const QString& uuidRow) const
{
    // Reads the store anew on each call, so the result reflects what was written and not what
    // m_row holds. No match gives null, which the tests turn into an absent quantity to express
    // "the stored row is gone".
    const auto rows = m_items.getWishlistItems(QueryProperty<WishlistItemModel>("uuidRow").equals(uuidRow));
    return rows.empty() ? nullptr : rows.front();
}

// Three outcomes are kept apart: empty text is 0, a readable number is bounded to 0..999999999,
// and text that is no number gives the ceiling, not 0.
void WishlistQuantityServiceTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("quantity");

    QTest::newRow("empty") << QString("") << qint64(0);
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0);
    QTest::newRow("leading zeros") << QStringLiteral("000012") << qint64(12);
    QTest::newRow("ceiling") << QStringLiteral("999999999") << qint64(999999999);
    QTest::newRow("above ceiling") << QStringLiteral("1000000000") << qint64(999999999);
    QTest::newRow("negative") << QStringLiteral("-5") << qint64(0);
    // There is no partial reading: the leading 12 is not used, and the whole text counts as
    // unreadable.
    QTest::newRow("letters") << QStringLiteral("12a3") << qint64(999999999);
    QTest::newRow("too large for any integer") << QStringLiteral("99999999999999999999") << qint64(999999999);
    // A single space is not empty text, so it takes the unreadable path to the ceiling, whereas
    // the empty row above gives 0.
    QTest::newRow("blank") << QStringLiteral(" ") << qint64(999999999);
}

void WishlistQuantityServiceTest::parse()
{
    QFETCH(QString, text);
    QFETCH(qint64, quantity);

    QCOMPARE(WishlistQuantityService::parse(text), quantity);
}

// The step comes first and the bounds after it. The rows outside the range show the order, because
// bounding first would give other numbers there.
void WishlistQuantityServiceTest::steps_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("incremented");
    QTest::addColumn<qint64>("decremented");

    QTest::newRow("zero") << qint64(0) << qint64(1) << qint64(0);
    QTest::newRow("one") << qint64(1) << qint64(2) << qint64(0);
    QTest::newRow("some") << qint64(41) << qint64(42) << qint64(40);
    QTest::newRow("ceiling") << qint64(999999999) << qint64(999999999) << qint64(999999998);
    // 5000000000 - 1 = 4999999999, which is then bounded to 999999999. Bounding before the step
    // would have given 999999998.
    QTest::newRow("far above ceiling") << qint64(5000000000) << qint64(999999999) << qint64(999999999);
    // -3 + 1 = -2, bounded to 0. Bounding first would have turned -3 into 0 and the step into 1.
    QTest::newRow("negative") << qint64(-3) << qint64(0) << qint64(0);
    // Adding 1 to this value would overflow a signed integer, which is undefined in C++, so the
    // increment has to reach the ceiling without computing that sum.
    QTest::newRow("largest integer") << std::numeric_limits<qint64>::max() << qint64(999999999)
                                     << qint64(999999999);
}

void WishlistQuantityServiceTest::steps()
{
    QFETCH(qint64, value);
    QFETCH(qint64, incremented);
    QFETCH(qint64, decremented);

    QCOMPARE(WishlistQuantityService::incrementValue(value), incremented);
    QCOMPARE(WishlistQuantityService::decrementValue(value), decremented);
}

void WishlistQuantityServiceTest::quantityFromItem_data()
{
    QTest::addColumn<OptionalQuantity>("quantity");
    // Null and empty differ in this column: QString() means no controller is created, QString("")
    // means a controller with empty text.
    QTest::addColumn<QString>("fieldText"); // null: the row has no field
    QTest::addColumn<bool>("preferController");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("absent quantity") << OptionalQuantity() << QString() << false << qint64(0);
    QTest::newRow("quantity") << OptionalQuantity(7) << QStringLiteral("3") << false << qint64(7);
    QTest::newRow("field preferred") << OptionalQuantity(7) << QStringLiteral("3") << true << qint64(3);
    // An empty field still wins when it is preferred: its text parses to 0, and the row's 7 is not
    // used as a fallback.
    QTest::newRow("empty field preferred") << OptionalQuantity(7) << QString("") << true << qint64(0);
    // The preference falls back to the row's own quantity only when there is no controller at all.
    QTest::newRow("preferred but no field") << OptionalQuantity(7) << QString() << true << qint64(7);
    QTest::newRow("quantity out of bounds") << OptionalQuantity(-4) << QString() << false << qint64(0);
}

void WishlistQuantityServiceTest::quantityFromItem()
{
    QFETCH(OptionalQuantity, quantity);
    QFETCH(QString, fieldText);
    QFETCH(bool, preferController);
    QFETCH(qint64, expected);
    WishlistItemModel item { .itemQuantity = quantity };
    // isNull() and not isEmpty(), or the "empty field preferred" row would run without a field and
    // yield 7 instead of 0.
    if (!fieldText.isNull())
        item.quantityController = std::make_shared<QuantityController>(fieldText);

    QCOMPARE(WishlistQuantityService::quantityFromItem(item, preferController), expected);
}

void WishlistQuantityServiceTest::controllerKeepsCursorWhenTextMatches()
{
    QuantityController controller(QStringLiteral("125"));
    // Puts the cursor between the 1 and the 2, a place that neither a jump to the start nor one to
    // the end would leave it in. This happens before the spy is attached, so its own signal is not
    // counted.
    controller.setValue(QStringLiteral("125"), 1, 1);
    QSignalSpy changes(&controller, &QuantityController::changed);

    WishlistQuantityService::setControllerText(&controller, 125);
    // A row may have no field, so a null controller has to be accepted and ignored.
    WishlistQuantityService::setControllerText(nullptr, 125);

    // No signal and an unmoved cursor together mean that equal text is left alone. Otherwise the
    // cursor would jump while someone edits the middle of a number.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(controller.selectionStart(), 1);
    QCOMPARE(controller.selectionEnd(), 1);
}

void WishlistQuantityServiceTest::controllerNormalisesAndMovesCursorToEnd_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("shown");

    // The comparison is on text, not on the number: "007" already means 7, yet the field is
    // rewritten to "7".
    QTest::newRow("leading zeros") << QStringLiteral("007") << qint64(7) << QStringLiteral("7");
    QTest::newRow("cleared") << QString("") << qint64(0) << QStringLiteral("0");
    QTest::newRow("other value") << QStringLiteral("12") << qint64(13) << QStringLiteral("13");
    // The value is bounded before it is shown, so 1234567890 becomes nine digits and the cursor
    // ends at position 9.
    QTest::newRow("above ceiling") << QStringLiteral("1") << qint64(1234567890)
                                   << QStringLiteral("999999999");
}

void WishlistQuantityServiceTest::controllerNormalisesAndMovesCursorToEnd()
{
    QFETCH(QString, typed);
    QFETCH(qint64, value);
    QFETCH(QString, shown);
    QuantityController controller(typed);
    // Starts with the cursor at 0, so that finding it at the end proves it was moved.
    controller.setValue(typed, 0, 0);
    QSignalSpy changes(&controller, &QuantityController::changed);

    WishlistQuantityService::setControllerText(&controller, value);

    QCOMPARE(controller.text(), shown);
    QCOMPARE(controller.selectionStart(), int(shown.size()));
    QCOMPARE(controller.selectionEnd(), int(shown.size()));
    // Text and cursor change in one step. Setting them separately could tell listeners twice, the
    // first time with a cursor that does not yet fit the new text.
    QCOMPARE(changes.count(), 1);
}

// Quantity and field are set together from the same bounded value, so neither can show a number
// the other does not hold. A negative value becomes a present 0, not an absent quantity.
void WishlistQuantityServiceTest::setItemQuantityBoundsAndShowsValue()
{
    WishlistItemModel item { .quantityController
        = std::make_shared<QuantityController>(QStringLiteral("4")) };

    WishlistQuantityService::setItemQuantity(item, 1000000000000);
    QCOMPARE(item.itemQuantity, OptionalQuantity(999999999));
    QCOMPARE(item.quantityController->text(), QStringLiteral("999999999"));

    WishlistQuantityService::setItemQuantity(item, -1);
    QCOMPARE(item.itemQuantity, OptionalQuantity(0));
    QCOMPARE(item.quantityController->text(), QStringLiteral("0"));
}

void WishlistQuantityServiceTest::ensureControllerShowsBoundedQuantity_data()
{
    QTest::addColumn<OptionalQuantity>("quantity");
    QTest::addColumn<QString>("fieldText"); // null: no field yet
    QTest::addColumn<QString>("shown");

    QTest::newRow("no field, no quantity") << OptionalQuantity() << QString() << QStringLiteral("0");
    QTest::newRow("no field") << OptionalQuantity(5) << QString() << QStringLiteral("5");
    QTest::newRow("no field, above ceiling")
        << OptionalQuantity(2000000000) << QString() << QStringLiteral("999999999");
    QTest::newRow("field typed differently")
        << OptionalQuantity(7) << QStringLiteral("007") << QStringLiteral("7");
}

// A missing controller is created and an existing one is corrected in place. In both cases the
// field shows the bounded quantity.
void WishlistQuantityServiceTest::ensureControllerShowsBoundedQuantity()
{
    QFETCH(OptionalQuantity, quantity);
    QFETCH(QString, fieldText);
    QFETCH(QString, shown);
    WishlistItemModel item { .itemQuantity = quantity };
    if (!fieldText.isNull())
        item.quantityController = std::make_shared<QuantityController>(fieldText);
    // Remembers which controller the row came with. It must be the same object afterwards, since
    // anything else that holds it would otherwise be left with a field the row no longer uses.
    const QuantityController* given = item.quantityController.get();

    WishlistQuantityService::ensureController(item);

    QVERIFY(item.quantityController);
    QVERIFY(!given || item.quantityController.get() == given);
    QCOMPARE(item.quantityController->text(), shown);
    // Only the display is bounded. With 2000000000 the field reads 999999999 while the row itself
    // keeps 2000000000, and an absent quantity stays absent although "0" is shown.
    QCOMPARE(item.itemQuantity, quantity);
}

void WishlistQuantityServiceTest::upsertAppendsNewCodes()
{
    const auto other = row(QStringLiteral("row-2"), QStringLiteral("AL-2"), 4);

    // The result is the row's index in the list: row-1 is at 0, so the appended row is at 1.
    QCOMPARE(WishlistQuantityService::upsertWishlistItem(*m_wishlist, other), std::size_t(1));

    QCOMPARE(m_wishlist->wishlistItems.size(), std::size_t(2));
    // The list holds the very object that was passed in, so later changes to it are seen through
    // the wishlist.
    QCOMPARE(m_wishlist->wishlistItems[1], other);
}

void WishlistQuantityServiceTest::upsertMergesSameCode_data()
{
    QTest::addColumn<bool>("absentCodes");

    QTest::newRow("equal codes") << false;
    QTest::newRow("two absent codes") << true;
}

void WishlistQuantityServiceTest::upsertMergesSameCode()
{
    QFETCH(bool, absentCodes);
    WishlistModel wishlist { .uuid = QStringLiteral("w") };
    // A row with another code goes first, so the expected index 1 can only come from finding the
    // match and not from a default of 0. It also has to keep its quantity of 1.
    const auto first = row(QStringLiteral("row-a"), QStringLiteral("AL-0"), 1);
    const auto existing = row(QStringLiteral("row-b"), QStringLiteral("AL-1"), 2);
    const auto incoming = row(QStringLiteral("row-c"), QStringLiteral("AL-1"), 9);
    incoming->itemName = QStringLiteral("Another name");
    incoming->quantityController = std::make_shared<QuantityController>(QStringLiteral("9"));
    // Two rows without a code count as having the same code and merge. The first row still has
    // AL-0 and must not match an absent one.
    if (absentCodes) {
        existing->itemCode.reset();
        incoming->itemCode.reset();
    }
    wishlist.wishlistItems.add(first);
    wishlist.wishlistItems.add(existing);

    QCOMPARE(WishlistQuantityService::upsertWishlistItem(wishlist, incoming), std::size_t(1));

    QCOMPARE(wishlist.wishlistItems.size(), std::size_t(2));
    QCOMPARE(existing->itemQuantity, OptionalQuantity(9));
    // The controller is taken over by pointer, so the existing row and the incoming one now share
    // a single field.
    QCOMPARE(existing->quantityController, incoming->quantityController);
    // A merge carries over quantity and controller only. The existing row keeps its uuidRow and
    // name, here row-b and "Name of AL-1".
    QCOMPARE(existing->uuidRow, std::optional<QString>(QStringLiteral("row-b")));
    QCOMPARE(existing->itemName, std::optional<QString>(QStringLiteral("Name of AL-1")));
    QCOMPARE(first->itemQuantity, OptionalQuantity(1));
}

// The bounded value decides which options count: persistUpload applies only above 0, the two
// removal options only at 0. A stored quantity of 1 means that the store was not touched.
void WishlistQuantityServiceTest::changeAppliesOptionsToStore_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("persistUpload");
    QTest::addColumn<bool>("removeItemCacheOnZero");
    QTest::addColumn<bool>("removeUploadOnZero");
    QTest::addColumn<OptionalQuantity>("storedQuantity"); // absent: the stored row is gone

    QTest::newRow("above 0, persisted") << qint64(5) << true << false << false << OptionalQuantity(5);
    QTest::newRow("above 0, in memory only") << qint64(5) << false << false << false << OptionalQuantity(1);
    // Both removals are requested, but 5 is above 0, so the stored row survives. It stays at 1
    // because persisting was not requested.
    QTest::newRow("above 0, remove options ignored")
        << qint64(5) << false << true << true << OptionalQuantity(1);
    QTest::newRow("0 by id") << qint64(0) << false << true << false << OptionalQuantity();
    QTest::newRow("0 by uuidRow") << qint64(0) << false << false << true << OptionalQuantity();
    QTest::newRow("0 both") << qint64(0) << false << true << true << OptionalQuantity();
    // Memory and store part here: the row in memory is at 0 while the stored one keeps 1, because
    // no removal was requested and persisting does nothing at 0.
    QTest::newRow("0, persist ignored") << qint64(0) << true << false << false << OptionalQuantity(1);
    // -8 is bounded to 0 before the options are looked at, so it removes the stored row just as a
    // plain 0 does.
    QTest::newRow("negative is 0") << qint64(-8) << false << true << false << OptionalQuantity();
}

void WishlistQuantityServiceTest::changeAppliesOptionsToStore()
{
    QFETCH(qint64, value);
    QFETCH(bool, persistUpload);
    QFETCH(bool, removeItemCacheOnZero);
    QFETCH(bool, removeUploadOnZero);
    QFETCH(OptionalQuantity, storedQuantity);

    // m_row is already in the wishlist, so its code matches itself and no second entry appears.
    service().changeWishlistItemQuantity(m_row, value, *m_wishlist,
        { .persistUpload = persistUpload,
            .removeItemCacheOnZero = removeItemCacheOnZero,
            .removeUploadOnZero = removeUploadOnZero });

    QCOMPARE(m_row->itemQuantity, OptionalQuantity(std::max<qint64>(value, 0)));
    // A row at 0 stays in the wishlist's list.
    QCOMPARE(m_wishlist->wishlistItems.size(), std::size_t(1));
    const auto copy = stored(QStringLiteral("row-1"));
    QCOMPARE(copy ? copy->itemQuantity : OptionalQuantity(), storedQuantity);
}

// The merge and the write use different rows: in memory the quantity lands on the row already
// listed, while the store receives the row that was passed in, under its own uuidRow.
void WishlistQuantityServiceTest::changeStoresGivenRowWhenMerged()
{
    const auto incoming = row(QStringLiteral("row-new"), QStringLiteral("AL-1"), std::nullopt);

    service().changeWishlistItemQuantity(incoming, 3, *m_wishlist, { .persistUpload = true });

    QCOMPARE(m_wishlist->wishlistItems.size(), std::size_t(1));
    QCOMPARE(m_row->itemQuantity, OptionalQuantity(3));
    QCOMPARE(stored(QStringLiteral("row-new"))->itemQuantity, OptionalQuantity(3));
    // The stored row-1 keeps its old 1, although m_row, its counterpart in memory, is now at 3.
    QCOMPARE(stored(QStringLiteral("row-1"))->itemQuantity, OptionalQuantity(1));
}

// The field says 12 and the row says 1, so each result reveals its source: 13 and 11 come from the
// field, 2 and 0 from the quantity.
void WishlistQuantityServiceTest::incrementAndDecrementPreferFieldText_data()
{
    QTest::addColumn<bool>("increment");
    QTest::addColumn<bool>("preferController");
    QTest::addColumn<qint64>("quantity");

    QTest::newRow("plus from the field") << true << true << qint64(13);
    QTest::newRow("plus from the quantity") << true << false << qint64(2);
    QTest::newRow("minus from the field") << false << true << qint64(11);
    QTest::newRow("minus from the quantity") << false << false << qint64(0);
}

void WishlistQuantityServiceTest::incrementAndDecrementPreferFieldText()
{
    QFETCH(bool, increment);
    QFETCH(bool, preferController);
    QFETCH(qint64, quantity);
    m_row->quantityController = std::make_shared<QuantityController>(QStringLiteral("12"));

    if (increment)
        service().incrementWishlistItem(
            m_row, *m_wishlist, { .persistUpload = true, .preferController = preferController });
    else
        service().decrementWishlistItem(m_row, *m_wishlist,
            { .persistUpload = true, .preferController = preferController, .removeItemCacheOnZero = true });

    QCOMPARE(m_row->itemQuantity, OptionalQuantity(quantity));
    // The field follows the result even when it was not the source: plus from the quantity gives
    // 2, and the typed 12 is replaced by "2".
    QCOMPARE(m_row->quantityController->text(), QString::number(quantity));
    const auto copy = stored(QStringLiteral("row-1"));
    // Only "minus from the quantity" reaches 0, where removeItemCacheOnZero deletes the stored
    // row. The other results are written by persistUpload.
    QCOMPARE(copy ? copy->itemQuantity : OptionalQuantity(),
        quantity == 0 ? OptionalQuantity() : OptionalQuantity(quantity));
}

// At 1 or less the next step would empty the row, so the question comes first. Above 1 the answer
// column is irrelevant because nothing is asked.
void WishlistQuantityServiceTest::decrementOrClearAsksAtOneOrLess_data()
{
    QTest::addColumn<OptionalQuantity>("quantity");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<OptionalQuantity>("quantityAfter");
    QTest::addColumn<OptionalQuantity>("storedAfter"); // absent: the stored row is gone

    QTest::newRow("1, cancelled") << OptionalQuantity(1) << false << true << false << OptionalQuantity(1)
                                  << OptionalQuantity(1);
    QTest::newRow("1, confirmed") << OptionalQuantity(1) << true << true << true << OptionalQuantity(0)
                                  << OptionalQuantity();
    // An absent quantity counts as 0 or less for the question, but cancelling leaves it absent and
    // does not turn it into 0. The stored row still has the 1 from init().
    QTest::newRow("absent, cancelled")
        << OptionalQuantity() << false << true << false << OptionalQuantity() << OptionalQuantity(1);
    QTest::newRow("2, stepped down and stored")
        << OptionalQuantity(2) << false << false << true << OptionalQuantity(1) << OptionalQuantity(1);
    // The store starts at 1, so finding 8 there shows that the step was written. In the row above,
    // 1 is also the starting value.
    QTest::newRow("9, stepped down and stored")
        << OptionalQuantity(9) << false << false << true << OptionalQuantity(8) << OptionalQuantity(8);
}

void WishlistQuantityServiceTest::decrementOrClearAsksAtOneOrLess()
{
    QFETCH(OptionalQuantity, quantity);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    QFETCH(OptionalQuantity, quantityAfter);
    QFETCH(OptionalQuantity, storedAfter);
    // Changes memory only. The store still holds 1 until the service writes to it.
    m_row->itemQuantity = quantity;
    bool questionAsked = false;
    // Answers later, as the dialog does, by which time the service object below is gone.
    const WishlistQuantityService::RemovalQuestion question = [&]() -> QCoro::Task<bool> {
        // The lambda captures this function's locals by reference. That holds because runTask()
        // finishes the task before the function returns.
        questionAsked = true;
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        co_return answer;
    };

    // The temporary service is destroyed at the end of this statement, before the task is run to
    // its end. Code after a suspension must therefore not reach back into the service object.
    auto pending = service().decrementOrClearWishlistItem(question, m_row, m_wishlist);
    const bool result = runTask(std::move(pending));

    // The result says whether the row changed, not whether the user was asked: true for a
    // confirmed removal and for a plain step down, false only after a cancel.
    QCOMPARE(result, changed);
    QCOMPARE(questionAsked, asked);
    QCOMPARE(m_row->itemQuantity, quantityAfter);
    // A confirmed removal deletes the stored row, but the row stays in the wishlist's list at 0.
    QCOMPARE(m_wishlist->wishlistItems.size(), std::size_t(1));
    const auto copy = stored(QStringLiteral("row-1"));
    QCOMPARE(copy ? copy->itemQuantity : OptionalQuantity(), storedAfter);
}

void WishlistQuantityServiceTest::inputFilterKeepsNineDigits_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("kept");

    QTest::newRow("digits") << QStringLiteral("123") << true << QStringLiteral("123");
    QTest::newRow("pasted with a letter") << QStringLiteral("12a3") << true << QStringLiteral("123");
    // Everything that is not a digit is dropped and the rest closes up: "-1 2.5" leaves 1, 2 and
    // 5, so 125 and neither a negative nor a decimal number.
    QTest::newRow("pasted with signs and spaces")
        << QStringLiteral("-1 2.5") << true << QStringLiteral("125");
    QTest::newRow("nine digits") << QStringLiteral("999999999") << true << QStringLiteral("999999999");
    // Ten digits are refused, not cut to nine. The kept column is left null because the text is
    // not compared after a refusal.
    QTest::newRow("a tenth digit") << QStringLiteral("1234567890") << false << QString();
}

void WishlistQuantityServiceTest::inputFilterKeepsNineDigits()
{
    QFETCH(QString, input);
    QFETCH(bool, accepted);
    QFETCH(QString, kept);
    QObject owner;
    const QValidator* filter = WishlistQuantityService::inputFormatters(&owner);
    // The validator belongs to the object passed in, which deletes it. That is why the test does
    // not delete the pointer.
    QCOMPARE(filter->parent(), &owner);

    int cursor = int(input.size());
    // validate() takes the text and cursor by reference and may rewrite both, so input holds the
    // filtered text afterwards.
    const QValidator::State state = filter->validate(input, cursor);

    QCOMPARE(state == QValidator::Acceptable, accepted);
    if (accepted)
        QCOMPARE(input, kept);
}

// Runs with a QCoreApplication and no window system. Its event loop is what lets the 20 ms timer
// in the removal question fire.
QTEST_GUILESS_MAIN(WishlistQuantityServiceTest)
#include "WishlistQuantityServiceTest.moc"
