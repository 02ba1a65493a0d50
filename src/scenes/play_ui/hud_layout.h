#pragma once
// The play scene's heads-up display ("PlaySceneUI"): the building info and the round buttons along the top,
// the tier strip under them, the item tray along the bottom and the hint bar of an armed item.
class PlaySceneUIController;

class HudLayout {
public:
    static PlaySceneUIController* Build();
};
