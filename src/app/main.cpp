// brickmere-world: the game. See README.md for the options.
#include <CLI/CLI.hpp>

#include "app/game_app.h"

int main(int argc, char** argv)
{
    CLI::App cli{"Brickmere World"};
    GameOptions options;
    uint64_t seed = 0;
    std::string window = "540x960";
    cli.add_option("--data-dir", options.dataDir, "Folder of the save data (default: the user's data folder)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of every random draw");
    cli.add_option("--window", window, "Window size WxH");
    cli.add_flag("--headless", options.headless, "Run without a window at a fixed 1/60 s step");
    cli.add_option("--replay", options.replayFile, "Replay file of input events");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--dump-state", options.dumpState, "Write the final state as JSON to this file");
    CLI11_PARSE(cli, argc, argv);

    if (seedOption->count() > 0) options.seed = seed;
    int w = 0, h = 0;
    if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 16384 || h > 16384) {
        std::fprintf(stderr, "--window wants WxH, for example 540x960\n");
        return 2;
    }
    options.window = {w, h};
    return GameApp(options).Run();
}
