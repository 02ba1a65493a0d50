#pragma once
// "WorldScene": the home screen. The eight country islands in one row under the world anchor over a sea
// globe, the camera and its pose markers, the country-select interface, the difficulty screen and the logo.
class WorldScene {
public:
    static void Register();
    static void Build();
};
