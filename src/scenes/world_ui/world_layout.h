#pragma once
// The interface of the world scene: the country-select bars over a drag area, the opening logo, and the
// difficulty screen with its card strip. Each is built hidden or off screen until the scene asks for it.
namespace engine {
class Transform;
}
class DifficultySelectUIController;
class WorldCamAction;
class WorldMainUIController;
class WorldUIController;

class WorldLayout {
public:
    static WorldMainUIController* BuildCountrySelect();
    // The logo's clip ends by handing over to startAction.
    static WorldUIController* BuildRoot(WorldCamAction* startAction);
    static DifficultySelectUIController* BuildDifficultySelect();
};
