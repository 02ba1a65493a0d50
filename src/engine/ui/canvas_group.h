#pragma once
// Fades a whole branch of the interface: the alphas of nested groups multiply; a group that does not block
// raycasts lets touches through its branch.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    // The alpha a graphic on this object gets from every group above it.
    static float AlphaOf(const Component& graphic);
    static bool BlocksRaycasts(const Component& graphic);
};

}  // namespace engine
