#include "share/share_panel.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/utility.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/services/share_sheet.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "ui/screen_protocol.h"

namespace {
// The picture as PNG over the file, through a temporary name: a failed write keeps the file that was there.
bool WritePicture(engine::Platform& platform, const engine::Picture& picture, const std::string& path,
                  std::string& error)
{
    if (path.empty()) {
        error = "no data folder to keep the picture in";
        return false;
    }
    std::vector<uint8_t> png;
    if (!platform.EncodePng(picture, png)) {
        error = "the picture cannot be encoded as PNG";
        return false;
    }
    return engine::ShareSheet::WriteFileAtomically(path, png, error);
}

// A toast in the player's language; "*" takes the detail (a path, or the system's reason, which stays as given).
std::string ToastText(std::string_view id, std::string_view detail)
{
    return Utility::ReplaceAll(LocalizationManager::GetSharedInstance()->GetLocalizedString(id), "*", detail);
}
}  // namespace

// A wide screen loses a margin on both sides so the photo keeps its tall shape. Past about 1.19 : 1 that margin
// would leave no photo at all: there the photo is the tallest that fits, centred.
SharePanel::PhotoRect SharePanel::PhotoRectFor(glm::ivec2 screen)
{
    const float width = static_cast<float>(screen.x);
    const float ratio = width / static_cast<float>(std::max(screen.y, 1));
    const float inset = ratio > PORTRAIT_RATIO ? (ratio - PORTRAIT_RATIO) * width * SIDE_INSET_SCALE : 0.0f;
    PhotoRect rect;
    rect.x = static_cast<int>(inset);
    rect.width = static_cast<int>(width - 2.0f * inset);
    rect.height = static_cast<int>(static_cast<float>(rect.width) * PHOTO_HEIGHT_PER_WIDTH);
    if (rect.width < 1 || rect.height > screen.y) {
        rect.width = std::min(screen.x, static_cast<int>(static_cast<float>(screen.y) / PHOTO_HEIGHT_PER_WIDTH));
        rect.height = std::min(screen.y, static_cast<int>(static_cast<float>(rect.width) * PHOTO_HEIGHT_PER_WIDTH));
        rect.x = (screen.x - rect.width) / 2;
    }
    return rect;
}

// Without a data folder (a scene built by a test) nothing is written anywhere.
void SharePanel::Awake()
{
    const std::string& folder = engine::ShareSheet::DataFolder();
    _screenShotPath = folder.empty() ? std::string() : folder + SCREEN_SHOT_FILE;
}

void SharePanel::BindButtons(engine::Button* shareButton)
{
    ScreenProtocol::BindClose(_closeButton, this);
    ScreenProtocol::Bind(shareButton, this, &SharePanel::OnClickShareButton);
    if (_toastLabel) _toastLabel->gameObject()->SetActive(false);
    CloseImmediate();
}

void SharePanel::SetOnUI()
{
    SetOnPanel(true);
    StartRoutine(MakePolaroidCoroutine());
    ScreenProtocol::PushBackKey(this);
}

void SharePanel::CloseUI()
{
    ClosePanel();
    ScreenProtocol::RemoveBackKey(this);
}

void SharePanel::BackButtonEvent() { CloseUI(); }

// Where _rawImage shows on screen, for an image centred across the canvas: its layout size and height scaled to
// pixels, kept inside the screen so that rounding never asks for a row that is not there.
glm::ivec4 SharePanel::PictureRect() const
{
    const glm::ivec2 screen = engine::Screen::size();
    if (!_canvas || !_rawImage) return glm::ivec4(0);
    const float scale = _canvas->ScaleFactor();
    const auto* rect = _rawImage->gameObject()->GetComponent<engine::RectTransform>();
    const float w = static_cast<float>(screen.x);
    const float h = static_cast<float>(screen.y);
    const int pw = std::min(screen.x, static_cast<int>(rect->sizeDelta.x * scale));
    const int ph = std::min(screen.y, static_cast<int>(rect->sizeDelta.y * scale));
    const int x = static_cast<int>(w * 0.5f - static_cast<float>(pw) * 0.5f);
    const int y = static_cast<int>(rect->anchoredPosition.y * scale + (h * 0.5f - static_cast<float>(ph) * 0.5f));
    return {std::clamp(x, 0, screen.x - pw), std::clamp(y, 0, screen.y - ph), pw, ph};
}

void SharePanel::OnClickShareButton()
{
    ScreenProtocol::PlayButtonSound();
    OnShareButton();
    StartRoutine(MakePictureCoroutine());
}

void SharePanel::ShowToast(const std::string& text)
{
    if (!_toastLabel) return;
    _toastLabel->text = text;
    _toastLabel->gameObject()->SetActive(true);
    if (_toastRoutine) StopRoutine(_toastRoutine);
    _toastRoutine = StartRoutine(HideToastCoroutine());
}

// --- timed routines

// Taken once the frame is drawn, from the scene camera alone: the interface is not in the photo.
engine::Routine SharePanel::MakePolaroidCoroutine()
{
    co_await engine::EndOfFrame{};
    engine::Platform* platform = engine::Engine::Instance().platform();
    const PhotoRect photo = PhotoRectFor(engine::Screen::size());
    engine::Picture picture;
    if (!platform ||
        !platform->CapturePicture(engine::Platform::Layer::Scene, {photo.x, 0}, {photo.width, photo.height}, picture)) {
        engine::Log::Warning("Share: the photo of the scene cannot be taken");
        co_return;
    }
    platform->SetSpritePicture(PHOTO_SPRITE, picture);
    if (_rawImage) {
        _rawImage->sprite = PHOTO_SPRITE;
        _rawImage->color = glm::vec4(1.0f);
    }
    if (std::string error; !WritePicture(*platform, picture, _screenShotPath, error)) {
        engine::Log::Warning("Share: " + error);
    }
}

// The framed photo as the player sees it, then the share sheet. A picture that cannot be written is not shared:
// the file on disk would be an older one.
engine::Routine SharePanel::MakePictureCoroutine()
{
    co_await engine::EndOfFrame{};
    engine::Platform* platform = engine::Engine::Instance().platform();
    const glm::ivec4 rect = PictureRect();
    engine::Picture picture;
    if (!platform ||
        !platform->CapturePicture(engine::Platform::Layer::Screen, {rect.x, rect.y}, {rect.z, rect.w}, picture)) {
        engine::Log::Warning("Share: the picture cannot be taken");
        ShowToast(ToastText("Share_Toast_NotTaken", {}));
        co_return;
    }
    if (std::string error; !WritePicture(*platform, picture, _screenShotPath, error)) {
        engine::Log::Warning("Share: " + error);
        ShowToast(ToastText("Share_Toast_NotSaved", error));
        co_return;
    }
    const engine::ShareSheet::Record& record = engine::ShareSheet::Share(_screenShotPath, ShareText());
    if (!record.success) {
        ShowToast(ToastText("Share_Toast_NotSaved", record.reason));
    } else {
        // Saved, but something else failed (the viewer): the player still learns where the picture is.
        ShowToast(ToastText("Share_Toast_Saved", record.copy) +
                  (record.reason.empty() ? std::string() : " (" + record.reason + ")"));
    }
}

engine::Routine SharePanel::HideToastCoroutine()
{
    co_await engine::WaitRealtime{TOAST_SECONDS};
    if (_toastLabel) _toastLabel->gameObject()->SetActive(false);
    _toastRoutine = 0;
}
