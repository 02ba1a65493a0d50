#pragma once
// Quality switches of the renderer. The game's graphics level sets them; the window backend reads
// them every frame. The headless backend ignores them.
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

    static void Reset();  // everything on
};

}  // namespace engine
