#pragma once

#include "PortalClient.h"
#include "PortalProcess.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <string>

// A started portal with a client signed in to its demo account, shared by the functions of a test
// class:
//
//     SignedInPortal m_session;
//     void initTestCase() { QVERIFY2(m_session.start(), qPrintable(m_session.errorString())); }
class SignedInPortal
{
public:
    // arguments: further start options of the portal (see PortalProcess).
    explicit SignedInPortal(int items = 500, QStringList arguments = {});

    bool start();
    QString errorString() const { return m_error; }

    PortalProcess& portal() { return m_portal; }
    const PortalClient& client() const { return m_client; }
    const std::string& token() const { return m_token; }

    // A POST with the session token.
    PortalAnswer post(const std::string& endpoint, httplib::Params fields = {}) const;
    // Its "data" member; JSON null unless the answer is a 200 with a JSON body.
    nlohmann::json data(const std::string& endpoint) const;

private:
    PortalProcess m_portal;
    PortalClient m_client;
    std::string m_token;
    QString m_error;
};

// A JSON text as a QString, for QCOMPARE.
QString jsonText(const nlohmann::json& value);
