#pragma once
// One frame of what to draw, built by the engine (DrawListBuilder) and all a backend's Render gets: the
// view, the sun, the frame's render switches, the meshes by pass, the particles and the interface in paint
// order. Every rule that decides what is drawn and how it looks (hidden objects, tints and fades, clips,
// sorting) is applied already; a backend only turns the entries into its own calls. Positions are world
// units for the 3D part and pixels of the game area (origin bottom left) for the interface; colours are
// display colours with straight alpha.
//
// The list is rebuilt in place every frame: its vectors keep their room, so a steady frame allocates nothing.
// LooksLike compares two lists to the step a picture can show, which is what redrawing on demand asks.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class DrawList {
public:
    // The sun's smallest turn that a frame shows; the day's clip turns it a little every frame.
    static constexpr float SUN_STEP_DEGREES = 1.0f;

    // --- the frame
    struct View {
        bool present = false;  // no main camera: no 3D part, the interface over a plain backdrop
        glm::mat4 view{1.0f};  // world to camera space (x right, y up, z forward)
        glm::mat4 projection{1.0f};
        glm::vec3 position{0.0f};
        glm::vec4 background{0.0f};  // the camera's background colour; the backdrop derives from it
    };
    struct Sun {
        bool present = false;                   // the first active light
        glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit, the way the light travels
        glm::vec3 color{1.0f};
        float intensity = 0;
        Light::Shadows shadows = Light::Shadows::None;
    };
    struct Switches {
        bool shadows = false;
        bool bloom = false;
        bool grading = false;              // colour grading and the vignette
        std::optional<glm::vec4> ambient;  // the scene's ambient light; unset, derived from the background
    };

    // --- 3D
    struct MeshDraw {
        std::shared_ptr<const Mesh> mesh;  // never null, never without vertices
        glm::mat4 model{1.0f};
        glm::vec4 color{1.0f};     // "_Albedo" * "_Color" * "_TintColor"; multiplies the vertex colours
        glm::vec4 emission{0.0f};  // "_EmissionColor", its alpha the strength; zero when the material has none
        glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // world
        float viewDepth = 0;    // the sort key: the far side of the bounds (opaque), the origin (transparent)
        uint64_t stateKey = 0;  // equal for the same mesh in the same colours: candidates for one instanced call
        bool castShadows = true;
        bool isStatic = false;  // scenery, ground, board tiles: may be kept in a cached image
        bool backdrop = false;  // out of the haze's extent (MeshRenderer::backdrop)
    };
    struct Particle {
        glm::vec3 position{0.0f};  // world centre
        float size = 0;            // diameter
        glm::vec4 color{0.0f};
    };

    // --- interface
    struct Clip {
        glm::vec2 min{-1e9f}, max{1e9f};  // game-area pixels; the default clips nothing
        bool IsNone() const { return min == glm::vec2(-1e9f) && max == glm::vec2(1e9f); }
        bool operator==(const Clip&) const = default;
    };
    enum class Align : uint8_t { Left, Center, Right };  // of a text across its rectangle
    struct UiDraw {
        enum class Kind : uint8_t { Quad, Text };
        Kind kind = Kind::Quad;
        Rect rect;              // a quad's rectangle; a text's rectangle to place it in by its alignment
        glm::vec4 color{1.0f};  // after the buttons' tints and the groups' fades, alpha above zero
        Clip clip;
        // a quad
        float cornerRadius = 0;  // pixels, at most half the shorter side
        std::string sprite;      // a resource path, empty for a plain fill
        // a text: laid out at pixelSize within wrapWidth, then drawn scale times as large
        std::string text;
        std::string font;
        int pixelSize = 0;
        int wrapWidth = 0;
        Align alignment = Align::Center;
        float scale = 1.0f;

        bool LooksLike(const UiDraw& shown) const;  // to the step of InterfaceLooksLike
    };

    // --- building (DrawListBuilder)
    void Clear();     // empties every part and keeps the room
    UiDraw& AddUi();  // the next interface entry, its fields still those of an older frame: set every one

    // --- reading
    glm::ivec2 screen{0};
    uint64_t frame = 0;  // the engine frame it shows: a backend that draws it again (a screenshot) can tell
    View view;
    Sun sun;
    Switches switches;
    std::vector<MeshDraw> opaque;       // front to back
    std::vector<MeshDraw> transparent;  // back to front
    std::vector<Particle> particles;
    bool particlesLive = false;  // a shown particle system plays or has particles left
    std::span<const UiDraw> ui() const { return {_ui.data(), _uiCount}; }  // in paint order
    size_t QuadCount() const;
    size_t TextCount() const;

    // --- redrawing on demand
    // The same entries, texts, sprites and switches, and every number within one step of what the picture
    // shows: a colour within one display level, a place within a thousandth of a unit (or pixel), the sun's
    // direction within a degree (so that the slow day-night light redraws every few seconds). Particles
    // count only by their number: a live system redraws anyway.
    bool LooksLike(const DrawList& shown) const;
    // Whether only the lighting moved on: the sun, the ambient light, the background and the meshes' colours may
    // differ; the view, every entry and every place look as shown.
    bool DiffersOnlyInLight(const DrawList& shown) const;
    // The interface alone, to the same step: whether an image drawn from shown still shows this frame's.
    bool InterfaceLooksLike(std::span<const UiDraw> shown) const;

private:
    std::vector<UiDraw> _ui;  // the first _uiCount are this frame's; the rest keep their strings' room
    size_t _uiCount = 0;
};

}  // namespace engine
