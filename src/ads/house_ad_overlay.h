#pragma once
// The desktop's house ads as the player sees them: a full-screen card of one of our countries (its sky, its
// landmark going up block by block, its flag and names), an "AD" tag and a close button, over every screen.
// A rewarded video counts down to its reward in a big dial; an interstitial shows its close button once the
// SDK lets it close (a countdown until then). It takes every touch while shown, and holds the back-button
// stack so that no screen behind it reacts (the SDK reads the back key itself). It has no sound of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/house_ad_sdk.h"
#include "ui/ui_theme.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

class HouseAdOverlay : public engine::HouseAdSdk::Presenter {
public:
    static constexpr const char* OBJECT_NAME = "HouseAdOverlay";
    static constexpr int SORTING_ORDER = UiTheme::LOADING_ORDER + 10;  // over every screen, the loading panel too

    static void Register();  // the presenter of the desktop SDK from now on

    void Open(const engine::HouseAdSdk::ShownAd& ad, std::function<void()> close) override;
    void Refresh(const engine::HouseAdSdk::ShownAd& ad) override;
    void Close() override;

    engine::GameObject* root() const { return _root; }
    int32_t country() const { return _country; }

private:
    struct Piece {
        engine::Transform* transform;
        float appearAt;  // seconds after opening
    };
    struct Cloud {
        engine::RectTransform* rect;
        float speed;  // canvas units a second
    };

    void Build(const engine::HouseAdSdk::ShownAd& ad);
    void BuildScenery(engine::Transform* parent);
    void BuildCard(engine::Transform* parent, bool rewarded);
    void BuildCorner(engine::Transform* parent, bool rewarded);
    void Animate(const engine::HouseAdSdk::ShownAd& ad);
    void OnBackKey();

    engine::GameObject* _root = nullptr;
    std::function<void()> _close;
    int32_t _country = 0;
    float _clock = 0.0f;  // seconds shown, stopped while the application is paused

    engine::CanvasGroup* _fade = nullptr;
    engine::RectTransform* _card = nullptr;
    std::vector<Piece> _pieces;
    std::vector<Cloud> _clouds;
    std::vector<engine::Image*> _sparkles;
    engine::Image* _sunGlow = nullptr;

    engine::Button* _closeButton = nullptr;
    engine::Image* _closeHalo = nullptr;
    engine::GameObject* _closeTimer = nullptr;
    engine::Label* _closeTimerText = nullptr;

    engine::Transform* _dial = nullptr;
    engine::Label* _dialText = nullptr;
    engine::GameObject* _dialCheck = nullptr;
    engine::Label* _rewardCaption = nullptr;
    engine::RectTransform* _barFill = nullptr;
    std::string _rewardInText;  // the language's "Reward in * s"
    int _shownSeconds = -1;     // what the labels show, so they are set only when it changes
};
