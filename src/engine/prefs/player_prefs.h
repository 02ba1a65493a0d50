#pragma once
// The game's preferences: typed values by key, kept in the current PrefsStore (in memory until the data
// folder's store is set). A getter returns its default when the key is absent or holds another kind.
#include <memory>

#include "engine/prefs/prefs_store.h"

namespace engine {

class PlayerPrefs {
public:
    // --- typed access
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    // --- keys
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::vector<PrefEntry> All();  // every key with its kind and value, sorted by key

    // --- backend (a null store means a fresh in-memory one)
    static void UseStore(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace engine
