/*
 * Backs the store with a pool of PostgreSQL connections: the constructor fills the pool, and Put,
 * Get and IsHealthy borrow a connection for the one call. A failed query leaves as the
 * connection's exception.
 */
#include "postgres_backup_store.h"

namespace {

std::vector<std::unique_ptr<PostgresConnection>> Connect(const std::string& conninfo, int count)
{
    std::vector<std::unique_ptr<PostgresConnection>> connections;
    for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<PostgresConnection>(conninfo));
    // The table must exist before a connection prepares statements that name it; front() relies on
    // count being at least 1.
    connections.front()->CreateTable();
    for (auto& connection : connections) connection->PrepareStatements();
    return connections;
}

}  // namespace

PostgresBackupStore::PostgresBackupStore(const std::string& conninfo, int connections)
    : _pool(Connect(conninfo, connections < 1 ? 1 : connections))
{
}

void PostgresBackupStore::Put(const std::string& appKey, const std::string& userName, const std::string& data)
{
    _pool.Acquire()->Put(appKey, userName, data);
}

std::optional<std::string> PostgresBackupStore::Get(const std::string& appKey, const std::string& userName)
{
    return _pool.Acquire()->Get(appKey, userName);
}

bool PostgresBackupStore::IsHealthy() { return _pool.Acquire()->Ping(); }
