#pragma once
// The player record: what the player owns and has achieved. Member names and order are the stored format.
#include <optional>

#include "data/enums.h"
#include "data/record_list.h"
#include "world/world_manager.h"

class PlayerStatistics {
public:
    using RewardList = RecordList<std::optional<RecordList<int32_t>>>;  // an entry may be stored as null

    RecordList<Enums::DifficultyState> _countryDifficulty;
    RecordList<int32_t> _countryFoundTier;
    RewardList _countryFoundTierReward;
    WorldManager::Country _selectedCountry = WorldManager::Country::Egypt;
    Enums::DifficultyState _selectedDifficulty = Enums::DifficultyState::None;
    int32_t _undoItemCount = 0;
    int32_t _cleanerItemCount = 0;
    int32_t _clearLowTierItemCount = 0;
    int32_t _magicStickItemCount = 0;
    bool _isShowSortAd = false;

    // --- items (no save here; GameData's wrappers save); counts stop at the ends of the Int32 range
    int32_t GetItemCount(Enums::ItemType type) const;
    void AddItem(Enums::ItemType type, int32_t count);
    void UseItem(Enums::ItemType type);

    // --- progress
    int32_t SelectedFoundTier() const;  // the best tier found in the selected country; 0 without an entry

    bool operator==(const PlayerStatistics& other) const = default;

private:
    int32_t* ItemField(Enums::ItemType type);
};
