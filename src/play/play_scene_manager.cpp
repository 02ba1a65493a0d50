#include "play/play_scene_manager.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "ads/start_ad_ui_controller.h"
#include "audio/audio_manager.h"
#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/effect_manager.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/box_collider.h"
#include "engine/core/physics.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "play/background_manager.h"
#include "play/in_game_camera_controller.h"
#include "play/item_target_marker.h"
#include "play_ui/minimap_ui_controller.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/result_ui_controller.h"
#include "play_ui/tutorial_ui_controller.h"
#include "progress/game_manager.h"

using Direction = PlayBoardController::Direction;
using engine::Input;
using engine::Key;

PlaySceneManager* PlaySceneManager::_instance = nullptr;

namespace {
constexpr float SWIPE_THRESHOLD = 50.0f;        // pixels from the press: shorter drags are taps or jitter
constexpr int32_t TIER_ONE_SPAWN_PERCENT = 90;  // the rest spawn at tier 2
constexpr float FIRST_SCREEN_DELAY = 0.5f;      // a new game's board is on screen before the tutorial or an offer opens
constexpr float CLEAR_ZOOM_HOLD = 3.0f;         // the landmark is watched this long before the result opens
constexpr float CLEAR_DUCK_HOLD = 2.5f;         // the fanfare of a landmark
constexpr float MISSION_PROGRESS_DELAY = 0.1f;  // after the scene's first frame, once the missions are loaded
constexpr float MAGIC_WAND_TIME = 0.5f;         // the wand's effect plays out before the block changes

// The board directions of the arrow keys (and the d-pad and the stick's flicks, which arrive as them).
constexpr std::pair<Key, Direction> ARROWS[] = {{Key::Up, Direction::Upper},
                                                {Key::Down, Direction::Lower},
                                                {Key::Left, Direction::Left},
                                                {Key::Right, Direction::Right}};

glm::vec3 PointerPosition() { return glm::vec3(Input::mousePosition(), 0.0f); }

// Enter (Alt+Enter is the window's full-screen toggle), Space or the pad's A: the interface's press.
bool ConfirmDown()
{
    return (Input::GetKeyDown(Key::Enter) && !Input::GetKey(Key::Alt)) || Input::GetKeyDown(Key::Space) ||
           Input::GetPadButtonDown(engine::PadButton::A);
}

int32_t LandmarkTier()
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    return World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
}

// Screen diagonals map to the board's axes because the camera looks at the board corner-on.
Direction DirectionOfStep(float dx, float dy)
{
    if (dx < 0 && dy > 0) return Direction::Upper;
    if (dx < 0 && dy < 0) return Direction::Left;
    if (dx > 0 && dy > 0) return Direction::Right;
    if (dx > 0 && dy < 0) return Direction::Lower;
    return Direction::None;
}
}  // namespace

void PlaySceneManager::Awake() { _instance = this; }

void PlaySceneManager::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
    if (_itemTarget) engine::EventSystem::SetGameTakesConfirm(false);
}

// The board is built before the HUD reads it, and the labels after the board, so every screen starts from one state.
void PlaySceneManager::Start()
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board) return;
    board->InitBoard(4);
    if (board->_tileAnchor) _itemTargetMarker = ItemTargetMarker::Build(&board->_tileAnchor->transform());
    board->RegenerateBoard();
    RegenerateGame();
    if (BlockMultipleController* labels = BlockMultipleController::Instance) {
        labels->InitMultipleText(4);
        labels->SetOnDisplay();
    }
    AudioManager* audio = AudioManager::GetSharedInstance();
    audio->SetBgmVolume(1.0f);
    audio->PlayBGM(static_cast<int32_t>(GameData::_playerStat->_selectedCountry), 1.0f);
    StartRoutine(DelayProgressMission());
}

// --- touch area

void PlaySceneManager::PointerDown()
{
    if (!_isInputEnable) return;
    _startPos = _oldPos = PointerPosition();
    _isSwipeStart = true;
}

void PlaySceneManager::PointerUp() { _isSwipeStart = false; }

// A swipe's direction comes from the last step, not from the press, so a curved drag goes where it ends up heading.
void PlaySceneManager::OnDrag()
{
    if (!_isInputEnable || _isEvolveMode || _isDestroyMode || !_isSwipeStart) return;
    const glm::vec3 current = PointerPosition();
    if (glm::distance(current, _startPos) > SWIPE_THRESHOLD) {
        const Direction dir = DirectionOfStep(current.x - _oldPos.x, current.y - _oldPos.y);
        if (dir != Direction::None) {
            _isInputEnable = false;
            _isSwipeStart = false;
            StartRoutine(ProcessSwipeCoroutine(dir));
        }
    }
    _oldPos = current;
}

// --- operations

void PlaySceneManager::ProcessSwipe(Direction dir)
{
    if (!_isInputEnable) return;
    _isInputEnable = false;
    _isSwipeStart = false;
    StartRoutine(ProcessSwipeCoroutine(dir));
}

void PlaySceneManager::SetOnOffEvolveMode(bool on)
{
    _isEvolveMode = on;
    _isSwipeStart = false;
}

void PlaySceneManager::SetOnOffDestroyMode(bool on)
{
    _isDestroyMode = on;
    _isSwipeStart = false;
}

// Input stays locked from the swipe until the spawn: no second move or item may run on a half-finished board.
engine::Routine PlaySceneManager::ProcessSwipeCoroutine(Direction dir)
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board) co_return;
    board->MoveTileDirection(dir);
    if (board->GetMoveCount() > 0) {
        board->SetMoveCount(0);
        co_await engine::WaitSeconds{PlayBoardController::MOVE_SETTLE_TIME};
        board->Respawn(engine::Random::Range(0, 100) < TIER_ONE_SPAWN_PERCENT ? 1 : 2);
        CheckGameClear();
        RefreshItemButtons();
        if (MinimapUIController* strip = MinimapUIController::Instance) strip->RefreshMinimap();
        co_return;
    }
    // Nothing moved: the blocks knock against the edge, so the swipe is felt, and input is back at once.
    board->BumpBlocks(dir);
    _isInputEnable = true;
    if (!board->CheckMovable(Direction::Upper) && !board->CheckMovable(Direction::Left)) {
        if (NoMoreMoveUIController* gameOver = NoMoreMoveUIController::Instance)
            gameOver->SetOnUI(GameData::_playerStat->_isShowSortAd);
    }
}

// Each item button is live only when using it now would change the board.
void PlaySceneManager::RefreshItemButtons() const
{
    PlaySceneUIController* hud = PlaySceneUIController::_instance;
    PlayBoardController* board = PlayBoardController::_instance;
    if (!hud || !board) return;
    hud->SetItemButtonInteractable(Enums::ItemType::Undo, board->GetPrevStateCount() > 1);
    hud->SetItemButtonInteractable(Enums::ItemType::Cleaner, board->CheckPossibleCleanerItem());
    hud->SetItemButtonInteractable(Enums::ItemType::ClearLowTier, board->CheckPossibleClearLowTierItem());
    hud->SetItemButtonInteractable(Enums::ItemType::TierUp, true);
}

// Building the landmark clears the difficulty (and unlocks the next country) at once and saves, before the
// celebration: quitting during the fanfare loses nothing.
void PlaySceneManager::CheckGameClear()
{
    PlayBoardController* board = PlayBoardController::_instance;
    const int32_t landmark = LandmarkTier();
    if (_isZoomIn || !board || !board->FindBlockByTier(landmark)) {
        _isInputEnable = true;
        return;
    }
    PlayerStatistics& stat = *GameData::_playerStat;
    const auto c = static_cast<int32_t>(stat._selectedCountry);
    const Enums::DifficultyState d = stat._selectedDifficulty;
    const auto raised = static_cast<Enums::DifficultyState>(static_cast<int32_t>(d) + 1);
    if (stat._countryDifficulty[c] < raised) {
        GameData::SetIsClearAction(1);
        stat._countryDifficulty.Set(c, raised);
        if (c <= 6 && c + 1 < stat._countryDifficulty.Count() &&
            stat._countryDifficulty[c + 1] == Enums::DifficultyState::None) {
            stat._countryDifficulty.Set(c + 1, Enums::DifficultyState::Normal);
        }
    }
    StartRoutine(SetBgmVolumeCoroutine());
    AudioManager::PlayEffect("Sounds/SFX/block_wonder");
    if (InGameCameraController* camera = InGameCameraController::_instance) {
        camera->SetZoomTarget(board->FindBlockByTier(landmark)->gameObject());
    }
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetOnOffMainUI(false);
    if (BackgroundManager* background = BackgroundManager::_instance) background->SetOnFirework();
    StartRoutine(ZoomOutAction());
    if (d != Enums::DifficultyState::Master) GameData::ClearPrevData();
    GameData::SaveData(true);
    _isZoomIn = true;
}

// A fresh game (at most one snapshot) may open the tutorial or the start offer; a continued one may already hold
// its landmark and must not celebrate it again.
void PlaySceneManager::RegenerateGame()
{
    _isInputEnable = true;
    RefreshItemButtons();
    if (!GameData::GetIsTutorialClear()) StartRoutine(DelayedTutorialOn());
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board) return;
    if (board->GetPrevStateCount() <= 1) {
        GameData::_playerStat->_isShowSortAd = false;
        const int32_t found = GameData::_playerStat->SelectedFoundTier();
        if (found >= StartAdUIController::MIN_OFFER_TIER) StartRoutine(DelayShowAdPopup(found));
    }
    if (board->FindBlockByTier(LandmarkTier())) _isZoomIn = true;
}

// Marked as seen when it opens, so quitting during the tutorial does not show it again.
engine::Routine PlaySceneManager::DelayedTutorialOn()
{
    co_await engine::WaitSeconds{FIRST_SCREEN_DELAY};
    GameData::SetIsTutorialClear(1);
    if (TutorialUIController* tutorial = TutorialUIController::Instance) tutorial->SetOnUI();
}

// The tutorial's own routine marks it complete 0.5 s in: the flag is read before that, as the game started.
engine::Routine PlaySceneManager::DelayShowAdPopup(int32_t tier)
{
    if (!GameData::GetIsTutorialClear()) co_return;
    co_await engine::WaitSeconds{FIRST_SCREEN_DELAY};
    tier = std::min(tier, LandmarkTier() - 1);
    if (StartAdUIController* offer = StartAdUIController::Instance) offer->SetOnUI(tier);
}

// The clear form opens as the camera pulls back from the landmark.
engine::Routine PlaySceneManager::ZoomOutAction()
{
    co_await engine::WaitSeconds{CLEAR_ZOOM_HOLD};
    if (InGameCameraController* camera = InGameCameraController::_instance) camera->SetZoomOut();
    if (ResultUIController* result = ResultUIController::Instance) result->SetOnClearUI(true);
}

// The music ducks under the landmark's fanfare and comes back.
engine::Routine PlaySceneManager::SetBgmVolumeCoroutine()
{
    const auto c = static_cast<int32_t>(GameData::_playerStat->_selectedCountry);
    AudioManager::GetSharedInstance()->FadeBgm(c, AudioManager::DUCK_VOLUME, AudioManager::DUCK_FADE);
    co_await engine::WaitSeconds{CLEAR_DUCK_HOLD};
    AudioManager::GetSharedInstance()->FadeBgm(c, 1.0f, AudioManager::DUCK_RETURN_FADE);
}

// Starting a game counts for the play missions once the scene's screens are up to show it.
engine::Routine PlaySceneManager::DelayProgressMission()
{
    co_await engine::WaitSeconds{MISSION_PROGRESS_DELAY};
    const PlayerStatistics& stat = *GameData::_playerStat;
    if (GameManager* manager = GameManager::_instance) {
        manager->ProgressMission(Enums::MissionType::PlayInCountry, static_cast<int32_t>(stat._selectedCountry),
                                 static_cast<int32_t>(stat._selectedDifficulty));
    }
}

// The block changes once the wand's effect has played; a wand may build the landmark, so the clear is checked.
engine::Routine PlaySceneManager::DelayApplyMagicStick(BlockController* block)
{
    if (EffectManager::_instance) EffectManager::_instance->PlayMagicWandEffect(block->transform()->position());
    co_await engine::WaitSeconds{MAGIC_WAND_TIME};
    block->ApplyTier();
    if (PlayBoardController::_instance) PlayBoardController::_instance->BlockPopAnimation(block);
    CheckGameClear();
}

float PlaySceneManager::easeInOutQuad(float start, float end, float value)
{
    const float d = end - start;
    const float v = value * 2.0f;
    if (v < 1.0f) return start + d * 0.5f * v * v;
    return start - d * 0.5f * ((v - 1.0f) * (v - 3.0f) - 1.0f);
}

// --- every frame

void PlaySceneManager::Update()
{
    HandleItemTarget();
    HandleItemTargetKeys();
    HandleKeyboard();
}

// The item modes pick a block through its tile; hitAnything tells a miss of the board from a press on it.
TileController* PlaySceneManager::RaycastTile(bool& hitAnything) const
{
    hitAnything = false;
    if (!_mainCam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(_mainCam->ScreenPointToRay(Input::mousePosition()), hit)) return nullptr;
    hitAnything = true;
    engine::GameObject* object = hit.collider->gameObject();
    return object->tag() == "TileTag" ? object->GetComponent<TileController>() : nullptr;
}

// A tap in an item mode counts only where a swipe would: on the uncovered board, with no move under way.
void PlaySceneManager::HandleItemTarget()
{
    const bool itemMode = _isEvolveMode || _isDestroyMode;
    // Only a press or a release asks what lies under the pointer: a frame without one costs nothing here.
    if (!itemMode || (!Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0))) return;
    const bool onBoard = _isInputEnable && IsBoardUncovered(Input::mousePosition());
    if (Input::GetMouseButtonDown(0) && onBoard) {
        bool hitAnything = false;
        if (TileController* tile = RaycastTile(hitAnything)) _touchedTile = tile;
        if (hitAnything) _skillModeTouchDown = true;
    }
    if (!Input::GetMouseButtonUp(0) || !onBoard || !_skillModeTouchDown || !_touchedTile || !_touchedTile->GetBlock()) {
        return;
    }
    bool hitAnything = false;
    if (RaycastTile(hitAnything) != _touchedTile) return;
    ApplyItem(_touchedTile->GetBlock());
}

// While an item waits for its block, the directions move a marker over the blocks it may act on, and a press
// (Enter, Space, pad A) acts on the marked block as a tap on it would, under the same gate. The press that
// armed the item is not one: the marker only takes keys from the frame after it appeared. A press on a
// focused button (Tab reaches the cancel button) is that button's.
void PlaySceneManager::HandleItemTargetKeys()
{
    PlayBoardController* board = PlayBoardController::_instance;
    const bool focusedBefore = _focusSeen != nullptr;
    _focusSeen = engine::EventSystem::Focused();
    if (!board || (!_isEvolveMode && !_isDestroyMode)) {
        SetItemTarget(nullptr);
        return;
    }
    const Enums::ItemType item = _isEvolveMode ? Enums::ItemType::TierUp : Enums::ItemType::Cleaner;
    const bool shownBefore = _itemTarget != nullptr;
    if (!_itemTarget || !_itemTarget->GetBlock() || !board->IsItemTarget(item, *_itemTarget->GetBlock()))
        SetItemTarget(board->FirstItemTarget(item));
    if (!shownBefore || !_itemTarget) return;
    for (const auto& [key, dir] : ARROWS) {
        if (!Input::GetDirectionDown(key)) continue;
        if (!BoardTakesKeys()) return;
        if (TileController* next = board->NextItemTarget(item, *_itemTarget, dir)) SetItemTarget(next);
        return;
    }
    if (ConfirmDown() && !focusedBefore && BoardTakesKeys()) ApplyItem(_itemTarget->GetBlock());
}

// The marker and the interface's press follow the target: with none, Enter shows the interface's main button
// again (the cancel button, while an item is armed).
void PlaySceneManager::SetItemTarget(TileController* tile)
{
    if (tile == _itemTarget) return;
    _itemTarget = tile;
    engine::EventSystem::SetGameTakesConfirm(tile != nullptr);
    if (!_itemTargetMarker) return;
    if (tile) {
        _itemTargetMarker->Show(*tile);
    } else {
        _itemTargetMarker->Hide();
    }
}

// A tap and the keys' press end here alike; an item that took its block leaves its mode, and the marker goes.
void PlaySceneManager::ApplyItem(BlockController* block)
{
    if (_isEvolveMode) {
        ApplyTierUp(block);
    } else {
        ApplyCleaner(block);
    }
    if (!_isEvolveMode && !_isDestroyMode) SetItemTarget(nullptr);
}

// The wand spends its item only on a block it may raise; the board is snapshotted with the raised tier for undo.
void PlaySceneManager::ApplyTierUp(BlockController* block)
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board->IsItemTarget(Enums::ItemType::TierUp, *block)) return;
    AudioManager::PlayEffect("Sounds/SFX/item_stick");
    GameData::UseItem(Enums::ItemType::TierUp);
    PlaySceneUIController* hud = PlaySceneUIController::_instance;
    if (hud) hud->RefreshItemCount();
    engine::Analytics::LogEvent("use_item", {{"item_name", "magic_stick"}});
    if (hud) hud->SetOffSkillInfoUI();
    _isSwipeStart = false;
    _isEvolveMode = false;
    board->PlusOneTier(block);
    // The wand holds the board for its half second, as the broom does: a move begun now would still be sliding
    // when the wand's clear test hands input back, letting an undo or a second move in before its spawn.
    _isInputEnable = false;
    StartRoutine(DelayApplyMagicStick(block));
    board->SaveCurrentBlockState();
    board->SetOffMode();
    _skillModeTouchDown = false;
}

// The hammer removes one block and leaves a snapshot, so undo can bring it back.
void PlaySceneManager::ApplyCleaner(BlockController* block)
{
    PlayBoardController* board = PlayBoardController::_instance;
    AudioManager::PlayEffect("Sounds/SFX/item_hammer");
    GameData::UseItem(Enums::ItemType::Cleaner);
    PlaySceneUIController* hud = PlaySceneUIController::_instance;
    if (hud) hud->RefreshItemCount();
    engine::Analytics::LogEvent("use_item", {{"item_name", "hammer"}});
    _isInputEnable = false;
    if (hud) hud->SetOffSkillInfoUI();
    _isDestroyMode = false;
    _isSwipeStart = false;
    board->SetOffMode();
    if (EffectManager::_instance) EffectManager::_instance->PlayCleanerEffect(block->transform()->position());
    board->DestroyBlock(block);
    board->SaveCurrentBlockState();
    _isInputEnable = true;
    RefreshItemButtons();
    _skillModeTouchDown = false;
}

// The desktop's keys and a gamepad do what the touch gestures and the HUD's buttons do, under the same locks:
// the arrows, the d-pad and a flick of the left stick move; the shoulder buttons and the triggers are the item
// buttons (LB the hammer, RB the wand, LT the broom, RT undo) and Start the pause menu, all while nothing covers
// the board.
void PlaySceneManager::HandleKeyboard()
{
    for (const auto& [key, dir] : ARROWS) {
        if (Input::GetDirectionDown(key)) {
            if (CanTakeBoardKeys()) ProcessSwipe(dir);
            return;
        }
    }
    // E is the HUD's wand button: the tint, the hint (in its keys wording) with its cancel button and the back-key
    // entry come with it, so a player on the keyboard sees the mode and can leave it (and with no wand left it
    // opens the shop).
    if (Input::GetKeyUp(Key::E) && CanTakeBoardKeys()) {
        if (PlaySceneUIController* hud = PlaySceneUIController::_instance)
            hud->OnClickItemButton(Enums::ItemType::TierUp, true);
    }
    HandlePadButtons();
}

// Asks whether the board is uncovered (a walk of the interface) only on a frame a pad button was pressed.
void PlaySceneManager::HandlePadButtons()
{
    static constexpr std::pair<engine::PadButton, Enums::ItemType> ITEMS[] = {
        {engine::PadButton::LB, Enums::ItemType::Cleaner},
        {engine::PadButton::RB, Enums::ItemType::TierUp},
        {engine::PadButton::LT, Enums::ItemType::ClearLowTier},
        {engine::PadButton::RT, Enums::ItemType::Undo}};
    const bool start = Input::GetPadButtonDown(engine::PadButton::Start);
    const auto* pressed = std::find_if(std::begin(ITEMS), std::end(ITEMS),
                                       [](const auto& entry) { return Input::GetPadButtonDown(entry.first); });
    if (!start && pressed == std::end(ITEMS)) return;
    PlaySceneUIController* hud = PlaySceneUIController::_instance;
    if (!hud || !_touchArea) return;
    const engine::Rect r = _touchArea->ScreenRect();
    if (!IsBoardUncovered({r.x + 0.5f * r.width, r.y + 0.5f * r.height})) return;
    if (pressed != std::end(ITEMS)) hud->OnClickItemButton(pressed->second, true);
    if (start) hud->BackButtonEvent();
}

// The touch area takes a pointer only where no screen, overlay or button lies over it (the UI routes a
// pointer to the topmost widget), so this is the gate of every swipe.
bool PlaySceneManager::IsBoardUncovered(glm::vec2 screenPoint) const
{
    return !_touchArea || engine::EventSystem::RaycastTopmost(screenPoint) == _touchArea->gameObject();
}

// Keys reach the board only as a tap on it would: no move or item lock, nothing over the board. The camera looks
// at the board's centre, which is the centre of the full-screen touch area.
bool PlaySceneManager::BoardTakesKeys() const
{
    if (!_isInputEnable) return false;
    if (!_touchArea) return true;
    const engine::Rect r = _touchArea->ScreenRect();
    return IsBoardUncovered({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
}

// Moves by keys are swipes: they also wait while an item is armed (its keys choose the block instead).
bool PlaySceneManager::CanTakeBoardKeys() const { return !_isEvolveMode && !_isDestroyMode && BoardTakesKeys(); }
