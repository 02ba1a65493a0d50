#pragma once
// One card of the difficulty screen: locked, open or cleared, the landmark tier that clears it and what
// clearing it earns.
#include <array>
#include <string>
#include <string_view>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "world/world_manager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class DifficultySelectItemController : public engine::Behaviour {
public:
    // --- set in the scene
    engine::GameObject* _lockedRibbon = nullptr;
    engine::GameObject* _clearedRibbon = nullptr;
    engine::Image* _difficultyRibbonSprite = nullptr;  // tinted by difficulty
    engine::Label* _difficultyText = nullptr;
    engine::Image* _medalSprite = nullptr;  // tinted by difficulty
    engine::Label* _maxTierText = nullptr;
    std::array<engine::Label*, 3> _rewardText{};
    engine::Button* _playButton = nullptr;
    // --- what the card stands for
    WorldManager::Country _country = WorldManager::Country::Egypt;
    Enums::DifficultyState _difficulty = Enums::DifficultyState::Normal;

    void SetUI(WorldManager::Country country, Enums::DifficultyState difficulty);
    bool IsLocked() const;  // the country's progress is below this card's difficulty
};
