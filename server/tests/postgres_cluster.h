#pragma once
// A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder (as an unprivileged user when the
// tests run as root, since PostgreSQL refuses root), started on a free port of 127.0.0.1 with its socket in that
// folder, one database created; stopped and deleted again at the end.
#include <memory>
#include <string>
#include <vector>

#include "temp_folder.h"

class PostgresCluster {
public:
    // Starts a cluster, or leaves Started() false with the reason (the binaries missing, initdb failing).
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool Started() const { return _started; }
    const std::string& Failure() const { return _failure; }
    // The libpq conninfo of its database.
    std::string Conninfo() const;

    // Stops it (fast: sessions are cut) and starts it again on the same port, for outage cases.
    bool Stop();
    bool Start();

private:
    bool Step(const std::vector<std::string>& command, const char* what);

    TempFolder _folder;
    std::vector<std::string> _asOwner;  // the prefix that runs a command as the cluster's owner
    int _port = 0;
    bool _started = false;
    std::string _failure;
};
