#pragma once
// The visual language of every screen: one palette, one set of corner radii and shadows, one type scale.
// Warm cream boxes with a soft drop shadow under a deep teal title band, bright rounded buttons with a darker
// lip below them (orange for the main action, teal for the other, red for danger), white text on colour and
// navy text on cream. All sizes are canvas units of the 750 x 1334 reference.
#include <string>

#include <glm/glm.hpp>

class UiTheme {
public:
    enum class ButtonStyle { Primary, Secondary, Danger, Neutral };
    enum class TextStyle { Title, Body, Button, Caption, Count };

    struct ButtonColors {
        glm::vec4 face;
        glm::vec4 lip;    // the darker edge below the face
        glm::vec4 shine;  // the light band over its upper half
    };
    struct TextLook {
        glm::vec4 color;
        float size;    // the largest size; labels shrink to fit down to MIN_TEXT_SIZE
        int maxLines;  // 0: as many as the height holds
    };

    // --- palette
    static inline const glm::vec4 DIMMER{0.03f, 0.06f, 0.13f, 0.62f};  // behind a shown panel
    // Behind a popup over another screen: deep enough that the screen's edges do not frame the popup.
    static inline const glm::vec4 DIMMER_OVER_SCREEN{0.03f, 0.06f, 0.13f, 0.95f};
    static inline const glm::vec4 LOADING_DIMMER{0.03f, 0.06f, 0.13f, 0.45f};
    static inline const glm::vec4 PANEL{1.0f, 0.965f, 0.905f, 1.0f};       // cream
    static inline const glm::vec4 PANEL_INSET{0.96f, 0.90f, 0.80f, 1.0f};  // wells and separators on cream
    static inline const glm::vec4 TITLE_BAND{0.10f, 0.30f, 0.40f, 1.0f};   // deep teal
    static inline const glm::vec4 TITLE_BAND_LIP{0.06f, 0.19f, 0.27f, 1.0f};
    static inline const glm::vec4 SHADOW{0.0f, 0.03f, 0.10f, 0.30f};
    static inline const glm::vec4 TEXT_ON_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const glm::vec4 TEXT_ON_PANEL{0.17f, 0.22f, 0.32f, 1.0f};  // navy
    static inline const glm::vec4 BADGE{0.93f, 0.30f, 0.33f, 1.0f};
    static inline const glm::vec4 INVISIBLE{0.0f, 0.0f, 0.0f, 0.0f};  // touch areas that draw nothing
    // The keyboard's focus: white inside a deep teal edge, seen on cream, orange and the 3D world alike.
    static inline const glm::vec4 FOCUS_RING{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const glm::vec4 FOCUS_RING_EDGE{0.06f, 0.19f, 0.27f, 1.0f};

    static ButtonColors Colors(ButtonStyle style);
    static TextLook Look(TextStyle style);

    // --- shapes
    static constexpr float PANEL_RADIUS = 36.0f;
    static constexpr float BAND_RADIUS = 26.0f;
    static constexpr float BUTTON_RADIUS = 30.0f;
    static constexpr float LIP_DEPTH = 8.0f;  // how far a button's lip shows below it
    static inline const glm::vec2 SHADOW_OFFSET{0.0f, -12.0f};
    static constexpr float SHADOW_GROW = 6.0f;  // a shadow is this much larger on each side
    static constexpr float PADDING = 28.0f;     // inside boxes and bands
    static constexpr float ICON_TEXT_GAP = 12.0f;

    // --- type
    static constexpr float MIN_TEXT_SIZE = 20.0f;

    // --- layers: the order of the canvases, the play picture's interface at the bottom
    static constexpr int HUD_ORDER = 0;
    static constexpr int PAD_ORDER = 5;
    static constexpr int PANEL_ORDER = 10;    // screens
    static constexpr int POPUP_ORDER = 20;    // the message popup, over any screen
    static constexpr int LOADING_ORDER = 30;  // over everything

    // The current language's regular font; the Latin one before a language is loaded.
    static std::string Font();
};
