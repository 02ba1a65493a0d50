/*
 * Keeps the switches and the ambient light in one process-wide record that the static accessors
 * reach through S().
 */
#include "engine/render/render_settings.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {
struct Settings {
    bool shadows = true;
    // One true per effect; with a larger count, entries not listed here would start false.
    std::array<bool, RenderSettings::POST_EFFECT_COUNT> postEffects{true, true};
    std::optional<glm::vec4> ambientLight;
};

// Built on the first call, so it works even during another file's static initialisation.
Settings& S()
{
    static Settings settings;
    return settings;
}

bool InRange(int index) { return index >= 0 && index < RenderSettings::POST_EFFECT_COUNT; }
}  // namespace

bool RenderSettings::shadows() { return S().shadows; }
void RenderSettings::SetShadows(bool on) { S().shadows = on; }

// The range check comes first, since the cast would turn -1 into a huge index.
bool RenderSettings::postEffect(int index) { return InRange(index) && S().postEffects[static_cast<size_t>(index)]; }

void RenderSettings::SetPostEffect(int index, bool on)
{
    if (InRange(index)) S().postEffects[static_cast<size_t>(index)] = on;
}

std::optional<glm::vec4> RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const glm::vec4& color) { S().ambientLight = color; }
void RenderSettings::ResetSceneLighting() { S().ambientLight.reset(); }

void RenderSettings::Reset() { S() = Settings{}; }

}  // namespace engine
