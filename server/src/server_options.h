#pragma once
// The server's command line. The game key is not among the options: a secret on a command line is visible to
// every user of the machine, so it comes from the environment only.
#include <set>
#include <string>

#include "backup_limits.h"
#include "backup_server.h"

struct ServerOptions {
    enum class Storage { Sqlite, Postgres };

    BackupServer::Settings server;
    Storage storage = Storage::Sqlite;
    std::string storageTarget = "backup.sqlite3";  // the file, or the libpq conninfo
    std::set<std::string> appKeys{"brickworld"};
    BackupLimits limits;

    // Fills the options from the command line. Returns -1 to go on, or the exit code to end with: 0 after --help,
    // 2 after one line on stderr for a bad option.
    int Parse(int argc, char** argv);
};
