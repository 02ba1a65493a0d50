#pragma once
// One run of the game: the data folder, the preference store, the first scene and the frame loop,
// with the scripted input and the state dump that automation uses.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "app/replay.h"
#include "data/scene_names.h"

namespace engine {
class Platform;
}

struct GameOptions {
    std::string dataDir;     // empty: the user's data folder
    std::string assetsDir;   // empty: the build's asset folder
    std::string configFile;  // empty: the build's config/settings.json
    std::optional<uint64_t> seed;
    glm::ivec2 window{540, 960};
    bool windowGiven = false;  // --window: its size wins over the stored window's
    bool headless = false;
    std::string replayFile;
    int64_t frames = -1;  // -1: as long as the replay needs, at least DEFAULT_HEADLESS_FRAMES
    std::string dumpState;
    std::string screenshot;
    std::string platform = "desktop";
    std::string clock;  // empty: the device clock
    // The first scene; automation and tests may start in the play scene.
    std::string startScene = SceneNames::WORLD_SCENE;
    int32_t language = -1;  // a language number standing in for the device's; -1: the device's own
};

class GameApp {
public:
    static constexpr int64_t DEFAULT_HEADLESS_FRAMES = 600;

    explicit GameApp(GameOptions options) : _options(std::move(options)) {}
    int Run(engine::Platform& platform);  // the process exit code

    static std::string DefaultDataDir();
    // "assets" and "config/settings.json" next to the program (the build tree), else where an install puts
    // them beside its bin folder: ../share/brickmere-world/.
    static std::string DefaultAssetsDir();
    static std::string DefaultConfigFile();

private:
    bool PrepareDataDir(std::string& dir);
    void PrintBoard() const;
    // Presses the widget now and lets go on the next frame.
    static void TapWidget(const std::string& path, uint64_t frame, std::multimap<uint64_t, Replay::Action>& script);

    GameOptions _options;
};
