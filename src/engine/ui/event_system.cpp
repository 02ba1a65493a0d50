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
    PointerHandler* nearest = nullptr;  // the handler nearest the press's hit, which may have passed it on
    bool dragRefused = false;           // the press's handler declined the drag: asked once per press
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

// The nearest handler at or above transform t.
PointerHandler* HandlerFrom(Transform* t)
{
    for (; t; t = t->parent()) {
        if (auto* h = t->gameObject()->GetComponent<PointerHandler>()) return h;
    }
    return nullptr;
}

PointerHandler* HandlerFor(GameObject* hit) { return hit ? HandlerFrom(&hit->transform()) : nullptr; }

// Compares addresses only: a handler whose object is already gone is never followed.
bool Alive(const PointerHandler* handler)
{
    if (!handler) return false;
    for (const auto& o : Engine::Instance().Objects()) {
        if (o->IsMarkedForDestroy()) continue;
        for (const auto& c : o->components()) {
            if (c.get() == handler) return true;
        }
    }
    return false;
}

// A handler that throws loses only its own call; the routing stays consistent. A throwing hook counts as
// having taken its event, so a fault never hands the event to a handler that was not meant to get it.
template <class Fn>
bool Guard(const char* hook, PointerHandler* handler, Fn&& fn)
{
    bool taken = true;
    FaultGuard::Run(hook, handler->gameObject(), [&] { taken = std::forward<Fn>(fn)(); });
    return taken;
}

PointerHandler* NextUp(PointerHandler* h) { return HandlerFrom(h->transform()->parent()); }

// The press goes up the parents from the nearest handler until one takes it.
PointerHandler* PressHandler(PointerHandler* nearest, const PointerEventData& d)
{
    for (PointerHandler* h = nearest; h; h = NextUp(h)) {
        if (Guard("OnPointerDown", h, [&] { return h->OnPointerDown(d); })) return h;
    }
    return nullptr;
}

// A click needs the release where the same press would land again: on the handler that took it, or on one
// of those below it that passed it up.
bool ReleasedOnPress(PointerHandler* nearest, PointerHandler* pressed, PointerHandler* released)
{
    if (!released) return false;
    for (PointerHandler* h = nearest; h; h = NextUp(h)) {
        if (h == released) return true;
        if (h == pressed) break;
    }
    return released == pressed;
}
}  // namespace

// Canvases by sorting order, then draw order within each: the last graphic hit is the one on top.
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
            if (g && rt && g->raycastTarget && CanvasGroup::BlocksRaycasts(*g) &&
                rt->ScreenRect().Contains(screenPosition))
                top = o;
        }
    }
    return top;
}

// One pointer: the press picks its handler, which then owns the drag, the release and the click.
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
            s.dragging = nullptr;
            s.dragRefused = false;
            s.nearest = HandlerFor(RaycastTopmost(event.position));
            s.pressed = PressHandler(s.nearest, d);
            break;
        case InputEvent::Type::PointerMove:
            if (!s.pressed || d.delta == glm::vec2(0.0f)) break;
            if (!s.dragging && !s.dragRefused) {
                PointerHandler* pressed = s.pressed;
                if (Guard("OnBeginDrag", pressed, [&] { return pressed->OnBeginDrag(d); })) {
                    s.dragging = pressed;
                } else {
                    s.dragRefused = true;
                }
            }
            if (s.dragging) Guard("OnDrag", s.dragging, [&] { return s.dragging->OnDrag(d); });
            break;
        case InputEvent::Type::PointerUp: {
            PointerHandler* pressed = s.pressed;
            PointerHandler* dragging = s.dragging;
            PointerHandler* nearest = Alive(s.nearest) ? s.nearest : pressed;
            s.pressed = s.dragging = s.nearest = nullptr;
            if (pressed) Guard("OnPointerUp", pressed, [&] { return pressed->OnPointerUp(d); });
            if (dragging) Guard("OnEndDrag", dragging, [&] { return dragging->OnEndDrag(d); });
            if (pressed && !dragging && ReleasedOnPress(nearest, pressed, HandlerFor(RaycastTopmost(event.position)))) {
                Guard("OnPointerClick", pressed, [&] { return pressed->OnPointerClick(d); });
            }
            break;
        }
        default:
            break;
    }
}

void EventSystem::Reset() { S() = PointerState{}; }

}  // namespace engine
