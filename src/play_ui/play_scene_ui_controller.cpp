#include "play_ui/play_scene_ui_controller.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

#include "ads/shop_ui_controller.h"
#include "audio/audio_manager.h"
#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/services/analytics.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/text_localization_controller.h"
#include "play/play_scene_manager.h"
#include "play_ui/anchored_move.h"
#include "play_ui/block_info_ui_controller.h"
#include "play_ui/block_view_controller.h"
#include "play_ui/flash_ui_controller.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/minimap_ui_controller.h"
#include "progress/game_manager.h"
#include "progress/mission_ui_controller.h"
#include "share/share_while_playing_ui_controller.h"
#include "ui/screen_protocol.h"
#include "ui/sprite_change_controller.h"

using Item = Enums::ItemType;

PlaySceneUIController* PlaySceneUIController::_instance = nullptr;

namespace {
constexpr int32_t FIRST_REWARD_TIER_INDEX = 3;  // tiers 1 to 3 carry no found-building reward
constexpr Item ITEMS[] = {Item::Undo, Item::Cleaner, Item::ClearLowTier, Item::TierUp};

// Screens that this build does not have yet: the press is logged and does nothing.
void ScreenMissing(const char* screen) { engine::Log::Warning(std::string(screen) + " is not in this scene"); }

// A missing shop is a scene fault: logged, and the button does nothing.
void OpenShop()
{
    if (ShopUIController* shop = ShopUIController::Instance) {
        shop->SetOnUI();
    } else {
        ScreenMissing("ShopUIController");
    }
}

void OpenPauseMenu()
{
    if (InGamePauseUIController* pause = InGamePauseUIController::Instance) pause->SetOnUI();
}

int32_t LandmarkTier()
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    return World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
}

// An item value from outside the enumeration is logged and refused before it indexes anything.
bool ValidItem(Item itemType)
{
    const auto i = static_cast<int32_t>(itemType);
    if (i >= 0 && i < static_cast<int32_t>(std::size(ITEMS))) return true;
    engine::Log::Error("PlaySceneUIController: no item " + std::to_string(i));
    return false;
}

size_t Index(Item itemType) { return static_cast<size_t>(itemType); }
}  // namespace

// --- lifecycle

void PlaySceneUIController::Awake()
{
    _instance = this;
    // The best building is a find: it keeps its daylight colours by night, apart from the silhouette next to it.
    _currentBuildingInfoBlock = BuildBlockView(_currentBlockAnchor, BlockViewController::Lighting::Daylight);
    _nextBuildingInfoBlock = BuildBlockView(_nextBlockAnchor, BlockViewController::Lighting::Scene);
    if (_nextBuildingInfoBlock) _nextBuildingInfoBlock->SetGray();
}

void PlaySceneUIController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

// The HUD's building pictures are live copies of the country's block model, drawn over the interface.
BlockController* PlaySceneUIController::BuildBlockView(engine::RectTransform* anchor,
                                                       BlockViewController::Lighting lighting)
{
    if (!anchor) return nullptr;
    const auto country = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    if (country >= _blockPrefabs.size() || !_blockPrefabs[country]) {
        engine::Log::Error("PlaySceneUIController: no block template for country " + std::to_string(country));
        return nullptr;
    }
    return BlockViewController::Build(_blockPrefabs[country], anchor, lighting);
}

// The HUD is the play scene's root screen: its back-key entry starts the stack afresh.
void PlaySceneUIController::Start()
{
    // A click with no pointer release in its frame is the focused button pressed by Enter, Space or the pad's A.
    for (Item item : ITEMS) {
        ScreenProtocol::Bind(_itemButtons[Index(item)],
                             [this, item] { OnClickItemButton(item, !engine::Input::GetMouseButtonUp(0)); });
    }
    ScreenProtocol::Bind(_shopButton, [this] { OnClickShopButton(); });
    ScreenProtocol::Bind(_shopButton2, [this] { OnClickShopButton(); });
    ScreenProtocol::Bind(_settingButton, [this] { OnClickSettingButton(); });
    ScreenProtocol::Bind(_newBuildingInfoButton, [this] { OnClickBuildingInfoButton(); });
    ScreenProtocol::Bind(_clearBuildingInfoButton, [this] { OnClickBuildingInfoButton(); });
    ScreenProtocol::Bind(_missionButton, [this] { OnClickMissionButton(); });
    ScreenProtocol::Bind(_skillCancelButton, [this] { OnClickSkillCancelButton(); });
    ScreenProtocol::Bind(_shareButton, [this] { OnClickShareButton(); });
    ScreenProtocol::Bind(_toggleNumixButton, [this] { OnClickToggleNumixButton(); });

    ShowToggle(GameData::GetNumixToggle());
    RefreshItemCount();
    SetBuildingInfoButtonState(GameData::_playerStat->SelectedFoundTier());
    SetMissionNotiUIState();

    ScreenProtocol::StartSceneBackKeys(this);
    engine::Analytics::LogEvent("ingame_scene");
}

// The shop's second button follows the free item's availability, checked about once a second.
void PlaySceneUIController::Update()
{
    if (_adRewardTimer < AD_REWARD_CHECK_INTERVAL) {
        _adRewardTimer += engine::Time::deltaTime();
        return;
    }
    _adRewardTimer = 0.0f;
    const bool available = IsItemOfferAvailable();
    engine::GameObject* free = _shopButton2 ? _shopButton2->gameObject() : nullptr;
    if (free && free->activeSelf() != available) free->SetActive(available);
}

bool PlaySceneUIController::IsItemOfferAvailable() const { return engine::Clock::Now() >= GameData::GetItemAdTime(); }

// --- item counts and buttons

void PlaySceneUIController::RefreshItemCount()
{
    for (Item item : ITEMS) SetItemCount(item, GameData::GetItemCount(item));
    // The collection lists tiers up to this difficulty's landmark only, so rewards above it cannot be taken here.
    CheckFoundTierReward(std::min(GameData::_playerStat->SelectedFoundTier(), LandmarkTier()));
}

// The count, and whether the item looks run out: faded, with a "+" that says a press opens the shop.
void PlaySceneUIController::SetItemCount(Item itemType, int32_t count)
{
    if (!ValidItem(itemType)) return;
    const size_t i = Index(itemType);
    if (engine::Label* label = _itemCountText[i]) label->text = std::to_string(count);
    const bool empty = count <= 0;
    if (engine::Image* icon = _itemIcons[i]) icon->color.a = empty ? EMPTY_ICON_ALPHA : 1.0f;
    if (engine::GameObject* badge = _itemCountBadges[i]) badge->SetActive(!empty);
    if (engine::GameObject* plus = _itemEmptyBadges[i]) plus->SetActive(empty);
}

void PlaySceneUIController::SetItemButtonInteractable(Item itemType, bool interactable)
{
    if (!ValidItem(itemType)) return;
    if (engine::Button* button = _itemButtons[Index(itemType)]) button->interactable = interactable;
}

// --- building info and badges

void PlaySceneUIController::SetBuildingInfoButtonState(int32_t tier)
{
    const int32_t landmark = LandmarkTier();
    tier = std::clamp(tier, 1, std::max(1, landmark));
    if (_currentBuildingInfoBlock) _currentBuildingInfoBlock->SetTierImmediate(tier);
    if (tier + 1 > landmark) {
        if (_newBuildingInfoButton) _newBuildingInfoButton->gameObject()->SetActive(false);
        if (_clearBuildingInfoButton) _clearBuildingInfoButton->gameObject()->SetActive(true);
    } else if (_nextBuildingInfoBlock) {
        _nextBuildingInfoBlock->SetTierImmediate(tier + 1);
    }
    CheckFoundTierReward(tier);
}

// Shown while some tier from 4 up to the found tier has its reward waiting (flag 0).
void PlaySceneUIController::CheckFoundTierReward(int32_t maxFoundTier)
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    const auto c = static_cast<int32_t>(stat._selectedCountry);
    bool waiting = false;
    if (c < 0 || c >= stat._countryFoundTierReward.Count() || !stat._countryFoundTierReward[c]) {
        engine::Log::Warning("PlaySceneUIController: no found-tier rewards stored for country " + std::to_string(c));
    } else {
        const RecordList<int32_t>& flags = *stat._countryFoundTierReward[c];
        const int32_t end = std::min(maxFoundTier, flags.Count());
        for (int32_t i = FIRST_REWARD_TIER_INDEX; i < end && !waiting; ++i) waiting = flags[i] == 0;
    }
    if (_newBuildingRewardObject) _newBuildingRewardObject->SetActive(waiting);
    if (_clearBuildingRewardObject) _clearBuildingRewardObject->SetActive(waiting);
}

// The badge counts running missions, or shows a tick once one can be collected.
void PlaySceneUIController::SetMissionNotiUIState()
{
    int32_t active = 0;
    bool completed = false;
    for (int32_t slot = 0; slot < GameManager::MISSION_SLOT_COUNT; ++slot) {
        if (GameData::GetMissionType(slot) == Enums::MissionType::None) continue;
        ++active;
        completed = completed || GameData::GetMissionProgress(slot) >= GameData::GetMaxMissionProgress(slot);
    }
    engine::GameObject* notice = _missionButton ? _missionButton->gameObject()->FindChild("Notice") : nullptr;
    if (notice) notice->SetActive(active > 0);
    if (active == 0) return;
    if (_notiImage) _notiImage->SetSprite(completed ? 1 : 0, true);
    if (_notiCountText) _notiCountText->text = completed ? std::string() : std::to_string(active);
}

// Where the reward spark flies: whichever of the two building-info buttons is showing, in canvas units.
glm::vec2 PlaySceneUIController::GetBuildingInfoButtonPosition() const
{
    engine::Button* button = _clearBuildingInfoButton && _clearBuildingInfoButton->gameObject()->activeSelf()
                                 ? _clearBuildingInfoButton
                                 : _newBuildingInfoButton;
    auto* rect = button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return glm::vec2(0.0f);
    const engine::Rect r = rect->CanvasRect();
    const engine::Canvas* canvas = rect->canvas();
    const glm::vec2 size =
        canvas ? canvas->SizeInUnits() : glm::vec2(engine::Canvas::REFERENCE_WIDTH, engine::Canvas::REFERENCE_HEIGHT);
    return glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height) - 0.5f * size;
}

// --- item modes and slides

void PlaySceneUIController::SetOnSkillInfoUI(Item itemType, bool byKeys)
{
    AudioManager::PlayEffect("Sounds/SFX/UI_popup");
    if (itemType != Item::TierUp && itemType != Item::Cleaner) return;
    if (_skillInfoUIAnchor) {
        _skillInfoUIAnchor->SetActive(true);
        if (auto* rect = _skillInfoUIAnchor->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = glm::vec2(0.0f);
    }
    if (_skillInfoText) {
        const bool wand = itemType == Item::TierUp;
        _skillInfoText->SetLocalizationString(byKeys ? (wand ? "Item_Magic_Use_Keys" : "Item_Hammer_Use_Keys")
                                                     : (wand ? "Item_Magic_Use" : "Item_Hammer_Use"));
    }
    SetOnOffMainUI(false);
}

// Leaving an item mode takes its hint and its back-key entry away together.
void PlaySceneUIController::SetOffSkillInfoUI()
{
    if (_skillInfoUIAnchor) {
        _skillInfoUIAnchor->SetActive(false);
        if (auto* rect = _skillInfoUIAnchor->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = SKILL_INFO_HIDDEN;
    }
    SetOnOffMainUI(true);
    RemoveSkillBackButtonEvent();
}

// The HUD's three groups slide off the screen's edges, so camera moves and screens have the view to themselves.
void PlaySceneUIController::SetOnOffMainUI(bool isOn)
{
    _isMainUIOn = isOn;
    const std::pair<engine::RectTransform*, glm::vec2> groups[] = {
        {_topUIAnchor, TOP_OUT}, {_centerUIAnchor, CENTER_OUT}, {_bottomUIAnchor, BOTTOM_OUT}};
    for (const auto& [group, out] : groups) {
        if (!group) continue;
        engine::Tween::Kill(group->gameObject());  // a slide the other way stops where it is
        AnchoredMove::To(group, isOn ? glm::vec2(0.0f) : out, SLIDE_DURATION, engine::Ease::OutBack);
    }
}

// --- back key

// While the HUD is away (a landmark's celebration before the clear screen) its settings button cannot be pressed
// either: a pause menu then would let a restart run under the clear screen that is on its way.
void PlaySceneUIController::BackButtonEvent()
{
    if (_isMainUIOn) OpenPauseMenu();
}

void PlaySceneUIController::SkillButtonAndroidBackButtonEvent() { DisarmItem(); }

void PlaySceneUIController::PushSkillBackButtonEvent()
{
    // never two entries for one armed item
    ScreenProtocol::RaiseBackKey({this, &PlaySceneUIController::SkillButtonAndroidBackButtonEvent});
}

void PlaySceneUIController::RemoveSkillBackButtonEvent()
{
    ScreenProtocol::RemoveBackKey({this, &PlaySceneUIController::SkillButtonAndroidBackButtonEvent});
}

// --- item buttons

void PlaySceneUIController::OnClickItemButton(Item itemType, bool byKeys)
{
    PlaySceneManager* driver = PlaySceneManager::_instance;
    // No board operation may run between a move and its spawn, nor while another item waits for its target.
    if (!ValidItem(itemType) || !driver || !driver->_isInputEnable || driver->_isDestroyMode || driver->_isEvolveMode)
        return;
    if (!PlayBoardController::_instance) return;
    if (GameData::GetItemCount(itemType) <= 0) {
        OpenShop();
        return;
    }
    switch (itemType) {
        case Item::Undo:
            UseUndo();
            break;
        case Item::Cleaner:
            ArmHammer(byKeys);
            break;
        case Item::ClearLowTier:
            UseBroom();
            break;
        case Item::TierUp:
            ArmMagicStick(byKeys);
            break;
    }
}

// Undo spends its item only when there is a board to go back to, then re-checks what the other items can do.
void PlaySceneUIController::UseUndo()
{
    PlayBoardController* board = PlayBoardController::_instance;
    // With only the current state saved there is nothing to take back: no item is spent.
    if (board->GetPrevStateCount() < 2) {
        SetItemButtonInteractable(Item::Undo, false);
        return;
    }
    board->UndoPlayBoard();
    GameData::UseItem(Item::Undo);
    RefreshItemCount();
    if (MinimapUIController* strip = MinimapUIController::Instance) strip->RefreshMinimap();  // a merge may be undone
    if (board->GetPrevStateCount() == 1) SetItemButtonInteractable(Item::Undo, false);
    if (board->GetLendBlockList().size() <= 1) {
        SetItemButtonInteractable(Item::Cleaner, false);
    } else if (GameData::GetItemCount(Item::Cleaner) > 0) {
        SetItemButtonInteractable(Item::Cleaner, true);
    }
    engine::Analytics::LogEvent("use_item", {{"item_name", "undo"}});
}

// The hammer waits for a block to be picked; the back key or the cancel button leaves the mode.
void PlaySceneUIController::ArmHammer(bool byKeys)
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board->CheckPossibleCleanerItem()) return;  // the last block may not be knocked down
    PlaySceneManager* driver = PlaySceneManager::_instance;
    driver->_isDestroyMode = true;
    driver->_isSwipeStart = false;
    board->SetOnCleanerItemBoard();
    SetOnSkillInfoUI(Item::Cleaner, byKeys);
    PushSkillBackButtonEvent();
}

// The broom acts at once, and only when it leaves a board that still has something on it.
void PlaySceneUIController::UseBroom()
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board->CheckPossibleClearLowTierItem()) return;  // it would empty the board or change nothing
    board->ClearTier1_Tier2();
    GameData::UseItem(Item::ClearLowTier);
    RefreshItemCount();
    engine::Analytics::LogEvent("use_item", {{"item_name", "cleaner"}});
}

// The wand tints the blocks it may raise and waits for one to be picked.
void PlaySceneUIController::ArmMagicStick(bool byKeys)
{
    PlaySceneManager* driver = PlaySceneManager::_instance;
    PlayBoardController::_instance->SetOnPlusItemBoard();
    driver->_isSwipeStart = false;
    driver->_isEvolveMode = true;
    SetOnSkillInfoUI(Item::TierUp, byKeys);
    PushSkillBackButtonEvent();
}

// Every item mode ends the same way: the driver's flags, the board's tint and the hint.
void PlaySceneUIController::DisarmItem()
{
    if (PlaySceneManager* driver = PlaySceneManager::_instance) {
        driver->_isDestroyMode = false;
        driver->_isSwipeStart = false;
        driver->_isEvolveMode = false;
    }
    if (PlayBoardController* board = PlayBoardController::_instance) board->SetOffMode();
    SetOffSkillInfoUI();
}

// --- the other buttons

void PlaySceneUIController::OnClickShopButton() { OpenShop(); }

void PlaySceneUIController::OnClickSettingButton() { OpenPauseMenu(); }

// The collection brings the HUD and the numbers back when it closes; without it nothing is hidden.
void PlaySceneUIController::OnClickBuildingInfoButton()
{
    BlockInfoUIController* collection = BlockInfoUIController::Instance;
    if (!collection) {
        ScreenMissing("BlockInfoUIController");
        return;
    }
    gameObject()->SetActive(false);
    if (BlockMultipleController* numbers = BlockMultipleController::Instance) numbers->gameObject()->SetActive(false);
    collection->SetOnUI();
}

void PlaySceneUIController::OnClickMissionButton()
{
    if (MissionUIController* missions = MissionUIController::Instance) {
        missions->SetOnUI();
    } else {
        ScreenMissing("MissionUIController");
    }
}

void PlaySceneUIController::OnClickSkillCancelButton()
{
    ScreenProtocol::PlayButtonSound();
    DisarmItem();
}

// The flash shows the photo being taken as the share screen opens over the board.
void PlaySceneUIController::OnClickShareButton()
{
    ScreenProtocol::PlayButtonSound();
    if (FlashUIController* flash = FlashUIController::Instance) flash->SetOnUI();
    if (ShareWhilePlayingUIController* share = ShareWhilePlayingUIController::Instance) {
        share->SetOnUI();
    } else {
        ScreenMissing("ShareWhilePlayingUIController");
    }
}

// The block numbers' toggle is a stored setting, applied to the labels at once.
void PlaySceneUIController::OnClickToggleNumixButton()
{
    const bool wasOn = GameData::GetNumixToggle();
    ShowToggle(!wasOn);
    GameData::SetNumixToggle(wasOn ? 0 : 1);
    if (BlockMultipleController* numbers = BlockMultipleController::Instance) numbers->SetOnDisplay();
}

void PlaySceneUIController::ShowToggle(bool isOn)
{
    if (_toggleOn) _toggleOn->SetActive(isOn);
    if (_toggleOff) _toggleOff->SetActive(!isOn);
}
