#pragma once

#include <SQLiteCpp/Exception.h>
#include <stdexcept>
#include <string>
#include <string_view>

// An error of the local store: a damaged or locked file, a full disk, a record that cannot be
// written, a store used against its schema. Raised to the caller of the store operation.
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs work and raises what SQLite reports as a StoreError that names the action. Errors that
// are StoreErrors already pass through unchanged, so the innermost action names the failure.
template <typename Work> decltype(auto) withStoreErrors(std::string_view action, Work&& work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const SQLite::Exception& error) {
        throw StoreError(std::string(action) + ": " + error.what());
    }
}
