#pragma once
// One connection to the backup file with its statements prepared once; used by one thread at a time (the pool
// sees to that). Every value reaches SQL through a bound parameter.
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteConnection {
public:
    // Opens (creating when needed) the file in WAL mode with the table; throws std::runtime_error when it cannot.
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Put(const std::string& appKey, const std::string& userName, const std::string& data);
    std::optional<std::string> Get(const std::string& appKey, const std::string& userName);
    bool Ping();

private:
    void Execute(const char* sql);
    sqlite3_stmt* Prepare(const char* sql);
    [[noreturn]] void Fail(const char* what) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _ping = nullptr;
};
