/*
 * Adds a turn scaled by frame time on each update, so the speed holds at any frame rate.
 */
#include "world/earth_spin_script.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void EarthSpinScript::Update()
{
    engine::Transform* t = transform();
    const glm::quat turn = glm::angleAxis(glm::radians(speed * engine::Time::deltaTime()), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplying from the left keeps the axis vertical in the world, even for a tilted object.
    t->SetRotation(turn * t->rotation());
}
