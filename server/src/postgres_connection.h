#pragma once
// One libpq connection with the store's statements prepared on it; used by one thread at a time (the pool sees to
// that). Every value travels as a parameter of a prepared statement, never as SQL text. A connection that broke
// (the database restarted, a load balancer dropped it) is reopened once before a query gives up.
#include <optional>
#include <string>

struct pg_conn;
struct pg_result;

class PostgresConnection {
public:
    // Connects; throws std::runtime_error (with libpq's reason, which never holds the password) when it cannot.
    explicit PostgresConnection(const std::string& conninfo);
    ~PostgresConnection();
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;

    // Creates the table when missing; safe when several servers start at once on one database.
    void CreateTable();
    // Once the table exists: the statements that Put and Get run.
    void PrepareStatements();
    void Put(const std::string& appKey, const std::string& userName, const std::string& data);
    std::optional<std::string> Get(const std::string& appKey, const std::string& userName);
    bool Ping();

private:
    pg_result* Run(const char* statement, int count, const std::string* const* values);
    void Execute(const char* sql);
    [[noreturn]] void Fail(const char* what, pg_result* result) const;

    pg_conn* _conn = nullptr;
};
