/*
 * Runs the PostgreSQL command-line programs to build, start and stop a private database server.
 * The constructor settles who owns the cluster, picks a port and then chains initdb, start and
 * createdb; the first failure ends the chain and leaves its reason in _failure. Those commands go
 * through Step, which puts the _asOwner prefix in front, so the prefix has to be set before the
 * first of them. Port and data folder stay the same for the object's life, so Stop followed by
 * Start brings back the same database at the same conninfo.
 */
#include "postgres_cluster.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/child_process.h"

namespace {

const std::string BIN = BRICKMERE_POSTGRES_BIN;

// A port nobody listens on right now (the kernel's pick for a socket bound to port 0).
int FreePort()
{
    const int sock = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    // bind does not write the chosen port back, so getsockname reads it; if either call fails the
    // result is 0.
    if (bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(sock);
    return port;
}

std::string ReadText(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

PostgresCluster::PostgresCluster()
{
    if (BIN.empty() || !std::filesystem::exists(BIN + "/initdb") || !std::filesystem::exists(BIN + "/pg_ctl")) {
        _failure = "the PostgreSQL server programs (initdb, pg_ctl) are not installed";
        return;
    }
    if (geteuid() == 0) {
        const passwd* owner = getpwnam("postgres");
        if (!owner) owner = getpwnam("nobody");
        if (!owner) {
            _failure = "running as root and there is no postgres or nobody user to own the cluster";
            return;
        }
        // initdb runs as this user and creates its data folder inside, so the user must own the
        // folder first.
        if (chown(_folder.Path().c_str(), owner->pw_uid, owner->pw_gid) != 0) {
            _failure = "cannot hand the cluster folder to " + std::string(owner->pw_name);
            return;
        }
        // The final "--" ends setpriv's own options; what Step appends is then taken as the
        // command to run.
        _asOwner = {"/usr/bin/setpriv", "--reuid=" + std::to_string(owner->pw_uid),
                    "--regid=" + std::to_string(owner->pw_gid), "--clear-groups", "--"};
    }
    _port = FreePort();
    _started = Step({BIN + "/initdb", "-D", _folder.File("data"), "-A", "trust", "-U", "brickmere", "-E", "UTF8",
                     "--locale=C", "--no-sync", "--no-instructions"},
                    "initdb") &&
               Start() &&
               Step({BIN + "/createdb", "-h", "127.0.0.1", "-p", std::to_string(_port), "-U", "brickmere", "backup"},
                    "createdb");
}

PostgresCluster::~PostgresCluster()
{
    // The pid file, not _started, is the test: a server that came up before createdb failed must
    // be stopped too, before the _folder member is deleted.
    if (std::filesystem::exists(_folder.File("data/postmaster.pid"))) Stop();
}

bool PostgresCluster::Start()
{
    const std::string options = "-p " + std::to_string(_port) + " -k " + _folder.Path() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c full_page_writes=off";
    return Step({BIN + "/pg_ctl", "-D", _folder.File("data"), "-l", _folder.File("server.log"), "-w", "-t", "30", "-o",
                 options, "start"},
                "pg_ctl start");
}

bool PostgresCluster::Stop()
{
    return Step({BIN + "/pg_ctl", "-D", _folder.File("data"), "-m", "fast", "-w", "stop"}, "pg_ctl stop");
}

std::string PostgresCluster::Conninfo() const
{
    return "host=127.0.0.1 port=" + std::to_string(_port) + " user=brickmere dbname=backup connect_timeout=10";
}

// Runs one command as the cluster's owner; what it printed is quoted in the failure.
bool PostgresCluster::Step(const std::vector<std::string>& command, const char* what)
{
    std::vector<std::string> full = _asOwner;
    full.insert(full.end(), command.begin(), command.end());
    const std::string log = "/tmp/brickmere-pg-step-" + std::to_string(getpid()) + ".log";
    const int code = ChildProcess::Run(full, log, 60.0);
    const std::string output = ReadText(log);
    std::filesystem::remove(log);
    if (code == 0) return true;
    // A later success does not clear this, so read it only after a false result.
    _failure = std::string(what) + " failed (" + std::to_string(code) + "): " + output;
    return false;
}
