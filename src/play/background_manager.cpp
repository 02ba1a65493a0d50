/*
 * Awake publishes the instance, then Start reads the selected country and the clock once to choose
 * the scenery, place the clip and set the block lights, and finally applies the saved graphics
 * level. ClipName is the shared key, so later time and speed changes reach the same clip Start
 * played. The scene's pointers are optional and tested before use.
 */
#include "play/background_manager.h"

#include "data/game_data.h"
#include "engine/core/animation_player.h"
#include "engine/core/clock.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "play/day_night_ani_event.h"

BackgroundManager* BackgroundManager::_instance = nullptr;

void BackgroundManager::Awake() { _instance = this; }

void BackgroundManager::OnDestroy()
{
    // Another manager may already have taken the slot in its own Awake; clearing it
    // unconditionally would lose that one.
    if (_instance == this) _instance = nullptr;
}

const std::string& BackgroundManager::ClipName() const
{
    // The remainder keeps the index inside the eight names: country 9 would use entry 1.
    return _dayNightAniName.at(static_cast<size_t>(GameData::_playerStat->_selectedCountry) % _dayNightAniName.size());
}

// The scenery follows the player's clock: the day-night clip starts at the hour and the windows light up after 19:00.
void BackgroundManager::Start()
{
    const auto c = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    for (size_t i = 0; i < _baseCubeObj.size(); ++i) _baseCubeObj[i]->SetActive(i == c);
    const int32_t hour = engine::Clock::Now().hour();
    if (_dayNightAni && _dayNightAni->Play(ClipName())) {
        _dayNightAni->SetTime(ClipName(), static_cast<float>(hour));
        _dayNightAni->SetSpeed(ClipName(), 0.1f);
    }
    // The tests below are strict, so the half hour puts 7 and 19 inside their ranges: 19 becomes
    // 19.5 and lights up, 7 becomes 7.5 and switches off. Hours 0 to 6 call neither.
    const float h = hour == 7 ? 7.5f : hour == 19 ? 19.5f : static_cast<float>(hour);
    if (_aniEvent) {
        if (h > 19) {
            _aniEvent->SetOnBlockLight();
        } else if (h > 7) {
            _aniEvent->SetOffBlockLight();
        }
    }
    SetEcoLevel(GameData::GetEcoLevel());
}

void BackgroundManager::SetEcoLevel(int32_t level) { ApplyEcoLevel(level, _dirLight, _postProcess); }

// The graphics level: 0 plain, 1 adds shadows and the first post effect, 2 the second one too.
void BackgroundManager::ApplyEcoLevel(int32_t level, engine::Light* sun, const std::array<int, 2>& postProcess)
{
    // An unknown level leaves the current settings untouched.
    if (level < 0 || level > 2) return;
    if (sun) sun->shadows = level == 0 ? engine::Light::Shadows::None : engine::Light::Shadows::Hard;
    engine::RenderSettings::SetShadows(level > 0);
    engine::RenderSettings::SetPostEffect(postProcess[0], level >= 1);
    // Both effects are written on every call, so dropping from 2 to 1 turns the second off.
    engine::RenderSettings::SetPostEffect(postProcess[1], level >= 2);
}

// The clear's fireworks: every burst under the object plays.
void BackgroundManager::SetOnFirework()
{
    if (!_fireworkObj) return;
    _fireworkObj->SetActive(true);
    for (engine::Transform* child : _fireworkObj->transform().children()) {
        if (auto* p = child->gameObject()->GetComponent<engine::ParticleSystem>()) p->Play();
    }
}

void BackgroundManager::SetOffFireWork()
{
    if (!_fireworkObj) return;
    // Only the bursts stop; the parent object stays active.
    for (engine::Transform* child : _fireworkObj->transform().children()) {
        if (auto* p = child->gameObject()->GetComponent<engine::ParticleSystem>()) p->Stop();
    }
}

void BackgroundManager::SetDayNightValue(float value)
{
    if (_dayNightAni) _dayNightAni->SetNormalizedTime(ClipName(), value);
}

void BackgroundManager::SetDayNightAniSpeed(float speed)
{
    if (_dayNightAni) _dayNightAni->SetSpeed(ClipName(), speed);
}
