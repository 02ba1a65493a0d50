#include "engine/platform/sdl/gl_scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/platform/sdl/shadow_footprint.h"

namespace engine {

namespace {
// The vertex stages draw instanced: MAX_INSTANCES is defined in front of them.
const char* const LIT_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModels[MAX_INSTANCES];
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
    mat4 model = uModels[gl_InstanceID];
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(model))) * aNormal;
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

const char* const DEPTH_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModels[MAX_INSTANCES];
uniform mat4 uViewProjection;
invariant gl_Position;
void main()
{
    mat4 model = uModels[gl_InstanceID];
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const DEPTH_FRAGMENT = R"(#version 330 core
void main() {}
)";

constexpr float EMISSION_GAIN = 2.2f;  // emissive parts rise above the bloom threshold
constexpr float SUN_GAIN = 0.85f;
constexpr float MAX_EXPOSURE = 1.9f;
const glm::vec3 NIGHT_TINT(0.72f, 0.86f, 1.3f);
constexpr float MAX_HAZE = 0.3f;
const glm::vec3 LUMINANCE(0.3f, 0.5f, 0.2f);
const glm::vec3 NIGHT_AMBIENT(0.03f, 0.04f, 0.065f);
const glm::vec3 SET_AMBIENT_GROUND(0.62f, 0.56f, 0.48f);  // of a set ambient colour, from below
constexpr uint64_t SWEEP_INTERVAL = 600;                  // frames between releases of freed meshes
constexpr float BOX_SLACK = 0.1f;                         // world units of room around the casters, for a block's pop
constexpr float BOX_LOOSEST = 1.3f;  // a box this much wider than its casters' sphere is fitted again
// The shadow map follows the sun in the picture's own steps: a screen left alone shows no finer ones.
const float SUN_TURN_COS = std::cos(glm::radians(DrawList::SUN_STEP_DEGREES));

std::string Instanced(const char* body)
{
    return "#version 330 core\n#define MAX_INSTANCES " + std::to_string(GlSceneRenderer::MAX_INSTANCES) + body;
}

bool StaticLayerWanted()
{
    const char* value = std::getenv("BRICKMERE_STATIC_LAYER");
    return !value || std::string(value) != "0";
}

glm::vec3 Linear(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f)); }

// Front faces wind clockwise on screen; a mirrored object turns them around.
GLenum FrontFace(const glm::mat4& model) { return glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW; }

}  // namespace

bool GlSceneRenderer::Init()
{
    if (!_lit.Build("lit", Instanced(LIT_VERTEX).c_str(), LIT_FRAGMENT) ||
        !_depth.Build("shadow depth", Instanced(DEPTH_VERTEX).c_str(), DEPTH_FRAGMENT) || !_particles.Init()) {
        return false;
    }
    _u.models = _lit.Location("uModels");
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
    _depthModels = _depth.Location("uModels");
    _depthViewProjection = _depth.Location("uViewProjection");
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = _maxSamples = maxSamples > 1 ? std::min(maxSamples, MAX_SAMPLES) : 0;
    _runModels.resize(MAX_INSTANCES);
    _layerWanted = StaticLayerWanted();
    SetStaticLayer(true);
    return true;
}

// The list's meshes found in the upload cache, with the colours the shader takes.
void GlSceneRenderer::Collect(const DrawList& list)
{
    const auto collect = [this](const std::vector<DrawList::MeshDraw>& draws, std::vector<DrawItem>& items) {
        items.clear();
        for (const DrawList::MeshDraw& d : draws) {
            const GlMeshCache::Entry& mesh = _meshes.Get(d.mesh);
            if (mesh.indexCount == 0) continue;
            items.push_back({&mesh, &d, glm::vec4(Linear(glm::vec3(d.color)), d.color.a),
                             Linear(glm::vec3(d.emission)) * d.emission.a * EMISSION_GAIN});
        }
    };
    collect(list.opaque, _opaque);
    collect(list.transparent, _transparent);
    _static.clear();
    _moving.clear();
    for (const DrawItem& item : _opaque) (item.draw->isStatic ? _static : _moving).push_back(item);
}

// The map covers its casters only: a wide ground that casts nothing must not thin out its texels. The static
// layer's map takes the full map's box, so that the static casters' shadows fall on the same texels in both.
bool GlSceneRenderer::RenderShadowMap(ShadowMap& map, const DrawList::Sun& sun, bool staticOnly, const ShadowMap* grid)
{
    _casterItems.clear();
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const DrawItem& item : _opaque) {
        if (!item.draw->castShadows || (staticOnly && !item.draw->isStatic)) continue;
        lo = glm::min(lo, item.draw->boundsMin);
        hi = glm::max(hi, item.draw->boundsMax);
        _casterItems.push_back(item);
    }
    if (_casterItems.empty()) return false;
    if (!map.target.framebuffer()) map.casters.clear();
    // A map of another size holds nothing of this frame's: its box and casters are fitted again.
    if (map.target.size() != glm::ivec2(_shadowMapSize)) {
        map.casters.clear();
        map.boxRadius = 0;
    }
    if (!map.target.Ensure(glm::ivec2(_shadowMapSize), {GL_NONE, 0, GlRenderTarget::Format::Depth::Texture, 0})) {
        return false;
    }
    // Most frames of a puzzle are still: the map is drawn again only when a caster moved or the sun,
    // which the day's clip turns a little every frame, has turned far enough for it to show.
    const glm::vec3 sunForward = sun.direction;
    std::vector<ShadowCaster> casters = SortedCasters(_casterItems, false);
    if (grid) {
        if (casters == map.casters && grid->matrix == map.matrix) return true;
        map.sun = grid->sun;
        map.light = grid->light;
        map.matrix = grid->matrix;
        map.texelWorld = grid->texelWorld;
    } else if (glm::dot(sunForward, map.sun) >= SUN_TURN_COS && casters == map.casters) {
        return true;
    }
    map.casters = std::move(casters);
    ++map.version;
    if (!grid && !KeepsBox(map, sunForward, lo, hi)) FitShadowBox(map, sunForward, lo, hi);

    // While only the blocks move, the static casters' depths are the static map's on this very grid: copied,
    // they leave just the blocks to draw.
    const bool overStatic = !staticOnly && _layerOn && _staticShadow.target.framebuffer() &&
                            _staticShadow.target.size() == map.target.size() && _staticShadow.matrix == map.matrix &&
                            _staticShadow.casters == SortedCasters(_casterItems, true);
    if (overStatic) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _staticShadow.target.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, map.target.framebuffer());
        const glm::ivec2 size = map.target.size();
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        _movingCasters.clear();
        for (const DrawItem& item : _casterItems) {
            if (!item.draw->isStatic) _movingCasters.push_back(item);
        }
    }
    map.target.Bind();
    if (!overStatic) glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    glDisable(GL_CULL_FACE);
    DrawDepth(overStatic ? _movingCasters : _casterItems, map.light);
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// In one order whatever the list's: casters at the same depth trade places from frame to frame.
std::vector<GlSceneRenderer::ShadowCaster> GlSceneRenderer::SortedCasters(const std::vector<DrawItem>& items,
                                                                          bool staticOnly)
{
    std::vector<ShadowCaster> casters;
    casters.reserve(items.size());
    for (const DrawItem& item : items) {
        if (!staticOnly || item.draw->isStatic) casters.push_back({item.mesh, item.mesh->version, item.draw->model});
    }
    std::sort(casters.begin(), casters.end(), [](const ShadowCaster& a, const ShadowCaster& b) {
        if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
        return std::memcmp(&a.model, &b.model, sizeof a.model) < 0;
    });
    return casters;
}

// A block that pops or is lifted at the board's edge or top grows the casters' bounds a little: while the
// box still holds them and is not much too large it stays, with its sun, so that the static layer's map on
// its grid (and with it the layer) is not drawn again for every move.
bool GlSceneRenderer::KeepsBox(const ShadowMap& map, glm::vec3 sunForward, glm::vec3 lo, glm::vec3 hi)
{
    if (map.boxRadius <= 0 || glm::dot(sunForward, map.sun) < SUN_TURN_COS) return false;
    const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.5f);
    const float reach = glm::length((lo + hi) * 0.5f - map.boxCentre) + radius + map.texelWorld;
    return reach <= map.boxRadius && map.boxRadius <= radius * BOX_LOOSEST;
}

// An orthographic box around the casters' bounding sphere, its size rounded and its centre
// snapped to whole texels of a view that only rotates, so that shadow edges do not shimmer while
// blocks move and grow.
void GlSceneRenderer::FitShadowBox(ShadowMap& map, glm::vec3 sunForward, glm::vec3 lo, glm::vec3 hi)
{
    map.sun = sunForward;
    const glm::vec3 dir = glm::normalize(sunForward);
    const float radius = std::ceil((std::max(glm::length(hi - lo) * 0.5f, 0.5f) + BOX_SLACK) * 2.0f) * 0.5f;
    map.boxCentre = (lo + hi) * 0.5f;
    map.boxRadius = radius;
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAtLH(-dir, glm::vec3(0.0f), up);
    const float texel = 2.0f * radius / static_cast<float>(_shadowMapSize);
    const glm::vec3 c = glm::vec3(view * glm::vec4((lo + hi) * 0.5f, 1.0f));
    const glm::vec2 snapped = glm::floor(glm::vec2(c) / texel) * texel;
    const glm::mat4 projection = glm::orthoLH_NO(snapped.x - radius, snapped.x + radius, snapped.y - radius,
                                                 snapped.y + radius, c.z - radius * 1.2f, c.z + radius * 1.2f);
    const glm::mat4 lightMatrix = projection * view;
    const glm::mat4 toTexture =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    map.light = lightMatrix;
    map.matrix = toTexture * lightMatrix;
    map.texelWorld = texel;
}

GlSceneRenderer::Backdrop GlSceneRenderer::BackdropFor(glm::vec4 background)
{
    // A deeper shade above, a warm haze of the same brightness below and a faint glow behind the board.
    const glm::vec3 bg = glm::vec3(background);
    const glm::vec3 haze = glm::vec3(1.0f, 0.985f, 0.95f) * glm::max(bg.g, bg.b);
    return {bg * 0.86f, glm::mix(bg, haze, 0.62f), bg * 0.07f};
}

GlSceneRenderer::Ambient GlSceneRenderer::AmbientFor(glm::vec4 background, const std::optional<glm::vec4>& set)
{
    if (set) {
        // A set colour lights every face as it is, like a flat ambient; only faces turned down get a
        // dimmer, warmer share, so that shapes keep their volume.
        const glm::vec3 sky = Linear(glm::vec3(*set));
        return {sky, sky * SET_AMBIENT_GROUND};
    }
    // The sky lights from above in a paler version of its own colour, the ground bounces a little warm
    // light back, and a faint moonlight floor keeps night scenes readable.
    const glm::vec3 bg = glm::vec3(background);
    const float bgLuminance = glm::dot(bg, LUMINANCE);
    return {Linear(glm::mix(glm::vec3(bgLuminance), bg, 0.6f)) * 0.45f + NIGHT_AMBIENT,
            Linear(glm::vec3(0.62f, 0.56f, 0.50f)) * (0.06f + 0.45f * bgLuminance)};
}

// The light the lit shader gets this frame: the sun and the ambient seen through the eye's exposure, and
// the haze over what is drawn.
StaticLayerKey::Lighting GlSceneRenderer::FrameLighting(const DrawList& list, bool shadowed) const
{
    StaticLayerKey::Lighting l;
    const glm::vec3 cameraPosition = list.view.position;
    auto [sky, ground] = AmbientFor(list.view.background, list.switches.ambient);
    glm::vec3 sunColor(0.0f);
    if (list.sun.present) {
        l.sunDirection = -list.sun.direction;
        sunColor = Linear(list.sun.color) * list.sun.intensity * SUN_GAIN;
    }
    // Dim light is exposed up, as an eye adapts; emissive parts are not, so night windows stand out.
    const float brightness = glm::dot(sunColor, LUMINANCE) * 0.75f + glm::dot(sky, LUMINANCE);
    const float exposure = std::clamp(std::sqrt(0.9f / std::max(brightness, 1e-3f)), 1.0f, MAX_EXPOSURE);
    // and, like film at night, it sees the dim light bluer.
    const float night = 1.0f - glm::smoothstep(0.15f, 0.6f, brightness);
    const glm::vec3 eye = glm::mix(glm::vec3(1.0f), NIGHT_TINT, night) * exposure;
    l.sky = sky * eye;
    l.ground = ground * eye;
    l.sunColor = sunColor * eye;
    if (shadowed) l.shadowTaps = list.sun.shadows == Light::Shadows::Soft ? 4 : 1;
    // Haze from the middle of what is drawn to its far end, in the backdrop's lower colour.
    glm::vec3 lo(1e30f), hi(-1e30f);
    bool any = false;
    for (const DrawItem& item : _opaque) {
        if (item.draw->backdrop) continue;
        lo = glm::min(lo, item.draw->boundsMin);
        hi = glm::max(hi, item.draw->boundsMax);
        any = true;
    }
    const float middle = any ? glm::length((lo + hi) * 0.5f - cameraPosition) : 0.0f;
    const float end = middle + (any ? glm::length(hi - lo) * 0.5f : 1.0f);
    l.hazeRange = glm::vec3(middle, std::max(end, middle + 1e-3f), MAX_HAZE);
    l.hazeColor = Linear(BackdropFor(list.view.background).bottom) * std::min(exposure, 1.4f);
    return l;
}

void GlSceneRenderer::SetFrameUniforms(const StaticLayerKey::Lighting& l, const glm::mat4& viewProjection,
                                       glm::vec3 camera)
{
    _lit.Use();
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(_u.cameraPosition, 1, &camera[0]);
    glUniform3fv(_u.hazeColor, 1, &l.hazeColor[0]);
    glUniform3fv(_u.hazeRange, 1, &l.hazeRange[0]);
    glUniform3fv(_u.sunDirection, 1, &l.sunDirection[0]);
    glUniform3fv(_u.sunColor, 1, &l.sunColor[0]);
    glUniform3fv(_u.skyAmbient, 1, &l.sky[0]);
    glUniform3fv(_u.groundAmbient, 1, &l.ground[0]);
    glUniform1f(_u.shadowTexel, 1.0f / static_cast<float>(_shadowMapSize));
    glUniform1i(_u.shadowMap, 0);
}

void GlSceneRenderer::UseShadowMap(const ShadowMap* map, int taps)
{
    _lit.Use();
    glUniform1i(_u.shadowTaps, map ? taps : 0);
    if (!map) return;
    glUniformMatrix4fv(_u.shadowMatrix, 1, GL_FALSE, &map->matrix[0][0]);
    glUniform1f(_u.normalOffset, map->texelWorld * 1.5f);
    map->target.depth().Bind(0);
}

size_t GlSceneRenderer::RunEnd(const std::vector<DrawItem>& items, size_t begin, bool depthOnly)
{
    const DrawItem& first = items[begin];
    const bool mirrored = FrontFace(first.draw->model) == GL_CCW;
    size_t end = begin + 1;
    while (end < items.size() && end - begin < static_cast<size_t>(MAX_INSTANCES)) {
        const DrawItem& next = items[end];
        if (next.mesh != first.mesh || (FrontFace(next.draw->model) == GL_CCW) != mirrored) break;
        if (!depthOnly && (next.draw->stateKey != first.draw->stateKey || next.baseColor != first.baseColor ||
                           next.emission != first.emission)) {
            break;
        }
        ++end;
    }
    return end;
}

void GlSceneRenderer::LoadRun(const std::vector<DrawItem>& items, size_t begin, size_t end, GLint models)
{
    glFrontFace(FrontFace(items[begin].draw->model));
    for (size_t i = begin; i < end; ++i) _runModels[i - begin] = items[i].draw->model;
    glUniformMatrix4fv(models, static_cast<GLsizei>(end - begin), GL_FALSE, &_runModels[0][0][0]);
}

void GlSceneRenderer::DrawDepth(const std::vector<DrawItem>& items, const glm::mat4& viewProjection)
{
    _depth.Use();
    glUniformMatrix4fv(_depthViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    for (size_t begin = 0; begin < items.size();) {
        const size_t end = RunEnd(items, begin, true);
        LoadRun(items, begin, end, _depthModels);
        _meshes.Draw(*items[begin].mesh, static_cast<GLsizei>(end - begin));
        begin = end;
    }
    glFrontFace(GL_CW);
}

void GlSceneRenderer::DrawItems(const std::vector<DrawItem>& items)
{
    for (size_t begin = 0; begin < items.size();) {
        const size_t end = RunEnd(items, begin, false);
        const DrawItem& item = items[begin];
        LoadRun(items, begin, end, _u.models);
        glUniform4fv(_u.baseColor, 1, &item.baseColor[0]);
        glUniform3fv(_u.emission, 1, &item.emission[0]);
        _meshes.Draw(*item.mesh, static_cast<GLsizei>(end - begin));
        begin = end;
    }
    glFrontFace(GL_CW);
}

// Depth first, so that each covered pixel is shaded once: the scenery lies in layers (ground, water,
// shores) that sorting whole objects cannot put in order, and shading is the dear part.
void GlSceneRenderer::DrawOpaque(const std::vector<DrawItem>& items, const glm::mat4& viewProjection)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawDepth(items, viewProjection);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    _lit.Use();
    DrawItems(items);
    glDepthMask(GL_TRUE);
}

// Brings the cached image of the static meshes into the frame's target, drawing it (or a band of the next
// one) first when what it shows has changed; Render shades it again where moving casters can shadow it. False
// when this frame is better drawn whole: no static meshes, no buffers for the layer, or a view or light still
// on the move, which would pay for the layer and its copy every frame.
bool GlSceneRenderer::DrawStaticLayer(const DrawList& list, const glm::mat4& viewProjection,
                                      const StaticLayerKey::Lighting& lighting, bool shadowed, Reuse reuse)
{
    if (_static.empty()) _plan.Reset();
    if (!_layerOn || _static.empty()) return false;
    // The layer is lit by the static casters alone, and the blocks' shadows are shaded over it in every frame
    // that is drawn: a block that starts or stops moving then never draws the layer again. A board left alone
    // draws no frame at all, and a still picture under a moving interface is taken from the frame before.
    const ShadowMap* layerMap =
        shadowed && RenderShadowMap(_staticShadow, list.sun, true, &_shadow) ? &_staticShadow : nullptr;
    StaticLayerKey& key = _frameKey;
    key.Begin(_target.size(), _targetFormat.samples, viewProjection, list.view.position,
              layerMap ? layerMap->version : 0);
    for (const DrawItem& item : _static) {
        key.Add(item.mesh, item.mesh->version, item.draw->model, item.baseColor, item.emission);
    }
    key.lighting = lighting;
    if (!layerMap) key.lighting.shadowTaps = 0;
    StaticLayerPlan::Frame frame;
    // A picture taken of the frame shows its own light to the bit, not a layer a light step behind.
    frame.matchesShown = key.LooksLike(_layerKey) && (!_layerAtOnce || key.lighting == _layerKey.lighting);
    frame.sameScene = key.SameScene(_layerKey);
    frame.settled = key.LooksLike(_previousKey);
    frame.matchesNext = _plan.pending() && key.LooksLike(_nextKey);
    frame.continuesNext = _plan.pending() && key.SameScene(_nextKey) && key.shadowMap() == _nextKey.shadowMap();
    frame.atOnce = _layerAtOnce;
    frame.framesRunOn = _framesRunOn;
    _previousKey = key;
    const StaticLayerPlan::Decision decision = _plan.Decide(frame);
    switch (decision.step) {
        case StaticLayerPlan::Step::DrawWhole:
            return false;
        case StaticLayerPlan::Step::RedrawNow:
            if (!DrawLayer(_layers[_shown], key.lighting, viewProjection, list.view.position, layerMap, 0,
                           StaticLayerPlan::BANDS)) {
                return false;
            }
            _layerKey = key;
            _layerViewProjection = viewProjection;
            break;
        case StaticLayerPlan::Step::DrawBands:
            // Every band of one layer is drawn with the view and light of its first, to the bit.
            if (decision.firstBand == 0) {
                _nextKey = key;
                _nextViewProjection = viewProjection;
                _nextCamera = list.view.position;
            }
            if (!DrawLayer(_layers[1 - _shown], _nextKey.lighting, _nextViewProjection, _nextCamera, layerMap,
                           decision.firstBand, decision.bandCount)) {
                return false;
            }
            if (decision.swap) {
                _shown = 1 - _shown;
                _layerKey = _nextKey;
                _layerViewProjection = _nextViewProjection;
            }
            break;
        case StaticLayerPlan::Step::Show:
            break;
    }
    // While the next layer is drawn in bands behind the shown one, a frame that differs in the light alone keeps the
    // last picture whole: the blocks lag the light with the layer under them, and the band is all the frame draws.
    const bool keep = (decision.step == StaticLayerPlan::Step::Show && reuse == Reuse::Whole) ||
                      (decision.step == StaticLayerPlan::Step::DrawBands && !decision.swap && reuse != Reuse::None);
    if (keep) {
        _reused = true;
        return true;
    }
    SetFrameUniforms(lighting, viewProjection, list.view.position);
    CopyStaticLayer();
    return true;
}

// A band is a strip of whole rows: the scissor keeps the clear and the shading inside it, so each band costs
// its share of the layer's pixels.
bool GlSceneRenderer::DrawLayer(GlRenderTarget& layer, const StaticLayerKey::Lighting& lighting,
                                const glm::mat4& viewProjection, glm::vec3 camera, const ShadowMap* map, int first,
                                int count)
{
    if (!layer.Ensure(_target.size(), _targetFormat)) {
        Log::Warning("No buffers for the static layer: the whole scene is drawn every frame");
        _layerFailed = true;
        _layerOn = false;
        _plan.Reset();
        return false;
    }
    layer.Bind();
    const glm::ivec2 size = _target.size();
    const bool banded = count < StaticLayerPlan::BANDS;
    const int top = size.y * first / StaticLayerPlan::BANDS;
    const int bottom = size.y * (first + count) / StaticLayerPlan::BANDS;
    if (banded) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, top, size.x, bottom - top);
    }
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetFrameUniforms(lighting, viewProjection, camera);
    UseShadowMap(map, lighting.shadowTaps);
    if (!banded) {
        DrawOpaque(_static, viewProjection);
        return true;
    }
    // Only the meshes that reach the band: the vertex work of the rest would be paid once per band.
    _bandItems.clear();
    for (const DrawItem& item : _static) {
        const std::optional<ShadowFootprint::Rect> rect =
            ShadowFootprint::BoxRect(item.draw->boundsMin, item.draw->boundsMax, viewProjection, size);
        if (rect && rect->y < bottom && rect->y + rect->height > top) _bandItems.push_back(item);
    }
    DrawOpaque(_bandItems, viewProjection);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

// The static meshes shaded once more with every caster's shadow, inside the screen rectangle that the moving
// casters and their shadows can reach. Drawn with the layer's own view, which the copied depth holds to the
// bit (invariant positions), so LEQUAL passes just the visible surfaces.
void GlSceneRenderer::ReshadeUnderMovingShadows(const DrawList& list, const glm::mat4& viewProjection, int taps)
{
    float floorY = 1e30f;
    for (const DrawItem& item : _static) floorY = std::min(floorY, item.draw->boundsMin.y);
    // The filtered lookup and its offset off the surface reach a few texels beyond the casters.
    const glm::vec3 reach(_shadow.texelWorld * 4.0f);
    const glm::vec3 sun = glm::normalize(list.sun.direction);
    const glm::ivec2 size = _target.size();
    _reshadeRects.clear();
    for (const DrawItem& item : _moving) {
        if (!item.draw->castShadows) continue;
        if (const std::optional<ShadowFootprint::Rect> rect = ShadowFootprint::ScreenRect(
                item.draw->boundsMin - reach, item.draw->boundsMax + reach, sun, floorY, viewProjection, size)) {
            _reshadeRects.push_back(*rect);
        }
    }
    if (_reshadeRects.empty()) return;
    ShadowFootprint::Merge(_reshadeRects, MAX_RESHADE_RECTS);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    UseShadowMap(&_shadow, taps);
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, &_layerViewProjection[0][0]);
    // Where each static mesh shows, once for all rectangles.
    _staticSeen.clear();
    for (const DrawItem& item : _static) {
        _staticSeen.push_back(
            ShadowFootprint::BoxRect(item.draw->boundsMin, item.draw->boundsMax, viewProjection, size));
    }
    for (const ShadowFootprint::Rect& rect : _reshadeRects) {
        // Only the static meshes seen in the rectangle: the vertex work of the rest would be paid once per rectangle.
        _bandItems.clear();
        for (size_t i = 0; i < _static.size(); ++i) {
            if (_staticSeen[i] && _staticSeen[i]->Overlaps(rect)) _bandItems.push_back(_static[i]);
        }
        glScissor(rect.x, rect.y, rect.width, rect.height);
        DrawItems(_bandItems);
    }
    glUniformMatrix4fv(_u.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

// Colour, glow and depth of the layer into the target, sample for sample (both have one format).
void GlSceneRenderer::CopyStaticLayer()
{
    const glm::ivec2 size = _target.size();
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _layers[_shown].framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _target.framebuffer());
    const GLenum attachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    for (int i = 0; i < 2; ++i) {
        glReadBuffer(attachments[i]);
        glDrawBuffers(1, &attachments[i]);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                          GL_COLOR_BUFFER_BIT | (i == 0 ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
    }
    glDrawBuffers(2, attachments);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    _target.Bind();
}

// The see-through meshes are marked apart: the same mesh drawn see-through in the same place is another picture.
void GlSceneRenderer::BuildSceneKey(const DrawList& list, const glm::mat4& viewProjection,
                                    const StaticLayerKey::Lighting& lighting, bool shadowed)
{
    constexpr uint64_t SEE_THROUGH = uint64_t{1} << 63;
    _sceneKey.Begin(_target.size(), _targetFormat.samples, viewProjection, list.view.position,
                    shadowed ? _shadow.version : 0);
    for (const DrawItem& item : _opaque) {
        _sceneKey.Add(item.mesh, item.mesh->version, item.draw->model, item.baseColor, item.emission);
    }
    for (const DrawItem& item : _transparent) {
        _sceneKey.Add(item.mesh, item.mesh->version ^ SEE_THROUGH, item.draw->model, item.baseColor, item.emission);
    }
    _sceneKey.lighting = lighting;
}

const GlRenderTarget* GlSceneRenderer::Render(const DrawList& list, glm::ivec2 size)
{
    if (++_frame % SWEEP_INTERVAL == 0) _meshes.Sweep();
    Collect(list);
    const bool shadowed = list.switches.shadows && list.sun.present && list.sun.shadows != Light::Shadows::None &&
                          RenderShadowMap(_shadow, list.sun, false);

    const GlRenderTarget::Format::Depth depth = GlRenderTarget::Format::Depth::Buffer;
    _targetFormat = {GL_RGBA8, 2, depth, _samples};
    if (!_target.Ensure(size, _targetFormat)) {
        if (_samples == 0) return nullptr;
        Log::Warning("No multisampled off-screen buffer: edges are drawn without anti-aliasing");
        _samples = _maxSamples = 0;
        _targetFormat.samples = 0;
        if (!_target.Ensure(size, _targetFormat)) return nullptr;
    }
    const glm::mat4& view = list.view.view;
    const glm::mat4 viewProjection = list.view.projection * view;
    const StaticLayerKey::Lighting lighting = FrameLighting(list, shadowed);
    SetFrameUniforms(lighting, viewProjection, list.view.position);
    BuildSceneKey(list, viewProjection, lighting, shadowed);
    // A screenshot draws its own light, and particles move every frame: neither is taken from the target.
    const bool sameScene =
        _drawnSceneValid && !_layerAtOnce && list.particles.empty() && _sceneKey.SameScene(_drawnSceneKey);
    const Reuse reuse = !sameScene                            ? Reuse::None
                        : _sceneKey.LooksLike(_drawnSceneKey) ? Reuse::Whole
                                                              : Reuse::InLightStep;
    _reused = false;
    _layerUsed = DrawStaticLayer(list, viewProjection, lighting, shadowed, reuse);
    if (_reused) {
        glDisable(GL_DEPTH_TEST);
        return &_target;
    }
    _drawnSceneKey = _sceneKey;
    _drawnSceneValid = !_layerAtOnce && list.particles.empty();
    UseShadowMap(shadowed ? &_shadow : nullptr, lighting.shadowTaps);
    if (!_layerUsed) {
        _target.Bind();
        // Cleared to nothing: the composite puts the backdrop behind whatever coverage alpha leaves open.
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    DrawOpaque(_layerUsed ? _moving : _opaque, viewProjection);
    // After the blocks: where they stand, the static surfaces under them fail the depth test unshaded.
    if (_layerUsed && shadowed) ReshadeUnderMovingShadows(list, viewProjection, lighting.shadowTaps);
    if (!_transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        DrawItems(_transparent);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_CULL_FACE);
    _particles.Draw(list.particles, viewProjection, glm::inverse(view));
    glDisable(GL_DEPTH_TEST);
    return &_target;
}

}  // namespace engine
