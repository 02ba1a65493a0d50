#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
struct PointerState {
    PointerHandler* pressed = nullptr;
    PointerHandler* dragging = nullptr;
    PointerEventData data;
};

PointerState& S()
{
    static PointerState state;
    return state;
}

// Later siblings draw over earlier ones, children over their parent.
void Collect(GameObject* object, std::vector<GameObject*>& out)
{
    if (!object->activeSelf() || object->IsMarkedForDestroy()) return;
    out.push_back(object);
    for (Transform* child : object->transform().children()) Collect(child->gameObject(), out);
}

PointerHandler* HandlerFor(GameObject* hit)
{
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (auto* h = t->gameObject()->GetComponent<PointerHandler>()) return h;
    }
    return nullptr;
}

bool Alive(PointerHandler* handler)
{
    if (!handler) return false;
    for (const auto& o : Engine::Instance().Objects()) {
        if (o.get() == handler->gameObject()) return !o->IsMarkedForDestroy();
    }
    return false;
}

// A handler that throws loses only its own call; the routing stays consistent.
template <class Fn>
void Guard(const char* hook, PointerHandler* handler, Fn&& fn)
{
    FaultGuard::Run(hook, handler->gameObject(), std::forward<Fn>(fn));
}
}  // namespace

GameObject* EventSystem::RaycastTopmost(glm::vec2 screenPosition)
{
    std::vector<Canvas*> canvases;
    for (const auto& o : Engine::Instance().Objects()) {
        if (auto* c = o->GetComponent<Canvas>(); c && o->activeInHierarchy() && !o->transform().parent()) {
            canvases.push_back(c);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases) {
        std::vector<GameObject*> drawOrder;
        Collect(canvas->gameObject(), drawOrder);
        for (GameObject* o : drawOrder) {
            auto* g = o->GetComponent<Graphic>();
            auto* rt = o->GetComponent<RectTransform>();
            if (g && rt && g->raycastTarget && CanvasGroup::BlocksRaycasts(*g) && rt->ScreenRect().Contains(screenPosition)) top = o;
        }
    }
    return top;
}

void EventSystem::HandlePointerEvent(const InputEvent& event)
{
    PointerState& s = S();
    PointerEventData& d = s.data;
    d.delta = event.position - d.position;
    d.position = event.position;
    if (!Alive(s.pressed)) s.pressed = nullptr;
    if (!Alive(s.dragging)) s.dragging = nullptr;

    switch (event.type) {
        case InputEvent::Type::PointerDown:
            d.pressPosition = event.position;
            d.delta = glm::vec2(0.0f);
            s.pressed = HandlerFor(RaycastTopmost(event.position));
            s.dragging = nullptr;
            if (s.pressed) Guard("OnPointerDown", s.pressed, [&] { s.pressed->OnPointerDown(d); });
            break;
        case InputEvent::Type::PointerMove:
            if (!s.pressed || d.delta == glm::vec2(0.0f)) break;
            if (!s.dragging && s.pressed->HandlesDrag()) {
                s.dragging = s.pressed;
                Guard("OnBeginDrag", s.dragging, [&] { s.dragging->OnBeginDrag(d); });
            }
            if (s.dragging) Guard("OnDrag", s.dragging, [&] { s.dragging->OnDrag(d); });
            break;
        case InputEvent::Type::PointerUp: {
            PointerHandler* pressed = s.pressed;
            PointerHandler* dragging = s.dragging;
            s.pressed = s.dragging = nullptr;
            if (pressed) Guard("OnPointerUp", pressed, [&] { pressed->OnPointerUp(d); });
            if (dragging) Guard("OnEndDrag", dragging, [&] { dragging->OnEndDrag(d); });
            if (pressed && !dragging && HandlerFor(RaycastTopmost(event.position)) == pressed) {
                Guard("OnPointerClick", pressed, [&] { pressed->OnPointerClick(d); });
            }
            break;
        }
        default: break;
    }
}

void EventSystem::Reset() { S() = PointerState{}; }

}  // namespace engine
