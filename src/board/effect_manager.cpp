#include "board/effect_manager.h"

#include "board/merge_feedback.h"
#include "engine/render/particle_system.h"
#include "play_ui/flash_ui_controller.h"

EffectManager* EffectManager::_instance = nullptr;

namespace {
constexpr float BURST_HEIGHT = 0.35f;  // above the block's base: from the middle of the building, not the tile
constexpr float BURST_LIFETIME = 0.45f;
constexpr float BURST_LIFETIME_PER_LEVEL = 0.04f;

void PlayAt(engine::ParticleSystem* system, const glm::vec3& position)
{
    if (!system) return;
    system->transform()->SetPosition(position);
    system->Play();
}
}  // namespace

void EffectManager::Awake() { _instance = this; }

void EffectManager::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

void EffectManager::PlayUndoEffect()
{
    if (_undoEffect) _undoEffect->Play();
}

void EffectManager::PlayCleanerEffect(const glm::vec3& position) { PlayAt(_cleanerEffect, position); }

void EffectManager::PlayMagicWandEffect(const glm::vec3& position) { PlayAt(_magicWandEffect, position); }

// The broom's effects take turns from a small pool, so several blocks can be swept at once.
void EffectManager::PlayClearLowTierEffect(const glm::vec3& position)
{
    if (_clearLowTierEffect.empty()) return;
    const auto count = static_cast<int32_t>(_clearLowTierEffect.size());
    if (_currentClearLowTierEffectIndex >= count) _currentClearLowTierEffectIndex = 0;
    PlayAt(_clearLowTierEffect[static_cast<size_t>(_currentClearLowTierEffectIndex)], position);
    _currentClearLowTierEffectIndex = (_currentClearLowTierEffectIndex + 1) % count;
}

// A firework is its own object, removed once it has burnt out.
void EffectManager::PlayFingerFireWork(const glm::vec3& position)
{
    engine::GameObject* firework = engine::Instantiate(_fireworkPrefab, nullptr);
    if (!firework) return;
    firework->transform().SetPosition(position);
    if (auto* system = firework->GetComponentInChildren<engine::ParticleSystem>()) system->Play();
    StartRoutine(DestroyAfter(firework, 5.0f));
}

// One system serves every merge: a move celebrates once, and a burst still flying finishes with its own sizes.
void EffectManager::PlayMergeEffect(const glm::vec3& position, const MergeFeedback& feedback)
{
    if (_mergeEffect) {
        _mergeEffect->burstCount = feedback.particleCount;
        _mergeEffect->startSize = feedback.particleSize;
        _mergeEffect->startSpeed = feedback.particleSpeed;
        _mergeEffect->lifetime = BURST_LIFETIME + BURST_LIFETIME_PER_LEVEL * static_cast<float>(feedback.level);
        PlayAt(_mergeEffect, position + glm::vec3(0.0f, BURST_HEIGHT, 0.0f));
    }
    if (feedback.pulse && FlashUIController::Instance) FlashUIController::Instance->SetOnPulse();
}

engine::Routine EffectManager::DestroyAfter(engine::GameObject* object, float seconds)
{
    co_await engine::WaitSeconds{seconds};
    engine::GameObject::Destroy(object);
}
