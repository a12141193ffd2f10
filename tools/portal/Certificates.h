#pragma once

#include <filesystem>

namespace portal {

// The portal's own certificate authority and its server certificate for 127.0.0.1 and localhost.
// The CA certificate is written to "<data dir>/ca.pem", the file the development client trusts.
class Certificates
{
public:
    explicit Certificates(std::filesystem::path dataDir);

    // Makes whatever is missing: the CA (once), and a server certificate when there is none, it was
    // signed by another CA or it expires within a month.
    void ensure();

    std::filesystem::path caCertificatePath() const;
    std::filesystem::path serverCertificatePath() const;
    std::filesystem::path serverKeyPath() const;

private:
    std::filesystem::path caKeyPath() const;
    bool serverCertificateUsable() const;
    void makeCertificateAuthority();
    void makeServerCertificate();

    std::filesystem::path m_dataDir;
};

} // namespace portal
