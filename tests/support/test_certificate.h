#pragma once
// A throw-away self-signed certificate and its key for an in-test HTTPS server: cert.pem and key.pem in a
// temporary folder of its own, removed with it. The certificate names 127.0.0.1 and localhost unless told
// otherwise, and is its own CA, so naming cert.pem as a trusted CA file trusts exactly this server.
#include <filesystem>
#include <string>
#include <vector>

class TestCertificate {
public:
    explicit TestCertificate(const std::vector<std::string>& names = {"127.0.0.1", "localhost"});
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    std::string CertFile() const { return (_folder / "cert.pem").string(); }
    std::string KeyFile() const { return (_folder / "key.pem").string(); }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};
