#pragma once
// The share screen of the result screen. Each press of its share button also advances a Share mission, whether or
// not the player goes on to share the picture anywhere.
#include "share/share_panel.h"

class ShareUIController : public SharePanel {
public:
    static ShareUIController* Instance;

    // --- set in the scene
    engine::Button* _instaButton = nullptr;  // the share button

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string ShareText() const override { return {}; }

protected:
    void OnShareButton() override;
};
