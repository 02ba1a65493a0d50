#include "play_ui/building_item.h"

#include <string>

#include "board/block_controller.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "play_ui/block_info_ui_controller.h"
#include "play_ui/block_view_controller.h"
#include "progress/reward_ui_controller.h"
#include "ui/screen_protocol.h"

namespace {
constexpr const char* UNKNOWN_NAME = "???";

void SetLayerDeep(engine::GameObject* object, const std::string& layer)
{
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform().children()) SetLayerDeep(child->gameObject(), layer);
}

// A building's name, in the language's own font.
void SetName(engine::Label* label, const std::string& text)
{
    if (!label) return;
    label->text = text;
    const LocalizationManager* localization = LocalizationManager::_sharedInstance;
    if (localization && !localization->_currRegularFont.empty()) label->font = localization->_currRegularFont;
}

// Figures and Latin letters keep the font the row was built with: not every language's font has them.
void SetFigures(engine::Label* label, const std::string& text)
{
    if (label) label->text = text;
}
}  // namespace

// A row's building is a copy of the board's block model, on the interface layer so the collection camera sees it.
void BuildingItem::SetBuildingItem(int32_t tier)
{
    _tier = tier;
    _selectedCountry = GameData::_playerStat->_selectedCountry;
    _selectedCountryIndex = static_cast<int32_t>(_selectedCountry);

    const auto country = static_cast<size_t>(_selectedCountryIndex);
    if (country < _blockPrefabs.size() && _blockPrefabs[country] && _buildingTransform) {
        _buildingObject = engine::Instantiate(_blockPrefabs[country], &_buildingTransform->transform());
        engine::Transform& t = _buildingObject->transform();
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(glm::vec3(1.0f));
        SetLayerDeep(_buildingObject, "UI");
        _buildingObject->SetName("Block" + std::to_string(tier));
        _blockController = _buildingObject->GetComponent<BlockController>();
    } else {
        engine::Log::Error("BuildingItem: no block template for country " + std::to_string(_selectedCountryIndex));
    }
    if (_blockController) {
        // Not InitTierAnchorForUI: it hides every part of a tier model, and our models keep their whole
        // building in the "Body" part. The lit windows are the only board-only part, switched off here.
        _blockController->InitTierAnchor();
        _blockController->SetTierImmediate(tier);
        _blockController->SetOnOffLightObject(false);
        if (BlockViewController* view = View()) view->_block = _blockController;
    }

    SetFigures(_levelText, "LEVEL " + std::to_string(tier));
    SetName(_nameText, LocalizationManager::GetSharedInstance()->GetBuildingName(_selectedCountry, tier));
    SetFigures(_multipleText, std::to_string(uint64_t{1} << tier));

    if (_rewardButton) _rewardButton->gameObject()->SetActive(IsRewardWaiting());
    ScreenProtocol::Bind(_rewardButton, this, &BuildingItem::OnClickRewardButton);
}

BlockViewController* BuildingItem::View() const
{
    return _buildingTransform ? _buildingTransform->GetComponent<BlockViewController>() : nullptr;
}

// A found tier shows its name and colours, kept by night so that it never reads as a silhouette; its reward
// button appears while the reward waits.
void BuildingItem::NewOpen()
{
    SetName(_nameText, LocalizationManager::GetSharedInstance()->GetBuildingName(_selectedCountry, _tier));
    if (BlockViewController* view = View()) {
        view->KeepDaylight(FOUND_COLOR);
    } else if (_blockController) {
        _blockController->SetBlockColor(FOUND_COLOR);
    }
    if (_rewardButton) _rewardButton->gameObject()->SetActive(IsRewardWaiting());
}

// A tier not found yet is a dark silhouette with no name: the collection shows what is left to discover.
void BuildingItem::NotOpen()
{
    if (_nameText) {
        _nameText->text = UNKNOWN_NAME;
        if (_levelText) _nameText->font = _levelText->font;  // plain ASCII, like the level line
    }
    if (BlockViewController* view = View()) view->UseSceneLighting();
    if (_blockController) _blockController->SetBlockColor(NOT_FOUND_COLOR);
    if (_rewardButton) _rewardButton->gameObject()->SetActive(false);
}

// The reward screen opens over the collection, which closes: both together would stack two back-key entries.
void BuildingItem::OnClickRewardButton()
{
    ScreenProtocol::PlayButtonSound();
    if (_rewardButton) _rewardButton->gameObject()->SetActive(false);
    if (RewardUIController* reward = RewardUIController::Instance) {
        reward->SetOnUI(_tier);
    } else {
        engine::Log::Warning("RewardUIController is not in this scene");
    }
    if (BlockInfoUIController* collection = BlockInfoUIController::Instance) collection->CloseUI();
}

// A reward list that is missing or too short reads as collected: no button can hand out a reward twice.
bool BuildingItem::IsRewardWaiting() const
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    const int32_t c = _selectedCountryIndex;
    if (c < 0 || c >= stat._countryFoundTier.Count() || stat._countryFoundTier[c] < _tier) return false;
    if (c >= stat._countryFoundTierReward.Count()) return false;
    const auto& rewards = stat._countryFoundTierReward[c];
    if (!rewards || _tier - 1 >= rewards->Count()) return false;
    return (*rewards)[_tier - 1] == 0;
}
