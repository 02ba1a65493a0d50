#include "engine/prefs/sqlite_prefs_store.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/log.h"

namespace engine {

namespace {
// Long enough to ride out another program's single write, short enough not to freeze the game at start-up.
constexpr int BUSY_TIMEOUT_MS = 500;
// A store already waiting for a lock tries again at every write: those tries must not stall a frame.
constexpr int RETRY_BUSY_TIMEOUT_MS = 0;

constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
constexpr const char* GET_SQL = "SELECT key, kind, value FROM prefs WHERE key = ?1";
constexpr const char* SET_SQL =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_SQL = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM prefs";
constexpr const char* LIST_SQL = "SELECT key, kind, value FROM prefs ORDER BY key";

// An absent or empty file holds nothing to lose, so it is set up as a new store.
bool IsFreshFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, error) == 0 && !error;
}

bool IsLock(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// One plain phrase per way an open can fail, for the notice the player sees.
std::string_view Problem(int code)
{
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "is locked by another process";
        case SQLITE_NOTADB:
            return "is not a SQLite database";
        case SQLITE_CORRUPT:
            return "is corrupt";
        case SQLITE_READONLY:
            return "cannot be written";
        default:
            return "cannot be opened";
    }
}

// A null pointer would bind SQL NULL, so an empty text is bound from a literal.
int BindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Each kind keeps its SQLite type, so the save tool and a reader see what was stored.
int BindValue(sqlite3_stmt* statement, int index, const PrefValue& value)
{
    if (const auto* number = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, index, static_cast<double>(*real));
    }
    return BindText(statement, index, std::get<std::string>(value));
}

// By length, so text with NUL bytes comes back whole.
std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// SQLite's integrity report spans lines; the log wants one.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

// Steps a bound write to its end and readies the statement for the next call.
int Run(sqlite3_stmt* statement)
{
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code;
}
}  // namespace

void SqlitePrefsStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefsStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlitePrefsStore::SqlitePrefsStore(std::string path) : _path(std::move(path)) { Open(BUSY_TIMEOUT_MS); }

SqlitePrefsStore::~SqlitePrefsStore() = default;

// --- opening

// Only a file that is absent, empty or already ours is ever opened for writing.
bool SqlitePrefsStore::Open(int busyTimeoutMs)
{
    const bool fresh = IsFreshFile(_path);
    if (!fresh && !CheckExisting(busyTimeoutMs)) return false;

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (fresh ? SQLITE_OPEN_CREATE : 0);
    const int opened = sqlite3_open_v2(_path.c_str(), &raw, flags, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) return ReportOpenFailure(db.get(), opened);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return ReportOpenFailure(db.get(), SQLITE_READONLY);

    // WAL keeps a kill between two writes harmless and lets the save tool read while the game runs.
    // synchronous NORMAL: a commit is in the WAL when the write returns, so a crash or kill of the game loses
    // nothing; only a power cut can lose the last commits (never the file), and each save stays cheap.
    Statement journal;
    int code = Prepare(db.get(), "PRAGMA journal_mode = WAL", &journal);
    if (code == SQLITE_OK) code = sqlite3_step(journal.get());
    if (code != SQLITE_ROW) return ReportOpenFailure(db.get(), code);
    const std::string mode = ColumnText(journal.get(), 0);
    journal.reset();
    if (mode != "wal") {
        Log::Warning("Preferences file \"" + _path + "\" stays in journal mode \"" + mode +
                     "\": every write is still committed at once");
    }
    code = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = sqlite3_exec(db.get(), CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) code = Prepare(db.get(), GET_SQL, &_get);
    if (code == SQLITE_OK) code = Prepare(db.get(), SET_SQL, &_set);
    if (code == SQLITE_OK) code = Prepare(db.get(), DELETE_SQL, &_delete);
    if (code == SQLITE_OK) code = Prepare(db.get(), DELETE_ALL_SQL, &_deleteAll);
    if (code == SQLITE_OK) code = Prepare(db.get(), LIST_SQL, &_list);
    if (code != SQLITE_OK) {
        Close();
        return ReportOpenFailure(db.get(), code);
    }
    _db = std::move(db);
    return true;
}

// Looks at an existing file through a read-only connection, so that nothing (not even a journal rollback or
// a checkpoint on close) can write to a file that turns out not to be ours.
bool SqlitePrefsStore::CheckExisting(int busyTimeoutMs)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(_path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) return ReportOpenFailure(db.get(), opened);
    sqlite3_busy_timeout(db.get(), busyTimeoutMs);

    Statement schema;
    int code = Prepare(db.get(),
                       "SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' THEN 1 END) "
                       "FROM sqlite_master",
                       &schema);
    if (code == SQLITE_OK) code = sqlite3_step(schema.get());
    if (code != SQLITE_ROW) return ReportOpenFailure(db.get(), code);
    const int objects = sqlite3_column_int(schema.get(), 0);
    const bool hasPrefs = sqlite3_column_int(schema.get(), 1) > 0;
    schema.reset();
    if (objects == 0) return true;  // a database with nothing in it yet
    if (!hasPrefs) return ReportOpenFailure("is not a preferences database", "other tables and no prefs table");

    Statement check;
    code = Prepare(db.get(), "PRAGMA quick_check(1)", &check);
    if (code == SQLITE_OK) code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) return ReportOpenFailure(db.get(), code);
    const std::string verdict = ColumnText(check.get(), 0);
    if (verdict != "ok") return ReportOpenFailure(Problem(SQLITE_CORRUPT), verdict);

    // A prefs table of another layout fails to compile the statements the store uses.
    for (const char* sql : {GET_SQL, SET_SQL, DELETE_SQL, DELETE_ALL_SQL, LIST_SQL}) {
        Statement probe;
        code = Prepare(db.get(), sql, &probe);
        if ((code & 0xff) == SQLITE_ERROR) {
            return ReportOpenFailure("is not a preferences database",
                                     std::string("its prefs table differs: ") + sqlite3_errmsg(db.get()));
        }
        if (code != SQLITE_OK) return ReportOpenFailure(db.get(), code);
    }
    return true;
}

// Statements are prepared once per connection and reused for every read and write.
int SqlitePrefsStore::Prepare(sqlite3* db, const char* sql, Statement* out)
{
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    out->reset(statement);
    return code;
}

// --- failures

// A lock that is still there at a retry was reported already and changes nothing.
bool SqlitePrefsStore::ReportOpenFailure(std::string_view problem, std::string_view detail, bool locked)
{
    if (locked && _waitingForLock) return false;
    _waitingForLock = locked;
    if (!locked) {
        _unwritten.clear();
        _unwrittenDeleteAll = false;
    }
    _error = "Preferences file \"" + _path + "\" " + std::string(problem) + " (" + OneLine(detail) + "): " +
             (locked ? "keeping this run's preferences in memory and trying the file again at the next saves"
                     : "keeping preferences in memory for this run and leaving the file as it is");
    Log::Error(_error);
    return false;
}

bool SqlitePrefsStore::ReportOpenFailure(sqlite3* db, int code)
{
    return ReportOpenFailure(Problem(code), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), IsLock(code));
}

// Stops using the file, carrying over what it still gives so that the game keeps seeing the values it stored
// before: for the rest of the run, or, when another program holds a lock, until the file is free again.
void SqlitePrefsStore::FallBackToMemory(std::string_view action, int code)
{
    _waitingForLock = IsLock(code);
    _error = "Preferences file \"" + _path + "\" failed " + std::string(action) + " (" + sqlite3_errmsg(_db.get()) +
             "): " +
             (_waitingForLock ? "keeping this run's preferences in memory and trying the file again at the next saves"
                              : "keeping preferences in memory for the rest of this run");
    Log::Error(_error);
    sqlite3_stmt* list = _list.get();
    sqlite3_reset(list);
    while (sqlite3_step(list) == SQLITE_ROW) {
        if (auto entry = ReadRow(list)) _memory.Set(entry->key, entry->value);
    }
    Close();
}

// Statements go before the database: SQLite refuses to close a connection with live statements.
void SqlitePrefsStore::Close()
{
    _get.reset();
    _set.reset();
    _delete.reset();
    _deleteAll.reset();
    _list.reset();
    _db.reset();
}

// --- rows

// The kind column decides the value; a row no writer of ours could have made reads as absent.
std::optional<PrefEntry> SqlitePrefsStore::ReadRow(sqlite3_stmt* statement)
{
    std::string key = ColumnText(statement, 0);
    const std::string kindName = ColumnText(statement, 1);
    const std::optional<PrefKind> kind = ParseKind(kindName);
    const int type = sqlite3_column_type(statement, 2);
    if (kind == PrefKind::Int && type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, 2);
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return PrefEntry{std::move(key), static_cast<int32_t>(number)};
        }
    } else if (kind == PrefKind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return PrefEntry{std::move(key), static_cast<float>(sqlite3_column_double(statement, 2))};
    } else if (kind == PrefKind::Float && type == SQLITE_NULL) {
        return PrefEntry{std::move(key), std::numeric_limits<float>::quiet_NaN()};  // SQLite stores NaN as NULL
    } else if (kind == PrefKind::String && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
        return PrefEntry{std::move(key), ColumnText(statement, 2)};
    }
    if (_badKeys.insert(key).second) {
        Log::Warning("Preferences file \"" + _path + "\" holds an unreadable value of kind \"" + kindName +
                     "\" for \"" + key + "\": it reads as absent");
    }
    return std::nullopt;
}

// --- PrefsStore

std::optional<PrefValue> SqlitePrefsStore::Get(std::string_view key)
{
    if (!_db) return _memory.Get(key);
    sqlite3_stmt* statement = _get.get();
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    std::optional<PrefEntry> entry;
    if (code == SQLITE_ROW) entry = ReadRow(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        FallBackToMemory("reading \"" + std::string(key) + "\"", code);
        return _memory.Get(key);
    }
    if (!entry) return std::nullopt;
    return std::move(entry->value);
}

// Unlocked or not, reads answer from where the values currently live.
std::optional<PrefRow> SqlitePrefsStore::GetRow(std::string_view key)
{
    if (!_db) return _memory.GetRow(key);
    sqlite3_stmt* statement = _get.get();
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    std::optional<PrefRow> row;
    if (code == SQLITE_ROW) row = PrefRow{ColumnText(statement, 1), ColumnText(statement, 2)};
    sqlite3_reset(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        FallBackToMemory("reading \"" + std::string(key) + "\"", code);
        return _memory.GetRow(key);
    }
    return row;
}

// Every write is committed at once; while the file is unusable, values live in memory and are written on reconnect.
void SqlitePrefsStore::Set(std::string_view key, const PrefValue& value)
{
    if (!_db) {
        _memory.Set(key, value);
        NoteUnwritten(key, value);
        return;
    }
    sqlite3_stmt* statement = _set.get();
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK) code = BindText(statement, 2, KindName(KindOf(value)));
    if (code == SQLITE_OK) code = BindValue(statement, 3, value);
    if (code == SQLITE_OK) code = Run(statement);
    if (code != SQLITE_DONE) {
        FallBackToMemory("writing \"" + std::string(key) + "\"", code);
        _memory.Set(key, value);
        if (_waitingForLock) _unwritten.insert_or_assign(std::string(key), value);
    }
}

// A delete made while the file is unusable is remembered too, so the reconnect does not bring the key back.
void SqlitePrefsStore::Delete(std::string_view key)
{
    if (!_db) {
        _memory.Delete(key);
        NoteUnwritten(key, std::nullopt);
        return;
    }
    sqlite3_stmt* statement = _delete.get();
    int code = BindText(statement, 1, key);
    if (code == SQLITE_OK) code = Run(statement);
    if (code != SQLITE_DONE) {
        FallBackToMemory("deleting \"" + std::string(key) + "\"", code);
        _memory.Delete(key);
        if (_waitingForLock) _unwritten.insert_or_assign(std::string(key), std::nullopt);
    }
}

// A failed wipe moves the store to memory rather than leaving half the keys.
void SqlitePrefsStore::DeleteAll()
{
    if (_db) {
        const int code = Run(_deleteAll.get());
        if (code == SQLITE_DONE) return;
        FallBackToMemory("deleting every key", code);
    }
    _memory.DeleteAll();
    if (!_waitingForLock) return;
    _unwritten.clear();
    _unwrittenDeleteAll = true;
    Reconnect();
}

// Rows that cannot be read are skipped, so one bad row does not hide the rest.
std::vector<PrefEntry> SqlitePrefsStore::All()
{
    if (!_db) return _memory.All();
    sqlite3_stmt* statement = _list.get();
    std::vector<PrefEntry> entries;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        if (auto entry = ReadRow(statement)) entries.push_back(std::move(*entry));
    }
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
        FallBackToMemory("listing the keys", code);
        return _memory.All();
    }
    return entries;
}

bool SqlitePrefsStore::Retry()
{
    if (_waitingForLock) Reconnect();
    return Ok();
}

// --- waiting for a lock

void SqlitePrefsStore::NoteUnwritten(std::string_view key, std::optional<PrefValue> value)
{
    if (!_waitingForLock) return;
    _unwritten.insert_or_assign(std::string(key), std::move(value));
    Reconnect();
}

// Once the other process lets go, what was set meanwhile is written in one go; if the lock is back, it stays
// in memory.
void SqlitePrefsStore::Reconnect()
{
    if (!Open(RETRY_BUSY_TIMEOUT_MS)) return;  // still locked (said already), or now unusable (reported)
    const size_t changes = _unwritten.size();
    const int code = WriteUnwritten();
    if (code != SQLITE_DONE) {
        Close();  // the lock came back between the open and the write: the values stay in memory
        if (!IsLock(code)) ReportOpenFailure(Problem(code), sqlite3_errstr(code));
        return;
    }
    sqlite3_busy_timeout(_db.get(), BUSY_TIMEOUT_MS);  // from now on, as patient as the first open
    Log::Info("Preferences file \"" + _path + "\" is free again: wrote the " + std::to_string(changes) +
              " changes of this run");
    _memory.DeleteAll();
    _unwritten.clear();
    _unwrittenDeleteAll = false;
    _waitingForLock = false;
    _error.clear();
}

// All or nothing, so that a lock or a kill in the middle cannot leave half of the run's values in the file.
int SqlitePrefsStore::WriteUnwritten()
{
    sqlite3* db = _db.get();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return sqlite3_extended_errcode(db);
    int code = _unwrittenDeleteAll ? Run(_deleteAll.get()) : SQLITE_DONE;
    for (auto it = _unwritten.begin(); it != _unwritten.end() && code == SQLITE_DONE; ++it) {
        sqlite3_stmt* statement = it->second ? _set.get() : _delete.get();
        code = BindText(statement, 1, it->first);
        if (it->second && code == SQLITE_OK) code = BindText(statement, 2, KindName(KindOf(*it->second)));
        if (it->second && code == SQLITE_OK) code = BindValue(statement, 3, *it->second);
        if (code == SQLITE_OK) code = Run(statement);
    }
    if (code == SQLITE_DONE && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        code = sqlite3_extended_errcode(db);
    }
    if (code != SQLITE_DONE) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

}  // namespace engine
