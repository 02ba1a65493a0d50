#pragma once
// The two screens that end a game. "NoMoreMoveUI": a box over the stuck board with the rearrange, give-up,
// shop and back-to-board buttons. "ResultUI": a title card at the top and the buttons at the bottom, with the
// board left in view between them, where a drag turns the camera.
class NoMoreMoveUIController;
class ResultUIController;

class ResultLayout {
public:
    static NoMoreMoveUIController* BuildNoMoreMove();
    static ResultUIController* BuildResult();
};
