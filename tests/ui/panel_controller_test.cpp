/*
 * Steps a PanelController on a bare GameObject frame by frame and checks when it appears, sounds
 * and hides. The fixture creates the panel and runs one frame before each test. Shown and Hidden
 * compare the active flag together with the position, so a panel that changed only one of them
 * counts as neither.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "ui/open_panel_list.h"
#include "ui/panel_controller.h"
#include "ui/ui_fixture.h"

namespace {
class PlainPanel : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        _panel = engine::GameObject::Create("PlainPanel")->AddComponent<PanelController>();
        Step();
    }
    bool Shown() const
    {
        return _panel->gameObject()->activeSelf() && _panel->transform()->localPosition() == glm::vec3(0.0f);
    }
    bool Hidden() const
    {
        return !_panel->gameObject()->activeSelf() &&
               _panel->transform()->localPosition() == glm::vec3(0.0f, 5000.0f, 0.0f);
    }
    PanelController* _panel = nullptr;
};
}  // namespace

TEST_F(PlainPanel, ShowsAtOnceWithItsSoundJustAfterAndHidesAQuarterSecondAfterClosing)
{
    _panel->CloseImmediate();
    ASSERT_TRUE(Hidden());
    _panel->SetOnPanel(true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_popup"), 0);
    Step();
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_popup"), 1);
    EXPECT_EQ(OpenPanelList::Names(), std::vector<std::string>{"PlainPanel"});

    _panel->ClosePanel();
    EXPECT_TRUE(OpenPanelList::Names().empty());
    // The hide comes 15 frames after closing, 0.25 s at 60 frames per second: still shown after
    // 14, gone on the next.
    Step(14);
    EXPECT_TRUE(Shown());
    Step();
    EXPECT_TRUE(Hidden());
}

TEST_F(PlainPanel, ReopeningCancelsThePendingHide)
{
    _panel->SetOnPanel(false);
    _panel->ClosePanel();
    Step(10);
    _panel->SetOnPanel(false);
    // Well past 0.25 s, so a hide that survived the reopening would show here.
    StepSeconds(1.0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_popup"), 0);
}

TEST_F(PlainPanel, CloseImmediateHidesNowAndTheDelayedHideRunsOnGameTime)
{
    _panel->SetOnPanel(false);
    _panel->CloseImmediate();
    EXPECT_TRUE(Hidden());

    _panel->SetOnPanel(false);
    // At time scale 0 the delay makes no progress, however many frames run.
    engine::Time::SetTimeScale(0.0f);
    _panel->ClosePanel();
    StepSeconds(1.0);
    EXPECT_TRUE(Shown());
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.25);
    EXPECT_TRUE(Hidden());
}
