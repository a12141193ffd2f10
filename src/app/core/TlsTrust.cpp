/*
 * Builds the TLS configuration from a copy of Qt's default, so the additions here do not change
 * the process-wide default.
 */
#include "core/TlsTrust.h"

#include "core/BuildSettings.h"

#include <QSslCertificate>
#include <stdexcept>

QSslConfiguration veltraSslConfiguration(const BuildSettings& settings)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (settings.developmentCaCertificate.isEmpty())
        return configuration;

    const QList<QSslCertificate> extra = QSslCertificate::fromPath(settings.developmentCaCertificate);
    // The list is empty both for an unreadable file and for one that holds no PEM certificate.
    if (extra.isEmpty())
        throw std::runtime_error(
            "Cannot read the development CA certificate " + settings.developmentCaCertificate.toStdString());
    configuration.addCaCertificates(extra);
    return configuration;
}
