#pragma once
// The backup protocol the game speaks: a JSON body {"appkey", "username", "order", "data"}; order 0 stores the
// data, order 1 answers it back as a JSON string, or "error" when nothing is stored. A request that is not exactly
// that is refused with a 4xx answer {"error": reason} and stores nothing.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "backup_limits.h"
#include "backup_store.h"
#include "http_answer.h"

class BackupService {
public:
    BackupService(BackupStore& store, std::set<std::string> appKeys, BackupLimits limits);

    // Handles one raw request body; userNameLength receives the user name's length in bytes when there is one
    // (the request log records that, never the name).
    HttpAnswer Handle(std::string_view body, std::optional<size_t>& userNameLength);

private:
    BackupStore& _store;
    std::set<std::string> _appKeys;
    BackupLimits _limits;
};
