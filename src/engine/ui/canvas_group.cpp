/*
 * Combines the groups found from a graphic's own object up to the root.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"

namespace engine {

float CanvasGroup::AlphaOf(const Component& graphic)
{
    float alpha = 1.0f;
    for (const Transform* t = graphic.transform(); t; t = t->parent()) {
        // Two nested groups at 0.5 give 0.25.
        if (const auto* g = t->gameObject()->GetComponent<CanvasGroup>()) alpha *= g->alpha;
    }
    return alpha;
}

bool CanvasGroup::BlocksRaycasts(const Component& graphic)
{
    for (const Transform* t = graphic.transform(); t; t = t->parent()) {
        // One non-blocking group is enough; a blocking one nearer the graphic cannot overrule it.
        if (const auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return false;
    }
    return true;
}

}  // namespace engine
