/*
 * Checks what a page does around an asynchronous operation it is asked to run: the loading state,
 * the snack bar, the failure handler and the answer given back. Each test builds a shown page and
 * a gate, then starts a small coroutine that awaits runOperation on an operation held at that
 * gate. The operation stays suspended until the test emits the gate's signal, so the test can look
 * at the page, or delete it, while the operation is still running. Results land in local variables
 * captured by reference, and the test polls these before it compares anything.
 */
#include "pages/chrome/Page.h"
#include "ui/kit/SnackBar.h"

#include <QCoroSignal>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Lets a test decide when an operation ends.
class Gate : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void opened();
};

// An operation that ends when the gate opens: with `answer`, or with `failure` when one is given.
QCoro::Task<int> waitThenAnswer(Gate* gate, int answer, QString failure)
{
    // The wait must be in place before the gate opens, because a signal emitted earlier is lost.
    // It is, since a QCoro task starts running as soon as it is called.
    co_await qCoro(gate, &Gate::opened);
    if (!failure.isEmpty())
        throw std::runtime_error(failure.toStdString());
    co_return answer;
}

// The same operation without a result, so that a test can also reach the form of runOperation that
// answers only whether it succeeded.
QCoro::Task<> waitThenEnd(Gate* gate, QString failure)
{
    co_await waitThenAnswer(gate, 0, std::move(failure));
}

// A page that records every change of its loading state.
class RecordingPage : public Page
{
public:
    explicit RecordingPage(QWidget* parent)
        : Page(parent)
    {
        // Virtual calls made from this body reach the overrides below; from the base constructor
        // they would not.
        rebuild();
    }
    QList<bool> loadingStates;

protected:
    QWidget* build() override { return new QLabel(u"page"_s); }
    // Records only and does not pass the call on to Page, so the list holds exactly the calls
    // made, in their order.
    void setLoading(bool loading) override { loadingStates.append(loading); }
};

// The page is a child of the window, which deletes it at the end. It is held by a QPointer because
// a test may delete it earlier, and the pointer then turns null.
struct ShownPage
{
    ShownPage()
    {
        window.resize(800, 600);
        page = new RecordingPage(&window);
        page->resize(window.size());
        window.show();
    }
    // Searches from the window, not from the page, so it can still be asked after the page is
    // gone. No bar and a hidden bar both give an empty text.
    QString snackBarText() const
    {
        const auto* bar = window.findChild<SnackBar*>();
        return bar && bar->isVisible() ? bar->message() : QString();
    }
    QWidget window;
    QPointer<RecordingPage> page;
};

} // namespace

class PageOperationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void successAnswersTheResultWithLoadingAroundIt()
    {
        ShownPage shown;
        Gate gate;
        std::optional<int> result;
        bool finished = false;
        // The coroutine reaches its captures through the lambda object, so the lambda has a name
        // and lives until the test ends. Calling a temporary lambda would leave the captures
        // dangling after the first suspension.
        auto flow = [&]() -> QCoro::Task<> {
            result = co_await shown.page->runOperation(waitThenAnswer(&gate, 42, QString()));
            finished = true;
        };
        auto running = flow();
        // The gate is still closed here: loading has begun and has not ended.
        QCOMPARE(shown.page->loadingStates, QList<bool> { true });
        Q_EMIT gate.opened();
        QTRY_VERIFY(finished);
        QCOMPARE(result, std::optional<int>(42));
        QCOMPARE(shown.page->loadingStates, (QList<bool> { true, false }));
        QVERIFY(shown.snackBarText().isEmpty());
    }

    void failureShowsItsTextAndEndsLoading_data()
    {
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<bool>("handlerShowsSnackBar");
        QTest::addColumn<QString>("expectedSnackBar");
        // Without a handler the second column has no effect, as the lambda that would return it is
        // never installed.
        QTest::newRow("no handler") << false << true << u"User not found"_s;
        QTest::newRow("handler keeps the snack bar") << true << true << u"User not found"_s;
        QTest::newRow("handler takes the failure over") << true << false << QString();
    }

    void failureShowsItsTextAndEndsLoading()
    {
        QFETCH(bool, withHandler);
        QFETCH(bool, handlerShowsSnackBar);
        QFETCH(QString, expectedSnackBar);
        ShownPage shown;
        Gate gate;
        QStringList handled;
        Page::FailureHandler handler;
        if (withHandler) {
            handler = [&](std::exception_ptr error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    handled.append(QString::fromUtf8(failure.what()));
                }
                // The handler's answer decides about the snack bar: true leaves it to the page,
                // false keeps it away.
                return handlerShowsSnackBar;
            };
        }
        // Empty until the flow ends, so a failed operation (false) can be told from one still
        // running.
        std::optional<bool> succeeded;
        auto flow = [&]() -> QCoro::Task<> {
            succeeded
                = co_await shown.page->runOperation(waitThenEnd(&gate, u"error.user_not_found"_s), handler);
        };
        auto running = flow();
        Q_EMIT gate.opened();
        QTRY_VERIFY(succeeded.has_value());
        QCOMPARE(*succeeded, false);
        QCOMPARE(shown.page->loadingStates, (QList<bool> { true, false }));
        QCOMPARE(shown.snackBarText(), expectedSnackBar);
        // The handler gets the exception's own text, once, and not the readable sentence of the
        // snack bar.
        if (handler)
            QCOMPARE(handled, QStringList { u"error.user_not_found"_s });
    }

    void aPageGoneMeanwhileIsNotTouched_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("success") << QString();
        QTest::newRow("failure") << u"error.user_not_found"_s;
    }

    void aPageGoneMeanwhileIsNotTouched()
    {
        QFETCH(QString, failure);
        ShownPage shown;
        Gate gate;
        bool handlerCalled = false;
        // The outer optional says that the flow has ended, the inner one is what runOperation
        // answered. One optional could not tell an empty answer from no answer yet.
        std::optional<std::optional<int>> result;
        const Page::FailureHandler handler = [&](std::exception_ptr) {
            handlerCalled = true;
            return true;
        };
        auto flow = [&]() -> QCoro::Task<> {
            result = co_await shown.page->runOperation(waitThenAnswer(&gate, 7, failure), handler);
        };
        auto running = flow();
        // The flow is suspended inside runOperation at this point, so it resumes with its page
        // already destroyed.
        delete shown.page;
        Q_EMIT gate.opened();
        QTRY_VERIFY(result.has_value());
        // Even in the success row, where the operation itself answers 7, the caller gets an empty
        // result.
        QCOMPARE(*result, std::optional<int>());
        QVERIFY(!handlerCalled);
        QVERIFY(shown.snackBarText().isEmpty());
    }
};

QTEST_MAIN(PageOperationTest)
#include "PageOperationTest.moc"
