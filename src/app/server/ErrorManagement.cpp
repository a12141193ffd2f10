/*
 * Turns a caught failure into the text a page shows, or into a yes or no on whether the server
 * refused. Both entry points rethrow the pointer to sort the failure by type; an HTTP failure is
 * then judged by its status and the code in its JSON body, and a fixed table gives the wording.
 */
#include "server/ErrorManagement.h"

#include "core/ShownError.h"
#include "server/transport/HttpRequestError.h"

#include <array>
#include <utility>

namespace {

const QString kNetworkError = QStringLiteral("Network error");

// The code of an error answer: its "error" member, else its "message" member; empty when the body
// is no JSON object or neither member holds a text.
QString errorCodeOf(const HttpAnswer& answer)
{
    if (!answer.isJson() || !answer.json().is_object())
        return {};
    const nlohmann::ordered_json& body = answer.json();
    // An absent or null "error" lets "message" be tried, but an "error" of another type ends the
    // search: { "error": 5, "message": "invalid_type" } yields an empty code.
    for (const char* member : { "error", "message" }) {
        const auto found = body.find(member);
        if (found == body.end() || found->is_null())
            continue;
        return found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
    }
    return {};
}

QString textForAnswer(const std::optional<HttpAnswer>& answer)
{
    if (!answer)
        return {};
    // A 404 with "error.user_not_found" reads "User not found". A 404 without a usable code looks
    // up the empty code and reads "Network error", whereas a 502 gives the empty text.
    switch (answer->status) {
    case 500:
        return kNetworkError;
    case 400:
    case 403:
    case 404:
    // The reference portal locks an account's sign-in for a while after repeated wrong passwords.
    case 429:
        return transcodingErrorOstrel(errorCodeOf(*answer));
    default:
        return {};
    }
}

} // namespace

QString errorManagement(std::exception_ptr error) noexcept
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(std::move(error));
    } catch (const HttpRequestError& requestError) {
        return textForAnswer(requestError.answer());
    } catch (const ShownError& refusal) {
        return QString::fromUtf8(refusal.what());
    } catch (const std::exception& other) {
        // The message itself is looked up as a code: a what() of "error.file_not_found" reads
        // "File not found", while unknown wording becomes "Network error".
        return transcodingErrorOstrel(QString::fromUtf8(other.what()));
    } catch (...) {
        return kNetworkError;
    }
}

bool isServerRefusal(std::exception_ptr error) noexcept
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(std::move(error));
    } catch (const HttpRequestError& requestError) {
        const std::optional<HttpAnswer>& answer = requestError.answer();
        // The code need not be in the table: a 409 with { "error": "x" } counts as a refusal,
        // although errorManagement has no text for that status.
        return answer && answer->status >= 400 && answer->status <= 499 && !errorCodeOf(*answer).isEmpty();
    } catch (...) {
        return false;
    }
}

QString transcodingErrorOstrel(const QString& code)
{
    struct Row
    {
        const char* serverCode;
        const char* text;
    };
    // Keep the size equal to the number of rows: a spare row would hold null pointers and match an
    // empty code, which must fall through to "Network error".
    static constexpr std::array<Row, 16> table { {
        { "error.missing_token_parameter", "Token not found" },
        { "error.token_not_found", "Token not found" },
        { "error.ldap_user_password_not_found", "Server LDAP not found" },
        { "error.user_not_found", "User not found" },
        { "error.sync_user_not_found", "User not found" },
        { "invalid_params", "Invalid parameters" },
        { "invalid_type", "Invalid type" },
        { "error.file_not_found", "File not found" },
        { "error.missing_file", "Missing file" },
        { "error.wishlist_not_found", "Wishlist not found" },
        { "error.wishlistRow_not_found", "Wishlist row not found" },
        { "error.email_not_found", "Email not found" },
        { "error.email_already_exists", "Email already exists" },
        { "error.email_empty", "Email empty" },
        { "error.user_disabled", "User disabled" },
        { "error.too_many_attempts", "Too many attempts: try again later" },
    } };
    for (const Row& row : table) {
        if (code == QLatin1String(row.serverCode))
            return QString::fromLatin1(row.text);
    }
    return kNetworkError;
}
