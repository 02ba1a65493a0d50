#pragma once
// The 3D part of a frame: the sun's shadow map, lit meshes (opaque ones front to back, then
// see-through ones back to front) and particles, drawn into a multisampled target that the post
// effects resolve. Light adds up in linear space and is tone mapped per pixel; attachment 0 holds
// display colours with coverage in alpha (the composite puts the backdrop, a sky gradient from the
// camera's background colour, where nothing was drawn, which saves a full-screen pass), attachment 1
// the glow for the bloom.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_mesh_cache.h"
#include "engine/platform/sdl/gl_particle_renderer.h"
#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_shader.h"

namespace engine {

class Camera;
class Light;

class GlSceneRenderer {
public:
    static constexpr int SHADOW_MAP_SIZE = 1024;
    static constexpr int MAX_SAMPLES = 4;

    struct Backdrop {
        glm::vec3 top, bottom, glow;  // display colours
    };

    bool Init();
    // The scene as the camera sees it, size pixels, colour premultiplied by coverage; multisampled
    // when asked and the driver can. Valid until the next call; null (logged) without buffers.
    const GlRenderTarget* Render(const Camera& camera, glm::ivec2 size);
    static Backdrop BackdropFor(const Camera& camera);
    struct Ambient {
        glm::vec3 sky, ground;  // linear light from above and from below, before the eye's exposure
    };
    // The scene's ambient light when one is set, else one derived from the camera's background.
    static Ambient AmbientFor(const Camera& camera);

    // --- quality
    int maxSamples() const { return _maxSamples; }
    int samples() const { return _samples; }
    void SetSamples(int samples) { _samples = std::min(samples, _maxSamples); }

private:
    struct DrawItem {
        const GlMeshCache::Entry* mesh;
        glm::mat4 model;
        glm::vec4 baseColor;  // linear; the vertex colour is multiplied in the shader
        glm::vec3 emission;   // linear
        bool castShadows;
        glm::vec3 boundsMin, boundsMax;  // world
        float viewDepth;                 // the sort key
    };
    struct ShadowCaster {
        const GlMeshCache::Entry* mesh;
        uint64_t version;
        glm::mat4 model;
        bool operator==(const ShadowCaster&) const = default;
    };
    struct Uniforms {
        GLint model = -1, normalMatrix = -1, viewProjection = -1, shadowMatrix = -1, normalOffset = -1;
        GLint baseColor = -1, emission = -1, sunDirection = -1, sunColor = -1, skyAmbient = -1;
        GLint groundAmbient = -1, cameraPosition = -1, shadowMap = -1, shadowTaps = -1, shadowTexel = -1;
        GLint hazeColor = -1, hazeRange = -1;
    };

    // --- building the frame
    void Collect(const Camera& camera);
    bool RenderShadowMap();
    void SetFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, bool shadowed);
    // Depths only: of the shadow casters into the shadow map, or of everything opaque before shading.
    void DrawDepth(const glm::mat4& viewProjection, bool castersOnly);
    void DrawItems(const std::vector<DrawItem>& items);

    GlMeshCache _meshes;
    GlParticleRenderer _particles;
    GlShader _lit, _depth;
    Uniforms _u;
    GLint _depthModel = -1, _depthViewProjection = -1;
    GlRenderTarget _shadowMap, _target;
    int _maxSamples = 0;
    int _samples = 0;

    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    const Light* _light = nullptr;
    std::vector<ShadowCaster> _shadowCasters;  // what the shadow map was drawn from
    glm::vec3 _shadowSun{0.0f};
    glm::mat4 _shadowMatrix{1.0f};
    float _shadowTexelWorld = 0;
    uint64_t _frame = 0;
};

}  // namespace engine
