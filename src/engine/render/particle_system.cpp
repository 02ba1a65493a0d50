/*
 * Simulates particles on the CPU: Play and Update append them through Emit, then Update ages,
 * moves and recolours them and drops the expired. Play restarts emission but keeps particles
 * already alive. Random numbers come from a seed held in the object, so Play does not rewind the
 * sequence.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

float ParticleSystem::NextUnit()
{
    // Unsigned wrap-around is intended; the upper 24 bits fit a float exactly, so the result stays
    // below 1.
    _seed = _seed * 1664525u + 1013904223u;
    return static_cast<float>(_seed >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::Play()
{
    _playing = true;
    _elapsed = 0;
    _emitCarry = 0;
    ++_playCount;
    Emit(burstCount);
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Emit(int32_t count)
{
    const glm::vec3 origin = transform()->position();
    for (int32_t i = 0; i < count; ++i) {
        // A direction on the upper half of the unit sphere, so bursts open upwards.
        const float theta = NextUnit() * 6.2831853f;
        const float up = 0.2f + 0.8f * NextUnit();
        const float side = std::sqrt(1.0f - up * up);
        const glm::vec3 dir(side * std::cos(theta), up, side * std::sin(theta));
        const float speed = startSpeed * (0.6f + 0.4f * NextUnit());
        _particles.push_back({origin, dir * speed, startColor, startSize, 0.0f, lifetime * (0.7f + 0.3f * NextUnit())});
    }
}

void ParticleSystem::Update()
{
    const float dt = Time::deltaTime();
    if (_playing) {
        _elapsed += dt;
        if (emissionRate > 0) {
            _emitCarry += emissionRate * dt;
            const auto n = static_cast<int32_t>(_emitCarry);
            // Keeps the fraction for later frames: 10 per second at dt 0.25 gives 2.5, so 2 are
            // emitted now and 3 next time.
            _emitCarry -= static_cast<float>(n);
            Emit(n);
        }
        if (_elapsed >= duration) {
            if (loop) {
                _elapsed = 0;
                Emit(burstCount);
            } else {
                _playing = false;
            }
        }
    }
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        const float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.color = glm::mix(startColor, endColor, k);
    }
    // Runs after ageing, so particles() holds none that has reached its lifetime once Update
    // returns.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

}  // namespace engine
