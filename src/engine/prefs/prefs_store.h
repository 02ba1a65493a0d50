#pragma once
// The backend of PlayerPrefs: a flat map from key to a typed value (int, float or string).
// A backend that cannot use its storage says so through Ok() and Error() and keeps working in memory,
// so the game always has somewhere to keep its settings for the run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// --- values
enum class PrefKind { Int, Float, String };  // order matches PrefValue's alternatives
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
    bool operator==(const PrefEntry& other) const = default;
};

// A key's row as stored, readable as a value or not: the kind as spelled in storage and the value as text.
struct PrefRow {
    std::string kind;
    std::string text;
    bool operator==(const PrefRow& other) const = default;
};

PrefKind KindOf(const PrefValue& value);
std::string_view KindName(PrefKind kind);  // "int", "float", "string": the stored spelling
std::optional<PrefKind> ParseKind(std::string_view name);

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // --- access (a write replaces the key whatever kind it held)
    virtual std::optional<PrefValue> Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<PrefEntry> All() = 0;  // sorted by key, byte order

    // The row a key holds even when Get cannot read it (an unknown kind, a value of another type); nullopt when the
    // key has no row. For keeping a copy of what is stored before it is replaced.
    virtual std::optional<PrefRow> GetRow(std::string_view key);

    // --- health: false when the storage could not be used and values live only in memory
    virtual bool Ok() const = 0;
    virtual const std::string& Error() const = 0;
    // True while the storage is only locked by another program: the values of this run wait in memory, and every
    // write (or Retry) tries the storage again until it can take them all.
    virtual bool IsWaitingForLock() const { return false; }
    // Tries a locked storage again now; returns Ok().
    virtual bool Retry() { return Ok(); }
};

}  // namespace engine
