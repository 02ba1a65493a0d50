#include "play_ui/block_view_backdrop.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/block_view_controller.h"

// Placed as BlockViewController places its building: on the ray through the rectangle's centre, scaled so
// that its width covers the rectangle's at its distance.
void BlockViewBackdrop::LateUpdate()
{
    const engine::Camera* camera = engine::Camera::main();
    if (!_anchor || !camera || engine::Screen::height() <= 0 || _size.x <= 0.0f) return;
    const engine::Rect r = _anchor->ScreenRect();
    const engine::Ray ray = camera->ScreenPointToRay({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
    const float unitsPerPixel = 2.0f * DISTANCE * std::tan(glm::radians(camera->fieldOfView) * 0.5f) /
                                static_cast<float>(engine::Screen::height());
    engine::Transform* t = transform();
    // The rectangle already shrinks with a scaled parent (the card's pop): the plate follows it, not twice.
    const float parentScale = BlockViewController::ParentScale(t);
    const float scale = r.width * unitsPerPixel / _size.x;
    if (parentScale < 1e-4f || !(scale > 0.0f)) {
        t->SetLocalScale(glm::vec3(0.0f));  // a card scaled to nothing shows nothing
        return;
    }
    t->SetRotation(camera->transform()->rotation());
    t->SetPosition(ray.origin + ray.direction * DISTANCE);
    t->SetLocalScale(glm::vec3(scale / parentScale));
}
