/*
 * Makes a fresh certificate authority and a server certificate signed by it, then writes both
 * certificates and the server's key as PEM files. The constructor does all the work, in a fixed
 * order: the authority's key and certificate come first, because they supply the issuer name and
 * the signature of the server's. A step that fails in require() ends construction with an
 * exception. The authority's own key is not written, so it is gone once the constructor returns.
 */
#include "TestCertificateAuthority.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>

namespace {

// Turns an OpenSSL free function into a stateless deleter type, so the handles below release their
// object even when require() throws.
template <typename T, void (*Free)(T*)> struct OpenSslFree
{
    void operator()(T* object) const { Free(object); }
};
using KeyHandle = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using CertificateHandle = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using BioHandle = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;

void require(bool ok, const char* step)
{
    if (!ok)
        throw std::runtime_error(std::string("Test certificate: ") + step + " failed");
}

KeyHandle makeKey()
{
    KeyHandle key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key generation");
    return key;
}

void addExtension(X509* certificate, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "extension");
    // X509_add_ext stores a copy, so the extension is freed here whatever the outcome, before
    // require() can throw.
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    require(added, "adding an extension");
}

// A certificate for `key` named `commonName`; self-signed when no issuer is given.
CertificateHandle makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey)
{
    CertificateHandle certificate(X509_new());
    require(certificate != nullptr, "certificate allocation");
    X509* cert = certificate.get();
    unsigned char serial[8];
    require(RAND_bytes(serial, sizeof serial) == 1, "serial number");
    // Clears the top bit so that the serial fits eight DER bytes without a leading zero byte: 0xFF
    // becomes 0x7F.
    serial[0] &= 0x7F;
    BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
    require(serialNumber && BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert)), "serial number");
    BN_free(serialNumber);
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    require(X509_set_version(cert, 2) == 1, "version");
    // Valid from one hour ago to seven days ahead, which leaves room for small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
    require(X509_set_pubkey(cert, key) == 1, "public key");
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(
        subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Veltra tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(
        subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself, so its subject must be filled in before this
    // point.
    X509* signer = issuer ? issuer : cert;
    require(X509_set_issuer_name(cert, X509_get_subject_name(signer)) == 1, "issuer");
    addExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (issuer) {
        // Copies the issuer's subject key identifier, so the issuer must already carry one;
        // "always" makes a missing one an error.
        addExtension(cert, signer, NID_authority_key_identifier, "keyid:always");
        addExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        addExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        addExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        addExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    require(X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
    return certificate;
}

BioHandle openForWriting(const QString& path)
{
    BioHandle file(BIO_new_file(path.toLocal8Bit().constData(), "w"));
    require(file != nullptr, "opening a PEM file");
    return file;
}

void writeCertificate(const QString& path, X509* certificate)
{
    require(PEM_write_bio_X509(openForWriting(path).get(), certificate) == 1, "writing a certificate");
}

void writeKey(const QString& path, EVP_PKEY* key)
{
    require(
        PEM_write_bio_PrivateKey(openForWriting(path).get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
        "writing a key");
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority(const QString& directory)
    : m_directory(directory)
{
    const KeyHandle caKey = makeKey();
    const CertificateHandle ca = makeCertificate(caKey.get(), "Veltra test CA", nullptr, nullptr);
    const KeyHandle serverKey = makeKey();
    const CertificateHandle server = makeCertificate(serverKey.get(), "127.0.0.1", ca.get(), caKey.get());
    writeCertificate(caCertificatePath(), ca.get());
    writeCertificate(serverCertificatePath(), server.get());
    writeKey(serverKeyPath(), serverKey.get());
}
