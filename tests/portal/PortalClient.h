#pragma once

#include <QString>
#include <chrono>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <string>

class PortalProcess;

// One answer of the portal as a test sees it. received is false when no HTTP answer came back
// (connection refused or dropped); error then says why.
struct PortalAnswer
{
    bool received = false;
    httplib::Error error = httplib::Error::Success;
    int status = 0;
    std::string contentType;
    std::string body;

    // The body as JSON; a JSON null when it is not JSON.
    nlohmann::json json() const;
    // The "error" member of an error answer, as text.
    QString errorCode() const;
};

// When the headers (total 0) or a piece of an answer's body arrived, and how many body bytes had
// arrived by then.
struct Arrival
{
    std::chrono::steady_clock::time_point at;
    std::size_t total = 0;
};

// Talks to a running portal over real HTTPS, trusting only the portal's own CA, as the client does:
// a fresh connection per request, form or multipart POST bodies.
class PortalClient
{
public:
    explicit PortalClient(const PortalProcess& portal);

    PortalAnswer post(const std::string& endpoint, const httplib::Params& fields = {}) const;
    PortalAnswer postMultipart(
        const std::string& endpoint, const httplib::MultipartFormDataItems& items) const;
    // GET of an absolute address the portal answered (a document or picture).
    PortalAnswer get(const std::string& address) const;
    // The same, noting in `arrivals` when the headers and each piece of the body came in.
    PortalAnswer get(const std::string& address, std::vector<Arrival>& arrivals) const;
    // Signs in and answers the session token; empty when the sign-in was refused.
    std::string signIn(const std::string& email, const std::string& password) const;
    std::string signInDemo() const;
    // "upload/signUp" with the sign-up token and a complete payload for this e-mail and password.
    PortalAnswer signUp(const std::string& email, const std::string& password) const;
    static nlohmann::ordered_json signUpPayload(const std::string& email, const std::string& password);

private:
    std::unique_ptr<httplib::SSLClient> connection() const;

    const PortalProcess& m_portal;
};
