#include "engine/platform/sdl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"

namespace engine {

namespace {
const char* const LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uNormalOffset;
uniform vec4 uBaseColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
invariant gl_Position;  // the depth pass must land on the very same depths
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    // Colours are authored in display space; light adds up in linear space.
    vColor = vec4(pow(max(aColor.rgb, vec3(0.0)), vec3(2.2)), aColor.a) * uBaseColor;
    // Looking the shadow up a little off the surface keeps lit faces free of acne.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* const LIT_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
uniform vec3 uEmission;
uniform vec4 uBaseColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uHazeColor;
uniform vec3 uHazeRange;  // start and end distance, strength at the end
uniform sampler2DShadow uShadowMap;
uniform int uShadowTaps;
uniform float uShadowTexel;
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 fragGlow;

// Linear up to 0.8, then a soft shoulder towards 1, so the designed colours stay as they are.
vec3 ToneMap(vec3 c)
{
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + over * 0.2 / (over + 0.2);
}

// Close to pow(c, 1 / 2.2) over 0..1 at a fraction of the cost.
vec3 Encode(vec3 c)
{
    return 1.138 * sqrt(c) - 0.138 * c;
}

float Lit()
{
    if (uShadowTaps == 0) return 1.0;
    if (any(lessThan(vShadow.xy, vec2(0.0))) || any(greaterThan(vShadow.xy, vec2(1.0)))) return 1.0;
    // A receiver beyond the casters' depth range still compares against them.
    vec3 p = vec3(vShadow.xy, min(vShadow.z, 1.0) - 0.0015);
    // One compared lookup filters 2x2 texels; soft shadows take four of them further apart.
    if (uShadowTaps == 1) return texture(uShadowMap, p);
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = (vec2(i & 1, i >> 1) * 2.0 - 1.0) * 1.2 * uShadowTexel;
        sum += texture(uShadowMap, vec3(p.xy + o, p.z));
    }
    return sum * 0.25;
}

void main()
{
    vec3 albedo = vColor.rgb;
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uCameraPosition - vWorld);
    float ndl = max(dot(n, uSunDirection), 0.0);
    float sun = ndl > 0.0 ? ndl * Lit() : 0.0;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 h = normalize(uSunDirection + v);
    float s2 = max(dot(n, h), 0.0);
    s2 *= s2;
    float s4 = s2 * s2, s16 = s4 * s4 * s4 * s4;
    float specular = s16 * s16 * s16 * 0.22 * sun;  // a power of 48, without pow
    float facing = 1.0 - max(dot(n, v), 0.0);
    float rim = facing * facing * facing * facing * 0.35;
    // Highlights follow the material's tint, so that a model tinted black reads as a plain silhouette.
    float tint = max(uBaseColor.r, max(uBaseColor.g, uBaseColor.b));
    vec3 color = albedo * (ambient + uSunColor * sun) + uSunColor * specular * tint + uSkyAmbient * rim * albedo;
    // Far surfaces take on the colour of the air, as the backdrop behind them has.
    float far = smoothstep(uHazeRange.x, uHazeRange.y, length(uCameraPosition - vWorld)) * uHazeRange.z;
    color = mix(color, uHazeColor, far) + uEmission;
    // Shaded to display colours here, where only covered pixels pay for it; what goes beyond white
    // (emissive parts, the brightest highlights) is kept as glow for the bloom, at half scale.
    fragColor = vec4(Encode(ToneMap(color)), vColor.a);
    fragGlow = vec4(min(max(color - 1.0, 0.0) * 0.5, 1.0), vColor.a);
}
)";

const char* const DEPTH_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
invariant gl_Position;
void main()
{
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const DEPTH_FRAGMENT = R"(#version 330 core
void main() {}
)";

constexpr float ALPHA_OPAQUE = 0.999f;
constexpr float EMISSION_GAIN = 2.2f;  // emissive parts rise above the bloom threshold
constexpr float SUN_GAIN = 0.85f;
constexpr float MAX_EXPOSURE = 1.9f;
const glm::vec3 NIGHT_TINT(0.72f, 0.86f, 1.3f);
constexpr float MAX_HAZE = 0.3f;
const glm::vec3 LUMINANCE(0.3f, 0.5f, 0.2f);
const glm::vec3 NIGHT_AMBIENT(0.03f, 0.04f, 0.065f);
const glm::vec3 SET_AMBIENT_GROUND(0.62f, 0.56f, 0.48f);  // of a set ambient colour, from below
constexpr uint64_t SWEEP_INTERVAL = 600;  // frames between releases of freed meshes
const float SUN_TURN_COS = std::cos(glm::radians(0.2f));  // the sun's turn that redraws the shadow map

glm::vec3 Linear(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f)); }

// Transforms a local box to the world and returns the box around it.
void GrowBounds(const glm::mat4& m, glm::vec3 lo, glm::vec3 hi, glm::vec3& outMin, glm::vec3& outMax)
{
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        outMin = glm::min(outMin, w);
        outMax = glm::max(outMax, w);
    }
}

// Front faces wind clockwise on screen; a mirrored object turns them around.
GLenum FrontFace(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW; }

const Light* FirstActiveLight()
{
    for (const auto& o : Engine::Instance().Objects()) {
        if (o->IsMarkedForDestroy()) continue;
        if (auto* light = o->GetComponent<Light>(); light && o->activeInHierarchy()) return light;
    }
    return nullptr;
}
}  // namespace

bool GlSceneRenderer::Init()
{
    if (!_lit.Build("lit", LIT_VERTEX, LIT_FRAGMENT) || !_depth.Build("shadow depth", DEPTH_VERTEX, DEPTH_FRAGMENT) ||
        !_particles.Init()) {
        return false;
    }
    _u.model = _lit.Location("uModel");
    _u.normalMatrix = _lit.Location("uNormalMatrix");
    _u.viewProjection = _lit.Location("uViewProjection");
    _u.shadowMatrix = _lit.Location("uShadowMatrix");
    _u.normalOffset = _lit.Location("uNormalOffset");
    _u.baseColor = _lit.Location("uBaseColor");
    _u.emission = _lit.Location("uEmission");
    _u.sunDirection = _lit.Location("uSunDirection");
    _u.sunColor = _lit.Location("uSunColor");
    _u.skyAmbient = _lit.Location("uSkyAmbient");
    _u.groundAmbient = _lit.Location("uGroundAmbient");
    _u.cameraPosition = _lit.Location("uCameraPosition");
    _u.hazeColor = _lit.Location("uHazeColor");
    _u.hazeRange = _lit.Location("uHazeRange");
    _u.shadowMap = _lit.Location("uShadowMap");
    _u.shadowTaps = _lit.Location("uShadowTaps");
    _u.shadowTexel = _lit.Location("uShadowTexel");
    _depthModel = _depth.Location("uModel");
    _depthViewProjection = _depth.Location("uViewProjection");
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = _maxSamples = maxSamples > 1 ? std::min(maxSamples, MAX_SAMPLES) : 0;
    return true;
}

void GlSceneRenderer::Collect(const Camera& camera)
{
    _opaque.clear();
    _transparent.clear();
    _light = FirstActiveLight();
    const glm::mat4 view = camera.WorldToCameraMatrix();
    for (const auto& object : Engine::Instance().Objects()) {
        if (object->IsMarkedForDestroy()) continue;
        auto* renderer = object->GetComponent<MeshRenderer>();
        auto* particles = object->GetComponent<ParticleSystem>();
        if ((!renderer || !renderer->mesh) && !particles) continue;
        if (!object->activeInHierarchy()) continue;
        if (particles && particles->enabled()) _particles.Add(*particles);
        if (!renderer || !renderer->mesh) continue;

        const Material& m = renderer->material;
        const GlMeshCache::Entry& mesh = _meshes.Get(renderer->mesh);
        if (mesh.indexCount == 0) continue;
        const glm::vec4 base = m.GetColor("_Albedo") * m.GetColor("_Color") * m.GetColor("_TintColor");
        DrawItem item{&mesh, object->transform().LocalToWorldMatrix(), glm::vec4(Linear(glm::vec3(base)), base.a),
                      glm::vec3(0.0f), renderer->castShadows, glm::vec3(1e30f), glm::vec3(-1e30f), 0.0f};
        GrowBounds(item.model, mesh.boundsMin, mesh.boundsMax, item.boundsMin, item.boundsMax);
        if (m.HasProperty("_EmissionColor")) {
            const glm::vec4 e = m.GetColor("_EmissionColor");
            item.emission = Linear(glm::vec3(e)) * e.a * EMISSION_GAIN;
        }
        if (item.baseColor.a < ALPHA_OPAQUE) {
            if (item.baseColor.a <= 0.0f) continue;
            item.viewDepth = (view * item.model[3]).z;
            _transparent.push_back(item);
        } else {
            _opaque.push_back(item);
        }
    }
    // Front to back by the far side of each object's bounds, so that early depth tests spare the
    // pixels of a wide ground under the board from shading.
    for (DrawItem& item : _opaque) {
        const glm::vec3 center = (item.boundsMin + item.boundsMax) * 0.5f;
        item.viewDepth = (view * glm::vec4(center, 1.0f)).z + glm::length(item.boundsMax - item.boundsMin) * 0.5f;
    }
    std::sort(_opaque.begin(), _opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth < b.viewDepth; });
    std::sort(_transparent.begin(), _transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
}

bool GlSceneRenderer::RenderShadowMap()
{
    // The map covers the casters only: a wide ground that casts nothing must not thin out its texels.
    glm::vec3 lo(1e30f), hi(-1e30f);
    bool anyCaster = false;
    for (const DrawItem& item : _opaque) {
        if (!item.castShadows) continue;
        lo = glm::min(lo, item.boundsMin);
        hi = glm::max(hi, item.boundsMax);
        anyCaster = true;
    }
    if (!anyCaster) return false;
    if (!_shadowMap.framebuffer()) _shadowCasters.clear();
    if (!_shadowMap.Ensure(glm::ivec2(SHADOW_MAP_SIZE), {GL_NONE, 0, GlRenderTarget::Format::Depth::Texture, 0})) {
        return false;
    }
    // Most frames of a puzzle are still: the map is drawn again only when a caster moved or the sun,
    // which the day's clip turns a little every frame, has turned far enough for it to show.
    const glm::vec3 sunForward = glm::normalize(_light->transform()->forward());
    std::vector<ShadowCaster> casters;
    for (const DrawItem& item : _opaque) {
        if (item.castShadows) casters.push_back({item.mesh, item.mesh->version, item.model});
    }
    if (glm::dot(sunForward, _shadowSun) >= SUN_TURN_COS && casters == _shadowCasters) return true;
    _shadowSun = sunForward;
    _shadowCasters = std::move(casters);

    // An orthographic box around the casters' bounding sphere, its size rounded and its centre
    // snapped to whole texels of a view that only rotates, so that shadow edges do not shimmer while
    // blocks move and grow.
    const glm::vec3 dir = glm::normalize(sunForward);
    const float radius = std::ceil(std::max(glm::length(hi - lo) * 0.5f, 0.5f) * 2.0f) * 0.5f;
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAtLH(-dir, glm::vec3(0.0f), up);
    const float texel = 2.0f * radius / static_cast<float>(SHADOW_MAP_SIZE);
    const glm::vec3 c = glm::vec3(view * glm::vec4((lo + hi) * 0.5f, 1.0f));
    const glm::vec2 snapped = glm::floor(glm::vec2(c) / texel) * texel;
    const glm::mat4 projection = glm::orthoLH_NO(snapped.x - radius, snapped.x + radius, snapped.y - radius,
                                                 snapped.y + radius, c.z - radius * 1.2f, c.z + radius * 1.2f);
    const glm::mat4 lightMatrix = projection * view;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    _shadowMatrix = toTexture * lightMatrix;
    _shadowTexelWorld = texel;

    _shadowMap.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glDisable(GL_CULL_FACE);
    DrawDepth(lightMatrix, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

GlSceneRenderer::Backdrop GlSceneRenderer::BackdropFor(const Camera& camera)
{
    // A deeper shade above, a warm haze of the same brightness below and a faint glow behind the board.
    const glm::vec3 bg = glm::vec3(camera.backgroundColor);
    const glm::vec3 haze = glm::vec3(1.0f, 0.985f, 0.95f) * glm::max(bg.g, bg.b);
    return {bg * 0.86f, glm::mix(bg, haze, 0.62f), bg * 0.07f};
}

GlSceneRenderer::Ambient GlSceneRenderer::AmbientFor(const Camera& camera)
{
    if (const std::optional<glm::vec4> set = RenderSettings::ambientLight()) {
        // A set colour lights every face as it is, like a flat ambient; only faces turned down get a
        // dimmer, warmer share, so that shapes keep their volume.
        const glm::vec3 sky = Linear(glm::vec3(*set));
        return {sky, sky * SET_AMBIENT_GROUND};
    }
    // The sky lights from above in a paler version of its own colour, the ground bounces a little warm
    // light back, and a faint moonlight floor keeps night scenes readable.
    const glm::vec3 bg = glm::vec3(camera.backgroundColor);
    const float bgLuminance = glm::dot(bg, LUMINANCE);
    return {Linear(glm::mix(glm::vec3(bgLuminance), bg, 0.6f)) * 0.45f + NIGHT_AMBIENT,
            Linear(glm::vec3(0.62f, 0.56f, 0.50f)) * (0.06f + 0.45f * bgLuminance)};
}

void GlSceneRenderer::SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, bool shadowed)
{
    const glm::vec3 cameraPosition = camera.transform()->position();
    auto [sky, ground] = AmbientFor(camera);
    glm::vec3 sunDirection(0.0f, 1.0f, 0.0f);
    glm::vec3 sunColor(0.0f);
    if (_light) {
        sunDirection = -glm::normalize(_light->transform()->forward());
        sunColor = Linear(_light->color) * _light->intensity * SUN_GAIN;
    }
    // Dim light is exposed up, as an eye adapts; emissive parts are not, so night windows stand out.
    const float brightness = glm::dot(sunColor, LUMINANCE) * 0.75f + glm::dot(sky, LUMINANCE);
    const float exposure = std::clamp(std::sqrt(0.9f / std::max(brightness, 1e-3f)), 1.0f, MAX_EXPOSURE);
    // and, like film at night, it sees the dim light bluer.
    const float night = 1.0f - glm::smoothstep(0.15f, 0.6f, brightness);
    const glm::vec3 eye = glm::mix(glm::vec3(1.0f), NIGHT_TINT, night) * exposure;
    sky *= eye;
    ground *= eye;
    sunColor *= eye;
    int taps = 0;
    if (shadowed) taps = _light->shadows == Light::Shadows::Soft ? 4 : 1;
    // Haze from the middle of what is drawn to its far end, in the backdrop's lower colour.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const DrawItem& item : _opaque) {
        lo = glm::min(lo, item.boundsMin);
        hi = glm::max(hi, item.boundsMax);
    }
    const float middle = _opaque.empty() ? 0.0f : glm::length((lo + hi) * 0.5f - cameraPosition);
    const float end = middle + (_opaque.empty() ? 1.0f : glm::length(hi - lo) * 0.5f);
    const glm::vec3 hazeRange(middle, std::max(end, middle + 1e-3f), MAX_HAZE);
    const glm::vec3 hazeColor = Linear(BackdropFor(camera).bottom) * std::min(exposure, 1.4f);

    _lit.Use();
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(_u.shadowMatrix, 1, GL_FALSE, &_shadowMatrix[0][0]);
    glUniform1f(_u.normalOffset, _shadowTexelWorld * 1.5f);
    glUniform3fv(_u.cameraPosition, 1, &cameraPosition[0]);
    glUniform3fv(_u.hazeColor, 1, &hazeColor[0]);
    glUniform3fv(_u.hazeRange, 1, &hazeRange[0]);
    glUniform3fv(_u.sunDirection, 1, &sunDirection[0]);
    glUniform3fv(_u.sunColor, 1, &sunColor[0]);
    glUniform3fv(_u.skyAmbient, 1, &sky[0]);
    glUniform3fv(_u.groundAmbient, 1, &ground[0]);
    glUniform1i(_u.shadowTaps, taps);
    glUniform1f(_u.shadowTexel, 1.0f / static_cast<float>(SHADOW_MAP_SIZE));
    glUniform1i(_u.shadowMap, 0);
    if (shadowed) _shadowMap.depth().Bind(0);
}

void GlSceneRenderer::DrawDepth(const glm::mat4& viewProjection, bool castersOnly)
{
    _depth.Use();
    glUniformMatrix4fv(_depthViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    for (const DrawItem& item : _opaque) {
        if (castersOnly && !item.castShadows) continue;
        glFrontFace(FrontFace(item.model));
        glUniformMatrix4fv(_depthModel, 1, GL_FALSE, &item.model[0][0]);
        _meshes.Draw(*item.mesh);
    }
    glFrontFace(GL_CW);
}

void GlSceneRenderer::DrawItems(const std::vector<DrawItem>& items)
{
    for (const DrawItem& item : items) {
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glFrontFace(FrontFace(item.model));
        glUniformMatrix4fv(_u.model, 1, GL_FALSE, &item.model[0][0]);
        glUniformMatrix3fv(_u.normalMatrix, 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4fv(_u.baseColor, 1, &item.baseColor[0]);
        glUniform3fv(_u.emission, 1, &item.emission[0]);
        _meshes.Draw(*item.mesh);
    }
    glFrontFace(GL_CW);
}

const GlRenderTarget* GlSceneRenderer::Render(const Camera& camera, glm::ivec2 size)
{
    if (++_frame % SWEEP_INTERVAL == 0) _meshes.Sweep();
    Collect(camera);
    const bool shadowed = RenderSettings::shadows() && _light && _light->shadows != Light::Shadows::None &&
                          RenderShadowMap();

    const GlRenderTarget::Format::Depth depth = GlRenderTarget::Format::Depth::Buffer;
    if (!_target.Ensure(size, {GL_RGBA8, 2, depth, _samples})) {
        if (_samples == 0) return nullptr;
        Log::Warning("No multisampled off-screen buffer: edges are drawn without anti-aliasing");
        _samples = _maxSamples = 0;
        if (!_target.Ensure(size, {GL_RGBA8, 2, depth, 0})) return nullptr;
    }
    _target.Bind();
    // Cleared to nothing: the composite puts the backdrop behind whatever coverage alpha leaves open.
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const glm::mat4 view = camera.WorldToCameraMatrix();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * view;
    // Depth first, so that each covered pixel is shaded once: the scenery lies in layers (ground,
    // water, shores) that sorting whole objects cannot put in order, and shading is the dear part.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawDepth(viewProjection, false);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    SetFrameUniforms(camera, viewProjection, shadowed);
    DrawItems(_opaque);
    glDepthMask(GL_TRUE);
    if (!_transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawItems(_transparent);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    _particles.Draw(viewProjection, glm::inverse(view));
    glDisable(GL_DEPTH_TEST);
    return &_target;
}

}  // namespace engine
