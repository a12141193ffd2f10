#pragma once

#include "core/async/WorkerPool.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QCoroTimer>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

// Runs `work` on a thread of the application's worker pool and lets the calling coroutine await its result
// without blocking its own event loop. An exception thrown by the work reaches the awaiting
// coroutine as itself (QtConcurrent alone would wrap it into QUnhandledException). The result
// always arrives from the event loop, also when the work was done before it was awaited, so what
// the caller does right after starting the work (closing a document, say) comes first whatever
// the worker's speed.
//
// Pass a named callable, never a lambda written inside the co_await expression: GCC 12 destroys
// a temporary with captures there twice.
template <typename Work> QCoro::Task<std::invoke_result_t<Work>> runOnWorker(Work work)
{
    using Result = std::invoke_result_t<Work>;
    // Held by pointer: the future hands out copies of its outcome, and a large result should
    // not be copied on the awaiting thread.
    struct Outcome
    {
        std::shared_ptr<Result> value;
        std::exception_ptr error;
    };
    QFuture<Outcome> running = QtConcurrent::run(workerPool(), [work = std::move(work)]() mutable {
        Outcome done;
        try {
            done.value = std::make_shared<Result>(work());
        } catch (...) {
            done.error = std::current_exception();
        }
        return done;
    });
    Outcome outcome = co_await running;
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}
