/*
 * Builds the on-screen pad as one square that holds four arrow buttons, a handle and a ring. A
 * press on an arrow goes straight to the matching method of the ControllerManager on the canvas,
 * which also keeps the arrows' face images and the pad object. Holding is the job of a
 * LongClickButton on the pad itself, which is given the ring as its image.
 */
#include "scenes/ui_kit/direction_pad_prefab.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/controller_manager.h"
#include "ui/long_click_button.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"

namespace {
// Bottom right, above the item buttons.
const glm::vec2 PAD_ANCHOR{1.0f, 0.0f};
const glm::vec2 PAD_POSITION{-190.0f, 470.0f};
constexpr float PAD_SIZE = 300.0f;
constexpr float ARROW_DIAMETER = 96.0f;
// An arrow reaches from 52 to 148 units out, which keeps it clear of the handle's radius of 42 and
// inside the pad's half size of 150.
constexpr float ARROW_DISTANCE = 100.0f;
constexpr float HANDLE_SIZE = 84.0f;
constexpr float RING_SIZE = 124.0f;
const glm::vec4 HANDLE_COLOR{1.0f, 0.965f, 0.905f, 0.85f};
// Alpha starts at zero, so the ring is built but cannot be seen at first.
const glm::vec4 RING_COLOR{1.0f, 0.86f, 0.40f, 0.0f};  // shown while the pad can be moved

// The member pointer lets one helper serve all four directions. It returns the image of the
// button's "Face" child, so it depends on UiKit::IconButton naming that child so.
engine::Image* Arrow(const char* name, engine::Transform* pad, glm::vec2 position, const char* icon,
                     void (ControllerManager::*press)(), ControllerManager* manager)
{
    engine::Button* button =
        UiKit::IconButton(name, pad, UiTheme::ButtonStyle::Secondary, position, ARROW_DIAMETER, icon);
    button->onClickAction = [manager, press] { (manager->*press)(); };
    return button->gameObject()->FindChild("Face")->GetComponent<engine::Image>();
}
}  // namespace

// The desktop's on-screen pad: four arrows around a handle that can be held and dragged elsewhere.
ControllerManager* DirectionPadPrefab::Build(bool isControllerOn)
{
    engine::GameObject* canvas = UiKit::Canvas("DirectionPad", UiTheme::PAD_ORDER);
    auto* manager = canvas->AddComponent<ControllerManager>();
    // The flag is only stored: the pad is built in full whatever its value.
    manager->_isControllerOn = isControllerOn;

    engine::RectTransform* padRect = UiKit::Rect("VirtualPad", &canvas->transform(), PAD_POSITION, glm::vec2(PAD_SIZE));
    // With both anchors on the corner, PAD_POSITION counts from there: 190 to the left and 470 up.
    padRect->anchorMin = padRect->anchorMax = PAD_ANCHOR;
    engine::GameObject* pad = padRect->gameObject();
    engine::Transform* padTransform = &pad->transform();
    // The pad's whole square takes the hold and the drag; the arrows take their own presses.
    pad->AddComponent<engine::Image>()->color = UiTheme::INVISIBLE;
    // A corner radius of half the side turns the square box into a circle; the handle below is
    // made the same way.
    engine::Image* ring =
        UiKit::Box("MoveRing", padTransform, {0.0f, 0.0f}, glm::vec2(RING_SIZE), RING_COLOR, 0.5f * RING_SIZE);
    UiKit::Box("Handle", padTransform, {0.0f, 0.0f}, glm::vec2(HANDLE_SIZE), HANDLE_COLOR, 0.5f * HANDLE_SIZE);

    manager->_upperButtonImage = Arrow("UpperButton", padTransform, {0.0f, ARROW_DISTANCE}, UiIcon::ARROW_UP,
                                       &ControllerManager::PressUpperButton, manager);
    manager->_LowerButtonImage = Arrow("LowerButton", padTransform, {0.0f, -ARROW_DISTANCE}, UiIcon::ARROW_DOWN,
                                       &ControllerManager::PressLowerButton, manager);
    manager->_rightButtonImage = Arrow("RightButton", padTransform, {ARROW_DISTANCE, 0.0f}, UiIcon::ARROW_RIGHT,
                                       &ControllerManager::PressRightButton, manager);
    manager->_leftButtonImage = Arrow("LeftButton", padTransform, {-ARROW_DISTANCE, 0.0f}, UiIcon::ARROW_LEFT,
                                      &ControllerManager::PressLeftButton, manager);
    manager->_virtualPad = pad;

    auto* handle = pad->AddComponent<LongClickButton>();
    handle->_buttonImage = ring;
    handle->_requiredHoldTime = LongClickButton::DEFAULT_HOLD_TIME;
    return manager;
}
