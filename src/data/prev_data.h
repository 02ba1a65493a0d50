#pragma once
// The snapshot record of the game in progress: boards oldest first, the last one is the current board.
#include <optional>

#include "data/enums.h"
#include "data/record_list.h"
#include "world/world_manager.h"

class PrevData {
public:
    using Snapshot = RecordList<int32_t>;

    WorldManager::Country _prevSelectedCountry = WorldManager::Country::Egypt;
    Enums::DifficultyState _prevCountryDifficulty = Enums::DifficultyState::Normal;
    RecordList<std::optional<Snapshot>> _prevRideIndexList;  // an entry may be stored as null
    RecordList<int32_t> _prevScoreList;

    bool operator==(const PrevData& other) const = default;
};
