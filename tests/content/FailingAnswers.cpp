/*
 * Builds portal faults as JSON and checks which exception a download raised because of them. A
 * data function calls addRows, which pairs each fault with an expected Error; the test plays the
 * fault and hands that Error to verifyRaises or verifyFailure. Both end in the same catch chain,
 * since verifyFailure rethrows the exception it was given. An exception of another type is not
 * caught here and passes on to the caller.
 */
#include "FailingAnswers.h"

#include "core/AnswerFormatError.h"
#include "server/transport/HttpRequestError.h"
#include "server/transport/RequestError.h"

#include <QTest>

namespace {

nlohmann::json fault(const std::string& endpoint, nlohmann::json play)
{
    play["endpoint"] = endpoint;
    return play;
}

} // namespace

nlohmann::json FailingAnswers::answer(const std::string& endpoint, int status, nlohmann::json body)
{
    return fault(endpoint, { { "status", status }, { "body", std::move(body) } });
}

void FailingAnswers::addRows(
    const std::string& endpoint, const nlohmann::json& element, const nlohmann::json& brokenElement)
{
    QTest::addColumn<nlohmann::json>("fault");
    QTest::addColumn<Error>("error");

    QTest::newRow("status 500") << answer(endpoint, 500, { { "error", "error.internal" } })
                                << Error::Transport;
    QTest::newRow("connection dropped")
        << fault(endpoint, { { "closeConnection", true } }) << Error::Transport;
    // The same status leads to two errors: with an "error" text the answer counts as a refused
    // request, without one, as in the next row, as a badly shaped answer.
    QTest::newRow("status 201 with an error text")
        << answer(endpoint, 201, { { "error", "error.created" } }) << Error::Status;
    QTest::newRow("status 201 without an error text")
        << answer(endpoint, 201, { { "message", "created" } }) << Error::Format;
    QTest::newRow("truncated JSON") << fault(endpoint, { { "malformedBody", true } }) << Error::Format;
    // The element itself is valid and stands under the wrong key, so the missing "data" alone
    // causes the failure.
    QTest::newRow("no data") << answer(endpoint, 200, { { "result", nlohmann::json::array({ element }) } })
                             << Error::Format;
    QTest::newRow("data is no array") << answer(endpoint, 200, { { "data", element } }) << Error::Format;
    QTest::newRow("a required member missing")
        << answer(endpoint, 200, { { "data", { element, brokenElement } } }) << Error::Format;
}

void FailingAnswers::verifyRaises(Error error, const std::function<void()>& call)
{
    try {
        call();
        QFAIL("the download succeeded");
    } catch (const HttpRequestError&) {
        // By default a failed check returns from this function and not from the test that called
        // it.
        QCOMPARE(error, Error::Transport);
    } catch (const RequestError&) {
        QCOMPARE(error, Error::Status);
    } catch (const AnswerFormatError&) {
        QCOMPARE(error, Error::Format);
    }
}

void FailingAnswers::verifyFailure(Error error, const std::exception_ptr& failure)
{
    // Must come first, because rethrowing a null exception_ptr is undefined behaviour.
    QVERIFY2(failure, "the provider answered no failure");
    verifyRaises(error, [&] { std::rethrow_exception(failure); });
}
