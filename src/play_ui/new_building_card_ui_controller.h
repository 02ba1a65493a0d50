#pragma once
// The "new building found" moment: the first time a tier appears in the country, a card pops in over the top
// edge of the board with the building turning up on it (its 3D model) and its name, stays a moment and goes.
// It is driven by the rise of the country's found tier, which the player record keeps, so each building is
// announced once per country, across restarts too. A find while a card shows replaces it: the newest
// building is the one worth showing. The card draws only: it never takes a touch, so play goes on under it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "world/world_manager.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
class BlockController;

class NewBuildingCardUIController : public engine::Behaviour {
public:
    // Tiers 1 and 2 come with every new game (its first blocks, and tier-2 spawns): nothing was discovered.
    static constexpr int32_t FIRST_CARD_TIER = 3;
    static constexpr float APPEAR_DELAY = 0.15f;  // the merge lands and pops first, then its card
    static constexpr float POP_IN_DURATION = 0.3f;
    static constexpr float HOLD_DURATION = 1.5f;
    static constexpr float POP_OUT_DURATION = 0.2f;

    static NewBuildingCardUIController* Instance;

    // --- set in the scene
    engine::RectTransform* _card = nullptr;         // scaled from nothing and back
    engine::RectTransform* _blockAnchor = nullptr;  // where the building stands
    engine::Label* _nameText = nullptr;
    std::array<engine::Prefab, 8> _blockPrefabs;  // by WorldManager::Country

    // --- built at creation
    BlockController* _block = nullptr;

    void Awake() override;
    void Start() override;  // starts hidden
    void OnDestroy() override;

    // A tier the country has just found for the first time (the board calls it as the found tier rises).
    void OnTierFound(int32_t tier);

    // --- what the card shows, for the state dump and tests
    bool IsVisible() const;
    int32_t GetTier() const { return _tier; }
    WorldManager::Country GetCountry() const { return _country; }
    const std::vector<int32_t>& GetShownTiers() const { return _shownTiers; }  // this run, in order

private:
    engine::Routine CardCoroutine(int32_t tier);
    void Show(int32_t tier);
    void Hide();

    WorldManager::Country _country = WorldManager::Country::Egypt;
    int32_t _tier = 0;
    std::vector<int32_t> _shownTiers;
    engine::RoutineId _cardRoutine = 0;
};
