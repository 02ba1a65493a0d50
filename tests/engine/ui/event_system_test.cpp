/*
 * Sends pointer events through whole engine frames and checks which of two nested widgets hears
 * each one. A press is offered to the innermost widget under the pointer and climbs to the parent
 * when declined; the widget that takes it owns the rest of the gesture. Listeners append to one
 * shared log, so a single string comparison checks both who heard an event and in what order.
 * Other tests count calls on handlers, a button or a scroll area put on the same two widgets.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "support/headless_engine.h"

using engine::GameObject;
using engine::InputEvent;
using engine::PointerEventData;

namespace {
// A full-screen area with a smaller widget inside it, both under the pointer at the screen's centre.
class EventRouting : public HeadlessEngine {
protected:
    static constexpr glm::vec2 CENTRE{270, 480};
    static constexpr glm::vec2 CORNER{20, 20};  // on the area, off the inner widget

    void SetUp() override
    {
        HeadlessEngine::SetUp();
        // The event system is reset through a static call, so that a press left over from an
        // earlier test cannot reach this one.
        engine::EventSystem::Reset();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        area = AddWidget("area", &canvas->transform(), {750, 1334});
        // A child of the area, which is the way a declined press climbs. At a scale of about 0.72
        // its 200 units are some 144 pixels, so it reaches about 72 pixels to each side of CENTRE.
        inner = AddWidget("inner", &area->transform(), {200, 200});
    }
    static GameObject* AddWidget(const char* name, engine::Transform* parent, glm::vec2 size)
    {
        GameObject* o = GameObject::Create(name, parent);
        o->AddComponent<engine::RectTransform>()->sizeDelta = size;
        o->AddComponent<engine::Image>();
        return o;
    }
    // One event per frame: it has been routed by the time this returns, so a test can read the log
    // straight away.
    static void Send(InputEvent::Type type, glm::vec2 p)
    {
        engine::Input::QueueEvent({type, p, engine::Key::Count});
        engine::Engine::Instance().Tick();
    }
    // Two moves follow the press, the first to the halfway point, so a drag handler that holds the
    // press is called twice.
    static void Swipe(glm::vec2 from, glm::vec2 to)
    {
        Send(InputEvent::Type::PointerDown, from);
        Send(InputEvent::Type::PointerMove, (from + to) * 0.5f);
        Send(InputEvent::Type::PointerMove, to);
        Send(InputEvent::Type::PointerUp, to);
    }
    // A handler that writes what it hears into log, answering `takes` to a press.
    engine::PointerHandler* Listen(GameObject* o, const std::string& name, bool takes)
    {
        auto* h = o->AddComponent<engine::PointerHandler>();
        // Builds one callback per event. The inner lambda copies the name and the answer because
        // note is gone once Listen returns, but it writes through this, so the callbacks must not
        // outlive the fixture.
        auto note = [this, name](const char* what, bool answer) {
            return [this, name, what, answer](const PointerEventData&) {
                log += name + "." + what + " ";
                return answer;
            };
        };
        h->onPointerDown = note("down", takes);
        h->onPointerUp = note("up", true);
        h->onClick = note("click", true);
        h->onDrag = note("drag", true);
        return h;
    }

    GameObject* area = nullptr;
    GameObject* inner = nullptr;
    // Each entry ends in a space, and so do the expected strings.
    std::string log;
};
}  // namespace

TEST_F(EventRouting, APressTheInnerHandlerDeclinesGoesOnToTheAreaWhichKeepsItsReleaseAndClick)
{
    Listen(area, "area", true);
    Listen(inner, "inner", false);
    Send(InputEvent::Type::PointerDown, CENTRE);
    Send(InputEvent::Type::PointerUp, CENTRE);  // over the inner widget that passed the press up
    // The inner widget is only asked about the press. Release and click go to the taker, although
    // the pointer is over its child.
    EXPECT_EQ(log, "inner.down area.down area.up area.click ");

    log.clear();
    Send(InputEvent::Type::PointerDown, CENTRE);
    Send(InputEvent::Type::PointerUp, CORNER);  // elsewhere on the area that took it: still its click
    EXPECT_EQ(log, "inner.down area.down area.up area.click ");
}

TEST_F(EventRouting, APressTakenByTheInnerHandlerStopsThere)
{
    Listen(area, "area", true);
    Listen(inner, "inner", true);
    Send(InputEvent::Type::PointerDown, CENTRE);
    Send(InputEvent::Type::PointerUp, CENTRE);
    // The area would have taken the press too, but it is not asked once the inner widget has
    // answered yes.
    EXPECT_EQ(log, "inner.down inner.up inner.click ");

    log.clear();
    Send(InputEvent::Type::PointerDown, CENTRE);
    Send(InputEvent::Type::PointerUp, CORNER);  // released off the widget that took it: no click
    // The release still goes to the taker. The area lies under CORNER, yet it gets no click, as it
    // never held the press.
    EXPECT_EQ(log, "inner.down inner.up ");
}

TEST_F(EventRouting, APressNobodyTakesReachesNoOne)
{
    Listen(area, "area", false);
    Listen(inner, "inner", false);
    Swipe(CENTRE, CORNER);
    // With no taker, neither listener hears the swipe's two moves or its release.
    EXPECT_EQ(log, "inner.down area.down ");
}

TEST_F(EventRouting, AHandlerTakesThePressWhenItListensToAnythingThatFollows)
{
    int areaDowns = 0;
    auto* areaHandler = area->AddComponent<engine::PointerHandler>();
    // Counts the press and answers true, as the raised count is above zero.
    areaHandler->onPointerDown = [&](const PointerEventData&) { return ++areaDowns > 0; };
    auto* innerHandler = inner->AddComponent<engine::PointerHandler>();

    Send(InputEvent::Type::PointerDown, CENTRE);  // a bare handler listens to nothing: the area gets it
    Send(InputEvent::Type::PointerUp, CENTRE);
    EXPECT_EQ(areaDowns, 1);

    int clicks = 0, drags = 0;
    // There is still no onPointerDown here; having onClick set is enough to take the press, so the
    // area's count stays at 1.
    innerHandler->onClick = [&](const PointerEventData&) { return ++clicks > 0; };
    Send(InputEvent::Type::PointerDown, CENTRE);
    Send(InputEvent::Type::PointerUp, CENTRE);
    EXPECT_EQ(areaDowns, 1);
    EXPECT_EQ(clicks, 1);

    // Cleared so that onDrag alone has to be the reason the next press is taken.
    innerHandler->onClick = nullptr;
    innerHandler->onDrag = [&](const PointerEventData&) { return ++drags > 0; };
    Swipe(CENTRE, CORNER);
    EXPECT_EQ(areaDowns, 1);
    // One call for each of the swipe's two moves; with no onBeginDrag set, the drag runs without
    // being asked for.
    EXPECT_EQ(drags, 2);
}

TEST_F(EventRouting, ADeclinedDragIsAskedOnceAndNeverRuns)
{
    int begins = 0, drags = 0, ends = 0, clicks = 0;
    auto* h = inner->AddComponent<engine::PointerHandler>();
    h->onBeginDrag = [&](const PointerEventData&) { return ++begins < 0; };  // counts, then declines
    h->onDrag = [&](const PointerEventData&) { return ++drags > 0; };
    h->onEndDrag = [&](const PointerEventData&) { return ++ends > 0; };
    h->onClick = [&](const PointerEventData&) { return ++clicks > 0; };
    Send(InputEvent::Type::PointerDown, CENTRE);
    // Two moves, so that asking again on each one would show as a count of 2. Ten pixels stay well
    // inside the widget, which the click at the end depends on.
    Send(InputEvent::Type::PointerMove, CENTRE + glm::vec2(5, 0));
    Send(InputEvent::Type::PointerMove, CENTRE + glm::vec2(10, 0));
    Send(InputEvent::Type::PointerUp, CENTRE + glm::vec2(10, 0));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(clicks, 1);  // no drag took it, so the release over the widget still clicks
}

TEST_F(EventRouting, ADisabledButtonStillCoversWhatIsBehindIt)
{
    Listen(area, "area", true);
    auto* button = inner->AddComponent<engine::Button>();
    int actions = 0;
    button->onClickAction = [&] { ++actions; };
    button->interactable = false;
    Send(InputEvent::Type::PointerDown, CENTRE);
    EXPECT_FALSE(button->isPressed());
    Send(InputEvent::Type::PointerUp, CENTRE);
    // The area would accept a press, so an empty log shows that the button stopped it without
    // acting on it.
    EXPECT_EQ(log, "");
    EXPECT_EQ(actions, 0);
    // Called directly, without the event system, the button itself must refuse while it is not
    // interactable and run its action once it is.
    EXPECT_FALSE(button->OnPointerClick({}));

    button->interactable = true;
    EXPECT_TRUE(button->OnPointerClick({}));
    EXPECT_EQ(actions, 1);
}

TEST_F(EventRouting, AScrollAreaTakesPressAndDragEvenWhenItsContentFits)
{
    Listen(area, "area", true);
    auto* scroll = inner->AddComponent<engine::ScrollRect>();
    // The swipe ends 40 pixels from the centre, still over the scroll area. There is nothing to
    // scroll, yet the area behind must hear neither the press nor the drag.
    Swipe(CENTRE, CENTRE + glm::vec2(0, 40));
    EXPECT_EQ(log, "");
    EXPECT_TRUE(scroll->OnDrag({}));
}

// The press's handlers may be destroyed before the finger lifts (a scene change, a closing screen): the
// rest of the gesture then reaches nobody, and nothing destroyed is touched.
TEST_F(EventRouting, AGestureWhoseHandlersWereDestroyedEndsQuietly)
{
    Listen(area, "area", true);
    Listen(inner, "inner", false);
    Send(InputEvent::Type::PointerDown, CENTRE);
    GameObject::Destroy(area);
    // The area holds the press at this point. A frame passes between its destruction and the next
    // event, so the move and the release arrive for a taker that is gone.
    engine::Engine::Instance().Tick();
    Send(InputEvent::Type::PointerMove, CORNER);
    Send(InputEvent::Type::PointerUp, CORNER);
    // CORNER lies where the area was, and still nothing follows the two entries of the press.
    EXPECT_EQ(log, "inner.down area.down ");
}
