#include "ads/start_ad_ui_controller.h"

#include <string>

#include "ads/admob_manager.h"
#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/utility.h"
#include "engine/core/application.h"
#include "engine/services/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"
#include "play_ui/block_view_controller.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"

StartAdUIController* StartAdUIController::Instance = nullptr;

namespace {
std::string Text(const char* id) { return LocalizationManager::GetSharedInstance()->GetLocalizedString(id); }

// The building on the board, kept for undo: the board may be gone when a late video ends.
void PlaceBuilding(int32_t tier)
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board) return;
    board->RandomConstructBlock(tier);
    board->SaveCurrentBlockState();
}
}  // namespace

// The offer's building picture is made with the scene, for the country being played: the player's best find, in
// its daylight colours by night.
void StartAdUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
    const auto country = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    if (country < _blockPrefabs.size()) {
        _buildingInfoBlock =
            BlockViewController::Build(_blockPrefabs[country], _blockAnchor, BlockViewController::Lighting::Daylight);
    }
}

void StartAdUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

void StartAdUIController::Start()
{
    ScreenProtocol::Bind(_yesButton, this, &StartAdUIController::OnClickYesButton);
    ScreenProtocol::Bind(_noButton, this, &StartAdUIController::OnClickNoButton);
    ClosePanel();
}

// The offer names the building it would place: the best found tier, capped below the landmark.
void StartAdUIController::SetOnUI(int32_t tier)
{
    SetOnPanel(true);
    const LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    const WorldManager::Country country = GameData::_playerStat->_selectedCountry;
    if (_contentsText) {
        std::string text = Utility::ReplaceAll(Text("Pop_Gift_Highest01"), "*", std::to_string(tier));
        _contentsText->text = Utility::ReplaceAll(std::move(text), "@", localization->GetBuildingName(country, tier));
    }
    _selectedTier = tier;
    if (_buildingInfoBlock) _buildingInfoBlock->SetTierImmediate(tier);
    ScreenProtocol::PushBackKey(this);
}

void StartAdUIController::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void StartAdUIController::BackButtonEvent() { CloseUI(); }

void StartAdUIController::OnClickNoButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}

// On a phone the building is placed after a rewarded video; desktop places it at once.
void StartAdUIController::OnClickYesButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
    const int32_t tier = _selectedTier;
    if (!engine::Application::IsMobilePlatform()) {
        PlaceBuilding(tier);
        return;
    }
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    AdmobManager::GetSharedInstance()->ShowVideoAds(
        [tier] {
            LoadingUIController::Close();
            PlaceBuilding(tier);
            engine::Analytics::LogEvent("ad_show", {{"ad_type", "start_building"}});
        },
        &LoadingUIController::Close, &PopupUIController::ShowVideoFailed);
}
