#pragma once
// The names of the game's two scenes, in one place: the game loads them by these names, the scene builders
// register under them and the command line offers them.
class SceneNames {
public:
    static constexpr const char* WORLD_SCENE = "WorldScene";     // the home screen with the country models
    static constexpr const char* IN_GAME_SCENE = "InGameScene";  // the board
};
