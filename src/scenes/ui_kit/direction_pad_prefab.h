#pragma once
// The on-screen direction pad of the play scene ("DirectionPad"): four arrow buttons around a handle that can
// be held and dragged elsewhere. Shown only when isControllerOn (the desktop has the arrow keys).
class ControllerManager;

class DirectionPadPrefab {
public:
    static ControllerManager* Build(bool isControllerOn);
};
