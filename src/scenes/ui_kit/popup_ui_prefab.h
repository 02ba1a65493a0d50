#pragma once
// The generic message popup of a scene ("PopupUI"): a titled cream box with the message, OK and cancel (or
// sign-in) buttons and a corner close button, over a dimmer that takes every touch.
class PopupUIController;

class PopupUIPrefab {
public:
    static PopupUIController* Build();
};
