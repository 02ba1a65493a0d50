/*
 * Opens one libpq session, creates the backups table, and upserts or reads rows through two named
 * prepared statements. The table has to exist before PrepareStatements, and that call has to come
 * before Put or Get. Those two go through Run, which hands back a raw result; they own it from
 * then on, check its status and turn a bad one into an exception through Fail.
 */
#include "postgres_connection.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr const char* PUT_STATEMENT = "backup_put";
constexpr const char* GET_STATEMENT = "backup_get";
// Any fixed number: the advisory lock that turns concurrent CREATE TABLE IF NOT EXISTS into one at a time.
constexpr const char* CREATE_LOCK = "SELECT pg_advisory_xact_lock(7314029)";

struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

std::string ConnectionError(PGconn* conn)
{
    std::string message = conn ? PQerrorMessage(conn) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    std::string line;
    for (const char c : message) {
        // libpq's reasons span lines (and indent with tabs); the log keeps one line per event
        const char shown = (c == '\n' || c == '\t') ? ' ' : c;
        // Runs of blanks collapse and leading ones are dropped: "failed:\n\tIs it" becomes
        // "failed: Is it", as the tab's space finds a space already at the end.
        if (shown != ' ' || (!line.empty() && line.back() != ' ')) line.push_back(shown);
    }
    return line;
}

}  // namespace

PostgresConnection::PostgresConnection(const std::string& conninfo)
{
    _conn = PQconnectdb(conninfo.c_str());
    if (PQstatus(_conn) != CONNECTION_OK || PQsetClientEncoding(_conn, "UTF8") != 0) {
        // Copied before PQfinish frees the text. The destructor does not run after a throwing
        // constructor, so the connection is closed here.
        const std::string message = ConnectionError(_conn);
        PQfinish(_conn);
        throw std::runtime_error("cannot connect to PostgreSQL: " + message);
    }
}

PostgresConnection::~PostgresConnection() { PQfinish(_conn); }

void PostgresConnection::CreateTable()
{
    // The advisory lock lasts until its transaction ends, so a second server waits at the lock
    // until COMMIT and then finds the table in place.
    Execute("BEGIN");
    try {
        Execute(CREATE_LOCK);
        Execute(
            "CREATE TABLE IF NOT EXISTS backups (appkey text NOT NULL, username text NOT NULL, data text NOT NULL, "
            "updated_at timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (appkey, username))");
        Execute("COMMIT");
    } catch (...) {
        // The result is freed but not checked, so the first error is the one that goes on to the
        // caller.
        Result(PQexec(_conn, "ROLLBACK"));
        throw;
    }
}

void PostgresConnection::Put(const std::string& appKey, const std::string& userName, const std::string& data)
{
    const std::string* values[] = {&appKey, &userName, &data};
    Result result(Run(PUT_STATEMENT, 3, values));
    if (PQresultStatus(result.get()) != PGRES_COMMAND_OK) Fail("store", result.get());
}

std::optional<std::string> PostgresConnection::Get(const std::string& appKey, const std::string& userName)
{
    const std::string* values[] = {&appKey, &userName};
    Result result(Run(GET_STATEMENT, 2, values));
    // A null result counts as PGRES_FATAL_ERROR, so it ends in Fail as well.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) Fail("read", result.get());
    // No row means no backup, which is not an error. The column is NOT NULL, so a row that is
    // found has text.
    if (PQntuples(result.get()) == 0) return std::nullopt;
    return std::string(PQgetvalue(result.get(), 0, 0), static_cast<size_t>(PQgetlength(result.get(), 0, 0)));
}

bool PostgresConnection::Ping()
{
    Result result(PQexec(_conn, "SELECT 1"));
    if (PQresultStatus(result.get()) == PGRES_TUPLES_OK) return true;
    PQreset(_conn);
    if (PQstatus(_conn) != CONNECTION_OK) return false;
    Result again(PQexec(_conn, "SELECT 1"));
    return PQresultStatus(again.get()) == PGRES_TUPLES_OK;
}

void PostgresConnection::PrepareStatements()
{
    Result put(PQprepare(_conn, PUT_STATEMENT,
                         "INSERT INTO backups (appkey, username, data, updated_at) VALUES ($1, $2, $3, now()) "
                         "ON CONFLICT (appkey, username) DO UPDATE SET data = EXCLUDED.data, "
                         "updated_at = EXCLUDED.updated_at",
                         3, nullptr));
    if (PQresultStatus(put.get()) != PGRES_COMMAND_OK) Fail("prepare", put.get());
    Result get(
        PQprepare(_conn, GET_STATEMENT, "SELECT data FROM backups WHERE appkey = $1 AND username = $2", 2, nullptr));
    if (PQresultStatus(get.get()) != PGRES_COMMAND_OK) Fail("prepare", get.get());
}

// Runs a prepared statement; when the connection itself broke, reopens it and tries once more (both statements
// are idempotent, so a retry never stores twice).
PGresult* PostgresConnection::Run(const char* statement, int count, const std::string* const* values)
{
    // Three slots fit Put, the larger statement, so count may not exceed 3. The pointers borrow
    // the caller's strings, which stay alive through both tries.
    const char* texts[3] = {};
    int lengths[3] = {};
    for (int i = 0; i < count; ++i) {
        texts[i] = values[i]->c_str();
        lengths[i] = static_cast<int>(values[i]->size());
    }
    PGresult* result = PQexecPrepared(_conn, statement, count, texts, lengths, nullptr, 0);
    // The connection's state decides, not the result: an SQL error on a live session goes back to
    // the caller without a retry.
    if (PQstatus(_conn) == CONNECTION_OK) return result;
    PQclear(result);
    PQreset(_conn);
    if (PQstatus(_conn) != CONNECTION_OK)
        throw std::runtime_error("PostgreSQL connection lost: " + ConnectionError(_conn));
    PrepareStatements();  // a new session has none
    return PQexecPrepared(_conn, statement, count, texts, lengths, nullptr, 0);
}

void PostgresConnection::Execute(const char* sql)
{
    Result result(PQexec(_conn, sql));
    const ExecStatusType status = PQresultStatus(result.get());
    // The lock's SELECT ends in PGRES_TUPLES_OK, the other commands in PGRES_COMMAND_OK.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail("set up", result.get());
}

// Only the primary message and the SQLSTATE: libpq's detail lines can quote the row, which holds a user name.
void PostgresConnection::Fail(const char* what, pg_result* result) const
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // Without a primary message the connection's own error is used. With one, a missing table
    // reads: PostgreSQL prepare failed: relation "backups" does not exist (42P01).
    std::string message = primary ? std::string(primary) + " (" + (state ? state : "?") + ")" : ConnectionError(_conn);
    throw std::runtime_error(std::string("PostgreSQL ") + what + " failed: " + message);
}
