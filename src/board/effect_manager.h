#pragma once
// Particle effects of the play scene: one system per item effect, a ring of systems for clearing low
// tiers (so blocks cleared together each get their own), the burst of a merge and fireworks copied from a
// template.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

struct MergeFeedback;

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
    engine::ParticleSystem* _mergeEffect = nullptr;  // shaped per merge by its feedback level

    void Awake() override;
    void OnDestroy() override;

    void PlayUndoEffect();
    void PlayCleanerEffect(const glm::vec3& position);
    void PlayMagicWandEffect(const glm::vec3& position);
    void PlayClearLowTierEffect(const glm::vec3& position);
    void PlayFingerFireWork(const glm::vec3& position);
    // The burst over a merged block (position: the block's) and, from the pulse tier on, a soft flash.
    void PlayMergeEffect(const glm::vec3& position, const MergeFeedback& feedback);

private:
    engine::Routine DestroyAfter(engine::GameObject* object, float seconds);
};
