/*
 * Builds two self-signed authorities and three server certificates with OpenSSL, all in memory.
 * The constructor makes the authorities first, then signs each leaf with one of them. Both kinds
 * start from a fresh key and a bare certificate, gain an issuer and extensions, and are signed
 * last, since the signature covers everything set before it.
 */
#include "support/test_certificates.h"

#include <cassert>
#include <cstdio>

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace testing_support {

namespace {

KeyPtr new_key() {
    KeyPtr key(EVP_EC_gen("P-256"));
    assert(key && "EC key generation failed");
    return key;
}

// The context lets OpenSSL derive values from the two certificates; for an authority, `issuer` and
// `cert` are the same object. X509_add_ext stores a copy, so the extension made here is freed
// afterwards.
void add_extension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    assert(extension && "bad certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

X509Ptr new_cert(EVP_PKEY* key, const char* common_name, long serial) {
    X509Ptr cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting an hour in the past tolerates small clock differences between the two ends.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(common_name), -1, -1,
                               0);
    return cert;
}

KeyPair make_authority(const char* common_name, long serial) {
    KeyPair pair{new_key(), nullptr};
    pair.cert = new_cert(pair.key.get(), common_name, serial);
    X509_set_issuer_name(pair.cert.get(), X509_get_subject_name(pair.cert.get()));
    add_extension(pair.cert.get(), pair.cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    add_extension(pair.cert.get(), pair.cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // "hash" is computed from the certificate's public key, so new_cert must have set the key
    // already.
    add_extension(pair.cert.get(), pair.cert.get(), NID_subject_key_identifier, "hash");
    X509_sign(pair.cert.get(), pair.key.get(), EVP_sha256());
    return pair;
}

KeyPair make_leaf(const KeyPair& authority, const char* common_name, const char* alt_names, long serial) {
    KeyPair pair{new_key(), nullptr};
    pair.cert = new_cert(pair.key.get(), common_name, serial);
    // Must equal the authority's subject, because a verifier finds the issuer by this name.
    X509_set_issuer_name(pair.cert.get(), X509_get_subject_name(authority.cert.get()));
    add_extension(pair.cert.get(), authority.cert.get(), NID_basic_constraints, "critical,CA:FALSE");
    add_extension(pair.cert.get(), authority.cert.get(), NID_key_usage, "critical,digitalSignature");
    add_extension(pair.cert.get(), authority.cert.get(), NID_ext_key_usage, "serverAuth");
    add_extension(pair.cert.get(), authority.cert.get(), NID_subject_alt_name, alt_names);
    X509_sign(pair.cert.get(), authority.key.get(), EVP_sha256());
    return pair;
}

}  // namespace

// Members are initialised in declaration order, so both authorities must stay declared before the
// leaves that they sign.
TestCertificates::TestCertificates()
    : _ca(make_authority("Varendali Test Authority", 1)),
      _rogue_ca(make_authority("Untrusted Test Authority", 2)),
      _good(make_leaf(_ca, "127.0.0.1", "IP:127.0.0.1", 10)),
      _wrong_host(make_leaf(_ca, "elsewhere.invalid", "DNS:elsewhere.invalid", 11)),
      _untrusted(make_leaf(_rogue_ca, "127.0.0.1", "IP:127.0.0.1", 12)) {}

const KeyPair& TestCertificates::server(Kind kind) const {
    switch (kind) {
        case Kind::WRONG_HOST: return _wrong_host;
        case Kind::UNTRUSTED: return _untrusted;
        case Kind::GOOD: break;
    }
    return _good;
}

std::string TestCertificates::ca_pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _ca.cert.get());
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    // The BIO owns the bytes behind `data`, so they are copied out before it is freed.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

bool TestCertificates::write_ca_file(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::string pem = ca_pem();
    bool ok = std::fwrite(pem.data(), 1, pem.size(), file) == pem.size();
    // fclose comes first so that the file is closed even after a short write; it also reports
    // errors from flushing.
    return std::fclose(file) == 0 && ok;
}

}  // namespace testing_support
