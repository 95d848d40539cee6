/*
 * Makes keys and X.509 certificates with OpenSSL and writes them as PEM files. The constructor
 * builds an authority that signs itself and saves its certificate, while its key stays in memory
 * for Issue to sign with. Both build in the same order: subject and key, issuer, extensions, then
 * the signature, which covers all that was set before it. A step that Require finds failed throws.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace Testing {

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Require(bool isDone, std::string_view what)
{
    // `what` finishes the sentence, so callers pass a verb and its object.
    if (!isDone)
        throw std::runtime_error("The test certificates cannot " + std::string(what));
}

Key NewKey()
{
    Key key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Require(key != nullptr, "make a key");
    return key;
}

void AddExtension(X509* certificate, X509V3_CTX& context, int nid, const std::string& value)
{
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr, "make an extension");
    const bool isAdded = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not that worked, and before
    // Require can throw.
    X509_EXTENSION_free(extension);
    Require(isAdded, "add an extension");
}

/// A certificate of `key` named `commonName`, still without its issuer, extensions and signature.
Certificate NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial, std::chrono::hours from,
                           std::chrono::hours until)
{
    Certificate certificate(X509_new(), &X509_free);
    Require(certificate != nullptr, "make a certificate");
    X509* made = certificate.get();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(made, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(made), serial);
    // Offsets are in seconds from now: -1 hour becomes -3600, a start in the past.
    X509_gmtime_adj(X509_getm_notBefore(made), long(std::chrono::seconds(from).count()));
    X509_gmtime_adj(X509_getm_notAfter(made), long(std::chrono::seconds(until).count()));
    X509_set_pubkey(made, key);
    X509_NAME* name = X509_get_subject_name(made);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    return certificate;
}

void Write(const std::string& path, const auto& write)
{
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "w"), &std::fclose);
    Require(file != nullptr, "write " + path);
    Require(write(file.get()) == 1, "write " + path);
}

} // namespace

struct TestCertificates::Authority {
    Key key = NewKey();
    Certificate certificate{nullptr, &X509_free};
};

TestCertificates::TestCertificates(std::string folder)
    : _folder(std::move(folder)), _authorityFile(_folder + "/authority.pem"), _authority(std::make_unique<Authority>())
{
    Authority& authority = *_authority;
    // The authority takes serial 1 and issued certificates 2, 3 and so on, so no two from one
    // object share a number.
    authority.certificate = NewCertificate(authority.key.get(), "Test Authority", _serial++, std::chrono::hours(-1),
                                           std::chrono::hours(24));
    X509* made = authority.certificate.get();
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The authority is its own issuer and subject here; "hash" below takes the subject's public
    // key from this context.
    X509V3_set_ctx(&context, made, made, nullptr, nullptr, 0);
    AddExtension(made, context, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(made, context, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(made, context, NID_subject_key_identifier, "hash");
    Require(X509_sign(made, authority.key.get(), EVP_sha256()) > 0, "sign the authority");
    Write(_authorityFile, [&](FILE* file) { return PEM_write_X509(file, made); });
}

// Defaulted here because the unique_ptr can delete an Authority only where the type is complete.
TestCertificates::~TestCertificates() = default;

TestCertificates::Issued TestCertificates::Issue(const Request& request)
{
    const Key key = NewKey();
    Certificate certificate = NewCertificate(key.get(), request.name, _serial++, request.validFrom, request.validUntil);
    X509* made = certificate.get();
    // The issuer's name and the signing key must belong together, so both follow the same flag. A
    // self-signed certificate has no chain to the authority, and a client that trusts only that
    // one refuses it.
    X509* issuer = request.isSelfSigned ? made : _authority->certificate.get();
    EVP_PKEY* signer = request.isSelfSigned ? key.get() : _authority->key.get();
    X509_set_issuer_name(made, X509_get_subject_name(issuer));
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, made, nullptr, nullptr, 0);
    AddExtension(made, context, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(made, context, NID_ext_key_usage, "serverAuth");
    // This names the host that the certificate serves; the common name is just the request's name.
    AddExtension(made, context, NID_subject_alt_name, request.subjectAltName);
    Require(X509_sign(made, signer, EVP_sha256()) > 0, "sign " + request.name);

    // The name goes into the paths, so a second request with the same name overwrites the first
    // one's files.
    Issued issued{_folder + "/" + request.name + ".pem", _folder + "/" + request.name + ".key"};
    Write(issued.certificateFile, [&](FILE* file) { return PEM_write_X509(file, made); });
    // No cipher is given, so the key is written unencrypted and a server loads it without a
    // passphrase.
    Write(issued.keyFile,
          [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    return issued;
}

} // namespace Testing
