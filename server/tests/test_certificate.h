#pragma once
// A throw-away self-signed certificate for 127.0.0.1 and localhost, valid for a day, written as PEM files: the
// server presents it and the test's client trusts exactly it.
#include <string>

class TestCertificate {
public:
    // Writes cert.pem and key.pem into the folder; throws std::runtime_error when OpenSSL fails.
    explicit TestCertificate(const std::string& folder);

    const std::string& CertFile() const { return _certFile; }
    const std::string& KeyFile() const { return _keyFile; }

private:
    std::string _certFile;
    std::string _keyFile;
};
