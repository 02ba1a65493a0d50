// brickmere-world: the game. See README.md for the options.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "app/game_app.h"
#include "data/scene_names.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/platform/headless/headless_platform.h"
#ifdef BRICKMERE_HAVE_SDL
#include "engine/audio/audio_device.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_platform.h"
#endif

namespace fs = std::filesystem;

namespace {
// Numbers on the command line are read whole, and a wrong one is named plainly: "12abc" is not 12.
CLI::Validator WholeNumber(uint64_t min, uint64_t max)
{
    // Serves twice, in the error message and as the option's description in the help. For 0 to 42
    // it reads "0..42", and an input of 50 gives "must be 0..42, not 50".
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    // The bounds and the text are captured by value, since the validator is used long after this
    // function has returned. By the library's rule an empty result accepts the input and any other
    // text is the error.
    return CLI::Validator(
        [min, max, range](std::string& input) -> std::string {
            uint64_t value = 0;
            switch (engine::NumberText::ParseWhole(input, min, max, value)) {
                case engine::NumberText::Result::Ok:
                    return {};
                case engine::NumberText::Result::NotANumber:
                    return "\"" + input + "\" is not a whole number";
                case engine::NumberText::Result::OutOfRange:
                    break;
            }
            return "must be " + range + ", not " + input;
        },
        range);
}

// In GameOptions an empty string means that the option was not given. Without this check,
// --data-dir "" from an unset shell variable would quietly pick the default folder.
const CLI::Validator NOT_EMPTY(
    [](std::string& input) { return input.empty() ? std::string("must not be empty") : std::string(); }, "");

// "540x960": two whole numbers of pixels, nothing before, between or after them.
std::optional<glm::ivec2> ParseWindowSize(std::string_view text)
{
    // Splitting at the first x is enough: "540x960x2" leaves "960x2" as the second part, and its
    // number does not reach the end of the text.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    glm::ivec2 size{0, 0};
    const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        const auto [at, ec] = std::from_chars(parts[i].data(), end, size[i]);
        // A value too large for an int sets ec, and trailing characters leave at short of end. A
        // leading blank or plus sign is not accepted by from_chars, and a negative number falls
        // below 64.
        if (ec != std::errc() || at != end || size[i] < 64 || size[i] > 16384) return std::nullopt;
    }
    return size;
}

// An asset folder is the game's when it holds the English texts, which every language falls back to.
std::string CheckAssetsDir(const std::string& dir)
{
    // The result is empty when the folder will do, else the whole message to print. The error code
    // overloads keep an unreadable path from throwing; it fails the test like a missing one.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "--assets: " + dir + " is not a folder";
    if (!fs::is_regular_file(fs::path(dir) / "Language" / "BKMW_en.xml", ec)) {
        return "--assets: " + dir + " does not hold the game's assets (no Language/BKMW_en.xml)";
    }
    return {};
}

std::unique_ptr<engine::Platform> CreatePlatform(const GameOptions& options)
{
#ifdef BRICKMERE_HAVE_SDL
    if (!options.headless) {
        std::string error;
        // The same choice of asset folder as GameApp::Run makes, needed here already because the
        // window is created before Run sets the resource root.
        const std::string assets = options.assetsDir.empty() ? GameApp::DefaultAssetsDir() : options.assetsDir;
        if (auto window = engine::SdlPlatform::Create({options.window, assets}, error)) return window;
        engine::Log::Error("No window (" + error + "): running headless");
    }
#else
    if (!options.headless) engine::Log::Warning("This build has no window backend: running headless");
#endif
    return std::make_unique<engine::HeadlessPlatform>(options.window);
}
}  // namespace

int main(int argc, char** argv)
{
    CLI::App cli{
        "Brickmere World: a 3D sliding-merge puzzle. Slide the buildings of the board, merge equal tiers\n"
        "into the next one and raise each country's landmark.",
        "brickmere-world"};
    cli.set_version_flag("--version", std::string("brickmere-world ") + engine::Application::version(),
                         "Print the version and exit");
    // The exit codes in this text are those returned by main and GameApp::Run, so a change to
    // either belongs here too.
    cli.footer(
        "Play: swipe on the board with the mouse or use the arrow keys; Escape goes back (or pauses); E arms\n"
        "the magic wand; F11 or Alt+Enter toggles full screen. Tab (or the arrows on a screen) moves between\n"
        "buttons and Enter or Space presses one. A gamepad works too: the stick or d-pad swipes, A confirms,\n"
        "B goes back, Start pauses, the shoulders arm the items. The window's size, place and full screen are\n"
        "remembered in the data folder ($XDG_DATA_HOME/brickmere-world, else ~/.local/share/brickmere-world).\n"
        "Exit codes: 0 done, 1 a save, dump or screenshot that could not be written, 2 a wrong command line\n"
        "or replay, 3 the game already running on the data folder.");
    GameOptions options;
    // Parsed into a plain number first. As 0 is a valid seed, only the option's count can tell
    // whether one was given.
    uint64_t seed = 0;
    std::string window = "540x960";
    cli.add_option("--data-dir", options.dataDir, "Folder of the save data (default: the user's data folder)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    // The emptied description keeps the validator's own wording out of the help, which already
    // shows FILE.
    cli.add_option(
           "--config", options.configFile,
           "Settings of the build (default: config/settings.json next to the program, else ../share/brickmere-world)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    cli.add_option("--assets", options.assetsDir,
                   "Folder of the game's assets (default: next to the program, else ../share/brickmere-world)")
        ->type_name("DIR")
        ->check(NOT_EMPTY);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of every random draw")
                           ->check(WholeNumber(0, std::numeric_limits<uint64_t>::max()));
    auto* windowOption =
        cli.add_option("--window", window, "Window size WxH, 64x64 to 16384x16384 (default 540x960 or the last one)")
            ->type_name("WxH");
    cli.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s step");
    cli.add_option("--replay", options.replayFile, "Replay file of input events")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    // The lower bound is 0, so the -1 that stands for "not given" cannot be typed. The upper bound
    // is what options.frames can hold, and its long range is left out of the help.
    cli.add_option("--frames", options.frames, "Stop after this many frames (at most 1000000)")
        ->check(WholeNumber(0, std::numeric_limits<int64_t>::max()).description(""));
    cli.add_option("--dump-state", options.dumpState, "Write the final state as JSON to this file")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as PNG to this file (window only)")
        ->type_name("FILE")
        ->check(NOT_EMPTY);
    cli.add_option("--platform", options.platform, "Platform the game behaves as")
        ->check(CLI::IsMember({"desktop", "android", "ios"}));
    // The default of -1 lies outside the accepted range and so survives only when the option is
    // absent.
    cli.add_option("--language", options.language, "Language number the device reports (10 English, 23 Korean, ...)")
        ->check(WholeNumber(0, 42));
    cli.add_option("--start-scene", options.startScene, "The first scene: WorldScene (the game's start) or InGameScene")
        ->check(CLI::IsMember({SceneNames::WORLD_SCENE, SceneNames::IN_GAME_SCENE}));
    cli.add_option("--clock", options.clock, "Start the game's clock at this local time, \"yyyy/MM/dd HH:mm:ss\"")
        ->type_name("TIME")
        ->check(NOT_EMPTY);
    try {
        // The validators attached above run in here, and what they reject arrives as a ParseError.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help is a success; every mistake is a usage error, as the checks below.
        return cli.exit(e) == 0 ? 0 : 2;
    }

    // Far more frames than any run needs would look like a hang: the run stops at the bound replays share.
    if (options.frames > static_cast<int64_t>(Replay::MAX_FRAME)) {
        engine::Log::Warning("--frames " + std::to_string(options.frames) + " is more than " +
                             std::to_string(Replay::MAX_FRAME) + ": the run stops after " +
                             std::to_string(Replay::MAX_FRAME));
        // Lowered before the platform is made, so Run sees only the bounded count.
        options.frames = static_cast<int64_t>(Replay::MAX_FRAME);
    }
    if (!options.assetsDir.empty()) {
        // Applies to a folder named by the user. An empty fault means the folder passed.
        if (const std::string fault = CheckAssetsDir(options.assetsDir); !fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            return 2;
        }
    }
    if (seedOption->count() > 0) options.seed = seed;
    // Parsed even when the option is absent, because the default text goes the same way: "540x960"
    // becomes {540, 960}.
    const std::optional<glm::ivec2> size = ParseWindowSize(window);
    if (!size) {
        std::fprintf(stderr, "--window wants WxH from 64x64 to 16384x16384, for example 540x960, not %s\n",
                     window.c_str());
        return 2;
    }
    options.window = *size;
    // Kept apart from the size itself: the default and a typed 540x960 give equal sizes, but only
    // the typed one fixes the window.
    options.windowGiven = windowOption->count() > 0;
    // Run only borrows the platform, so it is owned here and lives until main returns.
    auto platform = CreatePlatform(options);
#ifdef BRICKMERE_HAVE_SDL
    // A window plays sound; a headless run stays silent (what was played is still recorded).
    std::unique_ptr<engine::SdlAudioDevice> audio;
    if (!platform->IsHeadless()) audio = engine::SdlAudioDevice::Open();
    // Null on a headless run, where nothing was opened. The engine keeps a bare pointer, and
    // ownership stays with audio.
    engine::AudioDevice::Use(audio.get());
    const int code = GameApp(options).Run(*platform);
    // Withdrawn before audio is destroyed at the end of main, so that no dangling pointer remains
    // registered.
    engine::AudioDevice::Use(nullptr);
    return code;
#else
    return GameApp(options).Run(*platform);
#endif
}
