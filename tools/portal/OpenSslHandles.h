/*
 * Ties each OpenSSL object to its matching free function through std::unique_ptr, so early returns
 * and exceptions release it. A BIO handle releases the whole chain behind its BIO, not just the
 * first one.
 */
#pragma once

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace portal {

// Owning handles for the OpenSSL objects the portal creates.
template <typename T, void (*Free)(T*)> struct OpenSslDeleter
{
    void operator()(T* object) const { Free(object); }
};

using PrivateKeyHandle = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertificateHandle = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;
using BioHandle = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;
using ExtensionHandle = std::unique_ptr<X509_EXTENSION, OpenSslDeleter<X509_EXTENSION, X509_EXTENSION_free>>;

} // namespace portal
