#include "share/share_while_playing_ui_controller.h"

#include "engine/core/build_settings.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

ShareWhilePlayingUIController* ShareWhilePlayingUIController::Instance = nullptr;

void ShareWhilePlayingUIController::Awake()
{
    Instance = this;
    SharePanel::Awake();
}

void ShareWhilePlayingUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    SharePanel::OnDestroy();
}

// The app's mark stands for an app the share goes to directly; a desktop has no such app, so the check is false.
void ShareWhilePlayingUIController::Start()
{
    if (_twitterImage) _twitterImage->gameObject()->SetActive(false);
    BindButtons(_twitterButton);
}

// A line break, the download link when one is set, then the hashtag line; "ShareText" replaces all of it.
std::string ShareWhilePlayingUIController::ShareText() const
{
    if (std::string text = engine::BuildSettings::Get(TEXT_SETTING); !text.empty()) return text;
    const std::string link = engine::BuildSettings::Get(DOWNLOAD_LINK_SETTING);
    const std::string hashtags = engine::BuildSettings::Get(HASHTAG_SETTING, DEFAULT_HASHTAGS);
    std::string text = "\n";
    if (!link.empty()) text.append("Download Link : ").append(link).append("\n");
    text.append(hashtags.empty() ? std::string(DEFAULT_HASHTAGS) : hashtags);
    return text;
}
