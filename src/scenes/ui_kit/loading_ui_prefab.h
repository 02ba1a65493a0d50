#pragma once
// The loading overlay of a scene ("LoadingUI"): a small card with an hourglass and the cycling "Loading" text,
// over a light dimmer that takes every touch. Drawn over every other layer.
class LoadingUIController;

class LoadingUIPrefab {
public:
    static LoadingUIController* Build();
};
