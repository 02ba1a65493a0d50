/*
 * Runs the backup server as a child process and talks to it over HTTPS. The constructor starts it
 * and waits for the line that tells its port; Client, Post and Get then use that port, and Stop
 * ends the process. A failed start does not throw but leaves a reason in _failure, so a test
 * checks Started() before it sends anything.
 */
#include "support/server_under_test.h"

#include <csignal>
#include <fstream>
#include <sstream>

ServerUnderTest::ServerUnderTest(const std::string& folder, const TestCertificate& certificate,
                                 const std::string& storage, const std::optional<std::string>& gameKey,
                                 const std::vector<std::string>& extraArguments)
    : _caFile(certificate.CertFile())
{
    std::signal(SIGPIPE, SIG_IGN);  // a server that refuses early closes while the client still writes
    static int counter = 0;
    // The counter is shared by the whole test process, so two servers started in one folder log to
    // server-1.log and server-2.log rather than to the same file.
    _logFile = folder + "/server-" + std::to_string(++counter) + ".log";
    // Port 0 lets the system pick a free port, so servers can run side by side. The real number is
    // known only from the line read below.
    std::vector<std::string> arguments{BRICKMERE_BACKUP_SERVER_BINARY,
                                       "--cert",
                                       certificate.CertFile(),
                                       "--key",
                                       certificate.KeyFile(),
                                       "--host",
                                       "127.0.0.1",
                                       "--port",
                                       "0",
                                       "--storage",
                                       storage,
                                       "--threads",
                                       "4"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    _process = std::make_unique<ChildProcess>(
        arguments, _logFile, std::map<std::string, std::optional<std::string>>{{"BRICKMERE_SERVER_GAME_KEY", gameKey}});
    const std::optional<std::string> line = _process->ReadLine(20.0);
    const std::string prefix = "listening on https://127.0.0.1:";
    // rfind with position 0 matches only at the start of the line. What follows the prefix is the
    // port, and stoi stops at the first character that is not a digit.
    if (line && line->rfind(prefix, 0) == 0) {
        _port = std::stoi(line->substr(prefix.size()));
    } else {
        // _port keeps its -1 here, which is what makes Started() false.
        _failure = "no listening line (got \"" + line.value_or("") + "\"); log: " + Log();
    }
}

ServerUnderTest::~ServerUnderTest()
{
    if (_process) Stop();
}

std::unique_ptr<httplib::SSLClient> ServerUnderTest::Client() const
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", _port);
    // The server's self-signed certificate serves as the CA file, so verification stays on and
    // still succeeds.
    client->set_ca_cert_path(_caFile.c_str());
    client->enable_server_certificate_verification(true);
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(10);
    client->set_read_timeout(10);
    return client;
}

httplib::Result ServerUnderTest::Post(const std::string& path, const std::string& body,
                                      const std::string& contentType) const
{
    return Client()->Post(path.c_str(), body, contentType.c_str());
}

httplib::Result ServerUnderTest::Get(const std::string& path, const httplib::Headers& headers) const
{
    return Client()->Get(path.c_str(), headers);
}

// The process object is released after the wait, so a second call returns -1 and the destructor
// does not stop the server twice. Signal needs the process and may be called only before this.
int ServerUnderTest::Stop()
{
    if (!_process) return -1;
    _process->Signal(SIGTERM);
    const int code = _process->Wait(10.0);
    _process.reset();
    return code;
}

// Reads the file anew on each call; a file that cannot be opened gives an empty string.
std::string ServerUnderTest::Log() const
{
    std::ifstream file(_logFile);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
