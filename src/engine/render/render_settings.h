#pragma once
// Quality switches of the renderer and the scene's ambient light. The game's graphics level sets the
// switches and they hold across scenes; the ambient light belongs to the scene that sets it. The
// window backend reads them every frame; the headless backend only keeps them.
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class RenderSettings {
public:
    enum class PostEffect { Bloom = 0, ColorGrading = 1 };  // ColorGrading includes the vignette
    static constexpr int POST_EFFECT_COUNT = 2;

    // --- sun shadows (drawn when this is on and the light asks for them)
    static bool shadows();
    static void SetShadows(bool on);

    // --- post effects by index, as the graphics level numbers them; out of range reads false
    static bool postEffect(int index);
    static void SetPostEffect(int index, bool on);
    static bool postEffect(PostEffect effect) { return postEffect(static_cast<int>(effect)); }

    // --- the scene's ambient light, a display colour lighting every surface evenly; unset, the renderer
    // derives it from the camera's background. Each scene starts unset.
    static std::optional<glm::vec4> ambientLight();
    static void SetAmbientLight(const glm::vec4& color);
    static void ResetSceneLighting();  // as a scene loads: back to the derived ambient

    static void Reset();  // everything on, no ambient light set
};

}  // namespace engine
