#pragma once
// Shared vocabulary of the game. Values are part of the stored records; never renumber.
#include <cstdint>

class Enums {
public:
    enum class ItemType : int32_t { Undo = 0, Cleaner = 1, ClearLowTier = 2, TierUp = 3 };
    static constexpr int32_t ITEM_TYPE_COUNT = 4;  // random item draws pick among these values
    enum class DifficultyState : int32_t { None = 0, Normal = 1, Expert = 2, Master = 3, AllClear = 4 };
    enum class LogInType : int32_t { None = 0, SocialLogIn = 1, Guest = 2 };
    enum class MissionType : int32_t {
        TierInCountry = 0,
        PlayInCountry = 1,
        PlayOneTime = 2,
        ConstructTier = 3,
        Adballoon = 4,
        Share = 5,
        None = 6
    };
    enum class MINIMAP_OBJECT_TYPE : int32_t { NORMAL = 0, ITEM = 1, CLEAR_POINT = 2, MAX = 3 };
};
