/*
 * Checks how the push manager turns its calls into a method name and text arguments for the native
 * plugin. Each call is recorded in a list and logged, which lets the tests read back what the
 * plugin would receive.
 */
#include "device/local_push_manager.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace {
using Args = std::vector<std::string>;

TEST(LocalPushManager, ANotificationReachesThePluginInItsNineArguments)
{
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    LocalPushManager* push = LocalPushManager::GetSharedInstance();
    // The manager is shared by the whole process and keeps its list, so positions are counted from
    // here.
    const size_t before = push->Calls().size();
    push->SetLocalNotification("7", "daily", "Title", "Text", {1.0f, 0.5f, 0.0f, 0.2f},
                               engine::DateTime(2024, 3, 5, 9, 7));
    push->RemoveLocalNotification("7");
    push->ClearLocalPush();

    ASSERT_EQ(push->Calls().size(), before + 3);
    const LocalPushManager::NativeCall& set = push->Calls()[before];
    EXPECT_EQ(set.method, "RegistLocalNotification");
    // Colour parts are scaled by 255 and cut off, not rounded: 0.5 gives 127.5 and so 127. The 0.2
    // would be 51 and reaches none of the arguments.
    EXPECT_EQ(set.arguments, (Args{"7", "daily", "Title", "Text", "2024/3/5/9/7", "255", "255", "127", "0"}));
    EXPECT_EQ(push->Calls()[before + 1].method, "RemoveLocalNotification");
    EXPECT_EQ(push->Calls()[before + 1].arguments, Args{"7"});
    EXPECT_EQ(push->Calls()[before + 2].method, "CancelAll");
    EXPECT_TRUE(push->Calls()[before + 2].arguments.empty());
    EXPECT_EQ(engine::Log::Lines().size(), 3u);  // each call logged
}

TEST(LocalPushManager, TheDateTextHasNoLeadingZeros)
{
    EXPECT_EQ(LocalPushManager::DateText(engine::DateTime(2024, 3, 5, 9, 7)), "2024/3/5/9/7");
    EXPECT_EQ(LocalPushManager::DateText(engine::DateTime(2025, 12, 31, 23, 59)), "2025/12/31/23/59");
    EXPECT_EQ(LocalPushManager::DateText(engine::DateTime(2026, 1, 1, 0, 0)), "2026/1/1/0/0");
}
}  // namespace
