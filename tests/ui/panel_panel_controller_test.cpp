/*
 * Runs animated panels through opening, closing and interruptions, and checks their place, scale,
 * alpha, touch blocking, order and backdrop. The fixture builds one scene with a button behind two
 * panels that have a box and one that has none, lets them close themselves, then stops game time
 * so that what still moves must run on real time. Tests open and close the screens, step an exact
 * number of frames and read the state through Hidden, Shown and Scale. Loading another scene also
 * has to empty the list of open panels.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/open_panel_list.h"
#include "ui/panel_panel_controller.h"
#include "ui/ui_fixture.h"
#include "ui/ui_kit.h"

using engine::GameObject;

namespace {
// A screen of the usual shape: it closes itself on its first frame.
class TestScreen : public PanelPanelController {
public:
    void Start() override { ClosePanel(); }
};

constexpr int QUARTER_SECOND_FRAMES = 15;  // 0.25 s at 60 frames per second

class AnimatedPanel : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BuildScene([this] {
            // A full-screen button under every panel: it must not hear a touch while a panel is shown.
            GameObject* hud = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
            _behind =
                UiKit::Button("Behind", &hud->transform(), UiTheme::ButtonStyle::Primary, {0, 0}, {750, 1334}, {});
            _behind->onClickAction = [this] { ++_behindClicks; };
            _panel = Make("TestPanel", true);
            _other = Make("OtherPanel", true);
            _bare = Make("BarePanel", false);
        });
        StepSeconds(0.5);                  // every screen has closed itself
        engine::Time::SetTimeScale(0.0f);  // a paused game: the panels run on real time
    }
    // With a box the panel has a "Popup" part to animate. Without one it gets only a canvas and a
    // "bgImage", which is the case where the controller logs that the popup is null and opens with
    // no animation.
    static TestScreen* Make(const std::string& name, bool withBox)
    {
        if (withBox)
            return UiKit::Panel(name, UiTheme::PANEL_ORDER, {400, 300}, std::string()).root->AddComponent<TestScreen>();
        GameObject* root = UiKit::Canvas(name, UiTheme::PANEL_ORDER);
        UiKit::Box("bgImage", &root->transform(), {0, 0}, {750, 1334}, UiTheme::DIMMER, 0.0f)->raycastTarget = true;
        return root->AddComponent<TestScreen>();
    }
    // Both the far position and the inactive canvas are required. A closing panel that was moved
    // but left active, or the reverse, satisfies neither this nor Shown.
    static bool Hidden(const TestScreen* p)
    {
        return p->uiAnchor->anchoredPosition == glm::vec2(5000.0f, -5000.0f) && !p->localCanvas->activeSelf();
    }
    static bool Shown(const TestScreen* p)
    {
        return p->uiAnchor->anchoredPosition == glm::vec2(0.0f) && p->localCanvas->activeSelf();
    }
    // Reads x alone, and is for the panels built with a box.
    static float Scale(const TestScreen* p) { return p->popupAnchor->localScale().x; }

    engine::Button* _behind = nullptr;
    int _behindClicks = 0;
    TestScreen* _panel = nullptr;
    TestScreen* _other = nullptr;
    TestScreen* _bare = nullptr;
};
}  // namespace

TEST_F(AnimatedPanel, FindsItsPartsAndStartsHiddenFarAway)
{
    EXPECT_EQ(_panel->uiAnchor->gameObject()->name(), "bgImage");
    EXPECT_EQ(_panel->popupAnchor->gameObject()->name(), "Popup");
    EXPECT_NE(_panel->canvasGroup, nullptr);
    EXPECT_TRUE(Hidden(_panel));
    EXPECT_FALSE(_panel->isOpen());
    // Scale and alpha rest at 0 while hidden, and an opening brings both to 1.
    EXPECT_EQ(Scale(_panel), 0.0f);
    EXPECT_EQ(_panel->canvasGroup->alpha, 0.0f);
}

TEST_F(AnimatedPanel, OpensAndClosesInAQuarterSecondOfRealTimeWhileTheGameIsPaused)
{
    _panel->SetOnPanel(false);
    EXPECT_TRUE(Shown(_panel));
    // One frame short of the end, 14 of 15: the panel is in place from the first frame, but isOpen
    // waits for the animation to finish.
    Step(QUARTER_SECOND_FRAMES - 1);
    EXPECT_FALSE(_panel->isOpen());
    Step();
    EXPECT_TRUE(_panel->isOpen());
    EXPECT_FLOAT_EQ(Scale(_panel), 1.0f);
    EXPECT_FLOAT_EQ(_panel->canvasGroup->alpha, 1.0f);

    _panel->ClosePanel();
    // isOpen drops at the call itself, while the canvas stays up until the closing animation ends
    // 15 frames later.
    EXPECT_FALSE(_panel->isOpen());
    Step(QUARTER_SECOND_FRAMES - 1);
    EXPECT_TRUE(Shown(_panel));
    Step();
    EXPECT_TRUE(Hidden(_panel));
    EXPECT_FLOAT_EQ(Scale(_panel), 0.0f);
    EXPECT_FLOAT_EQ(_panel->canvasGroup->alpha, 0.0f);
}

TEST_F(AnimatedPanel, ClosedSoonAfterOpeningItEndsHidden)
{
    _panel->SetOnPanel(false);
    // Frame 5 of a 15-frame opening. The half second that follows, 30 frames, outlasts both
    // animations, so an opening left running would have had time to finish and mark the panel open
    // again.
    Step(5);
    _panel->ClosePanel();
    StepSeconds(0.5);
    EXPECT_TRUE(Hidden(_panel));
    EXPECT_FALSE(_panel->isOpen());
}

TEST_F(AnimatedPanel, ReopenedWhileClosingItEndsShownAtFullScale)
{
    _panel->SetOnPanel(false);
    StepSeconds(0.25);
    _panel->ClosePanel();
    // A hide left over from this close would fall due 10 frames after the reopening, well inside
    // the half second waited below.
    Step(5);
    _panel->SetOnPanel(false);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(_panel));
    EXPECT_TRUE(_panel->isOpen());
    EXPECT_FLOAT_EQ(Scale(_panel), 1.0f);
    EXPECT_FLOAT_EQ(_panel->canvasGroup->alpha, 1.0f);
}

TEST_F(AnimatedPanel, AFadeStartedDuringTheOtherGoesOnFromTheAlphaReached)
{
    _panel->SetOnPanel(false);
    Step(4);
    const float reached = _panel->canvasGroup->alpha;
    // The alpha has to be partway for the comparison to mean something: near 0 there is little
    // left to fade, and near 1 a fade that goes on looks the same as one that begins at full
    // alpha.
    ASSERT_GT(reached, 0.2f);
    ASSERT_LT(reached, 0.8f);
    _panel->ClosePanel();
    Step();
    EXPECT_LT(_panel->canvasGroup->alpha, reached);
    // One frame may take off less than 0.25: with 0.5 reached, the next value must lie between
    // 0.25 and 0.5.
    EXPECT_GT(_panel->canvasGroup->alpha, reached - 0.25f);
}

TEST_F(AnimatedPanel, APanelWithoutABoxSaysSoShowsAtOnceAndHidesAQuarterSecondAfterClosing)
{
    EXPECT_TRUE(engine::Log::Contains("Panel Popup is Null : BarePanel"));
    EXPECT_FALSE(engine::Log::Contains("Panel Popup is Null : TestPanel"));
    _bare->SetOnPanel(false);
    EXPECT_TRUE(Shown(_bare));
    StepSeconds(1.0);
    EXPECT_FALSE(_bare->isOpen());  // no pop animation to finish
    _bare->ClosePanel();
    Step(QUARTER_SECOND_FRAMES - 1);
    EXPECT_TRUE(Shown(_bare));
    Step();
    EXPECT_TRUE(Hidden(_bare));

    // Reopened before the delayed hide: it stays shown.
    _bare->SetOnPanel(false);
    _bare->ClosePanel();
    Step(5);
    _bare->SetOnPanel(false);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(_bare));
}

TEST_F(AnimatedPanel, TheRootCatchesEveryTouchWhileShown)
{
    // With no panel shown the touch reaches the button. This first count shows that the button can
    // be hit at all, so the unchanged counts below mean a blocked touch.
    Tap(glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(_behindClicks, 1);

    _panel->SetOnPanel(false);
    Tap(glm::vec2(270.0f, 480.0f));  // on the box
    Tap(glm::vec2(30.0f, 30.0f));    // on the dimmer around it
    EXPECT_EQ(_behindClicks, 1);

    _panel->ClosePanel();
    Tap(glm::vec2(30.0f, 900.0f));  // still closing
    EXPECT_EQ(_behindClicks, 1);
    StepSeconds(0.25);
    Tap(glm::vec2(270.0f, 480.0f));
    EXPECT_EQ(_behindClicks, 2);
}

TEST_F(AnimatedPanel, TheOpenPanelsAreListedInTheOrderTheyOpened)
{
    EXPECT_TRUE(OpenPanelList::Names().empty());
    _other->SetOnPanel(false);
    _panel->SetOnPanel(false);
    EXPECT_EQ(OpenPanelList::Names(), (std::vector<std::string>{"OtherPanel", "TestPanel"}));
    // Closing takes the name off at once, without waiting for the hide, and opening again puts it
    // at the end and not in its old place.
    _other->ClosePanel();
    EXPECT_EQ(OpenPanelList::Names(), std::vector<std::string>{"TestPanel"});
    _other->SetOnPanel(false);
    EXPECT_EQ(OpenPanelList::Names(), (std::vector<std::string>{"TestPanel", "OtherPanel"}));
    BuildScene([] {});
    EXPECT_TRUE(OpenPanelList::Names().empty());
}

// Every panel opened over a shown one has the deep backdrop; the bottom one its own colour, also once the
// screen under it has closed. A panel with a lighter backdrop of its own keeps it, over a screen too.
TEST_F(AnimatedPanel, APanelOverAnotherTakesTheDeepBackdropAndTheBottomOneItsOwn)
{
    const auto color = [](const TestScreen* p) { return p->localCanvas->GetComponent<engine::Image>()->color; };
    _panel->SetOnPanel(false);
    EXPECT_EQ(color(_panel), UiTheme::DIMMER);
    _other->SetOnPanel(false);
    // Three are open now, from the bottom up: _panel, _other, _bare.
    _bare->SetOnPanel(false);
    EXPECT_EQ(color(_panel), UiTheme::DIMMER);
    EXPECT_EQ(color(_other), UiTheme::DIMMER_OVER_SCREEN);
    EXPECT_EQ(color(_bare), UiTheme::DIMMER_OVER_SCREEN);

    _panel->ClosePanel();  // the screen at the bottom goes: the next one is over the board now
    EXPECT_EQ(color(_other), UiTheme::DIMMER);
    EXPECT_EQ(color(_bare), UiTheme::DIMMER_OVER_SCREEN);
    _other->ClosePanel();
    EXPECT_EQ(color(_bare), UiTheme::DIMMER);

    const glm::vec4 light = UiTheme::LOADING_DIMMER;
    TestScreen* lighter = nullptr;
    TestScreen* under = nullptr;
    BuildScene([&] {
        lighter = Make("LighterPanel", true);
        // Changed while the scene is being built, before the panel is ever opened, so the
        // controller meets this colour as the panel's own.
        lighter->gameObject()->FindChild("bgImage")->GetComponent<engine::Image>()->color = light;
        under = Make("Under", true);
    });
    StepSeconds(0.5);
    // Opened first so that the lighter panel lies over a screen, the case in which a panel with
    // the usual backdrop would turn to the deep one.
    under->SetOnPanel(false);
    lighter->SetOnPanel(false);
    EXPECT_EQ(color(lighter), light);
}
