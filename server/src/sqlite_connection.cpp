/*
 * Opens one SQLite handle, sets its journal and sync modes, creates the table and prepares the
 * three statements that Put, Get and Ping reuse for as long as the handle lives. Each of those
 * calls holds a StatementUse, steps its statement once and leaves it reset for the next call. A
 * failure throws through Fail with SQLite's message, except in Ping, which answers false.
 */
#include "sqlite_connection.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// Resets a statement whichever way its step ended, so that the next use starts clean and no read lock lingers.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse()
    {
        sqlite3_reset(_statement);
        // The bindings point at the caller's strings, so they are dropped before those can go
        // away.
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

}  // namespace

// Why WAL and FULL: readers never wait for the writer, and an "ok" sent to the game means the text is on disk.
SqliteConnection::SqliteConnection(const std::string& path)
{
    // NOMUTEX turns off the handle's own locking, so two threads must not use one connection at
    // once.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed; the text is copied first.
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
    try {
        sqlite3_busy_timeout(_db, 5000);  // another process on the same file (a second server, a backup tool)
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=FULL");
        Execute(
            "CREATE TABLE IF NOT EXISTS backups (appkey TEXT NOT NULL, username TEXT NOT NULL, data TEXT NOT NULL, "
            "updated_at TEXT NOT NULL, PRIMARY KEY (appkey, username))");
        _put = Prepare(
            "INSERT INTO backups (appkey, username, data, updated_at) "
            "VALUES (?1, ?2, ?3, strftime('%Y-%m-%dT%H:%M:%fZ', 'now')) "
            "ON CONFLICT (appkey, username) DO UPDATE SET data = excluded.data, updated_at = excluded.updated_at");
        _get = Prepare("SELECT data FROM backups WHERE appkey = ?1 AND username = ?2");
        _ping = Prepare("SELECT 1");
    } catch (...) {
        // The destructor does not run when the constructor throws. Finalizing a null statement
        // does nothing, so this works whichever step failed; statements go first because
        // sqlite3_close refuses a handle that still has some.
        sqlite3_finalize(_put);
        sqlite3_finalize(_get);
        sqlite3_finalize(_ping);
        sqlite3_close(_db);
        throw;
    }
}

SqliteConnection::~SqliteConnection()
{
    sqlite3_finalize(_put);
    sqlite3_finalize(_get);
    sqlite3_finalize(_ping);
    sqlite3_close(_db);
}

void SqliteConnection::Put(const std::string& appKey, const std::string& userName, const std::string& data)
{
    StatementUse use(_put);
    // Parameters count from 1. SQLITE_STATIC makes no copy, which holds because the strings
    // outlive this call's step.
    sqlite3_bind_text(_put, 1, appKey.data(), static_cast<int>(appKey.size()), SQLITE_STATIC);
    sqlite3_bind_text(_put, 2, userName.data(), static_cast<int>(userName.size()), SQLITE_STATIC);
    sqlite3_bind_text(_put, 3, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    if (sqlite3_step(_put) != SQLITE_DONE) Fail("store");
}

std::optional<std::string> SqliteConnection::Get(const std::string& appKey, const std::string& userName)
{
    StatementUse use(_get);
    sqlite3_bind_text(_get, 1, appKey.data(), static_cast<int>(appKey.size()), SQLITE_STATIC);
    sqlite3_bind_text(_get, 2, userName.data(), static_cast<int>(userName.size()), SQLITE_STATIC);
    const int step = sqlite3_step(_get);
    if (step == SQLITE_DONE) return std::nullopt;
    if (step != SQLITE_ROW) Fail("read");
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_get, 0));
    // Copied before StatementUse resets the statement, which ends the life of text. The length is
    // asked for after the text, so it counts the UTF-8 form.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(_get, 0)));
}

bool SqliteConnection::Ping()
{
    StatementUse use(_ping);
    return sqlite3_step(_ping) == SQLITE_ROW;
}

void SqliteConnection::Execute(const char* sql)
{
    if (sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("set up");
}

sqlite3_stmt* SqliteConnection::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // The -1 reads the SQL up to its terminating null, and PERSISTENT tells SQLite that the
    // statement will be kept for long.
    if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) Fail("prepare");
    return statement;
}

void SqliteConnection::Fail(const char* what) const
{
    throw std::runtime_error(std::string("sqlite ") + what + " failed: " + sqlite3_errmsg(_db));
}
