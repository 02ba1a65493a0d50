#pragma once
// Preferences held in memory only: the default store before the data folder is known, the store of tests,
// and the stand-in a file-backed store uses once its file cannot be trusted.
#include <map>

#include "engine/prefs/prefs_store.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    // --- PrefsStore
    std::optional<PrefValue> Get(std::string_view key) override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    std::vector<PrefEntry> All() override;
    bool Ok() const override { return true; }
    const std::string& Error() const override { return _noError; }

private:
    std::map<std::string, PrefValue, std::less<>> _values;
    std::string _noError;
};

}  // namespace engine
