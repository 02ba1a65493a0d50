#pragma once
// "InGameScene": the play scene with its camera, light, board, effects and the touch area.
class InGameScene {
public:
    static void Register();
    static void Build();
};
