/*
 * Keeps a small private certificate authority on disk: a self-signed CA, and a server certificate
 * signed by it, as PEM files beneath one data folder. ensure() is the entry point: it reads what
 * is there and remakes the server certificate alone, or the CA and the server certificate
 * together. The steps share their results through the files, so the CA must be written before
 * makeServerCertificate() reads it back. The read helpers answer an empty handle for a file they
 * cannot use, while fail() turns an OpenSSL error into an exception.
 */
#include "Certificates.h"

#include "OpenSslHandles.h"
#include "RandomText.h"

#include <fcntl.h>
#include <functional>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace portal {

namespace {

constexpr long caLifetimeDays = 3650;
constexpr long serverLifetimeDays = 397;
// Counted back from the expiry date: a 397-day server certificate is replaced by the first
// ensure() that runs after day 367.
constexpr int renewWithinDays = 30;

// Adds the oldest entry of OpenSSL's error queue to the message. With an empty queue the code is 0
// and the message ends after the given text, as in "certificates: cannot make a key".
[[noreturn]] void fail(const std::string& what)
{
    const unsigned long code = ERR_get_error();
    std::string detail;
    if (code != 0) {
        char buffer[256];
        ERR_error_string_n(code, buffer, sizeof buffer);
        detail = std::string(": ") + buffer;
    }
    throw std::runtime_error("certificates: " + what + detail);
}

// Runs a PEM_write_bio_* call against a memory BIO. The callback has to keep OpenSSL's convention
// of answering 1 for success, as any other value throws.
std::string pemOf(const std::function<int(BIO*)>& write)
{
    BioHandle bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) {
        fail("cannot encode PEM");
    }
    char* data = nullptr;
    // The pointer leads into memory the BIO owns, so the bytes are copied into a string before the
    // handle releases it on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

// Every file is created readable by the owner only (the keys above all), never widened afterwards.
void writeFile(const std::filesystem::path& path, const std::string& content)
{
    constexpr mode_t mode = 0600;
    const std::filesystem::path temporary = path.string() + ".new";
    // A file left by an interrupted write would keep its own mode: it is made anew.
    std::filesystem::remove(temporary);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        throw std::runtime_error("certificates: cannot create " + temporary.string());
    }
    // A short write counts as a failure too. The target is not touched then, because the rename is
    // never reached, and the next call removes the leftover ".new" file.
    const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    ::close(fd);
    if (!written) {
        throw std::runtime_error("certificates: cannot write " + temporary.string());
    }
    // The temporary file lies in the target's own folder, so the rename replaces the target in one
    // step: a reader finds the old content or the new, not half of it.
    std::filesystem::rename(temporary, path);
}

// Reads only the first certificate in the file. In server.pem that is the server's own, because
// makeServerCertificate() puts the CA after it. A missing file and unreadable PEM both give an
// empty handle, which callers test.
CertificateHandle readCertificate(const std::filesystem::path& path)
{
    BioHandle bio(BIO_new_file(path.c_str(), "r"));
    if (!bio) {
        return nullptr;
    }
    return CertificateHandle(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

// Needs no passphrase callback for the keys made here, since they are written without a cipher.
PrivateKeyHandle readPrivateKey(const std::filesystem::path& path)
{
    BioHandle bio(BIO_new_file(path.c_str(), "r"));
    if (!bio) {
        return nullptr;
    }
    return PrivateKeyHandle(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
}

PrivateKeyHandle newKey()
{
    PrivateKeyHandle key(EVP_EC_gen("P-256"));
    if (!key) {
        fail("cannot make a key");
    }
    return key;
}

// The context gives OpenSSL both certificates, because some values are worked out from them:
// "hash" uses the subject's public key, and "keyid:always" copies the issuer's key identifier. The
// public key must therefore be set before this is called. For a self-signed certificate both
// arguments are the same.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    ExtensionHandle extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    if (!extension || X509_add_ext(certificate, extension.get(), -1) != 1) {
        fail(std::string("cannot add extension ") + OBJ_nid2sn(nid));
    }
}

// Fills in the parts both certificates share. The caller must still set the issuer and the
// extensions, and sign last, because the signature covers all the other fields.
CertificateHandle newCertificate(EVP_PKEY* key, const std::string& commonName, long lifetimeDays)
{
    CertificateHandle certificate(X509_new());
    if (!certificate) {
        fail("cannot allocate a certificate");
    }
    X509_set_version(certificate.get(), X509_VERSION_3);
    const std::string serial = RandomText::bytes(16);
    // Fifteen bytes read as an unsigned number give a serial of at most 120 bits that cannot be
    // negative, well within the 20 octets X.509 allows.
    BIGNUM* serialNumber = BN_bin2bn(reinterpret_cast<const unsigned char*>(serial.data()), 15, nullptr);
    BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(certificate.get()));
    BN_free(serialNumber);
    // Starting an hour in the past lets a client whose clock runs slightly behind accept a
    // certificate made just now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    // Counted from now, not from the start date, so the whole validity is one hour longer than
    // lifetimeDays.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), lifetimeDays * 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
        reinterpret_cast<const unsigned char*>("Veltra reference portal"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return certificate;
}

} // namespace

Certificates::Certificates(std::filesystem::path dataDir)
    : m_dataDir(std::move(dataDir))
{ }

std::filesystem::path Certificates::caCertificatePath() const
{
    return m_dataDir / "ca.pem";
}

std::filesystem::path Certificates::caKeyPath() const
{
    return m_dataDir / "tls" / "ca-key.pem";
}

std::filesystem::path Certificates::serverCertificatePath() const
{
    return m_dataDir / "tls" / "server.pem";
}

std::filesystem::path Certificates::serverKeyPath() const
{
    return m_dataDir / "tls" / "server-key.pem";
}

void Certificates::ensure()
{
    std::filesystem::create_directories(m_dataDir / "tls");
    // A new CA has a new key, which makes an existing server certificate worthless, so both are
    // made in this case. The CA's own expiry date is not looked at here.
    if (!readCertificate(caCertificatePath()) || !readPrivateKey(caKeyPath())) {
        makeCertificateAuthority();
        makeServerCertificate();
    } else if (!serverCertificateUsable()) {
        makeServerCertificate();
    }
}

bool Certificates::serverCertificateUsable() const
{
    const CertificateHandle server = readCertificate(serverCertificatePath());
    const CertificateHandle authority = readCertificate(caCertificatePath());
    if (!server || !authority || !readPrivateKey(serverKeyPath())) {
        return false;
    }
    PrivateKeyHandle authorityKey(X509_get_pubkey(authority.get()));
    // Checks the signature alone, against the public key inside the CA certificate. A server
    // certificate left from an earlier CA fails here.
    if (X509_verify(server.get(), authorityKey.get()) != 1) {
        return false;
    }
    time_t renewBy = time(nullptr) + static_cast<time_t>(renewWithinDays) * 24 * 3600;
    // A positive result means the expiry lies after renewBy. OpenSSL answers 0 for a date it
    // cannot read, which therefore counts as unusable.
    return X509_cmp_time(X509_get0_notAfter(server.get()), &renewBy) > 0;
}

void Certificates::makeCertificateAuthority()
{
    const PrivateKeyHandle key = newKey();
    const CertificateHandle certificate
        = newCertificate(key.get(), "Veltra portal development CA", caLifetimeDays);
    // Issuer and subject are the same name, and the signature below uses the certificate's own
    // key: that makes it a self-signed root.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
    // With pathlen:0 this CA can sign server certificates, but no further CA beneath it.
    addExtension(certificate.get(), certificate.get(), NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    addExtension(certificate.get(), certificate.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The server certificate's authority key identifier is copied from this one, so leaving it out
    // would make that later extension fail.
    addExtension(certificate.get(), certificate.get(), NID_subject_key_identifier, "hash");
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0) {
        fail("cannot sign the CA certificate");
    }
    writeFile(caKeyPath(), pemOf([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }));
    writeFile(
        caCertificatePath(), pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }));
}

void Certificates::makeServerCertificate()
{
    const CertificateHandle authority = readCertificate(caCertificatePath());
    const PrivateKeyHandle authorityKey = readPrivateKey(caKeyPath());
    if (!authority || !authorityKey) {
        fail("the CA files cannot be read");
    }
    const PrivateKeyHandle key = newKey();
    const CertificateHandle certificate = newCertificate(key.get(), "127.0.0.1", serverLifetimeDays);
    // Must equal the CA's subject name, since clients find the issuer by it.
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(authority.get()));
    addExtension(certificate.get(), authority.get(), NID_basic_constraints, "critical,CA:FALSE");
    addExtension(
        certificate.get(), authority.get(), NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(certificate.get(), authority.get(), NID_ext_key_usage, "serverAuth");
    // Clients that connect by address compare it with the IP entries and those that connect by
    // name with the DNS entry, so both kinds are listed.
    addExtension(
        certificate.get(), authority.get(), NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost");
    addExtension(certificate.get(), authority.get(), NID_authority_key_identifier, "keyid:always");
    if (X509_sign(certificate.get(), authorityKey.get(), EVP_sha256()) == 0) {
        fail("cannot sign the server certificate");
    }
    writeFile(serverKeyPath(), pemOf([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }));
    // The chain file carries the CA too, so that clients can build the path from it.
    writeFile(serverCertificatePath(), pemOf([&](BIO* bio) {
        return PEM_write_bio_X509(bio, certificate.get());
    }) + pemOf([&](BIO* bio) { return PEM_write_bio_X509(bio, authority.get()); }));
}

} // namespace portal
