/*
 * Answers each preference call straight from one sorted map, so values last only as long as the
 * object.
 */
#include "engine/prefs/memory_prefs_store.h"

namespace engine {

std::optional<PrefValue> MemoryPrefsStore::Get(std::string_view key)
{
    // The map's transparent comparator takes the string_view as it is; no temporary std::string is
    // built.
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

// A key keeps one value; setting it again replaces the value, its kind included.
void MemoryPrefsStore::Set(std::string_view key, const PrefValue& value)
{
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

void MemoryPrefsStore::Delete(std::string_view key)
{
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

void MemoryPrefsStore::DeleteAll() { _values.clear(); }

std::vector<PrefEntry> MemoryPrefsStore::All()
{
    std::vector<PrefEntry> entries;
    entries.reserve(_values.size());
    // Map order is the byte order of the keys, which gives the sorted list callers expect.
    for (const auto& [key, value] : _values) entries.push_back({key, value});
    return entries;
}

}  // namespace engine
