/*
 * Checks how keyboard and gamepad focus moves between UI buttons, on a headless engine with no
 * real window. A test builds canvases of buttons, steps the engine so they are laid out, then
 * queues input events, which take effect at the next step. Results are read from the event
 * system's current focus, its list of focusable buttons, and a string that records presses. A
 * canvas with a full-screen backdrop counts as an open screen and one without it as the game's
 * HUD, and the focus rules differ between the two. Tests that expect a focus first send a key,
 * because none is shown until the player uses one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::InputEvent;
using engine::Key;
using engine::PadButton;

namespace {
// Canvases of buttons on the 540 x 960 headless screen; positions are canvas units from the centre.
class Navigation : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        // Input is reached through static calls, so a key held or a pad added by an earlier test
        // could otherwise carry over into this one.
        engine::Input::Reset();
    }
    // The tests give the HUD order 0 and a panel order 1, so that the panel lies on top.
    static GameObject* Canvas(const char* name, int order)
    {
        GameObject* canvas = GameObject::Create(name);
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->sortingOrder = order;
        return canvas;
    }
    // A full-screen dimmer: a shown panel's backdrop, which makes its canvas an open screen.
    static GameObject* Backdrop(GameObject* canvas)
    {
        GameObject* bg = GameObject::Create("bgImage", &canvas->transform());
        bg->AddComponent<engine::RectTransform>()->Stretch();
        bg->AddComponent<engine::Image>();
        return bg;
    }
    // Size decides which button is focused first, so a test that relies on the starting focus sets
    // it on purpose.
    Button* AddButton(const char* name, GameObject* parent, glm::vec2 at, glm::vec2 size = {100, 100})
    {
        GameObject* o = GameObject::Create(name, &parent->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<Button>();
        // The lambda keeps the pointer, not a copy of the text, so the name must outlive the
        // button. String literals do; the c_str() of a temporary string would not.
        b->onClickAction = [this, name] { clicks += std::string(name) + " "; };
        return b;
    }
    // Press and release go into separate steps, so the engine runs a frame with the key down and
    // the next tap starts with it up. Shift goes down before the key and up after it, so it is
    // held when the key is handled.
    void Tap(engine::Key key, bool shift = false)
    {
        if (shift) engine::Input::QueueEvent({InputEvent::Type::KeyDown, {}, Key::Shift});
        engine::Input::QueueEvent({InputEvent::Type::KeyDown, {}, key});
        Step();
        engine::Input::QueueEvent({InputEvent::Type::KeyUp, {}, key});
        if (shift) engine::Input::QueueEvent({InputEvent::Type::KeyUp, {}, Key::Shift});
        Step();
    }
    // The player touches a key: the navigation wakes (the back key, which nothing here answers).
    void UseKeys() { Tap(Key::Escape); }
    // A missing focus becomes the word "none", so tests can compare strings without a null check.
    // No button may have that name.
    static std::string FocusName()
    {
        Button* b = EventSystem::Focused();
        return b ? b->gameObject()->name() : "none";
    }
    static std::vector<std::string> FocusableNames()
    {
        std::vector<std::string> names;
        for (Button* b : EventSystem::FocusableButtons()) names.push_back(b->gameObject()->name());
        return names;
    }

    // Each press appends the button's name and a space, so "Ok Ok " means two presses of Ok, in
    // order. It starts empty because gtest builds a new fixture for each test.
    std::string clicks;
};
}  // namespace

// Up from C, the bottom edge of D (280) is closer than that of N (350), yet N wins: it spans x -50
// to 50, within C's -100 to 100, while D starts at 200. From E, which spans 250 to 350, D overlaps
// and is the one straight ahead.
TEST_F(Navigation, ArrowsMoveToTheNearestButtonThatWayPreferringOneStraightAhead)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("C", bg, {0, 0}, {200, 200});  // the largest: focused when the screen opens
    AddButton("N", bg, {0, 400});
    AddButton("S", bg, {0, -400});
    AddButton("E", bg, {300, 0});
    AddButton("W", bg, {-300, 0});
    AddButton("D", bg, {250, 330});  // up and to the right, nearer to C than N is
    Step();
    UseKeys();
    ASSERT_EQ(FocusName(), "C");
    const struct {
        const char* from;
        engine::Key direction;
        const char* to;
    } cases[] = {
        {"C", Key::Right, "E"}, {"C", Key::Up, "N"},   {"E", Key::Up, "D"},   {"D", Key::Left, "N"},
        {"N", Key::Down, "C"},  {"C", Key::Down, "S"}, {"W", Key::Left, "W"},  // nothing further: it stays
        {"S", Key::Down, "S"},
    };
    for (const auto& c : cases) {
        // The start is set by name for each case, so a case does not depend on where the previous
        // one ended.
        for (Button* b : EventSystem::FocusableButtons()) {
            if (b->gameObject()->name() == c.from) EventSystem::SetFocus(b);
        }
        Tap(c.direction);
        EXPECT_EQ(FocusName(), c.to) << "from " << c.from;
    }
    EXPECT_EQ(clicks, "");
}

TEST_F(Navigation, TabGoesThroughRowsTopToBottomAndBackAroundShiftTabTheOtherWay)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Close", bg, {300, 550}, {60, 60});
    AddButton("Help", bg, {-150, 20}, {200, 80});
    AddButton("Credit", bg, {150, 0}, {200, 80});  // a little lower, still the same row
    AddButton("Ok", bg, {0, -300}, {300, 100});
    Step();
    UseKeys();
    EXPECT_EQ(FocusableNames(), (std::vector<std::string>{"Close", "Help", "Credit", "Ok"}));
    // Ok has the largest area, 300 x 100 against 200 x 80 for Help and Credit, so it starts
    // focused. It is also last in Tab order, so the first Tab below already has to wrap round to
    // Close.
    EXPECT_EQ(FocusName(), "Ok");
    std::string forward;
    for (int i = 0; i < 4; ++i) {
        Tap(Key::Tab);
        forward += FocusName() + " ";
    }
    EXPECT_EQ(forward, "Close Help Credit Ok ");
    Tap(Key::Tab, true);
    EXPECT_EQ(FocusName(), "Credit");
    // The pad's X and Y are Tab and Shift+Tab.
    engine::Input::QueueEvent({InputEvent::Type::PadAdded});
    // The pad is queued ahead of its button within the same step. Y carries on from Credit, where
    // Shift+Tab left the focus, and so lands on Help.
    InputEvent y{InputEvent::Type::PadButtonDown};
    y.button = PadButton::Y;
    engine::Input::QueueEvent(y);
    Step();
    EXPECT_EQ(FocusName(), "Help");
}

TEST_F(Navigation, WithoutAnOpenScreenTheArrowsStayWithTheGameUntilTabPicksAButton)
{
    GameObject* hud = Canvas("Hud", 0);
    AddButton("Pause", hud, {-300, 600});
    AddButton("Shop", hud, {300, 600});
    Step();
    EXPECT_EQ(FocusName(), "none");
    // Queued by hand instead of with Tap, which would also step the release before returning. The
    // direction has to be read in the very frame the key goes down.
    engine::Input::QueueEvent({InputEvent::Type::KeyDown, {}, Key::Left});
    Step();
    EXPECT_TRUE(engine::Input::GetDirectionDown(Key::Left)) << "the board's arrows";
    engine::Input::QueueEvent({InputEvent::Type::KeyUp, {}, Key::Left});

    Tap(Key::Tab);
    EXPECT_EQ(FocusName(), "Pause");
    engine::Input::QueueEvent({InputEvent::Type::KeyDown, {}, Key::Right});
    Step();
    EXPECT_EQ(FocusName(), "Shop");
    EXPECT_FALSE(engine::Input::GetDirectionDown(Key::Right)) << "taken by the focus, never also a move";
    engine::Input::QueueEvent({InputEvent::Type::KeyUp, {}, Key::Right});
    // Shop is the last button in Tab order. Here Tab leaves it for no focus at all, where an open
    // screen would wrap round to the first button.
    Tap(Key::Tab);
    EXPECT_EQ(FocusName(), "none") << "past the last button Tab gives the arrows back";
}

TEST_F(Navigation, APanelBackdropHidesWhatIsBehindItAndClosingItDropsTheFocus)
{
    GameObject* hud = Canvas("Hud", 0);
    AddButton("Pause", hud, {-300, 600});
    GameObject* panel = Canvas("Panel", 1);
    GameObject* bg = Backdrop(panel);
    AddButton("Resume", bg, {0, 0}, {300, 100});
    Step();
    UseKeys();
    EXPECT_EQ(FocusableNames(), std::vector<std::string>{"Resume"});
    EXPECT_EQ(FocusName(), "Resume");
    // Resume is the only focusable button, so Tab wraps from it to itself.
    Tap(Key::Tab);
    EXPECT_EQ(FocusName(), "Resume") << "the button behind the backdrop is never reached";

    // Hiding the canvas takes its backdrop along, so Pause can be reached again. It does not
    // receive the focus, because the HUD alone is not an open screen.
    panel->SetActive(false);
    Step();
    EXPECT_EQ(FocusName(), "none");
    EXPECT_EQ(FocusableNames(), std::vector<std::string>{"Pause"});
}

// By area, the first layout is 10000 against 30000, so B1 wins. The row ties at 16000 and the
// button at x 150 wins; the column ties at 24000 and the one at y 100 wins.
TEST_F(Navigation, TheStartingFocusIsTheLargestButtonTheRightmostOrTopmostAmongEquals)
{
    const struct {
        const char* layout;
        std::vector<std::pair<glm::vec2, glm::vec2>> buttons;  // position, size; named B0, B1, ...
        const char* expected;
    } cases[] = {
        {"a big one", {{{0, 300}, {100, 100}}, {{0, -300}, {300, 100}}}, "B1"},
        {"a row: Cancel, OK", {{{-150, 0}, {200, 80}}, {{150, 0}, {200, 80}}}, "B1"},
        {"a column: Resume over Restart", {{{0, 100}, {300, 80}}, {{0, -100}, {300, 80}}}, "B0"},
    };
    // Literals, because AddButton keeps the pointer. There are two names, so a layout may hold at
    // most two buttons.
    const char* names[] = {"B0", "B1"};
    for (const auto& c : cases) {
        GameObject* panel = Canvas("Panel", 1);
        GameObject* bg = Backdrop(panel);
        for (size_t i = 0; i < c.buttons.size(); ++i) AddButton(names[i], bg, c.buttons[i].first, c.buttons[i].second);
        Step();
        UseKeys();
        EXPECT_EQ(FocusName(), c.expected) << c.layout;
        GameObject::Destroy(panel);
        // Lets the destroyed panel go before the next layout is built, as its backdrop and its
        // buttons of the same names would mix with the new ones.
        Step(2);
    }
}

TEST_F(Navigation, AMainButtonThatGrowsInAfterTheScreenOpensStillTakesTheFocus)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Close", bg, {300, 600}, {60, 60});
    Button* ok = AddButton("Ok", bg, {0, 0}, {300, 100});
    // At scale zero the button covers no area, which leaves the small Close as the only candidate.
    ok->transform()->SetLocalScale(glm::vec3(0.0f));  // its pop-in has not begun
    Step();
    UseKeys();
    EXPECT_EQ(FocusName(), "Close");
    ok->transform()->SetLocalScale(glm::vec3(1.0f));
    // No key is pressed between the two checks: the focus moves to the larger button by itself
    // once that has a size.
    Step();
    EXPECT_EQ(FocusName(), "Ok");
}

// Each button but the first fails for a different reason: not interactable, fully transparent
// group, beyond the screen's side, inactive object. The list is filled without waking the
// navigation, so no key is needed.
TEST_F(Navigation, ButtonsThatCannotBePressedAreNeverFocused)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Shown", bg, {0, 0});
    AddButton("Disabled", bg, {0, 200})->interactable = false;
    AddButton("Faded", bg, {0, 400})->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    AddButton("OffScreen", bg, {900, 0});
    AddButton("Hidden", bg, {0, -200})->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(FocusableNames(), std::vector<std::string>{"Shown"});
}

TEST_F(Navigation, APointerPlayerSeesNoFocusAndTheFirstKeyOnAScreenOnlyShowsIt)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Ok", bg, {0, 0}, {300, 100});
    AddButton("Below", bg, {0, -300});
    Step(10);
    EXPECT_EQ(FocusName(), "none");
    Tap(Key::Down);
    EXPECT_EQ(FocusName(), "Ok") << "shown, not moved";
    Tap(Key::Down);
    EXPECT_EQ(FocusName(), "Below");

    // The point is in a corner of the screen, away from both buttons, so the click presses nothing
    // and only ends the use of keys. The next key then shows the starting button Ok again, not
    // Below, where the focus was.
    engine::Input::QueueEvent({InputEvent::Type::PointerDown, {10, 10}});
    engine::Input::QueueEvent({InputEvent::Type::PointerUp, {10, 10}});
    Step();
    Tap(Key::Enter);
    EXPECT_EQ(FocusName(), "Ok");
    EXPECT_EQ(clicks, "") << "the first key after the pointer presses nothing";
}

TEST_F(Navigation, ConfirmPressesTheFocusedButtonAndThePointerDropsTheFocus)
{
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Ok", bg, {0, 0}, {300, 100});
    AddButton("Close", bg, {0, 400});
    Step();
    UseKeys();
    // Space and the pad's A both confirm, which is why Ok is recorded twice.
    Tap(Key::Space);
    engine::Input::QueueEvent({InputEvent::Type::PadAdded});
    InputEvent a{InputEvent::Type::PadButtonDown};
    a.button = PadButton::A;
    engine::Input::QueueEvent(a);
    Step();
    EXPECT_EQ(clicks, "Ok Ok ");
    EXPECT_EQ(FocusName(), "Ok") << "a screen keeps its focus";

    engine::Input::QueueEvent({InputEvent::Type::PointerDown, {10, 10}});
    Step();
    EXPECT_EQ(FocusName(), "none");
    engine::Input::QueueEvent({InputEvent::Type::PointerUp, {10, 10}});
    // Many frames pass without a key, enough to show that an open screen does not choose its
    // starting button again for a pointer player.
    Step(40);
    EXPECT_EQ(FocusName(), "none") << "nothing takes the focus back by itself";
    EXPECT_EQ(clicks, "Ok Ok ");
}

// Unlike on an open screen, where the focus stays after a confirm, pressing a HUD button drops it,
// so the arrows go back to the game.
TEST_F(Navigation, OverTheGameEnterFirstShowsTheMainButtonThenPressesItAndGivesTheArrowsBack)
{
    GameObject* hud = Canvas("Hud", 0);
    AddButton("Play", hud, {0, 0}, {300, 100});
    AddButton("Shop", hud, {0, 400});
    Step();
    Tap(Key::Enter);
    EXPECT_EQ(FocusName(), "Play");
    EXPECT_EQ(clicks, "");
    Tap(Key::Enter);
    EXPECT_EQ(clicks, "Play ");
    EXPECT_EQ(FocusName(), "none");
}

TEST_F(Navigation, TheRingIsDrawnAroundTheFocusedButtonInTheThemesColours)
{
    const glm::vec4 theme{0.2f, 0.9f, 0.4f, 1.0f}, edge{0.1f, 0.1f, 0.3f, 1.0f};
    EventSystem::SetFocusRingColors({theme, edge});
    GameObject* bg = Backdrop(Canvas("Panel", 1));
    AddButton("Ok", bg, {0, 0}, {300, 100});
    // Finds the ring in the frame's draw list by exact colour, so the two colours must differ from
    // those of everything else drawn here.
    const auto ring = [&] {
        std::vector<engine::Rect> bars;
        for (const auto& d : engine::Engine::Instance().drawList().ui()) {
            if (d.color == theme || d.color == edge) bars.push_back(d.rect);
        }
        return bars;
    };
    Step();
    EXPECT_TRUE(ring().empty()) << "no ring before a key";
    UseKeys();
    const engine::Rect ok = EventSystem::Focused()->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    const std::vector<engine::Rect> bars = ring();
    // Four sides in two colours make eight bars.
    ASSERT_EQ(bars.size(), 8u);
    for (const engine::Rect& r : bars) {  // each bar lies along an edge, just outside the button
        // A bar is outside when it lies wholly beyond one of the four edges; 0.01 allows for float
        // rounding where it touches the button.
        const bool outside = r.y + r.height <= ok.y + 0.01f || r.y >= ok.y + ok.height - 0.01f ||
                             r.x + r.width <= ok.x + 0.01f || r.x >= ok.x + ok.width - 0.01f;
        EXPECT_TRUE(outside);
    }
    // The dark edge is twice the light ring: on cream, where the light ring vanishes, it must still read at once.
    float light = 0.0f, dark = 0.0f;
    for (const auto& d : engine::Engine::Instance().drawList().ui()) {
        // A bar is long along its edge, so its shorter side is the thickness. With a light ring of
        // 2, the dark one must measure 4.
        const float thickness = std::min(d.rect.width, d.rect.height);
        if (d.color == theme) light = std::max(light, thickness);
        if (d.color == edge) dark = std::max(dark, thickness);
    }
    EXPECT_GE(light, 2.0f);
    EXPECT_FLOAT_EQ(dark, 2.0f * light);
    engine::Input::QueueEvent({InputEvent::Type::PointerDown, {10, 10}});
    Step();
    EXPECT_TRUE(ring().empty());
}
