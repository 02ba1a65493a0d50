#include "data/game_data.h"

#include "data/world_constans.h"
#include "engine/prefs/player_prefs.h"

using engine::PlayerPrefs;

std::unique_ptr<PlayerStatistics> GameData::_playerStat;
std::unique_ptr<PrevData> GameData::_prevData;
bool GameData::_isFirstLanchingAction = false;

namespace {
bool ReadBool(std::string_view key, int32_t defaultValue) { return PlayerPrefs::GetInt(key, defaultValue) != 0; }
}  // namespace

// --- records

void GameData::LoadData()
{
    if (!_playerStat) CreateNewPlayer();
}

void GameData::CreateNewPlayer()
{
    _playerStat = std::make_unique<PlayerStatistics>();
    PlayerStatistics& stat = *_playerStat;
    for (int32_t c = 0; c < World_Constans::COUNTRY_MAX_COUNT; ++c) {
        const auto country = static_cast<WorldManager::Country>(c);
        stat._countryDifficulty.Add(c == 0 ? Enums::DifficultyState::Normal : Enums::DifficultyState::None);
        stat._countryFoundTier.Add(0);
        RecordList<int32_t> rewards;
        const int32_t tiers = World_Constans::GetCountryLandmarkTier(country, Enums::DifficultyState::Master);
        for (int32_t j = 0; j < tiers; ++j) rewards.Add(j < 3 ? 1 : 0);
        stat._countryFoundTierReward.Add(std::move(rewards));
    }
    stat._selectedCountry = WorldManager::Country::Egypt;
    stat._selectedDifficulty = Enums::DifficultyState::Normal;
    AddItem(Enums::ItemType::Undo, 3);
    AddItem(Enums::ItemType::Cleaner, 3);
    AddItem(Enums::ItemType::ClearLowTier, 3);
    AddItem(Enums::ItemType::TierUp, 3);
    stat._isShowSortAd = false;
}

void GameData::SaveData(bool /*isCloud*/) {}

void GameData::LoadPrevData()
{
    if (!_prevData) _prevData = std::make_unique<PrevData>();
}

void GameData::SavePrevData()
{
    _prevData->_prevSelectedCountry = _playerStat->_selectedCountry;
    _prevData->_prevCountryDifficulty = _playerStat->_selectedDifficulty;
}

void GameData::ClearPrevData()
{
    _prevData->_prevRideIndexList.Clear();
    _prevData->_prevScoreList.Clear();
    SavePrevData();
}

// --- items

int32_t GameData::GetItemCount(Enums::ItemType type) { return _playerStat->GetItemCount(type); }

void GameData::AddItem(Enums::ItemType type, int32_t count)
{
    _playerStat->AddItem(type, count);
    SaveData(true);
}

void GameData::UseItem(Enums::ItemType type)
{
    _playerStat->UseItem(type);
    SaveData(true);
}

// --- flags and settings

bool GameData::GetIsClearAction() { return ReadBool("IsClearAction", 0); }
void GameData::SetIsClearAction(int32_t value) { PlayerPrefs::SetInt("IsClearAction", value); }
bool GameData::GetIsTutorialClear() { return ReadBool("IsTutorialClear", 0); }
void GameData::SetIsTutorialClear(int32_t value) { PlayerPrefs::SetInt("IsTutorialClear", value); }
bool GameData::GetNumixToggle() { return ReadBool("NumixToggle", 1); }
void GameData::SetNumixToggle(int32_t value) { PlayerPrefs::SetInt("NumixToggle", value); }
int32_t GameData::GetEcoLevel() { return PlayerPrefs::GetInt("EcoLevel", 0); }
void GameData::SetEcoLevel(int32_t level) { PlayerPrefs::SetInt("EcoLevel", level); }
