/*
 * Makes a key and a self-signed certificate with OpenSSL and writes both as PEM files into a fresh
 * temporary folder. The constructor fills in the certificate field by field, signs it last and
 * then writes the files; the destructor removes the folder. Failures checked through Require are
 * thrown as exceptions.
 */
#include "support/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {
// The freeing function is a template argument, so the deleter has no state and the OpenSSL objects
// are freed even when Require throws.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void Require(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("TestCertificate: ") + what);
}

void AddExtension(X509* cert, int nid, const std::string& value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject because it signs itself. The "hash" key
    // identifier is computed from the subject's public key, so that key must be set before
    // extensions are added.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    Require(ext != nullptr, "extension");
    // Position -1 appends. The certificate takes a copy, so the extension made here is still ours
    // to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// Numbers are IP entries, everything else DNS entries: "IP:127.0.0.1,DNS:localhost".
std::string SubjectAltNames(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names) {
        const bool ip = name.find_first_not_of("0123456789.") == std::string::npos;
        if (!list.empty()) list += ',';
        list += ip ? "IP:" : "DNS:";
        list += name;
    }
    return list;
}

void Write(const std::filesystem::path& path, const std::function<int(FILE*)>& write)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot write a file");
    const int ok = write(file);
    // Closed before the result is checked, so that a failed write does not leak the handle.
    std::fclose(file);
    Require(ok == 1, "cannot write PEM");
}
}  // namespace

// An EC P-256 key: quick to make, so every test can have certificates of its own.
TestCertificate::TestCertificate(const std::vector<std::string>& names)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "brickmere-cert-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards.
    Require(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary directory");
    _folder = pattern;

    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Require(key != nullptr, "key");
    Cert cert(X509_new());
    // The stored number is one less than the version: 2 means X.509 v3, the version that allows
    // extensions.
    X509_set_version(cert.get(), 2);
    static long serial = 1;
    // Certificates with the same first name also share an issuer name, and the rising serial keeps
    // them apart within one process.
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
    // Valid from an hour ago until a day from now, so a slightly slow clock does not reject it as
    // not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(names.front().c_str()), -1, -1, 0);
    X509_set_issuer_name(cert.get(), subject);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(cert.get(), NID_ext_key_usage, "serverAuth");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, SubjectAltNames(names));
    // The signature covers all the fields and extensions above, so nothing may change after it.
    // X509_sign returns the signature's length, or 0 on failure.
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

    Write(_folder / "key.pem",
          [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    Write(_folder / "cert.pem", [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
}

TestCertificate::~TestCertificate()
{
    // The overload with an error code does not throw when removal fails, as a destructor must not.
    std::error_code error;
    std::filesystem::remove_all(_folder, error);
}
