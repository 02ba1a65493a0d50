/*
 * Carries one run of the game from its options to a process exit code. The data folder is claimed
 * first, then the replay and the clock text are checked, and only after that are the preference
 * store, the assets and the scenes set up. The frame loop feeds the script's actions, keyed by
 * frame, to the engine before the tick and takes that frame's screenshots and dumps after it. On
 * the way out the window state, the final dump and the saved progress are written in that order,
 * and the engine is shut down last.
 */
#include "app/game_app.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "ads/house_ad_overlay.h"
#include "app/data_folder_lock.h"
#include "app/quit_signals.h"
#include "app/replay.h"
#include "app/state_dump.h"
#include "app/window_keeper.h"
#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "board/tile_controller.h"
#include "data/utility.h"
#include "engine/core/application.h"
#include "engine/core/build_settings.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/resources/resources.h"
#include "engine/services/analytics.h"
#include "engine/services/share_sheet.h"
#include "engine/services/system_language.h"
#include "engine/ui/event_system.h"
#include "progress/game_manager.h"
#include "scenes/in_game_scene.h"
#include "scenes/world_scene.h"
#include "ui/save_error_notice.h"
#include "ui/ui_theme.h"

namespace fs = std::filesystem;
using engine::Engine;
using engine::Log;

std::string GameApp::DefaultDataDir()
{
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the folder is
    // /data/brickmere-world.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (fs::path(xdg) / "brickmere-world").string();
    const char* home = std::getenv("HOME");
    // With no HOME either, the folder ends up under the working directory, as
    // ./.local/share/brickmere-world.
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / "brickmere-world").string();
}

namespace {
fs::path ProgramDir()
{
    std::error_code ec;
    // The kernel's link to the running binary gives its folder whatever the working directory is;
    // when it cannot be read, the working directory stands in.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : exe.parent_path();
}

// Next to the program when it is there (the build tree), else the installed place; the first when neither
// exists, so that the message about it names the usual one.
fs::path BesideProgram(const fs::path& relative)
{
    const fs::path dir = ProgramDir();
    const fs::path near = dir / relative;
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined simply
    // counts as absent.
    if (fs::exists(near, ec)) return near;
    // The ".." is folded as text, which keeps the path readable in messages:
    // /usr/bin/../share/brickmere-world/assets becomes /usr/share/brickmere-world/assets.
    const fs::path installed = (dir / ".." / "share" / "brickmere-world" / relative).lexically_normal();
    return fs::exists(installed, ec) ? installed : near;
}
}  // namespace

std::string GameApp::DefaultAssetsDir() { return BesideProgram("assets").string(); }
std::string GameApp::DefaultConfigFile() { return BesideProgram(fs::path("config") / "settings.json").string(); }

// Fills dir with the folder chosen and makes it with any missing parents; a folder that is already
// there is no error. It must run before the lock is taken, since the lock file lives inside the
// folder.
bool GameApp::PrepareDataDir(std::string& dir)
{
    dir = _options.dataDir.empty() ? DefaultDataDir() : _options.dataDir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Error("Cannot create the data folder " + dir + ": " + ec.message());
        return false;
    }
    return true;
}

int GameApp::Run(engine::Platform& platform)
{
    std::string dataDir;
    if (!PrepareDataDir(dataDir)) return 1;
    // A local of Run, so the folder stays claimed until Run returns. It is acquired before the
    // log, the preferences and the analytics file are opened, so a second instance leaves without
    // touching them.
    DataFolderLock lock;
    if (std::string error; !lock.Acquire(dataDir, error)) {
        Log::Error(error);
        return 3;
    }
    // Comes before the slow part of the start: a signal that arrives while things load is
    // remembered, the loop then runs no frame, and the closing steps below still happen.
    QuitSignals::Install();
    // A missing log is only a warning, for the game can be played without it.
    if (!Log::OpenFile((fs::path(dataDir) / "game.log").string())) Log::Warning("Cannot open game.log in " + dataDir);

    std::optional<Replay> replay;
    if (!_options.replayFile.empty()) {
        std::string error;
        // The window height is needed because the script's y coordinates are flipped while
        // parsing. Loading here, before the preferences are opened, lets a faulty script end the
        // run with code 2 and the save untouched.
        replay = Replay::Load(_options.replayFile, _options.window.y, error);
        if (!replay) {
            Log::Error(error);
            return 2;
        }
    }

    if (!_options.clock.empty()) {
        const auto start = engine::DateTime::Parse(_options.clock, Utility::DATE_PATTERN);
        if (!start) {
            Log::Error("--clock wants \"yyyy/MM/dd HH:mm:ss\", not \"" + _options.clock + "\"");
            return 2;
        }
        // Set before GameManager is made, so nothing created from there on sees a time from before
        // the fixed start.
        engine::Clock::SetFixedStart(start);
    }
    engine::Application::SetPlatform(_options.platform == "android" ? engine::Application::RuntimePlatform::Android
                                     : _options.platform == "ios"   ? engine::Application::RuntimePlatform::IPhonePlayer
                                                                    : engine::Application::RuntimePlatform::Desktop);
    // Without a given seed the steady clock's tick count is used, so runs differ from one another.
    const uint64_t seed =
        _options.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Random::InitState(seed);
    engine::PlayerPrefs::UseStore(
        std::make_unique<engine::SqlitePrefsStore>((fs::path(dataDir) / "prefs.sqlite3").string()));
    // A replay's coordinates are pixels of the --window size (its default too): such a run keeps to it.
    const bool sizeFixed = _options.windowGiven || replay;
    WindowKeeper window(platform, sizeFixed ? std::optional(_options.window) : std::nullopt);
    window.Restore();

    engine::Resources::SetRoot(_options.assetsDir.empty() ? DefaultAssetsDir() : _options.assetsDir);
    engine::BuildSettings::Load(_options.configFile.empty() ? DefaultConfigFile() : _options.configFile);
    engine::Analytics::Open((fs::path(dataDir) / "analytics.jsonl").string());
    engine::ShareSheet::Open(dataDir);
    if (_options.language >= 0) engine::SystemLanguage::SetOverride(_options.language);
    // Called for its effect alone, once the preference store, the resource root and the build
    // settings it may draw on are in place.
    GameManager::GetSharedInstance();
    SaveErrorNotice::Create(dataDir);
    HouseAdOverlay::Register();
    engine::EventSystem::SetFocusRingColors({UiTheme::FOCUS_RING, UiTheme::FOCUS_RING_EDGE});
    Engine& engine = Engine::Instance();
    engine.SetPlatform(&platform);
    WorldScene::Register();
    InGameScene::Register();
    // The scene is asked for by name, so both scenes have to be registered before this.
    engine.LoadSceneAsync(_options.startScene);

    // A multimap keeps entries with equal keys in the order they were added, so actions on the
    // same frame run in the order of the script's lines.
    std::multimap<uint64_t, Replay::Action> script;
    if (replay) {
        for (const Replay::Action& a : replay->actions()) script.emplace(a.frame, a);
    }
    int64_t frames = _options.frames;
    if (frames < 0 && platform.IsHeadless()) {
        // The 60 extra frames let the last action play out. A replay ending at frame 900 gets
        // max(600, 960) = 960 frames, one ending at frame 100 gets 600. With a window a negative
        // count stays and means no limit.
        frames =
            std::max<int64_t>(DEFAULT_HEADLESS_FRAMES, replay ? static_cast<int64_t>(replay->LastFrame()) + 60 : 0);
    }

    int code = 0;
    auto last = std::chrono::steady_clock::now();
    // A closed window, a signal and the game's own quit all end the loop the same way.
    const auto quitting = [&] {
        return platform.QuitRequested() || QuitSignals::Received() != 0 || engine::Application::IsQuitRequested();
    };
    // Frames count from 1, as in the replay script. With --frames 0 the loop is skipped, yet the
    // final dump and the save still happen.
    for (int64_t f = 1; (frames < 0 || f <= frames) && !quitting(); ++f) {
        std::vector<const Replay::Action*> afterFrame;
        const auto [from, to] = script.equal_range(static_cast<uint64_t>(f));
        for (auto it = from; it != to; ++it) {
            const Replay::Action& a = it->second;
            switch (a.kind) {
                case Replay::Action::Kind::Input:
                    engine::Input::QueueEvent(a.event);
                    break;
                case Replay::Action::Kind::Pause:
                case Replay::Action::Kind::Resume:
                    engine.SetApplicationPause(a.kind == Replay::Action::Kind::Pause);
                    break;
                case Replay::Action::Kind::TapWidget:
                    TapWidget(a.text, static_cast<uint64_t>(f), script);
                    break;
                case Replay::Action::Kind::Screenshot:
                case Replay::Action::Kind::Dump:
                    afterFrame.push_back(&a);
                    break;
            }
        }
        if (platform.IsHeadless()) {
            // No measured time goes in, so a headless run does not depend on how fast the machine
            // is.
            engine.Tick();
        } else {
            // A window runs on real time; a long stall (a dragged window) counts as a tenth of a second.
            const auto now = std::chrono::steady_clock::now();
            const int64_t stepNs = std::chrono::duration_cast<std::chrono::nanoseconds>(now - last).count();
            last = now;
            // The lower bound of one millisecond keeps game time moving when two frames come
            // almost together. A step of 16.7 ms passes unchanged, and one of 3 s becomes 100 ms.
            engine.Tick(std::clamp<int64_t>(stepNs, 1'000'000, 100'000'000));
        }
        window.Update(WindowKeeper::Clock::now());
        for (const Replay::Action* a : afterFrame) {
            if (a->kind == Replay::Action::Kind::Dump) {
                // A failed write is kept for the exit code but does not stop the run.
                if (!StateDump::Write(a->text)) code = 1;
            } else if (!platform.SaveScreenshot(a->text)) {
                Log::Error("Cannot write the screenshot to " + a->text);
                code = 1;
            }
        }
    }
    if (const int signal = QuitSignals::Received()) Log::Info(std::string("Quit on ") + QuitSignals::Name(signal));
    window.Store();  // before the dump, which then shows what the next run starts from

    // Written ahead of the closing pause, so the dump shows the game as it was played and not as
    // paused.
    if (!_options.dumpState.empty() && !StateDump::Write(_options.dumpState)) code = 1;
    if (!_options.screenshot.empty() && !platform.SaveScreenshot(_options.screenshot)) {
        Log::Error("Cannot write the screenshot to " + _options.screenshot);
        code = 1;
    }
    // However the run ends, it saves what going to the background saves.
    engine.SetApplicationPause(true);
    // Asked only after the pause above, because that is when the last save is made; a failure
    // there would otherwise go unreported.
    if (const engine::PrefsStore& store = engine::PlayerPrefs::Store(); !store.Ok()) {
        Log::Error("The progress of this run could not be saved: " + store.Error());
        code = 1;
    }
    PrintBoard();
    engine.Shutdown();
    // The engine is a singleton and the platform belongs to the caller, so the pointer must not be
    // left behind.
    engine.SetPlatform(nullptr);
    return code;
}

void GameApp::TapWidget(const std::string& path, uint64_t frame, std::multimap<uint64_t, Replay::Action>& script)
{
    // Looked up when the tap is due, so a script follows the layout of the screen actually shown.
    const std::optional<glm::vec2> centre = StateDump::WidgetCenter(path);
    // A missing widget is logged and the tap dropped; the run goes on and its exit code does not
    // change.
    if (!centre) {
        Log::Error("Replay: no active widget \"" + path + "\" at frame " + std::to_string(frame));
        return;
    }
    using engine::InputEvent;
    engine::Input::QueueEvent(InputEvent{InputEvent::Type::PointerDown, *centre, engine::Key::Count});
    script.emplace(frame + 1, Replay::Action{frame + 1,
                                             Replay::Action::Kind::Input,
                                             InputEvent{InputEvent::Type::PointerUp, *centre, engine::Key::Count},
                                             {}});
}

void GameApp::PrintBoard() const
{
    const PlayBoardController* board = PlayBoardController::_instance;
    // A run may end in a scene that has no board, and then nothing is printed.
    if (!board) return;
    // Rows from the far edge (z = 3) down, as the board is seen from the camera's side.
    std::cout << "Board after the run (tiers, x to the right, z upwards):\n";
    for (int32_t z = board->_mapSize - 1; z >= 0; --z) {
        for (int32_t x = 0; x < board->_mapSize; ++x) {
            const BlockController* b = board->GetTile(x, z)->GetBlock();
            // An empty tile prints as a dot. On a board of size 4, tabs follow x = 0 to 2 and a
            // line break follows x = 3.
            std::cout << (b ? std::to_string(b->GetTier()) : std::string("."))
                      << (x + 1 < board->_mapSize ? "\t" : "\n");
        }
    }
}
