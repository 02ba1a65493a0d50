#pragma once
// CPU particles: bursts of billboards that fly, fall and fade. Playing and stopping is what game code
// does; the renderer draws the live particles.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };

    // --- settings
    int32_t burstCount = 24;  // particles emitted by Play
    float emissionRate = 0;   // particles per second while playing, after the burst
    float duration = 1.0f;    // seconds of emission
    bool loop = false;
    float startSpeed = 3.0f;
    float lifetime = 1.0f;
    float startSize = 0.2f;
    float gravity = 4.0f;
    glm::vec4 startColor{1.0f, 0.9f, 0.4f, 1.0f};
    glm::vec4 endColor{1.0f, 0.5f, 0.1f, 0.0f};

    // --- control
    void Play();
    void Stop();  // emission stops; live particles finish
    bool isPlaying() const { return _playing; }
    bool IsAlive() const { return _playing || !_particles.empty(); }
    uint32_t playCount() const { return _playCount; }
    const std::vector<Particle>& particles() const { return _particles; }

    void Update() override;

private:
    void Emit(int32_t count);
    float NextUnit();

    std::vector<Particle> _particles;
    bool _playing = false;
    float _elapsed = 0;
    float _emitCarry = 0;
    uint32_t _playCount = 0;
    uint32_t _seed = 0x2468ACEu;  // visuals draw from their own numbers, never the game's
};

}  // namespace engine
