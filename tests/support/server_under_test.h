#pragma once
// The real brickmere-backup-server started on 127.0.0.1 with --port 0 and a test certificate, and an HTTPS client
// that trusts exactly that certificate. Stopping it sends SIGTERM and gives the exit code; the log (its stderr) can
// be read after that.
#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/test_certificate.h"

class ServerUnderTest {
public:
    // storage: the --storage value. gameKey: BRICKMERE_SERVER_GAME_KEY, or nothing to leave it unset.
    ServerUnderTest(const std::string& folder, const TestCertificate& certificate, const std::string& storage,
                    const std::optional<std::string>& gameKey = std::nullopt,
                    const std::vector<std::string>& extraArguments = {});
    ~ServerUnderTest();

    // Whether it printed its "listening on" line; otherwise the reason.
    bool Started() const { return _port > 0; }
    const std::string& Failure() const { return _failure; }
    int Port() const { return _port; }

    // A request over a new TLS connection; the body goes as libcurl's default type for a raw POST would send it.
    httplib::Result Post(const std::string& path, const std::string& body,
                         const std::string& contentType = "application/x-www-form-urlencoded") const;
    httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) const;
    // A new client of its own (for a request that needs the library's full interface).
    std::unique_ptr<httplib::SSLClient> Client() const;

    void Signal(int signal) const { _process->Signal(signal); }
    // SIGTERM, then the exit code (-1 when it did not end within ten seconds).
    int Stop();
    // Everything it logged (read after Stop for the whole story).
    std::string Log() const;

private:
    std::string _logFile;
    std::string _caFile;
    std::unique_ptr<ChildProcess> _process;
    int _port = -1;
    std::string _failure;
};
