#pragma once
// The screens that turn a rewarded video into something for the player. "ShopUI" (both scenes): the four items
// on show, the free-item button or the countdown to the next, and an information bubble. "StartAdUI" (play
// scene): the best building found so far, standing in a window of the box, with the offer to start with it.
class ShopUIController;
class StartAdUIController;

class AdsLayout {
public:
    static ShopUIController* BuildShop();
    static StartAdUIController* BuildStartAd();
};
