#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
constexpr float SETTLE_SECONDS = 0.5f;

struct PointerState {
    PointerHandler* pressed = nullptr;
    PointerHandler* dragging = nullptr;
    PointerHandler* nearest = nullptr;  // the handler nearest the press's hit, which may have passed it on
    bool dragRefused = false;           // the press's handler declined the drag: asked once per press
    PointerEventData data;
    Button* focused = nullptr;
    const GameObject* cover = nullptr;  // the topmost graphic over the whole screen at the last Navigate
    bool coverSeen = false;             // cover holds a frame's answer (null is an answer)
    bool screenOpen = false;
    bool keyboard = false;      // the player navigates by keys or pad; a pointer press ends it
    bool startPending = false;  // a screen opened whose buttons may still be on their way in
    bool gameTakesConfirm = false;
    float settleUntil = 0;  // until then (unscaled seconds) the starting focus follows them, unless moved
    EventSystem::RingColors ring;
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
bool Alive(const Component* handler)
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

// Every graphic a press can hit, bottom first: canvases by sorting order, then draw order within each.
std::vector<GameObject*> RaycastTargets()
{
    std::vector<Canvas*> canvases;
    for (const auto& o : Engine::Instance().Objects()) {
        if (auto* c = o->GetComponent<Canvas>(); c && o->activeInHierarchy() && !o->transform().parent()) {
            canvases.push_back(c);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> targets;
    for (Canvas* canvas : canvases) {
        std::vector<GameObject*> drawOrder;
        Collect(canvas->gameObject(), drawOrder);
        for (GameObject* o : drawOrder) {
            auto* g = o->GetComponent<Graphic>();
            if (g && o->GetComponent<RectTransform>() && g->raycastTarget && CanvasGroup::BlocksRaycasts(*g))
                targets.push_back(o);
        }
    }
    return targets;
}

GameObject* TopmostAt(const std::vector<GameObject*>& targets, glm::vec2 p)
{
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if ((*it)->GetComponent<RectTransform>()->ScreenRect().Contains(p)) return *it;
    }
    return nullptr;
}

// --- navigation

glm::vec2 Centre(const Rect& r) { return {r.x + 0.5f * r.width, r.y + 0.5f * r.height}; }
Rect ScreenRectOf(const Button& b) { return b.gameObject()->GetComponent<RectTransform>()->ScreenRect(); }

bool GroupsAllow(const Component& c)
{
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        if (const auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->interactable) return false;
    }
    return CanvasGroup::AlphaOf(c) > 0.01f;
}

// A press at the button's centre would land on it: the first button up from the hit is this one.
bool Reachable(const std::vector<GameObject*>& targets, const Button& b)
{
    const Rect r = ScreenRectOf(b);
    const glm::vec2 c = Centre(r);
    const glm::vec2 screen = glm::vec2(Screen::size());
    if (r.width <= 0 || r.height <= 0 || c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return false;
    GameObject* hit = TopmostAt(targets, c);
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (auto* first = t->gameObject()->GetComponent<Button>()) return first == &b;
    }
    return false;
}

bool Focusable(const std::vector<GameObject*>& targets, const Button* b)
{
    return b && b->interactable && b->gameObject()->activeInHierarchy() &&
           b->gameObject()->GetComponent<RectTransform>() && GroupsAllow(*b) && Reachable(targets, *b);
}

// Rows from the top, each from the left: a button belongs to the row above when its centre lies within half
// the row's first button's height.
std::vector<Button*> InScreenOrder(std::vector<Button*> buttons)
{
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](Button* a, Button* b) { return Centre(ScreenRectOf(*a)).y > Centre(ScreenRectOf(*b)).y; });
    for (size_t row = 0; row < buttons.size();) {
        const Rect first = ScreenRectOf(*buttons[row]);
        size_t end = row + 1;
        while (end < buttons.size() && Centre(first).y - Centre(ScreenRectOf(*buttons[end])).y <= 0.5f * first.height)
            ++end;
        std::stable_sort(buttons.begin() + static_cast<std::ptrdiff_t>(row),
                         buttons.begin() + static_cast<std::ptrdiff_t>(end),
                         [](Button* a, Button* b) { return Centre(ScreenRectOf(*a)).x < Centre(ScreenRectOf(*b)).x; });
        row = end;
    }
    return buttons;
}

std::vector<Button*> FocusableIn(const std::vector<GameObject*>& targets)
{
    std::vector<Button*> buttons;
    for (const auto& o : Engine::Instance().Objects()) {
        if (o->IsMarkedForDestroy()) continue;
        if (auto* b = o->GetComponent<Button>(); Focusable(targets, b)) buttons.push_back(b);
    }
    return InScreenOrder(std::move(buttons));
}

// The topmost graphic that covers the whole screen: a panel's backdrop, the board's touch area, or none. A
// covering graphic inside another (a panel's tall scroll area) belongs to it: the outermost one counts.
const GameObject* CoverOf(const std::vector<GameObject*>& targets)
{
    const glm::vec2 screen = glm::vec2(Screen::size());
    const auto covers = [&](const GameObject* o) {
        const Rect r = o->GetComponent<RectTransform>()->ScreenRect();
        return r.x <= 0.5f && r.y <= 0.5f && r.x + r.width >= screen.x - 0.5f && r.y + r.height >= screen.y - 0.5f;
    };
    const auto top = std::find_if(targets.rbegin(), targets.rend(), covers);
    if (top == targets.rend()) return nullptr;
    const GameObject* cover = *top;
    for (const Transform* t = cover->transform().parent(); t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        if (std::find(targets.begin(), targets.end(), o) != targets.end() && covers(o)) cover = o;
    }
    return cover;
}

bool IsScreen(const GameObject* cover)
{
    if (!cover) return false;
    const PointerHandler* h = HandlerFrom(&const_cast<GameObject*>(cover)->transform());
    return !h || !h->IsDragSurface();
}

// A screen's main button is taken to be its largest. Among equals the right-most, as the confirming button of
// a row (Cancel, OK) sits on the right; in a column of equals the top one (Resume over Restart).
Button* StartingFocus(const std::vector<Button*>& buttons)
{
    Button* best = nullptr;
    Rect bestRect;
    for (Button* b : buttons) {
        const Rect r = ScreenRectOf(*b);
        const float area = r.width * r.height, bestArea = bestRect.width * bestRect.height;
        const glm::vec2 c = Centre(r), bestCentre = Centre(bestRect);
        const bool better = !best || area > bestArea + 0.5f ||
                            (area >= bestArea - 0.5f &&
                             (c.x > bestCentre.x + 1.0f || (c.x >= bestCentre.x - 1.0f && c.y > bestCentre.y)));
        if (better) {
            best = b;
            bestRect = r;
        }
    }
    return best;
}

// The nearest button on the pressed side: distance along the direction, with the sideways offset counted
// twice, so that a button straight ahead wins over a nearer one far off to the side.
Button* Neighbour(const std::vector<Button*>& buttons, const Button& from, Key direction)
{
    const glm::vec2 d = direction == Key::Up     ? glm::vec2(0, 1)
                        : direction == Key::Down ? glm::vec2(0, -1)
                        : direction == Key::Left ? glm::vec2(-1, 0)
                                                 : glm::vec2(1, 0);
    const glm::vec2 origin = Centre(ScreenRectOf(from));
    Button* best = nullptr;
    float bestScore = 0;
    for (Button* b : buttons) {
        if (b == &from) continue;
        const glm::vec2 offset = Centre(ScreenRectOf(*b)) - origin;
        const float along = glm::dot(offset, d);
        if (along <= 0.5f) continue;
        const float score = along + 2.0f * std::abs(glm::dot(offset, glm::vec2(-d.y, d.x)));
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

// Tab's step through the buttons; without an open screen "nothing focused" is one more stop, so that Tab
// gives the arrows back to the game.
Button* Stepped(const std::vector<Button*>& buttons, Button* from, bool back, bool withNone)
{
    if (buttons.empty()) return nullptr;
    const auto it = std::find(buttons.begin(), buttons.end(), from);
    const ptrdiff_t count = static_cast<ptrdiff_t>(buttons.size()) + (withNone ? 1 : 0);
    ptrdiff_t at = it == buttons.end() ? (withNone ? count - 1 : (back ? 0 : -1)) : it - buttons.begin();
    at = ((at + (back ? -1 : 1)) % count + count) % count;
    return at < static_cast<ptrdiff_t>(buttons.size()) ? buttons[static_cast<size_t>(at)] : nullptr;
}

void Press(Button* button)
{
    PointerEventData d;
    d.position = d.pressPosition = Centre(ScreenRectOf(*button));
    Guard("OnPointerClick", button, [&] { return button->OnPointerClick(d); });
}
}  // namespace

GameObject* EventSystem::RaycastTopmost(glm::vec2 screenPosition)
{
    return TopmostAt(RaycastTargets(), screenPosition);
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
            s.focused = nullptr;  // the player took the pointer
            s.keyboard = false;
            s.startPending = false;
            s.settleUntil = 0;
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

// The focus follows the screens: a screen that opens (or comes back when the one over it closes) focuses its
// main button; a focus that can no longer be reached moves to the main button of what is now on top.
void EventSystem::Navigate()
{
    PointerState& s = S();
    bool tab = Input::GetKeyDown(Key::Tab) || Input::GetPadButtonDown(PadButton::X);
    bool back = (Input::GetKeyDown(Key::Tab) && Input::GetKey(Key::Shift)) || Input::GetPadButtonDown(PadButton::Y);
    // Alt+Enter is the window's full-screen toggle, never a press.
    bool confirm = (Input::GetKeyDown(Key::Enter) && !Input::GetKey(Key::Alt)) || Input::GetKeyDown(Key::Space) ||
                   Input::GetPadButtonDown(PadButton::A);
    std::optional<Key> direction;
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) {
        if (Input::GetDirectionDown(k)) direction = direction ? direction : k;
    }
    // Until a key or a pad says otherwise the player uses the pointer: no focus, and no cost in the frame.
    const bool keys = tab || back || confirm || direction || Input::GetBackDown();
    if (!s.keyboard && !keys) return;
    bool showOnly = false;
    if (!s.keyboard) {
        s.keyboard = true;
        s.coverSeen = false;
        // The first key only shows where the focus is: it presses and moves nothing on a screen.
        showOnly = true;
    }

    const std::vector<GameObject*> targets = RaycastTargets();
    const GameObject* cover = CoverOf(targets);
    const bool coverChanged = !s.coverSeen || cover != s.cover;
    s.coverSeen = true;
    s.cover = cover;
    s.screenOpen = IsScreen(cover);
    const float now = Time::unscaledTime();
    if (coverChanged) {
        s.focused = nullptr;
        s.startPending = s.screenOpen;
        s.settleUntil = now + SETTLE_SECONDS;
    }
    if (s.focused && (!Alive(s.focused) || !Focusable(targets, s.focused))) {
        s.focused = nullptr;
        s.startPending = s.screenOpen;
    }
    // Buttons that slide or grow in become reachable one by one, and the main one may come last: while the
    // screen settles, and until the player moves it, the starting focus follows them.
    const bool settling = s.screenOpen && now < s.settleUntil;
    if (showOnly && s.screenOpen) {
        for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) Input::ConsumeDirection(k);
        direction.reset();
        confirm = tab = back = false;
    }
    // The game's own choice (an armed item's block) takes a press that would only show the main button.
    if (confirm && !s.focused && !s.screenOpen && s.gameTakesConfirm) confirm = false;

    if (!s.startPending && !settling && !tab && !back && !confirm && !direction) return;

    const std::vector<Button*> buttons = FocusableIn(targets);
    if (s.startPending || settling) {
        if (Button* start = StartingFocus(buttons)) {
            s.focused = start;
            s.startPending = false;
        }
    }
    if (tab || back || direction || confirm) s.settleUntil = 0;  // the player's choice from now on
    if (tab || back) s.focused = Stepped(buttons, s.focused, back, !s.screenOpen);
    if (direction && (s.focused || s.screenOpen)) {
        // A screen over the game keeps the directions: they never reach the board behind it.
        for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right}) Input::ConsumeDirection(k);
        if (!s.focused) {
            s.focused = StartingFocus(buttons);
            s.startPending = false;
        } else if (Button* next = Neighbour(buttons, *s.focused, *direction)) {
            s.focused = next;
        }
    }
    // With nothing focused, a press first shows where it would land: the main button. A button pressed over
    // the game (the HUD, the world's bar) gives the arrows back to the game.
    if (confirm && !s.focused) {
        s.focused = StartingFocus(buttons);
    } else if (confirm) {
        Button* pressed = s.focused;
        if (!s.screenOpen) s.focused = nullptr;
        Press(pressed);
    }
}

Button* EventSystem::Focused() { return Alive(S().focused) ? S().focused : nullptr; }
void EventSystem::SetFocus(Button* button)
{
    PointerState& s = S();
    s.focused = button;
    s.startPending = false;
    s.settleUntil = 0;
}
std::vector<Button*> EventSystem::FocusableButtons() { return FocusableIn(RaycastTargets()); }
EventSystem::RingColors EventSystem::FocusRingColors() { return S().ring; }
void EventSystem::SetFocusRingColors(RingColors colors) { S().ring = colors; }
void EventSystem::SetGameTakesConfirm(bool takes) { S().gameTakesConfirm = takes; }

void EventSystem::Reset()
{
    const RingColors ring = S().ring;  // the theme's, set once for the run
    S() = PointerState{};
    S().ring = ring;
}

}  // namespace engine
