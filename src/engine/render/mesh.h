#pragma once
// Triangles with normals, shared between renderers.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;  // per vertex; empty means white (the material's "_Albedo" then colours it)
    std::vector<uint32_t> indices;

    // A unit cube centred on the origin.
    static std::shared_ptr<const Mesh> Cube();
};

}  // namespace engine
