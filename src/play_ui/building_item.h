#pragma once
// One row of the building collection: a tier's 3D building, its level, its number and its name, lit when the
// player has built it in this country and a black silhouette named "???" otherwise, with a reward button
// while the reward of a found tier waits to be collected.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "world/world_manager.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class BlockController;
class BlockViewController;

class BuildingItem : public engine::Behaviour {
public:
    static inline const glm::vec4 FOUND_COLOR{0.8f, 0.8f, 0.8f, 1.0f};
    static inline const glm::vec4 NOT_FOUND_COLOR{0.0f, 0.0f, 0.0f, 1.0f};

    // --- set in the scene
    std::array<engine::Prefab, 8> _blockPrefabs;       // by WorldManager::Country
    engine::GameObject* _buildingTransform = nullptr;  // where the building stands: a 3D view over the row
    engine::Label* _levelText = nullptr;
    engine::Label* _nameText = nullptr;
    engine::Label* _multipleText = nullptr;
    engine::Button* _rewardButton = nullptr;

    // --- state
    int32_t _tier = 0;
    WorldManager::Country _selectedCountry = WorldManager::Country::Egypt;
    int32_t _selectedCountryIndex = 0;
    engine::GameObject* _buildingObject = nullptr;
    BlockController* _blockController = nullptr;

    void SetBuildingItem(int32_t tier);
    void NewOpen();
    void NotOpen();

    void OnClickRewardButton();

private:
    bool IsRewardWaiting() const;
    BlockViewController* View() const;  // the 3D view of the row's building; null when the scene has none
};
