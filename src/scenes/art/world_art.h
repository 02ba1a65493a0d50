#pragma once
// The world scene's own art: the sea globe the country row floats over, and the medal that stands where a
// landmark is not built yet. Meshes are built once and shared.
#include <cstdint>

#include "engine/core/game_object.h"

class WorldArt {
public:
    static constexpr float GLOBE_RADIUS = 70.0f;

    // "Globe" under parent: ocean with scattered reefs and a band of cloud, centred on its origin.
    static engine::GameObject* BuildGlobe(engine::Transform* parent);
    // "Medal_<difficulty>": a coin in bronze, silver or gold on a short stand, standing on its base point.
    static engine::GameObject* BuildMedal(int32_t difficulty, engine::Transform* parent);
};
