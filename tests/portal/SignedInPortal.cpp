/*
 * Starts a portal process, signs in its demo account once and adds the resulting token to later
 * posts, so start() has to succeed before post() or data() is of use.
 */
#include "SignedInPortal.h"

SignedInPortal::SignedInPortal(int items, QStringList arguments)
    : m_portal(items, std::move(arguments))
    , m_client(m_portal)
{ }

bool SignedInPortal::start()
{
    if (!m_portal.start()) {
        m_error = m_portal.errorString();
        return false;
    }
    m_token = m_client.signInDemo();
    if (m_token.empty()) {
        m_error = QStringLiteral("the demo account could not sign in");
        return false;
    }
    return true;
}

PortalAnswer SignedInPortal::post(const std::string& endpoint, httplib::Params fields) const
{
    // Params is a multimap: a token already among the fields stays beside this one.
    fields.emplace("token", m_token);
    return m_client.post(endpoint, fields);
}

nlohmann::json SignedInPortal::data(const std::string& endpoint) const
{
    const PortalAnswer answer = post(endpoint);
    // find() == 0 tests for a prefix, so "application/json; charset=utf-8" passes too.
    if (answer.status != 200 || answer.contentType.find("application/json") != 0) {
        return nullptr;
    }
    return answer.json()["data"];
}

QString jsonText(const nlohmann::json& value)
{
    return QString::fromStdString(value.get<std::string>());
}
