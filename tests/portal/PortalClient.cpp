/*
 * Sends each request to the running portal over its own TLS connection and flattens the outcome
 * into a plain value that tests can compare. Every request builds a client for the portal's host
 * and port, sends once, and passes the result through a single conversion, so a failed connection
 * ends up as data and not as an exception. Signing in and signing up are ordinary posts built on
 * the same path. No session state is kept here: a token is returned to the caller, who must send
 * it along with later requests.
 */
#include "PortalClient.h"

#include "PortalProcess.h"

#include <QUrl>
#include <csignal>

namespace {

// Without a response, only the error is filled in: received stays false, status stays 0 and the
// texts stay empty. A test can therefore compare the status directly, since 0 matches no HTTP
// status.
PortalAnswer toAnswer(const httplib::Result& result)
{
    PortalAnswer answer;
    answer.error = result.error();
    if (result) {
        answer.received = true;
        answer.status = result->status;
        answer.contentType = result->get_header_value("Content-Type");
        answer.body = result->body;
    }
    return answer;
}

} // namespace

nlohmann::json PortalAnswer::json() const
{
    // The false argument turns off parse exceptions, so bad text yields a discarded value, which
    // is then replaced by null.
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

QString PortalAnswer::errorCode() const
{
    const nlohmann::json parsed = json();
    if (!parsed.is_object() || !parsed.contains("error") || !parsed["error"].is_string()) {
        return {};
    }
    return QString::fromStdString(parsed["error"].get<std::string>());
}

// Only a reference to the portal is kept, so the portal must outlive this client. Ignoring the
// signal applies to the whole process, not just to this object.
PortalClient::PortalClient(const PortalProcess& portal)
    : m_portal(portal)
{
    // A portal that drops the connection on purpose makes the next TLS write fail; that must end
    // the request, not the test.
    std::signal(SIGPIPE, SIG_IGN);
}

std::unique_ptr<httplib::SSLClient> PortalClient::connection() const
{
    auto client = std::make_unique<httplib::SSLClient>(m_portal.host().toStdString(), m_portal.port());
    client->set_ca_cert_path(m_portal.caCertificatePath().toStdString().c_str());
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(120, 0);
    client->set_keep_alive(false);
    return client;
}

PortalAnswer PortalClient::post(const std::string& endpoint, const httplib::Params& fields) const
{
    return toAnswer(connection()->Post(("/mobile/" + endpoint).c_str(), fields));
}

PortalAnswer PortalClient::postMultipart(
    const std::string& endpoint, const httplib::MultipartFormDataItems& items) const
{
    return toAnswer(connection()->Post(("/mobile/" + endpoint).c_str(), items));
}

PortalAnswer PortalClient::get(const std::string& address) const
{
    // Only the path of the address is used; the request goes to the portal's own host and port
    // whatever host the address names.
    const QUrl url(QString::fromStdString(address));
    return toAnswer(connection()->Get(url.path(QUrl::FullyEncoded).toStdString().c_str()));
}

PortalAnswer PortalClient::get(const std::string& address, std::vector<Arrival>& arrivals) const
{
    const QUrl url(QString::fromStdString(address));
    std::string body;
    // Called once for the headers, while body is still empty, and then after each append, so
    // totals never decrease: pieces of 100 and 50 bytes record 0, 100, 150.
    const auto arrived = [&] { arrivals.push_back({ std::chrono::steady_clock::now(), body.size() }); };
    PortalAnswer answer = toAnswer(connection()->Get(
        url.path(QUrl::FullyEncoded).toStdString().c_str(),
        [&](const httplib::Response&) {
            arrived();
            return true;
        },
        [&](const char* data, std::size_t length) {
            body.append(data, length);
            arrived();
            return true;
        }));
    // With a content receiver the library leaves the response body empty, so the collected text is
    // put in here. If the connection breaks midway, the answer has received false but still holds
    // the bytes that came in.
    answer.body = std::move(body);
    return answer;
}

std::string PortalClient::signIn(const std::string& email, const std::string& password) const
{
    const PortalAnswer answer = post("login", { { "username", email }, { "password", password } });
    const nlohmann::json body = answer.json();
    // A body that is not JSON has become null, for which contains is false, so it also ends in an
    // empty token.
    if (answer.status != 200 || !body.contains("data") || !body["data"].contains("token")) {
        return {};
    }
    return body["data"]["token"].get<std::string>();
}

std::string PortalClient::signInDemo() const
{
    return signIn(m_portal.demoEmail().toStdString(), m_portal.demoPassword().toStdString());
}

nlohmann::ordered_json PortalClient::signUpPayload(const std::string& email, const std::string& password)
{
    return {
        { "businessName", "ACME SEWING" },
        { "legalRepresentativeName", "Anna" },
        { "legalRepresentativeLastName", "Rossi" },
        { "vatCode", "IT09876543210" },
        { "countryCode", "IT" },
        { "countryName", "Italy" },
        { "address", "Via Roma 1" },
        { "city", "Milano" },
        { "zipCode", "20100" },
        { "country", "IT" },
        { "mobile", "+39 333 1234567" },
        { "telephone", "+39 02 1234567" },
        { "email", email },
        { "password", password },
    };
}

PortalAnswer PortalClient::signUp(const std::string& email, const std::string& password) const
{
    // The payload travels as JSON text inside one form field, next to the token.
    return post("upload/signUp",
        { { "token", m_portal.signUpToken().toStdString() },
            { "data", signUpPayload(email, password).dump() } });
}
