#pragma once
// The small loading overlay shown while waiting for an advertisement, a server reply or a scene load. Its
// text cycles through zero to three dots, one step every half second of game time, shown or not. It pushes
// no back-button entry: the back key does not dismiss it.
#include <cstdint>

#include "ui/panel_panel_controller.h"

namespace engine {
class Label;
}

class LoadingUIController : public PanelPanelController {
public:
    static constexpr float REFRESH_INTERVAL = 0.5f;  // one more dot: slow enough to read as waiting, not flicker

    static LoadingUIController* Instance;

    // --- set in the scene
    engine::Label* _loadingText = nullptr;

    // --- state
    int32_t _index = 0;                     // dots shown, 0 to 3
    float _refreshTime = REFRESH_INTERVAL;  // seconds until the next step

    void Awake() override;
    void Start() override;  // starts hidden, showing the text without dots
    void Update() override;
    void OnDestroy() override;

    void SetOnUI();
    void CloseUI();
    // The scene's overlay, when it has one (a video's answers, a sign-in's wait).
    static void Open();
    static void Close();

private:
    void ShowText();
};
