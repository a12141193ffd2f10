#pragma once

#include <stdexcept>
#include <string>

namespace portal {

// A refusal of the server API: the HTTP status and the code answered in the member "error".
// Codes and statuses are the ones the client translates (statuses 400, 403 and 404), except for
// the refusal of a locked sign-in, which answers the status HTTP has for it, 429.
class ApiError : public std::runtime_error
{
public:
    ApiError(int status, const std::string& code)
        : std::runtime_error(code)
        , m_status(status)
    { }

    int status() const { return m_status; }
    std::string code() const { return what(); }

    static ApiError invalidParams() { return { 400, "invalid_params" }; }
    static ApiError invalidType() { return { 400, "invalid_type" }; }
    static ApiError missingFile() { return { 400, "error.missing_file" }; }
    static ApiError archiveTooLarge() { return { 400, "error.archive_too_large" }; }
    static ApiError emailEmpty() { return { 400, "error.email_empty" }; }
    static ApiError tokenNotFound() { return { 403, "error.token_not_found" }; }
    static ApiError userDisabled() { return { 403, "error.user_disabled" }; }
    static ApiError userNotFound() { return { 404, "error.user_not_found" }; }
    static ApiError emailNotFound() { return { 404, "error.email_not_found" }; }
    static ApiError emailAlreadyExists() { return { 404, "error.email_already_exists" }; }
    static ApiError tooManyAttempts() { return { 429, "error.too_many_attempts" }; }

private:
    int m_status;
};

} // namespace portal
