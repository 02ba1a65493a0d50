#pragma once
// Particle effects of the play scene: one system per item effect, a ring of systems for clearing low
// tiers (so blocks cleared together each get their own) and fireworks copied from a template.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class ParticleSystem;
}

class EffectManager : public engine::Behaviour {
public:
    static EffectManager* _instance;

    engine::ParticleSystem* _undoEffect = nullptr;
    engine::ParticleSystem* _cleanerEffect = nullptr;
    engine::ParticleSystem* _magicWandEffect = nullptr;
    std::vector<engine::ParticleSystem*> _clearLowTierEffect;
    int32_t _currentClearLowTierEffectIndex = 0;
    engine::Prefab _fireworkPrefab;

    void Awake() override;
    void OnDestroy() override;

    void PlayUndoEffect();
    void PlayCleanerEffect(const glm::vec3& position);
    void PlayMagicWandEffect(const glm::vec3& position);
    void PlayClearLowTierEffect(const glm::vec3& position);
    void PlayFingerFireWork(const glm::vec3& position);

private:
    engine::Routine DestroyAfter(engine::GameObject* object, float seconds);
};
