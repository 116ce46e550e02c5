#pragma once
// A throw-away certificate authority and the certificates a loopback TLS
// server needs, made fresh in memory when a test starts. Also makes the
// wrong kinds: a certificate for another host name and one signed by an
// authority the client does not trust, so tests can show the checks bite.

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace testing_support {

struct X509Free {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using X509Ptr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

// A key and the certificate that goes with it.
struct KeyPair {
    KeyPtr key;
    X509Ptr cert;
};

class TestCertificates {
public:
    // Which certificate the server presents.
    enum class Kind {
        GOOD,        // for 127.0.0.1, signed by the trusted authority
        WRONG_HOST,  // for another name, signed by the trusted authority
        UNTRUSTED,   // for 127.0.0.1, signed by an authority nobody trusts
    };

    TestCertificates();

    const KeyPair& server(Kind kind) const;
    // The trusted authority as PEM text (what a CA file holds).
    std::string ca_pem() const;
    // Writes the trusted authority's PEM to `path`; false on failure.
    bool write_ca_file(const std::string& path) const;

private:
    KeyPair _ca;
    KeyPair _rogue_ca;
    KeyPair _good;
    KeyPair _wrong_host;
    KeyPair _untrusted;
};

}  // namespace testing_support
