#pragma once
// Dresses the play scene: the selected country's scenery, the day-night cycle from the local hour with the
// night lights of the buildings, the graphics level, and the clear fireworks.
#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AnimationPlayer;
class Light;
}  // namespace engine
class DayNightAniEvent;

class BackgroundManager : public engine::Behaviour {
public:
    static BackgroundManager* _instance;

    // --- set by the scene
    std::vector<engine::GameObject*> _baseCubeObj;  // by country
    engine::AnimationPlayer* _dayNightAni = nullptr;
    DayNightAniEvent* _aniEvent = nullptr;
    std::array<std::string, 8> _dayNightAniName = {"DayNight_Egypt", "DayNight_U.S.A", "DayNight_China", "DayNight_UK",
                                                   "DayNight_Egypt", "DayNight_U.S.A", "DayNight_China", "DayNight_UK"};
    engine::GameObject* _fireworkObj = nullptr;
    engine::Light* _dirLight = nullptr;
    // the renderer's post effects the graphics level switches
    static constexpr std::array<int, 2> POST_PROCESS = {0, 1};
    std::array<int, 2> _postProcess = POST_PROCESS;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetEcoLevel(int32_t level);
    // The graphics level's table for any scene's sun: the world follows the player's level too.
    static void ApplyEcoLevel(int32_t level, engine::Light* sun, const std::array<int, 2>& postProcess = POST_PROCESS);
    void SetOnFirework();
    void SetOffFireWork();
    void SetDayNightValue(float value);
    void SetDayNightAniSpeed(float speed);

private:
    const std::string& ClipName() const;
};
