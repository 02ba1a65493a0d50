#pragma once
// What both share screens do the same way: on opening, a photo of the 3D scene (the scene camera alone, cut to a
// polaroid's proportions) shown in the frame and kept as "TempScreenShot.png" in the data folder; on the share
// button, the framed photo captured as the screen shows it, written over that file and handed to the share sheet
// with the screen's text. A toast under the buttons says where the picture went, or why it did not.
#include <string>

#include <glm/glm.hpp>

#include "ui/panel_controller.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
}  // namespace engine

class SharePanel : public PanelController {
public:
    static constexpr const char* SCREEN_SHOT_FILE = "/TempScreenShot.png";
    static constexpr const char* PHOTO_SPRITE = "Share/Photo";  // the photo, as the interface shows it
    static constexpr float PORTRAIT_RATIO = 0.5622189f;         // wider screens lose a margin on both sides
    static constexpr float SIDE_INSET_SCALE = 0.8f;
    static constexpr float PHOTO_HEIGHT_PER_WIDTH = 1.6163f;
    static constexpr float TOAST_SECONDS = 4.0f;  // real time: readable whatever the game's time scale

    // The photo's rectangle in screen pixels, from the bottom left: inset a, width w = W - 2a, height w x 1.6163.
    struct PhotoRect {
        int x = 0;
        int width = 0;
        int height = 0;
    };
    static PhotoRect PhotoRectFor(glm::ivec2 screen);

    // --- set in the scene
    engine::Button* _closeButton = nullptr;
    engine::Image* _rawImage = nullptr;    // the photo inside the frame; anchored at the canvas centre
    engine::Canvas* _canvas = nullptr;     // its size in layout units converts them to screen pixels
    engine::Label* _toastLabel = nullptr;  // the share's outcome, shown for a while
    std::string _screenShotPath;

    void Awake() override;  // composes _screenShotPath

    void SetOnUI();
    void CloseUI();
    void BackButtonEvent();
    virtual std::string ShareText() const = 0;  // handed to the share sheet with the picture

    // The rectangle of the screen that _rawImage covers, in pixels from the bottom left.
    glm::ivec4 PictureRect() const;

protected:
    void BindButtons(engine::Button* shareButton);  // the close and share buttons; then the panel hides at once
    virtual void OnShareButton() {}                 // after the click sound, before the picture is taken

private:
    void OnClickShareButton();
    void ShowToast(const std::string& text);
    engine::Routine MakePolaroidCoroutine();
    engine::Routine MakePictureCoroutine();
    engine::Routine HideToastCoroutine();

    engine::RoutineId _toastRoutine = 0;
};
