#pragma once

#include <QString>

// A throw-away certificate authority and one server certificate it signed for 127.0.0.1 and
// localhost, written as PEM files into `directory`. A client that trusts caCertificatePath()
// accepts the server; any other client refuses it.
class TestCertificateAuthority
{
public:
    explicit TestCertificateAuthority(const QString& directory);

    QString caCertificatePath() const { return m_directory + QStringLiteral("/ca.pem"); }
    QString serverCertificatePath() const { return m_directory + QStringLiteral("/server.pem"); }
    QString serverKeyPath() const { return m_directory + QStringLiteral("/server-key.pem"); }

private:
    QString m_directory;
};
