/*
 * Runs pairs of platform and device model through the static check, then through a component on a
 * real rect. The component gets the platform from a global setting and the model from an
 * environment variable, so both are set before each scene is built.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/iphone_x_ui_align_controller.h"
#include "ui/ui_fixture.h"

using Platform = engine::Application::RuntimePlatform;

namespace {
struct NotchCase {
    Platform platform;
    const char* model;
    bool offset;
};

// Platform and model must both match: a listed model on Android or Desktop gets no offset, nor
// does an iPhone with an empty model.
const NotchCase CASES[] = {
    {Platform::IPhonePlayer, "iPhone10,3", true},  {Platform::IPhonePlayer, "iPhone10,6", true},
    {Platform::IPhonePlayer, "iPhone10,4", false}, {Platform::IPhonePlayer, "iPhone11,2", false},
    {Platform::IPhonePlayer, "", false},           {Platform::Android, "iPhone10,3", false},
    {Platform::Desktop, "iPhone10,6", false},
};

class NotchOffset : public UiTest {
protected:
    void TearDown() override
    {
        // Both settings belong to the whole process and would carry over into later tests.
        unsetenv("BRICKMERE_DEVICE_MODEL");
        engine::Application::SetPlatform(Platform::Desktop);
        UiTest::TearDown();
    }
};
}  // namespace

TEST_F(NotchOffset, OnlyTheTwoListedIPhonesGetItAddedToTheYPositionOnce)
{
    for (const NotchCase& c : CASES) {
        engine::Application::SetPlatform(c.platform);
        setenv("BRICKMERE_DEVICE_MODEL", c.model, 1);
        EXPECT_EQ(iPhoneXUIAlignController::NeedsOffset(c.platform, c.model), c.offset) << c.model;

        engine::RectTransform* rect = nullptr;
        BuildScene([&rect] {
            engine::GameObject* bar = engine::GameObject::Create("TopBar");
            rect = bar->AddComponent<engine::RectTransform>();
            rect->anchoredPosition = {12.0f, 100.0f};
            bar->AddComponent<iPhoneXUIAlignController>()->_offsetY = -40.0f;
        });
        // Several frames tell one offset from a repeated one: 100 - 40 gives 60, while adding it
        // on each of three frames would give -20.
        Step(3);
        EXPECT_EQ(rect->anchoredPosition, glm::vec2(12.0f, c.offset ? 60.0f : 100.0f)) << c.model;
    }
}
