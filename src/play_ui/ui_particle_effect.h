#pragma once
// A burst of sparks in an interface: small round images that fly out from the effect's centre and fade. The
// interface's stand-in for a particle system, which draws in the 3D scene only.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class Image;
}

class UIParticleEffect : public engine::Behaviour {
public:
    // --- scene settings
    int32_t _sparkCount = 12;
    float _sparkSize = 22.0f;  // canvas units
    float _radius = 120.0f;    // how far the sparks fly
    float _duration = 0.5f;
    glm::vec4 _color{1.0f, 0.85f, 0.3f, 1.0f};

    void Awake() override;  // the sparks are made with the scene, never during play
    void Play();            // from the start, whether or not a burst is running
    void Stop();            // the sparks vanish
    bool isPlaying() const { return _isPlaying; }

private:
    void BuildSparks();

    std::vector<engine::Image*> _sparks;
    bool _isPlaying = false;
};
