// Remembering the window: what is restored at start, what the keys toggle, and when a change is stored.
#include "app/window_keeper.h"

#include <gtest/gtest.h>

#include "app/window_state.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/prefs/player_prefs.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::PlayerPrefs;
using engine::WindowPlacement;
using namespace std::chrono_literals;

// A window on one 1920 x 1080 display that does what it is told, counting the times.
class FakeWindow : public engine::HeadlessPlatform {
public:
    std::optional<WindowPlacement> GetWindowPlacement() const override { return placement; }
    void SetWindowPlacement(const WindowPlacement& p) override
    {
        placement = p;
        // Counted so that a test can tell a window that was never set from one set to the
        // placement it already had.
        ++sets;
    }
    std::vector<engine::DisplayArea> Displays() const override { return {{{0, 0}, {1920, 1080}}}; }

    // (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60.
    WindowPlacement placement{{690, 60}, {540, 960}, false};  // as a new window opens: centred
    int sets = 0;
};

class WindowKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Log::SetEcho(false);
        // Tests below check that the log is empty or holds exactly one line, so nothing may be
        // left over from an earlier test.
        engine::Log::Clear();
        PlayerPrefs::UseStore(nullptr);
        engine::Input::Reset();
    }
    // A test may end with a key still down, as the last one does with F11; the reset keeps that
    // press out of whatever runs next.
    void TearDown() override { engine::Input::Reset(); }

    // One frame's keys as the engine dispatches them, then the keeper's look at them.
    void Frame(WindowKeeper& keeper, std::initializer_list<InputEvent> events, WindowKeeper::Clock::time_point now)
    {
        // The order matters: the events must be dispatched before Update, or the keeper would look
        // at the keys as they were before this frame. The time is passed in, so tests move the
        // clock without sleeping.
        engine::Input::BeginFrame();
        for (const InputEvent& e : events) engine::Input::QueueEvent(e);
        engine::Input::DispatchQueuedEvents();
        keeper.Update(now);
    }
    static InputEvent Down(Key key) { return {InputEvent::Type::KeyDown, {}, key}; }
    static InputEvent Up(Key key) { return {InputEvent::Type::KeyUp, {}, key}; }
    // Empty when the stored text does not parse, with the reason dropped. Comparing the result
    // with a placement is fine even then, but check it before using -> on it.
    static std::optional<WindowPlacement> Stored()
    {
        std::string why;
        return WindowState::Parse(PlayerPrefs::GetString(WindowState::PREF_KEY), why);
    }

    FakeWindow _window;
    // Read once, so every time in a test is an exact offset from the same point.
    const WindowKeeper::Clock::time_point _t0 = WindowKeeper::Clock::now();
};

TEST_F(WindowKeeperTest, RestoresTheStoredWindowFittedOntoTheDisplays)
{
    struct Case {
        const char* what;
        WindowPlacement stored;
        std::optional<glm::ivec2> sizeGiven;
        WindowPlacement restored;
    };
    // In the second case the window would span x 2500 to 3100 on a display 1920 wide, so x is
    // pulled back to 1920 - 600 = 1320; y stays, as 40 + 900 fits in 1080. In the third, the given
    // size replaces the stored one and full screen is dropped, but the stored position still
    // counts.
    const Case cases[] = {
        {"as stored", {{100, 40}, {600, 900}, true}, std::nullopt, {{100, 40}, {600, 900}, true}},
        {"off the display since", {{2500, 40}, {600, 900}, false}, std::nullopt, {{1320, 40}, {600, 900}, false}},
        {"the command line's size wins, in a window",
         {{100, 40}, {600, 900}, true},
         glm::ivec2(300, 500),
         {{100, 40}, {300, 500}, false}},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString(WindowState::PREF_KEY, WindowState::Format(c.stored));
        // A new window for each case, so that a restore that did nothing cannot pass on the
        // placement left by the case before.
        FakeWindow window;
        WindowKeeper keeper(window, c.sizeGiven);
        keeper.Restore();
        EXPECT_EQ(window.placement, c.restored) << c.what;
    }
}

TEST_F(WindowKeeperTest, AMalformedOrMissingStoredStateLeavesTheDefaultWindow)
{
    const WindowPlacement opened = _window.placement;
    WindowKeeper(_window, std::nullopt).Restore();
    EXPECT_EQ(_window.sets, 0) << "nothing stored: the window stays as it opened";
    EXPECT_TRUE(engine::Log::Lines().empty());

    // The first text is valid JSON that lacks the other fields, the second is not JSON at all;
    // each must leave the window alone and log exactly one line.
    for (const char* text : {"{\"x\": 1}", "garbage \xFF"}) {
        engine::Log::Clear();
        PlayerPrefs::SetString(WindowState::PREF_KEY, text);
        WindowKeeper(_window, std::nullopt).Restore();
        EXPECT_EQ(_window.placement, opened) << text;
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << text;
        EXPECT_TRUE(engine::Log::Contains("The stored window state cannot be used")) << text;
    }
    PlayerPrefs::SetInt(WindowState::PREF_KEY, 7);  // a row of another kind
    WindowKeeper(_window, std::nullopt).Restore();
    EXPECT_EQ(_window.placement, opened);
}

TEST_F(WindowKeeperTest, F11AndAltEnterToggleFullScreenAndStoreItAtOnce)
{
    WindowKeeper keeper(_window, std::nullopt);
    keeper.Restore();
    Frame(keeper, {Down(Key::F11)}, _t0);
    EXPECT_TRUE(_window.placement.fullScreen);
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->fullScreen);
    Frame(keeper, {Up(Key::F11)}, _t0);  // held or let go, one press is one toggle
    EXPECT_TRUE(_window.placement.fullScreen);

    Frame(keeper, {Down(Key::Enter)}, _t0);  // Enter alone is not it
    Frame(keeper, {Up(Key::Enter)}, _t0);
    EXPECT_TRUE(_window.placement.fullScreen);
    // Alt goes down a frame before Enter, so the toggle has to go by Alt being held, not by both
    // being pressed in the same frame.
    Frame(keeper, {Down(Key::Alt)}, _t0);
    Frame(keeper, {Down(Key::Enter)}, _t0);
    EXPECT_FALSE(_window.placement.fullScreen);
    // The position and size from before full screen must come back too, which checking the flag
    // alone would miss.
    EXPECT_EQ(Stored(), _window.placement) << "back to the window it was, stored";
    Frame(keeper, {Up(Key::Enter), Up(Key::Alt)}, _t0);
    Frame(keeper, {Down(Key::Enter)}, _t0);  // Alt let go
    EXPECT_FALSE(_window.placement.fullScreen);
}

TEST_F(WindowKeeperTest, AMovedWindowIsStoredOnceItHasSettledAndAtTheEnd)
{
    WindowKeeper keeper(_window, std::nullopt);
    keeper.Restore();
    Frame(keeper, {}, _t0);
    EXPECT_FALSE(PlayerPrefs::HasKey(WindowState::PREF_KEY)) << "an untouched window is stored only at the end";

    // Written straight into the field, not through SetWindowPlacement, as a user's drag would: the
    // keeper can only learn of it by asking the window in Update.
    _window.placement.size = {600, 1000};  // a dragged edge: changes frame after frame
    Frame(keeper, {}, _t0);
    _window.placement.size = {620, 1040};
    Frame(keeper, {}, _t0 + 100ms);
    // The wait counts from the last change, at 100 ms, not from the first at 0. One millisecond
    // short of SETTLE nothing is stored yet; at exactly SETTLE it is.
    Frame(keeper, {}, _t0 + 100ms + WindowKeeper::SETTLE - 1ms);
    EXPECT_FALSE(PlayerPrefs::HasKey(WindowState::PREF_KEY)) << "not yet settled";
    Frame(keeper, {}, _t0 + 100ms + WindowKeeper::SETTLE);
    EXPECT_EQ(Stored(), _window.placement);

    _window.placement.position = {10, 20};
    // This frame lets the keeper see the move, but no later frame follows to settle it, so only
    // Store can write it.
    Frame(keeper, {}, _t0 + 1s);
    keeper.Store();  // the run ends before it settles
    EXPECT_EQ(Stored(), _window.placement);
}

TEST_F(WindowKeeperTest, ABackendWithoutAWindowIsLeftAlone)
{
    engine::HeadlessPlatform headless;
    // A size is given so that Restore has something to apply even with nothing stored; restoring,
    // toggling and storing must all leave the preferences untouched.
    WindowKeeper keeper(headless, glm::ivec2(300, 500));
    keeper.Restore();
    Frame(keeper, {Down(Key::F11)}, _t0);
    keeper.Store();
    EXPECT_FALSE(PlayerPrefs::HasKey(WindowState::PREF_KEY));
}

}  // namespace
