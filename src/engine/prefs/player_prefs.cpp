/*
 * Routes static, typed preference calls to one process-wide store. Getters go through Read, which
 * checks the stored kind; setters wrap the value in a PrefValue, whose alternative fixes that
 * kind. UseStore swaps the backend behind them all.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/prefs/memory_prefs_store.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& CurrentStore()
{
    // Built on the first call, so preferences work before UseStore has run.
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

// A value of another kind reads as missing, so the caller's default applies.
template <class T>
std::optional<T> Read(std::string_view key)
{
    std::optional<PrefValue> value = PlayerPrefs::Store().Get(key);
    // Kinds are not converted: after SetInt stores 3, GetFloat returns its default, not 3.0.
    if (!value || !std::holds_alternative<T>(*value)) return std::nullopt;
    return std::get<T>(std::move(*value));
}
}  // namespace

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue)
{
    return Read<int32_t>(key).value_or(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Read<float>(key).value_or(defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    std::optional<std::string> value = Read<std::string>(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

// True for a value of any kind, so a typed getter may still return its default.
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Get(key).has_value(); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
std::vector<PrefEntry> PlayerPrefs::All() { return Store().All(); }

void PlayerPrefs::UseStore(std::unique_ptr<PrefsStore> store)
{
    // Destroys the old store without copying its values; references taken from Store() earlier
    // dangle afterwards.
    CurrentStore() = store ? std::move(store) : std::make_unique<MemoryPrefsStore>();
}

PrefsStore& PlayerPrefs::Store() { return *CurrentStore(); }

}  // namespace engine
