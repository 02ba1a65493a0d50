#include "world/country_controller.h"

#include <string>

#include "audio/audio_manager.h"
#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

namespace {
// The island dips under the landing landmark, bounces a little above its rest, and the fireworks run on.
constexpr float ISLAND_DIP_HEIGHT = 0.88f;
constexpr float ISLAND_DIP_TIME = 0.3f;
constexpr float ISLAND_BOUNCE_HEIGHT = 1.08f;
constexpr float ISLAND_BOUNCE_TIME = 0.4f;
constexpr float FIREWORK_TIME = 7.0f;

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Tweens the local height of the country's own object; x and z stay where they are.
void HeightTo(engine::Transform* t, float y, float duration, engine::Ease ease)
{
    const glm::vec3 p = t->localPosition();
    engine::Tween::MoveLocal(t, {p.x, y, p.z}, duration, ease);
}
}  // namespace

// One model per cleared difficulty: those cleared before stand, the one just cleared drops in after the delay.
void CountryController::SetLandmark(int32_t index, Enums::DifficultyState clearState, bool isClear,
                                    float clearActionDelay)
{
    const int32_t state = static_cast<int32_t>(clearState);
    int32_t tier = 0;
    if (state >= 1 && state <= 3) tier = World_Constans::GetCountryLandmarkTier(_country, clearState);
    engine::Log::Info("SetLandmark " + gameObject()->name() + " tier " + std::to_string(tier) + " state " +
                      std::to_string(state) + " isClear " + (isClear ? "true" : "false") + " (" +
                      std::to_string(index) + ")");
    for (int32_t j = 0; j < LANDMARK_COUNT; ++j) {
        if (j < state - 1) {
            if (isClear && j == state - 2) {
                SetShown(_landmarkObj[static_cast<size_t>(j)], false);
                SetShown(_medalObj[static_cast<size_t>(j)], true);
                ClearAction(j, clearActionDelay);
            } else {
                SetShown(_medalObj[static_cast<size_t>(j)], false);
                SetShown(_landmarkObj[static_cast<size_t>(j)], true);
            }
        } else {
            SetShown(_medalObj[static_cast<size_t>(j)], true);
            SetShown(_landmarkObj[static_cast<size_t>(j)], false);
        }
    }
}

void CountryController::ClearAction(int32_t index, float clearActionDelay)
{
    StartRoutine(ClearActionRoutine(index, clearActionDelay));
}

// The new landmark falls from above the view and the island answers its weight.
engine::Routine CountryController::ClearActionRoutine(int32_t index, float delay)
{
    engine::GameObject* landmark = _landmarkObj[static_cast<size_t>(index)];
    if (!landmark) co_return;
    engine::Transform* t = &landmark->transform();
    const glm::vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, DROP_HEIGHT, p.z});
    co_await engine::WaitSeconds{delay};

    landmark->SetActive(true);
    engine::Tween::MoveLocal(t, p, DROP_DURATION, engine::Ease::InQuad);
    co_await engine::WaitSeconds{DROP_DURATION};

    AudioManager::GetSharedInstance()->PlaySimpleSound(BUILD_SOUND, 1.0f, false);
    SetShown(_medalObj[static_cast<size_t>(index)], false);
    if (_firwork) _firwork->Play();
    if (_waterEffect) _waterEffect->Play();
    // The island dips under the landmark's weight and bounces back a little higher.
    engine::Transform* island = &gameObject()->transform();
    HeightTo(island, ISLAND_DIP_HEIGHT, ISLAND_DIP_TIME, engine::Ease::OutQuad);
    co_await engine::WaitSeconds{ISLAND_DIP_TIME};
    HeightTo(island, ISLAND_BOUNCE_HEIGHT, ISLAND_BOUNCE_TIME, engine::Ease::OutBack);
    co_await engine::WaitSeconds{FIREWORK_TIME};
    if (_firwork) _firwork->Stop();
}
