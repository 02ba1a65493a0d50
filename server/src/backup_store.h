#pragma once
// Where the backups live: one text per (app key, user name), replaced whole on every upload. The server's worker
// threads call an implementation at once; a failure of the storage itself throws std::runtime_error (the caller
// answers 500 and keeps serving), so that "nothing stored" is never mistaken for "storage down".
#include <optional>
#include <string>

class BackupStore {
public:
    virtual ~BackupStore() = default;

    // Stores the text exactly as given, replacing what was there.
    virtual void Put(const std::string& appKey, const std::string& userName, const std::string& data) = 0;
    // The stored text, or nothing when that user has no backup.
    virtual std::optional<std::string> Get(const std::string& appKey, const std::string& userName) = 0;
    // Whether the storage answers a trivial query now (for the health check of a load balancer).
    virtual bool IsHealthy() = 0;
};
