#pragma once
// The difficulty screen of a country: three cards, Normal, Expert and Master, on a strip the player swipes;
// the camera follows to the matching view of the country model. A card's play button starts the game, except
// that once per app version one start asks for a store review instead.
#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "ui/panel_panel_controller.h"
#include "world/world_manager.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine
class DifficultySelectItemController;

class DifficultySelectUIController : public PanelPanelController {
public:
    static constexpr const char* REVIEW_MARK = "Review";  // stored review version: prompt at the next start
    static constexpr const char* STORE_REVIEW_URL_KEY = "StoreReviewUrl";  // build setting: the game's store page
    static DifficultySelectUIController* Instance;

    // --- set in the scene
    engine::GameObject* _foundRibbonObj = nullptr;
    engine::Label* _findText = nullptr;
    engine::RectTransform* _difficultyUIAnchor = nullptr;
    engine::RectTransform* _swipeArea = nullptr;  // the strip's window: presses and what shows of the cards
    std::array<DifficultySelectItemController*, 3> _difficultyItemUI{};
    engine::Button* _closeButton = nullptr;
    // --- state
    float _oldPosX = 0.0f;
    float _deltaX = 0.0f;
    float _screenWidthRatio = 1.0f;
    int32_t _selectedIndex = 0;
    WorldManager::Country _country = WorldManager::Country::Egypt;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetOnUI(WorldManager::Country country);
    void CloseUI();
    void BackButtonEvent();
    // --- the card swipe, bound to the strip
    void StartDrag();
    void OnDrag();
    void DragEnd();
    void OnClickPlayButton(int32_t card);

private:
    void SlideTo(int32_t index, float duration);
    void FitSwipeArea();
    // True when this press of an open card asks for a review (or, on iOS, only marks it) in place of a game.
    bool ReviewPromptTakesThePress(const DifficultySelectItemController& card);
};
