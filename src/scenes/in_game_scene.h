#pragma once
// "InGameScene": the play scene with its camera, light, board, effects and the touch area.
class InGameScene {
public:
    static constexpr const char* NAME = "InGameScene";
    static void Register();
    static void Build();
};
