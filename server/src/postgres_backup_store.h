#pragma once
// The shared store: PostgreSQL through libpq, for a deployment of several stateless servers behind a load
// balancer over one database. Each server keeps a small pool of connections, one per worker at most.
#include "backup_store.h"
#include "connection_pool.h"
#include "postgres_connection.h"

class PostgresBackupStore : public BackupStore {
public:
    // Connects the pool and creates the table when missing; throws std::runtime_error when it cannot.
    PostgresBackupStore(const std::string& conninfo, int connections);

    void Put(const std::string& appKey, const std::string& userName, const std::string& data) override;
    std::optional<std::string> Get(const std::string& appKey, const std::string& userName) override;
    bool IsHealthy() override;

private:
    ConnectionPool<PostgresConnection> _pool;
};
