#pragma once
// Constant tables: countries, landmark tiers per difficulty, block numbers, tints.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/enums.h"
#include "world/world_manager.h"

class World_Constans {
public:
    static constexpr int32_t COUNTRY_MAX_COUNT = WorldManager::COUNTRY_COUNT;
    // Tiers below this turn up in every game: they carry no discovery reward, no reward flight and no
    // construction mission.
    static constexpr int32_t FIRST_REWARD_TIER = 4;
    static const std::array<int32_t, 21> MULTIPLE_NUMBER;
    static const glm::vec4 _tileDisabledColor;
    static const std::string _gameDataServerAppKey;

    static std::vector<std::vector<int32_t>> _countryLandmarkTier;  // filled by InitConstant
    static std::string _gameDataServerUrl;                          // a build setting

    static void InitConstant();
    static int32_t GetCountryLandmarkTier(WorldManager::Country country, Enums::DifficultyState clearState);
};
