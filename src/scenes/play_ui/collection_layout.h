#pragma once
// "BlockInfoUI": the building collection. A cream frame with the title, the country's name and the close button
// around a tall window onto the tower: a scroll area of rows (a 3D building, its level, number
// and name, the reward button) beside the gauge. Behind the window, in front of the camera, a sky backdrop
// hides the board.
namespace engine {
class Camera;
}
class BlockInfoUIController;

class CollectionLayout {
public:
    static BlockInfoUIController* Build(engine::Camera* camera);
};
