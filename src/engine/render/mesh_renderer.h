#pragma once
// Draws a mesh with its own material at its object's transform.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
        : mesh(std::move(mesh)), material(std::move(material))
    {
    }

    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;
    // Set where a scene builds what never moves on its own (scenery, ground, board tiles): a backend may keep
    // such draws in a cached image and redraw them only when the view or the light changes.
    bool isStatic = false;
    // A far backdrop round the scene (the sea an island stands in): drawn like any mesh, but left out of the
    // extent the haze spreads over, so a wide one thins no haze on the scene.
    bool backdrop = false;
};

}  // namespace engine
