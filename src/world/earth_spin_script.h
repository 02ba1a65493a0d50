#pragma once
// Turns its object about the world's vertical axis: the globe behind the country row.
#include "engine/core/behaviour.h"

class EarthSpinScript : public engine::Behaviour {
public:
    float speed = 10.0f;  // degrees per second

    void Update() override;
};
