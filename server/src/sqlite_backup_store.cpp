/*
 * Splits the traffic over two pools on the same file: Put borrows the single writer, while Get and
 * the health check borrow a reader and so do not queue behind a write. The writer pool opens first
 * because _writer is declared before _readers; the initializer list does not decide it.
 */
#include "sqlite_backup_store.h"

namespace {

std::vector<std::unique_ptr<SqliteConnection>> OpenConnections(const std::string& path, int count)
{
    std::vector<std::unique_ptr<SqliteConnection>> connections;
    for (int i = 0; i < count; ++i) connections.push_back(std::make_unique<SqliteConnection>(path));
    return connections;
}

}  // namespace

// The writer opens first: it creates the file and the table before any reader looks at them.
SqliteBackupStore::SqliteBackupStore(const std::string& path, int readers)
    : _writer(OpenConnections(path, 1)), _readers(OpenConnections(path, readers < 1 ? 1 : readers))
{
}

void SqliteBackupStore::Put(const std::string& appKey, const std::string& userName, const std::string& data)
{
    _writer.Acquire()->Put(appKey, userName, data);
}

std::optional<std::string> SqliteBackupStore::Get(const std::string& appKey, const std::string& userName)
{
    return _readers.Acquire()->Get(appKey, userName);
}

bool SqliteBackupStore::IsHealthy() { return _readers.Acquire()->Ping(); }
