#pragma once
// The 3D part of a frame: the sun's shadow map, lit meshes (opaque ones front to back, then
// see-through ones back to front) and particles, drawn into a multisampled target that the post
// effects resolve. Light adds up in linear space and is tone mapped per pixel; attachment 0 holds
// display colours with coverage in alpha (the composite puts the backdrop, a sky gradient from the
// camera's background colour, where nothing was drawn, which saves a full-screen pass), attachment 1
// the glow for the bloom.
//
// The opaque static meshes (board tiles, scenery, the globe's sea) are kept in a cached image of the
// target's size, colour, glow and depth, drawn again only when what it shows changes (StaticLayerKey: the
// view, the size, the light, the shadow map, those meshes); each frame copies it into the target and draws
// only the rest over it. The layer is lit by a shadow map of the static casters alone; the blocks' shadows
// are added each frame by shading the static meshes again, with the map of every caster, inside the screen
// rectangle those shadows can reach (ShadowFootprint). A step of the light alone is drawn into a second
// layer a band per frame while the first stays shown (StaticLayerPlan), so that no frame pays for a whole
// layer; while the view or the light keeps changing the scene is drawn whole, which spares the copy.
// A frame whose whole picture looks like the last one drawn (the layer shown as it is, every other mesh where it
// was, no particles) draws nothing: the target still holds it, and the post effects keep what they made of it. So
// does a frame that differs from it in the light alone while the next layer is drawn in bands: it draws its band.
// That is every frame of a still board under a moving interface (a pop-up's tween, a toast, the focus ring).
// BRICKMERE_STATIC_LAYER=0 always draws it whole. Runs of the same mesh in the same colours are drawn by one
// instanced call, in the depth passes too.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_mesh_cache.h"
#include "engine/platform/sdl/gl_particle_renderer.h"
#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_shader.h"
#include "engine/platform/sdl/shadow_footprint.h"
#include "engine/platform/sdl/static_layer_key.h"
#include "engine/platform/sdl/static_layer_plan.h"
#include "engine/render/draw_list.h"

namespace engine {

class GlSceneRenderer {
public:
    static constexpr int SHADOW_MAP_SIZE = 1024;  // for a 3D image drawn at full size
    // The map's texels keep to about the 3D image's pixels: a smaller image needs no finer shadows.
    void SetShadowMapScale(float sceneScale)
    {
        _shadowMapSize = sceneScale > 0.75f ? SHADOW_MAP_SIZE : SHADOW_MAP_SIZE / 2;
    }
    static constexpr int MAX_SAMPLES = 4;
    static constexpr int MAX_INSTANCES = 32;        // models in one instanced call, well within GL 3.3's uniform room
    static constexpr size_t MAX_RESHADE_RECTS = 4;  // each draws the static meshes it sees once more

    struct Backdrop {
        glm::vec3 top, bottom, glow;  // display colours
    };

    bool Init();
    // The list's 3D part as its view sees it, size pixels, colour premultiplied by coverage; multisampled
    // when asked and the driver can. Valid until the next call; null (logged) without buffers.
    const GlRenderTarget* Render(const DrawList& list, glm::ivec2 size);
    static Backdrop BackdropFor(glm::vec4 background);
    struct Ambient {
        glm::vec3 sky, ground;  // linear light from above and from below, before the eye's exposure
    };
    // The scene's ambient light when one is set, else one derived from the camera's background.
    static Ambient AmbientFor(glm::vec4 background, const std::optional<glm::vec4>& ambient);

    // --- quality
    int maxSamples() const { return _maxSamples; }
    int samples() const { return _samples; }
    void SetSamples(int samples) { _samples = std::min(samples, _maxSamples); }

    // --- the static layer
    void SetStaticLayer(bool on) { _layerOn = on && _layerWanted && !_layerFailed; }  // BRICKMERE_STATIC_LAYER=0 wins
    bool staticLayerUsed() const { return _layerUsed; }  // the last Render drew over the cached layer
    bool reused() const { return _reused; }              // the last Render drew nothing: the target holds the picture
    void ForgetPicture() { _drawnSceneValid = false; }   // the next Render draws, whatever the target holds
    // A new layer is half drawn in bands: frames must go on until it is shown, even if nothing moves.
    bool layerPending() const { return _layerOn && _plan.pending(); }
    // A screenshot must show its own light: the bands left are drawn at once.
    void SetLayerAtOnce(bool atOnce) { _layerAtOnce = atOnce; }
    // Whether the frame before came one display period ago; false after a pause of drawing on demand.
    void SetFramesRunOn(bool runOn) { _framesRunOn = runOn; }

    struct DrawItem {
        const GlMeshCache::Entry* mesh;
        const DrawList::MeshDraw* draw;
        glm::vec4 baseColor;  // linear; the vertex colour is multiplied in the shader
        glm::vec3 emission;   // linear
    };
    // The end of the run from begin that one instanced call can draw: the same mesh with the same winding
    // and, unless only depths are drawn, the same colours; at most MAX_INSTANCES.
    static size_t RunEnd(const std::vector<DrawItem>& items, size_t begin, bool depthOnly);

private:
    struct ShadowCaster {
        const GlMeshCache::Entry* mesh;
        uint64_t version;
        glm::mat4 model;
        bool operator==(const ShadowCaster&) const = default;
    };
    struct Uniforms {
        GLint models = -1, viewProjection = -1, shadowMatrix = -1, normalOffset = -1;
        GLint baseColor = -1, emission = -1, sunDirection = -1, sunColor = -1, skyAmbient = -1;
        GLint groundAmbient = -1, cameraPosition = -1, shadowMap = -1, shadowTaps = -1, shadowTexel = -1;
        GLint hazeColor = -1, hazeRange = -1;
    };

    // --- building the frame
    void Collect(const DrawList& list);
    struct ShadowMap {
        GlRenderTarget target;
        std::vector<ShadowCaster> casters;  // what it was drawn from
        glm::vec3 sun{0.0f};
        glm::mat4 light{1.0f};   // world to the map's clip space
        glm::mat4 matrix{1.0f};  // world to the map's texture space
        float texelWorld = 0;
        glm::vec3 boxCentre{0.0f};  // the sphere the box was fitted around, in the world
        float boxRadius = 0;        // 0: no box yet
        uint64_t version = 0;       // counts its redraws
    };
    // grid, when given, lends its box: two maps on one texel grid shadow the same casters alike.
    static bool KeepsBox(const ShadowMap& map, glm::vec3 sunForward, glm::vec3 lo, glm::vec3 hi);
    void FitShadowBox(ShadowMap& map, glm::vec3 sunForward, glm::vec3 lo, glm::vec3 hi);
    bool RenderShadowMap(ShadowMap& map, const DrawList::Sun& sun, bool staticOnly, const ShadowMap* grid = nullptr);
    static std::vector<ShadowCaster> SortedCasters(const std::vector<DrawItem>& items, bool staticOnly);
    StaticLayerKey::Lighting FrameLighting(const DrawList& list, bool shadowed) const;
    void SetFrameUniforms(const StaticLayerKey::Lighting& lighting, const glm::mat4& viewProjection, glm::vec3 camera);
    void UseShadowMap(const ShadowMap* map, int taps);  // null: unshadowed
    // How this frame's whole picture compares with the last one drawn: alike (a layer shown as it is needs no
    // copy), alike but for the light (a frame drawing a band of the next layer keeps the last picture), or other.
    enum class Reuse { None, InLightStep, Whole };
    bool DrawStaticLayer(const DrawList& list, const glm::mat4& viewProjection,
                         const StaticLayerKey::Lighting& lighting, bool shadowed, Reuse reuse);
    // This frame's whole picture: every mesh and the light, as the static layer's key holds its part.
    void BuildSceneKey(const DrawList& list, const glm::mat4& viewProjection, const StaticLayerKey::Lighting& lighting,
                       bool shadowed);
    // Bands [first, first + count) of StaticLayerPlan::BANDS of a layer; false (logged, the layer off) without buffers.
    bool DrawLayer(GlRenderTarget& layer, const StaticLayerKey::Lighting& lighting, const glm::mat4& viewProjection,
                   glm::vec3 camera, const ShadowMap* map, int first, int count);
    void CopyStaticLayer();
    void ReshadeUnderMovingShadows(const DrawList& list, const glm::mat4& viewProjection, int taps);
    void DrawOpaque(const std::vector<DrawItem>& items, const glm::mat4& viewProjection);
    // Depths only: of shadow casters into a shadow map, or of opaque meshes before shading.
    void DrawDepth(const std::vector<DrawItem>& items, const glm::mat4& viewProjection);
    void DrawItems(const std::vector<DrawItem>& items);
    // Sets the winding and loads the models of items [begin, end) into the bound program's array.
    void LoadRun(const std::vector<DrawItem>& items, size_t begin, size_t end, GLint models);

    GlMeshCache _meshes;
    GlParticleRenderer _particles;
    GlShader _lit, _depth;
    Uniforms _u;
    GLint _depthModels = -1, _depthViewProjection = -1;
    ShadowMap _shadow;        // of every caster
    ShadowMap _staticShadow;  // of the static casters alone, that the static layer is lit with
    GlRenderTarget _target;
    GlRenderTarget _layers[2];  // the one shown and the next, drawn in bands
    int _shown = 0;
    GlRenderTarget::Format _targetFormat;
    int _maxSamples = 0;
    int _samples = 0;

    std::vector<DrawItem> _opaque;           // all of them, for the shadow map and the haze
    std::vector<DrawItem> _static, _moving;  // the opaque ones in and over the static layer
    std::vector<DrawItem> _transparent;
    std::vector<glm::mat4> _runModels;
    std::vector<DrawItem> _casterItems;
    std::vector<DrawItem> _movingCasters;  // the casters drawn over the static map's depths
    std::vector<DrawItem> _bandItems;      // the static meshes seen in a band of the next layer or a reshaded rectangle
    std::vector<ShadowFootprint::Rect> _reshadeRects;
    std::vector<std::optional<ShadowFootprint::Rect>> _staticSeen;  // per static mesh, where it shows
    StaticLayerKey _layerKey, _previousKey;    // what the layer shows; the last frame's static part
    StaticLayerKey _frameKey;                  // this frame's, kept for its room
    StaticLayerKey _sceneKey, _drawnSceneKey;  // this frame's whole picture; the one the target holds
    bool _drawnSceneValid = false;             // the target holds _drawnSceneKey's picture
    bool _reused = false;
    glm::mat4 _layerViewProjection{1.0f};  // the view it was drawn with, to the bit
    StaticLayerPlan _plan;
    StaticLayerKey _nextKey;  // what the next layer shows, with the view and camera every band is drawn with
    glm::mat4 _nextViewProjection{1.0f};
    glm::vec3 _nextCamera{0.0f};
    bool _layerWanted = true, _layerOn = true, _layerFailed = false, _layerUsed = false, _layerAtOnce = false;
    bool _framesRunOn = true;  // the frame before came one display period ago
    uint64_t _frame = 0;
    int _shadowMapSize = SHADOW_MAP_SIZE;
};

}  // namespace engine
