/*
 * Tests the ray against the box of every eligible object in turn and keeps the nearest hit. The
 * ray is clipped in local space, but hits are compared by world distance, because local lengths
 * change with an object's scale. Objects without an enabled box are skipped.
 */
#include "engine/core/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Slab test in the box's local space; returns the entry parameter along the local ray.
bool IntersectBox(const glm::vec3& o, const glm::vec3& d, const glm::vec3& lo, const glm::vec3& hi, float& tHit)
{
    // Starting at 0 rejects boxes behind the origin; an origin inside the box hits at 0.
    float tMin = 0.0f, tMax = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes, the ray can only hit if its origin already lies between
        // them.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction meets the high plane first: from 3 along -1, planes -1 and 1 give 4
        // and 2, swapped to 2 and 4.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    tHit = tMin;
    return true;
}
}  // namespace

// Slab test in each box's own space, so rotated and scaled colliders are hit exactly.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance)
{
    bool found = false;
    for (const auto& object : Engine::Instance().Objects()) {
        if (!object->activeInHierarchy() || object->IsMarkedForDestroy()) continue;
        auto* box = object->GetComponent<BoxCollider>();
        if (!box || !box->enabled) continue;
        const glm::mat4 toLocal = object->transform().WorldToLocalMatrix();
        const glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
        // The zero w keeps translation out of the direction.
        const glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
        float t = 0;
        if (!IntersectBox(o, d, box->center - box->size * 0.5f, box->center + box->size * 0.5f, t)) continue;
        const glm::vec3 worldPoint = glm::vec3(object->transform().LocalToWorldMatrix() * glm::vec4(o + d * t, 1.0f));
        const float distance = glm::length(worldPoint - ray.origin);
        // On a tie the earlier object stays.
        if (distance > maxDistance || (found && distance >= hit.distance)) continue;
        hit = {box, worldPoint, distance};
        found = true;
    }
    return found;
}

}  // namespace engine
