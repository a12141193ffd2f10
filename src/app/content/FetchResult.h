#pragma once

#include <QCoroTask>
#include <exception>
#include <optional>
#include <utility>

// Whether what a refresh brought takes the place of the list a page shows. After a failed refresh
// the stored copy does only when it holds something, so a refresh that fails never empties a list
// that was filled before (without a store, the stored copy is always empty).
template <typename List> bool replacesShown(const List& refreshed, const std::exception_ptr& failure)
{
    return !failure || !refreshed.empty();
}

// Puts what a refresh brought into a list the pages show, as replacesShown() says.
template <typename List> void showRefreshed(List& shown, List refreshed, const std::exception_ptr& failure)
{
    if (replacesShown(refreshed, failure))
        shown = std::move(refreshed);
}

// How a refresh from the portal went: the failure when the portal could not be reached or its
// answer could not be read; null when the answer is fresh, or stored because the client is
// offline.
struct FetchOutcome
{
    std::exception_ptr failure;

    bool failed() const { return failure != nullptr; }
    // Raises the failure, if any: a page's operation calls it after it has put the stored copy in
    // place, so that its failure handling shows the text beside the stored copy.
    void rethrowFailure() const
    {
        if (failure)
            std::rethrow_exception(failure);
    }
};

// What a provider answers: the portal's fresh copy; or, when the portal could not be reached or
// its answer could not be read, the stored copy together with that failure, so that a page shows
// the stored copy and the failure's text (errorManagement) both.
template <typename Value> struct FetchResult : FetchOutcome
{
    Value value;

    // showRefreshed for this answer.
    void showIn(Value& shown) const { showRefreshed(shown, value, failure); }
};

// Awaits a download and keeps its failure rather than raising it: the value when it arrived, else
// nothing and the failure, so that a provider can fall back to the stored copy.
template <typename Value>
QCoro::Task<FetchResult<std::optional<Value>>> keepFailure(QCoro::Task<Value> download)
{
    FetchResult<std::optional<Value>> attempt;
    try {
        attempt.value = co_await std::move(download);
    } catch (...) {
        attempt.failure = std::current_exception();
    }
    co_return attempt;
}
