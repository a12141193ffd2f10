#pragma once

#include "PortalClient.h"

#include <QSslSocket>
#include <string>

class PortalProcess;

// A POST to the portal over TLS that sends its headers and only the start of its body, then waits
// for whatever the portal answers: for refusals that must not need the rest of the body.
//
//     UnfinishedRequest request(portal);
//     QVERIFY(request.send("upload/wishlist", "application/x-www-form-urlencoded", 16 << 20, "token=x&"));
//     const PortalAnswer answer = request.waitForAnswer();
class UnfinishedRequest
{
public:
    explicit UnfinishedRequest(const PortalProcess& portal);

    // Connects, then sends a request declaring a body of `declaredLength` bytes with only `bodyStart`
    // of it. False when the connection or the TLS handshake failed.
    bool send(const std::string& endpoint, const std::string& contentType, std::size_t declaredLength,
        const std::string& bodyStart);
    // The complete answer (headers and a body of its Content-Length), or one with received false when
    // none came within the time limit or the portal closed the connection without one.
    PortalAnswer waitForAnswer(int timeoutMs = 30'000);

private:
    const PortalProcess& m_portal;
    QSslSocket m_socket;
};
