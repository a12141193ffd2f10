#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <exception>
#include <optional>

namespace detail {

template <typename T>
QCoro::Task<> captureOutcome(
    QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& error, QEventLoop& loop)
{
    try {
        value = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    loop.quit();
}

inline QCoro::Task<> captureOutcome(QCoro::Task<> task, std::exception_ptr& error, QEventLoop& loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    loop.quit();
}

} // namespace detail

// Runs a task to its end on a local event loop and answers its result, or rethrows its error.
// (QCoro::waitFor does not hand exceptions back reliably in the version we build with.)
template <typename T> T runTask(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> value;
    std::exception_ptr error;
    auto outcome = detail::captureOutcome(std::move(task), value, error, loop);
    if (!outcome.isReady())
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*value);
}

inline void runTask(QCoro::Task<> task)
{
    QEventLoop loop;
    std::exception_ptr error;
    auto outcome = detail::captureOutcome(std::move(task), error, loop);
    if (!outcome.isReady())
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}
