#pragma once
// The share screen of the play screen. Its text carries the download link and the hashtag line (settings), or
// the whole text from the setting "ShareText" when that is set.
#include "share/share_panel.h"

class ShareWhilePlayingUIController : public SharePanel {
public:
    static constexpr const char* DOWNLOAD_LINK_SETTING = "ShareDownloadLink";
    static constexpr const char* HASHTAG_SETTING = "ShareHashtags";
    static constexpr const char* TEXT_SETTING = "ShareText";
    static constexpr const char* DEFAULT_HASHTAGS = "#brickmere #BrickmereWorld";

    static ShareWhilePlayingUIController* Instance;

    // --- set in the scene
    engine::Button* _twitterButton = nullptr;  // the share button
    engine::Image* _twitterImage = nullptr;    // the app's mark on that button, shown when the app is there

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string ShareText() const override;
};
