#pragma once
// A flat 3D plate fitted to an interface rectangle, behind the block views shown in it. The interface is drawn
// over every 3D model, so a building shown over the board cannot stand on an interface box: its card is a
// plate in the 3D scene instead, between the building and the board, facing the camera and following its
// rectangle every frame (pops and slides included).
#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class RectTransform;
}

class BlockViewBackdrop : public engine::Behaviour {
public:
    static constexpr float DISTANCE = 9.0f;  // behind the block views (8 units, about half a unit deep)

    // --- set by whoever builds it
    engine::RectTransform* _anchor = nullptr;
    glm::vec2 _size{1.0f};  // the plate's width and height in its own units

    void LateUpdate() override;
};
