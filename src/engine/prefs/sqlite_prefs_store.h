#pragma once
// Preferences in a SQLite file (one table, WAL journal). Every write is its own committed transaction, so a
// crash or a kill right after a write loses nothing already set.
//
// A file that cannot be opened, is corrupt, read-only or not ours is reported once through Log::Error and never
// written to: the store then keeps the values of this run in memory (Ok() is false) so the game still plays.
// A failure later in the run does the same, carrying over what the file still gives.
//
// A file that is only locked by another program (at the open, after the busy timeout, or at a write later) is
// different: the store waits in memory (Ok() false, IsWaitingForLock() true) and tries the file again at every
// later write and at Retry(). Once the file is free it writes, in one transaction, every value this run set or
// deleted meanwhile: the run's values win for those keys, the file keeps its other keys, and Ok() is true again.
#include <map>
#include <memory>
#include <set>

#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsStore final : public PrefsStore {
public:
    // Opens path, creating the file and its table when the file is absent or empty.
    explicit SqlitePrefsStore(std::string path);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    // --- PrefsStore
    std::optional<PrefValue> Get(std::string_view key) override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() override;
    std::optional<PrefRow> GetRow(std::string_view key) override;
    bool Ok() const override { return _error.empty(); }
    const std::string& Error() const override { return _error; }
    bool IsWaitingForLock() const override { return _waitingForLock; }
    bool Retry() override;

    const std::string& Path() const { return _path; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // --- opening
    bool Open(int busyTimeoutMs);
    bool CheckExisting(int busyTimeoutMs);
    static int Prepare(sqlite3* db, const char* sql, Statement* out);

    // --- failures (the open reports return false, for the callers to pass on)
    bool ReportOpenFailure(std::string_view problem, std::string_view detail, bool locked = false);
    bool ReportOpenFailure(sqlite3* db, int code);
    void FallBackToMemory(std::string_view action, int code);
    void Close();

    // --- waiting for a lock
    void NoteUnwritten(std::string_view key, std::optional<PrefValue> value);
    void Reconnect();
    int WriteUnwritten();

    // --- rows
    std::optional<PrefEntry> ReadRow(sqlite3_stmt* statement);

    std::string _path;
    std::string _error;
    MemoryPrefsStore _memory;                     // the values once the file is out of use
    std::set<std::string, std::less<>> _badKeys;  // unreadable rows already reported
    bool _waitingForLock = false;
    // What this run set (a value) or deleted (nullopt) while waiting, after a DeleteAll when _unwrittenDeleteAll.
    std::map<std::string, std::optional<PrefValue>, std::less<>> _unwritten;
    bool _unwrittenDeleteAll = false;
    Database _db;  // declared before the statements: they finalize first
    Statement _get;
    Statement _set;
    Statement _delete;
    Statement _deleteAll;
    Statement _list;
};

}  // namespace engine
