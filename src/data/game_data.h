#pragma once
// The one place where persistent state lives: the live player and snapshot records and typed
// accessors for every preference the game keeps.
#include <cstdint>
#include <memory>

#include "data/enums.h"
#include "data/player_statistics.h"
#include "data/prev_data.h"

class GameData {
public:
    static std::unique_ptr<PlayerStatistics> _playerStat;
    static std::unique_ptr<PrevData> _prevData;
    static bool _isFirstLanchingAction;

    // --- records
    static void LoadData();
    static void SaveData(bool isCloud);
    static void LoadPrevData();
    static void SavePrevData();
    static void ClearPrevData();

    // --- items (the wrappers save)
    static int32_t GetItemCount(Enums::ItemType type);
    static void AddItem(Enums::ItemType type, int32_t count);
    static void UseItem(Enums::ItemType type);

    // --- flags and settings
    static bool GetIsClearAction();
    static void SetIsClearAction(int32_t value);
    static bool GetIsTutorialClear();
    static void SetIsTutorialClear(int32_t value);
    static bool GetNumixToggle();
    static void SetNumixToggle(int32_t value);
    static int32_t GetEcoLevel();
    static void SetEcoLevel(int32_t level);

private:
    static void CreateNewPlayer();
};
