#pragma once
// Triangles with normals, shared between renderers. A mesh is not changed once it is drawn: its bounds are
// worked out on first use and kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Mesh {
public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;  // per vertex; empty means white (the material's "_Albedo" then colours it)
    std::vector<uint32_t> indices;
    std::string name;  // what the model is, for the draw list's readers ("France/6"); may be empty

    struct Bounds {
        glm::vec3 min{0.0f}, max{0.0f};
    };
    const Bounds& LocalBounds() const;  // of the positions; zero for an empty mesh

    // A unit cube centred on the origin.
    static std::shared_ptr<const Mesh> Cube();

private:
    mutable std::optional<Bounds> _bounds;
};

}  // namespace engine
