// brickmere-world: the game. See README.md for the options.
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/platform/headless/headless_platform.h"
#ifdef BRICKMERE_HAVE_SDL
#include "engine/audio/audio_device.h"
#include "engine/platform/sdl/sdl_audio_device.h"
#include "engine/platform/sdl/sdl_platform.h"
#endif

namespace {
std::unique_ptr<engine::Platform> CreatePlatform(const GameOptions& options)
{
#ifdef BRICKMERE_HAVE_SDL
    if (!options.headless) {
        std::string error;
        if (auto window = engine::SdlPlatform::Create({options.window, options.assetsDir}, error)) return window;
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
    CLI::App cli{"Brickmere World"};
    GameOptions options;
    uint64_t seed = 0;
    std::string window = "540x960";
    cli.add_option("--data-dir", options.dataDir, "Folder of the save data (default: the user's data folder)");
    cli.add_option("--config", options.configFile, "Settings of the build (default: config/settings.json next to the program)");
    cli.add_option("--assets", options.assetsDir, "Folder of the game's assets (default: next to the program)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of every random draw");
    cli.add_option("--window", window, "Window size WxH");
    cli.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s step");
    cli.add_option("--replay", options.replayFile, "Replay file of input events");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--dump-state", options.dumpState, "Write the final state as JSON to this file");
    cli.add_option("--screenshot", options.screenshot, "Write the last frame as PNG to this file (window only)");
    cli.add_option("--platform", options.platform, "Platform the game behaves as")->check(CLI::IsMember({"desktop", "android", "ios"}));
    cli.add_option("--language", options.language, "Language number the device reports (10 English, 23 Korean, ...)")
        ->check(CLI::Range(0, 42));
    cli.add_option("--clock", options.clock, "Start the game's clock at this local time, \"yyyy/MM/dd HH:mm:ss\"");
    CLI11_PARSE(cli, argc, argv);

    if (seedOption->count() > 0) options.seed = seed;
    int w = 0, h = 0;
    if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
        std::fprintf(stderr, "--window wants WxH, for example 540x960\n");
        return 2;
    }
    options.window = {w, h};
    auto platform = CreatePlatform(options);
#ifdef BRICKMERE_HAVE_SDL
    // A window plays sound; a headless run stays silent (what was played is still recorded).
    std::unique_ptr<engine::SdlAudioDevice> audio;
    if (!platform->IsHeadless()) audio = engine::SdlAudioDevice::Open();
    engine::AudioDevice::Use(audio.get());
    const int code = GameApp(options).Run(*platform);
    engine::AudioDevice::Use(nullptr);
    return code;
#else
    return GameApp(options).Run(*platform);
#endif
}
