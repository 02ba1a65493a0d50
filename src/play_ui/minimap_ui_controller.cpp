#include "play_ui/minimap_ui_controller.h"

#include <string>

#include "board/block_multiple_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/anchored_move.h"
#include "play_ui/minimap_object.h"

using Type = Enums::MINIMAP_OBJECT_TYPE;

MinimapUIController* MinimapUIController::Instance = nullptr;

namespace {
// The number of the tier steps above a tier, added in 64 bits: a stored tier may be the largest int.
int32_t Level(int32_t tier, size_t steps)
{
    return BlockMultipleController::GetMultipleNumber(int64_t{tier} + static_cast<int64_t>(steps));
}

int32_t BoardMaxTier()
{
    const PlayBoardController* board = PlayBoardController::_instance;
    return board ? board->GetCurrentMaxTier() : 0;
}

engine::RectTransform* RectOf(const engine::Component* c)
{
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
}  // namespace

void MinimapUIController::Awake() { Instance = this; }

void MinimapUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

// The strip starts at the board's best tier; the character's hop path is fixed in canvas units.
void MinimapUIController::Start()
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    _maxTier = World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
    _currentTier = BoardMaxTier();
    _charTweenList = {{{-344.0f, 0.0f}, {-344.0f, 0.0f}, {-172.0f, 180.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
                      {{0.0f, 0.0f}, {0.0f, 0.0f}, {172.0f, 180.0f}, {344.0f, 0.0f}, {344.0f, 0.0f}}};
    if (engine::RectTransform* character = CharacterRect(); character && _characterPos) {
        character->anchoredPosition = _characterPos->anchoredPosition;
    }
    if (!_iconPrefab || !_iconParent) return;
    for (size_t i = 0; i < _minimapPosList.size(); ++i) {
        engine::GameObject* object = engine::Instantiate(_iconPrefab, _iconParent->transform());
        auto* icon = object->GetComponent<MinimapObject>();
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!icon || !rect) {
            engine::Log::Error("MinimapUIController: the icon template has no MinimapObject");
            return;
        }
        rect->anchoredPosition = _minimapPosList[i]->anchoredPosition;
        icon->SetType(Type::NORMAL, Level(_currentTier, i));
        _minimapList.push_back(icon);
    }
}

// A type without its template picture is logged, and its icons keep their current look.
const engine::Image* MinimapUIController::GetSprite(Type type) const
{
    const auto index = static_cast<size_t>(type);
    if (index < _imageList.size() && _imageList[index]) return _imageList[index];
    engine::Log::Warning("MinimapUIController: no picture for icon type " + std::to_string(static_cast<int32_t>(type)));
    return nullptr;
}

// A higher tier hops the character on; a lower one (restart, undo) lays the strip out again at once.
void MinimapUIController::RefreshMinimap()
{
    const int32_t boardTier = BoardMaxTier();
    if (boardTier > _currentTier) {
        CrossMinimap();
        _currentTier = boardTier;
    } else if (boardTier < _currentTier) {
        // A restarted game or an undone merge: the strip starts again from the board's tier, at once.
        FinishCross();
        _currentTier = boardTier;
        LayOut();
    }
}

// The character hops to the next icon along its curve; a hop still under way lands first.
void MinimapUIController::CrossMinimap()
{
    FinishCross();  // a hop still under way lands at once
    engine::RectTransform* character = CharacterRect();
    if (!character || _charTweenList.empty() || _minimapList.empty()) return;
    _isCrossing = true;
    AnchoredMove::Along(character, _charTweenList[0], HOP_DURATION, engine::Ease::Linear).OnComplete([this] {
        OnHopLanded();
    });
}

// The passed icon goes and the rest shift up under the character, which walks back to its place.
void MinimapUIController::OnHopLanded()
{
    _minimapList.front()->gameObject()->SetActive(false);
    for (size_t i = 1; i < _minimapList.size() && i - 1 < _minimapPosList.size(); ++i) {
        engine::RectTransform* rect = RectOf(_minimapList[i]);
        AnchoredMove::To(rect, {_minimapPosList[i - 1]->anchoredPosition.x, rect->anchoredPosition.y}, SHIFT_DURATION,
                         engine::Ease::Linear);
    }
    engine::RectTransform* character = CharacterRect();
    const float homeX = _characterPos ? _characterPos->anchoredPosition.x : character->anchoredPosition.x;
    AnchoredMove::To(character, {homeX, character->anchoredPosition.y}, SHIFT_DURATION, engine::Ease::Linear)
        .OnComplete([this] { OnWalkedBack(); });
}

// The first icon goes round to the end as the next tier after the last.
void MinimapUIController::OnWalkedBack()
{
    _isCrossing = false;
    MinimapObject* icon = _minimapList.front();
    _minimapList.erase(_minimapList.begin());
    _minimapList.push_back(icon);
    icon->SetType(Type::NORMAL, Level(_currentTier, 2));
    if (!_minimapPosList.empty()) RectOf(icon)->anchoredPosition = _minimapPosList.back()->anchoredPosition;
    icon->gameObject()->SetActive(true);
}

// Ends a running hop at once, so a re-layout never fights a tween.
void MinimapUIController::FinishCross()
{
    if (!_isCrossing) return;
    engine::Tween::Kill(_character);
    for (MinimapObject* icon : _minimapList) engine::Tween::Kill(icon->gameObject());
    OnWalkedBack();
    for (size_t i = 0; i < _minimapList.size() && i < _minimapPosList.size(); ++i) {
        RectOf(_minimapList[i])->anchoredPosition = _minimapPosList[i]->anchoredPosition;
    }
    if (_characterPos) CharacterRect()->anchoredPosition = _characterPos->anchoredPosition;
}

// Every icon on its slot, numbered from the current tier up, the builder at home.
void MinimapUIController::LayOut()
{
    for (size_t i = 0; i < _minimapList.size(); ++i) {
        MinimapObject* icon = _minimapList[i];
        if (i < _minimapPosList.size()) RectOf(icon)->anchoredPosition = _minimapPosList[i]->anchoredPosition;
        icon->SetType(Type::NORMAL, Level(_currentTier, i));
        icon->gameObject()->SetActive(true);
    }
    if (engine::RectTransform* character = CharacterRect(); character && _characterPos) {
        character->anchoredPosition = _characterPos->anchoredPosition;
    }
}

engine::RectTransform* MinimapUIController::CharacterRect() const
{
    return _character ? _character->GetComponent<engine::RectTransform>() : nullptr;
}
