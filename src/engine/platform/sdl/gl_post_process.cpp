#include "engine/platform/sdl/gl_post_process.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Reading the scene's colour and glow: with SAMPLES defined multisampled textures of the output's
// size, resolved right here, which saves a resolve pass; else plain ones (possibly smaller than the
// output, then filtered up) whose edges the composite smooths itself: where the brightness jumps,
// it blurs along the edge, which costs far less than multisampling on a software rasteriser.
const char* const SCENE_ACCESS = R"(
in vec2 vUv;
uniform ivec2 uOrigin;
#ifdef SAMPLES
#define SCENE_MULTISAMPLED
uniform sampler2DMS uScene;
uniform sampler2DMS uGlow;
vec4 SceneSample(int i) { return texelFetch(uScene, ivec2(gl_FragCoord.xy) - uOrigin, i); }
vec4 GlowSample(ivec2 p, int i) { return texelFetch(uGlow, p, i); }
#else
uniform sampler2D uScene;
uniform sampler2D uGlow;
vec4 GlowSample(ivec2 p, int i) { return texelFetch(uGlow, p, 0); }
#define SAMPLES 1

// Coverage counts as brightness too: an edge against the backdrop is an edge.
float Luma(vec4 c) { return dot(c.rgb, vec3(0.299, 0.587, 0.114)) + (1.0 - c.a) * 0.75; }

vec4 SmoothedScene()
{
    // The composite is as large as the scene: the neighbours are whole texels away and need no filter,
    // which a software rasteriser pays for dearly.
    ivec2 last = textureSize(uScene, 0) - 1;
    ivec2 p = min(ivec2(vUv * vec2(last + 1)), last);
    vec4 m = texelFetch(uScene, p, 0);
    float nw = Luma(texelFetch(uScene, clamp(p + ivec2(-1, 1), ivec2(0), last), 0));
    float ne = Luma(texelFetch(uScene, min(p + 1, last), 0));
    float sw = Luma(texelFetch(uScene, max(p - 1, ivec2(0)), 0));
    float se = Luma(texelFetch(uScene, clamp(p + ivec2(1, -1), ivec2(0), last), 0));
    float lm = Luma(m);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.05, hi * 0.15)) return m;
    vec2 t = 1.0 / vec2(last + 1);
    vec2 uv = (vec2(p) + 0.5) * t;
    vec2 dir = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -4.0, 4.0) * t;
    // Two filtered lookups along the edge, a quarter of its reach each way: a software rasteriser pays dearly
    // for each, and the four of a wider blur (checked for crossing another edge) made no visible difference.
    return 0.5 * (texture(uScene, uv - dir * 0.25) + texture(uScene, uv + dir * 0.25));
}
#endif
)";

const char* const GATHER_FRAGMENT = R"(
out vec4 fragColor;
void main()
{
    // Four texels of the 4x4 block under this quarter-size pixel, each from another sample; the glow
    // was stored at half scale.
    ivec2 base = ivec2(gl_FragCoord.xy) * 4;
    vec3 c = vec3(0.0);
    for (int i = 0; i < 4; ++i) c += GlowSample(base + ivec2(1 + 2 * (i & 1), 1 + 2 * (i >> 1)), i % SAMPLES).rgb;
    fragColor = vec4(c * 0.5, 1.0);
}
)";

// The nine-tap Gaussian of both axes in one pass: each axis's five bilinear lookups, crossed. On a software
// rasteriser a pass costs more than its lookups at these sizes, so one pass of 25 beats two of five.
// uStep is the source texel (the near glow) or twice it (the far glow, which reads the near one).
const char* const BLUR_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
const float WEIGHTS[5] = float[](0.0702702703, 0.3162162162, 0.2270270270, 0.3162162162, 0.0702702703);
const float OFFSETS[5] = float[](-3.2307692308, -1.3846153846, 0.0, 1.3846153846, 3.2307692308);
void main()
{
    vec3 c = vec3(0.0);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            c += texture(uSource, vUv + uStep * vec2(OFFSETS[x], OFFSETS[y])).rgb * (WEIGHTS[x] * WEIGHTS[y]);
        }
    }
    fragColor = vec4(c, 1.0);
}
)";

const char* const COMPOSITE_FRAGMENT = R"(
uniform sampler2D uBloomNear;
uniform sampler2D uBloomFar;
uniform bool uBloom;
uniform bool uGrading;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uSkyGlow;
uniform float uAspect;
out vec4 fragColor;

vec3 Sky(vec2 uv)
{
    vec3 c = mix(uSkyBottom, uSkyTop, smoothstep(0.0, 1.0, uv.y));
    vec2 d = (uv - vec2(0.5, 0.52)) * vec2(1.0, 1.5);
    float glow = max(1.0 - dot(d, d) * 1.6, 0.0);
    return c + uSkyGlow * glow * glow;
}

vec3 Grade(vec3 c, vec2 uv)
{
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(l), c, 1.12);
    c = (c - 0.5) * 1.07 + 0.5;
    c += vec3(0.018, 0.006, -0.018) * smoothstep(0.45, 1.0, l);
    c += vec3(-0.012, 0.0, 0.022) * (1.0 - smoothstep(0.0, 0.45, l));
    vec2 d = (uv - 0.5) * vec2(uAspect, 1.0);
    float vignette = smoothstep(0.82, 0.28, length(d));
    return c * mix(0.80, 1.0, vignette);
}

void main()
{
#ifdef SCENE_MULTISAMPLED
    vec4 s = vec4(0.0);
    for (int i = 0; i < SAMPLES; ++i) s += SceneSample(i);
    s /= float(SAMPLES);
#else
    vec4 s = SmoothedScene();
#endif
    vec3 c = s.rgb;
    if (s.a < 1.0) c += Sky(vUv) * (1.0 - max(s.a, 0.0));  // most pixels are covered
    if (uBloom) c += texture(uBloomNear, vUv).rgb * 0.55 + texture(uBloomFar, vUv).rgb * 0.45;
    if (uGrading) c = Grade(c, vUv);
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    fragColor = vec4(clamp(c + (noise - 0.5) / 255.0, 0.0, 1.0), 1.0);
}
)";

constexpr GlRenderTarget::Format BLOOM_FORMAT{GL_RGBA16F, 1, GlRenderTarget::Format::Depth::None, 0};
constexpr GlRenderTarget::Format IMAGE_FORMAT{GL_RGBA8, 1, GlRenderTarget::Format::Depth::None, 0};

glm::vec2 Texel(glm::ivec2 size) { return 1.0f / glm::vec2(glm::max(size, glm::ivec2(1))); }

// A program that reads the scene, for a scene with the given number of samples (0: not multisampled).
bool BuildSceneReader(GlShader& shader, const std::string& name, const char* body, int samples)
{
    std::string source = "#version 330 core\n";
    if (samples > 0) source += "#define SAMPLES " + std::to_string(samples) + "\n";
    source += SCENE_ACCESS;
    source += body;
    return shader.Build(name, GlScreenPass::VERTEX_SOURCE, source.c_str());
}
}  // namespace

bool GlPostProcess::Init()
{
    return _blur.Build("bloom blur", GlScreenPass::VERTEX_SOURCE, BLUR_FRAGMENT) && BuildReaders(0);
}

bool GlPostProcess::BuildReaders(int samples)
{
    if (!BuildSceneReader(_gather, "bloom gather", GATHER_FRAGMENT, samples) ||
        !BuildSceneReader(_composite, "composite", COMPOSITE_FRAGMENT, samples)) {
        return false;
    }
    _readerSamples = samples;
    for (GlShader* reader : {&_gather, &_composite}) {
        reader->Use();
        glUniform1i(reader->Location("uScene"), 0);
        glUniform1i(reader->Location("uGlow"), 3);
    }
    _blurStep = _blur.Location("uStep");
    _bloomOn = _composite.Location("uBloom");
    _gradingOn = _composite.Location("uGrading");
    _bloomNear = _composite.Location("uBloomNear");
    _bloomFar = _composite.Location("uBloomFar");
    _skyTop = _composite.Location("uSkyTop");
    _skyBottom = _composite.Location("uSkyBottom");
    _skyGlow = _composite.Location("uSkyGlow");
    _aspect = _composite.Location("uAspect");
    _origin = _composite.Location("uOrigin");
    return true;
}

// One blurred glow image from another: the near glow from the gathered one, the far glow from the near.
void GlPostProcess::Blur(const GlTexture& source, GlRenderTarget& target, glm::vec2 step)
{
    target.Bind();
    _blur.Use();
    glUniform2fv(_blurStep, 1, &step[0]);
    source.Bind(0);
    _screen.Draw();
}

void GlPostProcess::Apply(const GlRenderTarget& scene, const GlSceneRenderer::Backdrop& backdrop, GLuint output,
                          glm::ivec2 origin, glm::ivec2 outputSize, bool bloom, bool grading, bool sceneUnchanged)
{
    const GlTexture& color = scene.color(0);
    if (color.samples() != _readerSamples && !BuildReaders(color.samples())) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const glm::ivec2 size = scene.size();
    const glm::ivec2 quarter = glm::max(size / 4, 1), eighth = glm::max(size / 8, 1);
    bloom = bloom && _gathered.Ensure(quarter, BLOOM_FORMAT) && _quarter.Ensure(quarter, BLOOM_FORMAT) &&
            _eighth.Ensure(eighth, BLOOM_FORMAT);
    color.Bind(0);
    scene.color(1).Bind(3);
    if (bloom && !(sceneUnchanged && _glowMade)) {
        _gathered.Bind();
        _gather.Use();
        _screen.Draw();
        const glm::vec2 texel = Texel(quarter);
        Blur(_gathered.color(), _quarter, texel);
        Blur(_quarter.color(), _eighth, texel * 2.0f);
    }

    // A smaller scene is composited at its own size and filtered up in one cheap pass, so that only
    // that pass shades every pixel of the game area.
    _glowMade = bloom;
    const bool scaled = size != outputSize && _image.Ensure(size, IMAGE_FORMAT);
    const Made made{true, size, outputSize, backdrop.top, backdrop.bottom, backdrop.glow, bloom, grading};
    const bool imageKept = scaled && sceneUnchanged && made == _imageMade;
    _imageMade = scaled ? made : Made{};
    // Else the last composite is this frame's: only the filter up to the output is left.
    if (!imageKept) {
        const glm::ivec2 compositeOrigin = scaled ? glm::ivec2(0) : origin;
        if (scaled) {
            _image.Bind();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, output);
            glViewport(origin.x, origin.y, outputSize.x, outputSize.y);
        }
        _composite.Use();
        glUniform1i(_bloomOn, bloom ? 1 : 0);
        glUniform1i(_gradingOn, grading ? 1 : 0);
        glUniform3fv(_skyTop, 1, &backdrop.top[0]);
        glUniform3fv(_skyBottom, 1, &backdrop.bottom[0]);
        glUniform3fv(_skyGlow, 1, &backdrop.glow[0]);
        glUniform1f(_aspect, static_cast<float>(outputSize.x) / static_cast<float>(std::max(outputSize.y, 1)));
        glUniform2i(_origin, compositeOrigin.x, compositeOrigin.y);
        glUniform1i(_bloomNear, 1);
        glUniform1i(_bloomFar, 2);
        color.Bind(0);
        if (bloom) {
            _quarter.color().Bind(1);
            _eighth.color().Bind(2);
        }
        _screen.Draw();
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _image.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, output);
        glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + outputSize.x, origin.y + outputSize.y,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(origin.x, origin.y, outputSize.x, outputSize.y);
    }
    // Nothing of the scene stays bound: the next frame draws into these textures, and a texture that
    // is both sampled and drawn to makes the driver serialise every draw.
    for (GLuint unit = 0; unit < 4; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
