// The window backend's own events, pushed into SDL's queue as the desktop would send them (SDL's offscreen
// driver: a real window and GL context without a display): a minimise sends the game to the background, which
// saves, and F11 full screen survives a restart of the window on the same data folder.
// Built when the test program links the window backend (BRICKMERE_HAVE_SDL).
#ifdef BRICKMERE_HAVE_SDL
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include <gtest/gtest.h>

#include "app/window_keeper.h"
#include "app/window_state.h"
#include "data/game_data.h"
#include "engine/input/input.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/prefs/temp_dir.h"
#include "support/headless_game.h"
#include "ui/open_panel_list.h"

// The GL driver keeps allocations past the end of the process that LeakSanitizer reads as leaks; what these tests
// allocate is left out of its count (AddressSanitizer still checks every access).
#if defined(__SANITIZE_ADDRESS__)
#define BRICKMERE_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRICKMERE_LEAK_CHECKED 1
#endif
#endif
#ifdef BRICKMERE_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#ifdef BRICKMERE_LEAK_CHECKED
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {};
#endif

using engine::PlayerPrefs;
using engine::SdlPlatform;

// SDL_VIDEODRIVER=offscreen for the test, as it was afterwards.
class OffscreenDriver {
public:
    OffscreenDriver()
    {
        if (const char* was = std::getenv("SDL_VIDEODRIVER")) _was = was;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ~OffscreenDriver()
    {
        if (_was) {
            setenv("SDL_VIDEODRIVER", _was->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }

private:
    std::optional<std::string> _was;
};

std::unique_ptr<SdlPlatform> OpenWindow(glm::ivec2 size)
{
    std::string error;
    auto window = SdlPlatform::Create({size, BRICKMERE_BUILD_ASSETS}, error);
    EXPECT_TRUE(window) << error;
    return window;
}

void PushWindowEvent(uint8_t kind)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode key, uint32_t type)
{
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// One frame of the window's events as the engine takes them, then the keeper's look at its keys.
void Frame(SdlPlatform& window, WindowKeeper& keeper)
{
    engine::Input::BeginFrame();
    window.PollEvents();
    engine::Input::DispatchQueuedEvents();
    keeper.Update(WindowKeeper::Clock::now());
}

class WindowBackend : public HeadlessGame {
protected:
    OffscreenDriver _driver;
    DriverAllocations _driverAllocations;
};

TEST_F(WindowBackend, AMinimiseSavesTheBoardOnceAndARestoreBringsTheGameBack)
{
    StartPlayScene();
    SetBoard(FromRows({{{1, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}}}));
    std::unique_ptr<SdlPlatform> window = OpenWindow({540, 960});
    ASSERT_TRUE(window);
    PlayerPrefs::DeleteKey("PrevData");
    PlayerPrefs::DeleteKey("GameData");

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window->PollEvents();
    EXPECT_FALSE(PlayerPrefs::GetString("GameData").empty()) << "the player record is saved";
    ASSERT_FALSE(PlayerPrefs::GetString("PrevData").empty()) << "the board is saved";
    GameData::_prevData.reset();
    GameData::LoadPrevData();
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 1);
    Step();
    EXPECT_EQ(OpenPanelList::Names(), std::vector<std::string>{"PauseUI"}) << "back, the game waits paused";

    // Hidden as well as minimised (as X11 reports it) is still one trip to the background.
    PlayerPrefs::DeleteKey("PrevData");
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);
    window->PollEvents();
    EXPECT_FALSE(PlayerPrefs::HasKey("PrevData"));

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);  // and away again: saved again
    window->PollEvents();
    EXPECT_TRUE(PlayerPrefs::HasKey("PrevData"));
}

TEST_F(WindowBackend, FullScreenFromF11SurvivesARestart)
{
    TempDir dir;
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(dir.File("prefs.sqlite3")));
    {
        std::unique_ptr<SdlPlatform> window = OpenWindow({400, 700});
        ASSERT_TRUE(window);
        WindowKeeper keeper(*window, glm::ivec2(400, 700));
        keeper.Restore();
        PushKey(SDLK_F11, SDL_KEYDOWN);
        Frame(*window, keeper);
        PushKey(SDLK_F11, SDL_KEYUP);
        Frame(*window, keeper);
        ASSERT_TRUE(window->GetWindowPlacement());
        EXPECT_TRUE(window->GetWindowPlacement()->fullScreen);
        EXPECT_EQ(window->GetWindowPlacement()->size, glm::ivec2(400, 700)) << "the window's own size is kept";
        keeper.Store();
    }
    // The next run: the store read afresh from its file, a window opened at the default size.
    PlayerPrefs::UseStore(std::make_unique<engine::SqlitePrefsStore>(dir.File("prefs.sqlite3")));
    std::unique_ptr<SdlPlatform> window = OpenWindow({540, 960});
    ASSERT_TRUE(window);
    WindowKeeper keeper(*window, std::nullopt);
    keeper.Restore();
    ASSERT_TRUE(window->GetWindowPlacement());
    EXPECT_TRUE(window->GetWindowPlacement()->fullScreen);

    // Alt+Enter back to the window it was.
    PushKey(SDLK_LALT, SDL_KEYDOWN);
    PushKey(SDLK_RETURN, SDL_KEYDOWN);
    Frame(*window, keeper);
    EXPECT_FALSE(window->GetWindowPlacement()->fullScreen);
    EXPECT_EQ(window->GetWindowPlacement()->size, glm::ivec2(400, 700));
    std::string why;
    const auto stored = WindowState::Parse(PlayerPrefs::GetString(WindowState::PREF_KEY), why);
    ASSERT_TRUE(stored) << why;
    EXPECT_FALSE(stored->fullScreen);
    EXPECT_EQ(stored->size, glm::ivec2(400, 700));
}

}  // namespace
#endif
