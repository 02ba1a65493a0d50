#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/safe_area_conroller.h"
#include "ui/ui_fixture.h"

namespace {
class SafeArea : public UiTest {};
}  // namespace

TEST_F(SafeArea, AnchorsFollowTheSafeAreaOnlyWhenItChanges)
{
    engine::GameObject* object = engine::GameObject::Create("SafePanel");
    auto* rect = object->AddComponent<engine::RectTransform>();
    auto* safe = object->AddComponent<SafeAreaConroller>();
    EXPECT_EQ(safe->Panel, rect);
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(safe->LastSafeArea.width, 540.0f);
    EXPECT_EQ(safe->LastSafeArea.height, 960.0f);

    // The same safe area in the next frames leaves the anchors alone.
    rect->anchorMin = glm::vec2(0.1f, 0.2f);
    Step(2);
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.1f, 0.2f));

    // A rotation changes it: the next frame takes it.
    _platform.SetScreenSize({960, 540});
    Step();
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f));
    EXPECT_EQ(rect->anchorMax, glm::vec2(1.0f));
    EXPECT_EQ(safe->LastSafeArea.width, 960.0f);
    EXPECT_EQ(safe->LastSafeArea.height, 540.0f);
}
