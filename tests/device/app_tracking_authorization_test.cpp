/*
 * Checks how an answer about tracking permission travels from the platform to the game. A request
 * puts the answer off to the next frame; the component then passes it to the one callback it has
 * stored. On the desktop the answer is always notDetermined, while DoOnCallBackAuthorization reads
 * a native answer from JSON text.
 */
#include "device/app_tracking_authorization.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "ui/ui_fixture.h"

using Status = AppTrackingTransparency::AuthorizationStatus;

namespace {
class AppTracking : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The component is created while a scene is built, as in the game, so its Instance is set
        // before a test begins.
        BuildScene([this] {
            _tracking =
                engine::GameObject::Create("AppTrackingAuthorization")->AddComponent<AppTrackingAuthorization>();
        });
    }
    // The callback keeps a pointer to the fixture and so must not be called after the test has
    // ended.
    AppTrackingAuthorization::StatusAction Record()
    {
        return [this](Status status) { _answers.push_back(status); };
    }

    AppTrackingAuthorization* _tracking = nullptr;
    std::vector<Status> _answers;
};

TEST_F(AppTracking, TheDesktopAnswersNotDeterminedOnTheNextFrame)
{
    ASSERT_EQ(AppTrackingAuthorization::Instance, _tracking);
    _tracking->RequestAppTrackingAuthorization(Record());
    EXPECT_TRUE(_answers.empty());  // as a platform's answer, never inside the request
    Step();
    EXPECT_EQ(_answers, std::vector<Status>{Status::notDetermined});
    // Further frames bring no second answer: one request is answered once.
    Step(3);
    EXPECT_EQ(_answers.size(), 1u);
    EXPECT_EQ(AppTrackingTransparency::status(), Status::notDetermined);
}

TEST_F(AppTracking, ANewRequestReplacesTheCallback)
{
    int first = 0;
    _tracking->RequestAppTrackingAuthorization([&first](Status) { ++first; });
    _tracking->RequestAppTrackingAuthorization(Record());
    Step();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(_answers.size(), 2u);  // both answers reach the stored one
}

TEST_F(AppTracking, AnAnswerWithoutCallbackOrComponentIsDropped)
{
    _tracking->OnCallBackAuthorizationForNoneIOS(Status::authorized);  // nothing stored: no crash
    _tracking->onStatusAction = Record();
    // Destruction waits for the end of the frame, so Instance is checked after the Step. From then
    // on _tracking must not be used.
    engine::GameObject::Destroy(_tracking->gameObject());
    Step();
    ASSERT_EQ(AppTrackingAuthorization::Instance, nullptr);
    AppTrackingTransparency::RequestAppTrackingAuthorization();
    Step();
    EXPECT_TRUE(_answers.empty());
}

TEST_F(AppTracking, TheNativeAnswerIsReadFromItsJson)
{
    _tracking->onStatusAction = Record();
    // Just the numbers 1 to 3 give another status. Unknown codes, a code stored as text and input
    // that is no JSON object all end as notDetermined, and the callback still gets exactly one
    // call.
    const struct {
        const char* json;
        Status expected;
    } cases[] = {
        {R"({"statusCode":3})", Status::authorized},
        {R"({"statusCode":2})", Status::denied},
        {R"({"statusCode":1})", Status::restricted},
        {R"({"statusCode":0})", Status::notDetermined},
        {R"({"statusCode":4})", Status::notDetermined},
        {R"({"statusCode":-1})", Status::notDetermined},
        {R"({"statusCode":"3"})", Status::notDetermined},
        {"not json", Status::notDetermined},
        {"[]", Status::notDetermined},
    };
    for (const auto& c : cases) {
        _answers.clear();
        _tracking->DoOnCallBackAuthorization(c.json);
        ASSERT_EQ(_answers.size(), 1u) << c.json;
        EXPECT_EQ(_answers[0], c.expected) << c.json;
    }
}
}  // namespace
