/*
 * Holds the constant tables: the powers of two from 1 to 1048576, built at program start, and the
 * landmark tiers and server URL, which stay empty until InitConstant runs. InitConstant must
 * therefore come before GetCountryLandmarkTier, whose bounds-checked lookup throws on an empty
 * table.
 */
#include "data/world_constans.h"

#include "engine/core/build_settings.h"

namespace {
std::array<int32_t, 21> PowersOfTwo()
{
    std::array<int32_t, 21> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = 1 << i;
    return numbers;
}
}  // namespace

const std::array<int32_t, 21> World_Constans::MULTIPLE_NUMBER = PowersOfTwo();
const glm::vec4 World_Constans::_tileDisabledColor{0.2f, 0.2f, 0.2f, 1.0f};
const std::string World_Constans::_gameDataServerAppKey = "brickworld";
std::vector<std::vector<int32_t>> World_Constans::_countryLandmarkTier;
std::string World_Constans::_gameDataServerUrl;

// The landmark tier of each country at Normal, Expert and Master, and the backup server of the build.
void World_Constans::InitConstant()
{
    static const int32_t table[COUNTRY_MAX_COUNT][3] = {
        {8, 11, 13}, {9, 12, 14}, {10, 13, 15}, {11, 14, 16}, {10, 14, 16}, {10, 14, 16}, {10, 14, 16}, {10, 14, 16},
    };
    for (const auto& row : table) _countryLandmarkTier.push_back({row[0], row[1], row[2]});
    _gameDataServerUrl = engine::BuildSettings::Get("GameDataServerUrl");
}

int32_t World_Constans::GetCountryLandmarkTier(WorldManager::Country country, Enums::DifficultyState clearState)
{
    const auto& row = _countryLandmarkTier.at(static_cast<size_t>(country));
    // Columns start at state 1: country 1 with state 3 reads column 2, tier 14. State 0 wraps to a
    // huge index and at() throws.
    return row.at(static_cast<size_t>(clearState) - 1);
}
