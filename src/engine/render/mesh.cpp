/*
 * Works out a mesh's bounds on first request and builds the one cube that callers share.
 */
#include "engine/render/mesh.h"

namespace engine {

const Mesh::Bounds& Mesh::LocalBounds() const
{
    // Positions must be final before the first call, since the box is kept from then on.
    if (!_bounds) {
        Bounds b;
        // Starting from a real vertex keeps the origin out of the box: a lone point at (5, 5, 5)
        // gives min = max = (5, 5, 5).
        if (!positions.empty()) b.min = b.max = positions.front();
        for (const glm::vec3& p : positions) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
        _bounds = b;
    }
    return *_bounds;
}

std::shared_ptr<const Mesh> Mesh::Cube()
{
    static const std::shared_ptr<const Mesh> cube = [] {
        auto m = std::make_shared<Mesh>();
        const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const glm::vec3& n : normals) {
            // Two axes spanning the face, chosen so the winding faces outwards.
            const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            // With v = n × u, u × v gives n back, so corners listed -u-v, +u-v, +u+v wind
            // counter-clockwise seen from outside.
            const glm::vec3 v = glm::cross(n, u);
            const auto base = static_cast<uint32_t>(m->positions.size());
            const glm::vec3 c = n * 0.5f;
            m->positions.insert(m->positions.end(), {c - 0.5f * u - 0.5f * v, c + 0.5f * u - 0.5f * v,
                                                     c + 0.5f * u + 0.5f * v, c - 0.5f * u + 0.5f * v});
            m->normals.insert(m->normals.end(), 4, n);
            m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        return m;
    }();
    return cube;
}

}  // namespace engine
