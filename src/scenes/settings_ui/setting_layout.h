#pragma once
// The settings screen and the language list it opens, built hidden; both scenes hold them.
namespace engine {
class Light;
}
class SettingUIController;

class SettingLayout {
public:
    // worldSun: the world scene's sun, which follows the graphics level there; null in the play scene.
    static SettingUIController* Build(engine::Light* worldSun);
};
