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
enum class PrefKind { Int, Float, String };                   // order matches PrefValue's alternatives
using PrefValue = std::variant<int32_t, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
    bool operator==(const PrefEntry& other) const = default;
};

PrefKind KindOf(const PrefValue& value);
std::string_view KindName(PrefKind kind);                     // "int", "float", "string": the stored spelling
std::optional<PrefKind> ParseKind(std::string_view name);

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    // --- access (a write replaces the key whatever kind it held)
    virtual std::optional<PrefValue> Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual std::vector<PrefEntry> All() = 0;                 // sorted by key, byte order

    // --- health: false when the storage could not be used and values live only in memory
    virtual bool Ok() const = 0;
    virtual const std::string& Error() const = 0;
};

}  // namespace engine
