/*
 * Maps HTTP routes to calls on four objects held by reference and answers their results as JSON. A
 * handler that needs a body passes it through jsonBody and then textMember. Both send the 400
 * themselves when they return nothing, so the handler must then return without answering again.
 * Routes that change the faults answer with the list as it stands afterwards. The handlers capture
 * this object, so it and the objects it refers to must outlive the server they are installed on.
 */
#include "AdminApi.h"

#include "Accounts.h"
#include "DocumentLibrary.h"
#include "FaultInjector.h"
#include "JsonAnswer.h"
#include "Uploads.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace portal {

namespace {

// The body type keeps members in the order they were added, so answers read as they are written in
// the handlers.
void answer(httplib::Response& response, const nlohmann::ordered_json& body, int status = 200)
{
    JsonAnswer::object(response, status, body);
}

void refuse(httplib::Response& response, int status, const std::string& message)
{
    answer(response, { { "error", message } }, status);
}

// The request's JSON object, or nothing after answering 400.
std::optional<nlohmann::json> jsonBody(const httplib::Request& request, httplib::Response& response)
{
    // With exceptions turned off by the last argument, malformed text gives a discarded value
    // instead of a throw. Valid JSON that is no object, such as [1] or 3, gets the same 400.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        refuse(response, 400, "the body must be a JSON object");
        return std::nullopt;
    }
    return body;
}

// Fetches a required string member. A missing member and one of another type, such as {"file": 3},
// are refused alike; an empty string is accepted.
std::optional<std::string> textMember(
    const nlohmann::json& body, const char* name, httplib::Response& response)
{
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) {
        refuse(response, 400, std::string("\"") + name + "\" must be a text");
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

AdminApi::AdminApi(Accounts& accounts, DocumentLibrary& documents, Uploads& uploads, FaultInjector& faults)
    : m_accounts(accounts)
    , m_documents(documents)
    , m_uploads(uploads)
    , m_faults(faults)
{ }

// Only registers handlers, so call it before the server starts to listen.
void AdminApi::install(httplib::Server& server)
{
    server.Get("/health", [](const httplib::Request&, httplib::Response& response) {
        answer(response, { { "status", "ok" } });
    });

    server.Get("/faults",
        [this](const httplib::Request&, httplib::Response& response) { answer(response, m_faults.list()); });
    server.Post("/faults", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = jsonBody(request, response);
        if (!body) {
            return;
        }
        // The two sides are equal when both members are present or both are missing. Past this
        // check exactly one exists, so testing for "endpoint" alone is enough to choose the scope.
        if (body->contains("endpoint") == body->contains("file")) {
            refuse(response, 400, "a fault names either an \"endpoint\" or a \"file\"");
            return;
        }
        const FaultScope scope = body->contains("endpoint") ? FaultScope::Endpoint : FaultScope::File;
        const auto name = textMember(*body, scope == FaultScope::Endpoint ? "endpoint" : "file", response);
        if (!name) {
            return;
        }
        // The fault is parsed before set is entered, so a description that fromJson rejects
        // changes nothing. The text of the exception becomes the error message of the 400.
        try {
            m_faults.set(scope, *name, Fault::fromJson(*body, scope));
        } catch (const std::invalid_argument& error) {
            refuse(response, 400, error.what());
            return;
        }
        answer(response, m_faults.list());
    });
    server.Delete("/faults", [this](const httplib::Request&, httplib::Response& response) {
        m_faults.clear();
        answer(response, m_faults.list());
    });
    // Makes the handler for both routes that remove a single fault. The returned lambda copies
    // scope and what because it runs long after this call has ended; what is kept as a bare
    // pointer, so pass a string literal.
    const auto clearOne = [this](FaultScope scope, const char* what) {
        return [this, scope, what](const httplib::Request& request, httplib::Response& response) {
            if (!m_faults.clear(scope, request.matches[1])) {
                refuse(response, 404, std::string("no fault is set for that ") + what);
                return;
            }
            answer(response, m_faults.list());
        };
    };
    // The group takes the whole rest of the path, slashes included, so "/faults/a/b" names "a/b".
    // It needs at least one character, which leaves plain "/faults" to the route that clears
    // everything.
    server.Delete(R"(/faults/(.+))", clearOne(FaultScope::Endpoint, "endpoint"));
    server.Delete(R"(/file-faults/(.+))", clearOne(FaultScope::File, "file"));

    server.Get("/uploads/wishlists", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, m_uploads.wishlists());
    });
    server.Get("/uploads/archives", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, m_uploads.archives());
    });
    // Eighteen digits at most keep std::stoll in range: 999999999999999999 fits in 64 bits. A
    // longer or non-numeric id does not match this route at all.
    server.Get(R"(/uploads/archives/(\d{1,18}))",
        [this](const httplib::Request& request, httplib::Response& response) {
            const auto bytes = m_uploads.archiveBytes(std::stoll(request.matches[1]));
            if (!bytes) {
                refuse(response, 404, "no archive with that id");
                return;
            }
            response.set_content(*bytes, "application/zip");
        });
    server.Delete("/uploads", [this](const httplib::Request&, httplib::Response& response) {
        m_uploads.clear();
        answer(response, { { "status", "ok" } });
    });

    server.Post("/documents/touch", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = jsonBody(request, response);
        // When jsonBody has already refused, textMember is skipped so that no second answer
        // overwrites the first. The single check of name below covers both failures.
        const auto name = body ? textMember(*body, "documentName", response) : std::nullopt;
        if (!name) {
            return;
        }
        const auto updatedAt = m_documents.touch(*name);
        if (!updatedAt) {
            refuse(response, 404, "no document with that documentName");
            return;
        }
        answer(response, { { "documentName", *name }, { "updatedAt", *updatedAt } });
    });

    server.Get("/accounts", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, m_accounts.list());
    });
    server.Post("/accounts/approve", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = jsonBody(request, response);
        // An empty email means that one of the two helpers has already answered 400.
        const auto email = body ? textMember(*body, "email", response) : std::nullopt;
        if (!email) {
            return;
        }
        if (!m_accounts.approve(*email)) {
            refuse(response, 404, "no account with that e-mail");
            return;
        }
        answer(response, { { "email", *email }, { "enabled", true } });
    });
    server.Get("/password-recoveries", [this](const httplib::Request&, httplib::Response& response) {
        answer(response, m_accounts.passwordRecoveries());
    });
}

} // namespace portal
