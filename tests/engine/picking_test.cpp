/*
 * Builds small scenes on the headless engine and checks that what is seen and what is pointed at
 * agree. The first test projects world points through a camera and casts rays back from the screen
 * into colliders. The second compares the screen rectangles of canvas widgets with hand-worked
 * numbers, and the third queues pointer events and counts the handler calls they cause. The
 * expected numbers rest on a screen of 540 by 960 pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

using engine::Engine;
using engine::GameObject;
using engine::InputEvent;

namespace {
class Picking : public HeadlessEngine {
protected:
    // Queues one event and runs one whole tick, so its handlers have been called by the time this
    // returns and each event falls in a frame of its own.
    static void Send(InputEvent::Type type, glm::vec2 p)
    {
        engine::Input::QueueEvent({type, p, engine::Key::Count});
        Engine::Instance().Tick();
    }
    GameObject* AddWidget(const char* name, engine::Transform* parent, glm::vec2 position, glm::vec2 size)
    {
        GameObject* o = GameObject::Create(name, parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o->AddComponent<engine::Image>();
        return o;
    }
};
}  // namespace

TEST_F(Picking, ProjectionAndRaysAgree)
{
    GameObject* camObject = GameObject::Create("cam");
    // Camera::main() is expected to find the camera by this tag.
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 10, -10});
    camObject->transform().LookAt({0, 0, 0});
    auto* cam = camObject->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), cam);

    const glm::vec3 centre = cam->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    // The z of a viewport point is its distance from the camera: from (0, 10, -10) to the origin
    // that is sqrt(100 + 100), about 14.14.
    EXPECT_NEAR(centre.z, std::sqrt(200.0f), 1e-3f);
    EXPECT_GT(cam->WorldToViewportPoint({0, 0, 2}).y, 0.5f);  // farther away is higher on screen
    EXPECT_GT(cam->WorldToViewportPoint({2, 0, 0}).x, 0.5f);  // +x is to the right

    GameObject* near = GameObject::Create("near");
    near->SetTag("TileTag");
    near->transform().SetPosition({1.5f, 0, -0.5f});
    near->AddComponent<engine::BoxCollider>();
    GameObject* far = GameObject::Create("far");
    far->transform().SetPosition({1.5f, 0, 3.0f});
    // For a box one unit wide, this one reaches from z = 0 to z = 6 and begins where the near box
    // ends. The ray below leaves the near box at about y = 0, z = 0 and passes straight into this
    // one, so both lie on its path.
    far->transform().SetLocalScale({1, 1, 6});
    far->AddComponent<engine::BoxCollider>();

    const glm::vec3 screen = cam->WorldToScreenPoint({1.5f, 0.5f, -0.5f});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y}), hit));
    EXPECT_EQ(hit.collider->gameObject(), near);  // the nearest of the two
    // With the near object inactive, the same ray must go through to the one behind it.
    near->SetActive(false);
    ASSERT_TRUE(engine::Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y}), hit));
    EXPECT_EQ(hit.collider->gameObject(), far);
    // This pixel is in a corner of the screen, where the ray meets neither box.
    EXPECT_FALSE(engine::Physics::Raycast(cam->ScreenPointToRay({2.0f, 2.0f}), hit));
}

TEST_F(Picking, RectsFollowAnchorsPivotAndCanvasScale)
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* w = AddWidget("w", &canvas->transform(), {0, 0}, {100, 50});
    const engine::Rect r = w->GetComponent<engine::RectTransform>()->ScreenRect();
    // The canvas is 1334 units high on a screen of 960 pixels, so one unit is about 0.72 pixels
    // and the widget's 100 units become about 72.
    const float s = 960.0f / 1334.0f;
    EXPECT_NEAR(r.width, 100 * s, 1e-3f);
    EXPECT_NEAR(r.x + r.width / 2, 270.0f, 1e-3f);
    EXPECT_NEAR(r.y + r.height / 2, 480.0f, 1e-3f);
    auto* corner = w->GetComponent<engine::RectTransform>();
    // Anchors and pivot all move to the parent's top left corner, so the position is now an offset
    // from there. 10 units right and 10 down put the left edge at about 7.2 pixels and the top
    // edge at about 952.8.
    corner->anchorMin = corner->anchorMax = corner->pivot = {0, 1};
    corner->anchoredPosition = {10, -10};
    const engine::Rect c = corner->ScreenRect();
    EXPECT_NEAR(c.x, 10 * s, 1e-3f);
    EXPECT_NEAR(c.y + c.height, 960 - 10 * s, 1e-3f);
    // A stretched child of the canvas is as large as the canvas, in its own units too.
    GameObject* full = AddWidget("full", &canvas->transform(), {0, 0}, {0, 0});
    full->GetComponent<engine::RectTransform>()->Stretch();
    EXPECT_NEAR(full->GetComponent<engine::RectTransform>()->rect().height, 1334.0f, 1e-3f);
    EXPECT_NEAR(full->GetComponent<engine::RectTransform>()->ScreenRect().width, 540.0f, 1e-3f);
}

TEST_F(Picking, PointerEventsGoToTheTopmostTargetAndDragsStayWithThePress)
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    GameObject* back = AddWidget("back", &canvas->transform(), {0, 0}, {750, 1334});
    // Added after back, so it lies on top. Its 200 units are about 144 pixels, covering x from 198
    // to 342 and y from 408 to 552. That takes in (270, 480) and (280, 490) but not (50, 50).
    GameObject* button = AddWidget("button", &canvas->transform(), {0, 0}, {200, 200});
    int backDown = 0, buttonDown = 0, clicks = 0, drags = 0, ends = 0;
    auto* backHandler = back->AddComponent<engine::PointerHandler>();
    // Each handler counts its call and returns true, since the count is at least 1 once raised.
    backHandler->onPointerDown = [&](const engine::PointerEventData&) { return ++backDown > 0; };
    backHandler->onDrag = [&](const engine::PointerEventData&) { return ++drags > 0; };
    backHandler->onEndDrag = [&](const engine::PointerEventData&) { return ++ends > 0; };
    auto* buttonHandler = button->AddComponent<engine::PointerHandler>();
    buttonHandler->onPointerDown = [&](const engine::PointerEventData&) { return ++buttonDown > 0; };
    buttonHandler->onClick = [&](const engine::PointerEventData&) { return ++clicks > 0; };

    Send(InputEvent::Type::PointerDown, {270, 480});
    Send(InputEvent::Type::PointerUp, {270, 480});
    EXPECT_EQ(buttonDown, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backDown, 0);

    Send(InputEvent::Type::PointerDown, {50, 50});
    Send(InputEvent::Type::PointerMove, {270, 480});  // over the button, still the back's drag
    Send(InputEvent::Type::PointerMove, {280, 490});
    Send(InputEvent::Type::PointerUp, {280, 490});
    EXPECT_EQ(backDown, 1);
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(ends, 1);
    // Letting go over the button is no click on it, because the press began on the back.
    EXPECT_EQ(clicks, 1);

    button->SetActive(false);  // a hidden widget catches nothing
    Send(InputEvent::Type::PointerDown, {270, 480});
    EXPECT_EQ(backDown, 2);
}
