#pragma once
// One country model of the world row: its three landmarks (Normal, Expert, Master), the medal placeholders
// that stand where a landmark is not built yet, and the build animation of a landmark just earned.
#include <array>
#include <cstdint>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "world/world_manager.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

class CountryController : public engine::Behaviour {
public:
    static constexpr int32_t LANDMARK_COUNT = 3;
    static constexpr float DROP_HEIGHT = 10.0f;   // above the island, out of the view before it falls
    static constexpr float DROP_DURATION = 0.7f;  // the landmark's fall, ease-in: it lands hard
    static constexpr const char* BUILD_SOUND = "Sounds/SFX/UI_bldup";

    // --- set in the scene
    WorldManager::Country _country = WorldManager::Country::Egypt;
    std::array<engine::GameObject*, LANDMARK_COUNT> _landmarkObj{};
    std::array<engine::GameObject*, LANDMARK_COUNT> _medalObj{};
    engine::ParticleSystem* _firwork = nullptr;
    engine::ParticleSystem* _waterEffect = nullptr;

    // Shows clearState - 1 landmarks; with isClear the one cleared last is built after clearActionDelay.
    void SetLandmark(int32_t index, Enums::DifficultyState clearState, bool isClear, float clearActionDelay);
    void ClearAction(int32_t index, float clearActionDelay);

private:
    engine::Routine ClearActionRoutine(int32_t index, float delay);
};
