#pragma once
// The embedded store: one SQLite file in WAL mode. Reads run on a pool of connections side by side; writes go
// through one writer connection in turn, so that workers of this process never fight over SQLite's write lock.
#include "backup_store.h"
#include "connection_pool.h"
#include "sqlite_connection.h"

class SqliteBackupStore : public BackupStore {
public:
    // Throws std::runtime_error when the file cannot be opened or set up.
    SqliteBackupStore(const std::string& path, int readers);

    void Put(const std::string& appKey, const std::string& userName, const std::string& data) override;
    std::optional<std::string> Get(const std::string& appKey, const std::string& userName) override;
    bool IsHealthy() override;

private:
    ConnectionPool<SqliteConnection> _writer;
    ConnectionPool<SqliteConnection> _readers;
};
