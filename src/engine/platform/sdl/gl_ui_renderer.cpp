#include "engine/platform/sdl/gl_ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

namespace {
constexpr float DISABLED_GREY = 0.75f;
constexpr float DISABLED_BRIGHTNESS = 0.92f;
constexpr float DISABLED_ALPHA = 0.8f;
constexpr float PRESSED_BRIGHTNESS = 0.82f;

const char* const VERTEX = R"(#version 330 core
uniform vec4 uRect;
uniform vec4 uInner;
uniform vec2 uTarget;
out vec2 vLocal;
out vec2 vUv;
void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);  // a strip of four
    vec2 p = uRect.xy + corner * uRect.zw;
    vLocal = p - (uInner.xy + uInner.zw * 0.5);
    vUv = (p - uInner.xy) / max(uInner.zw, vec2(1e-4));
    vUv.y = 1.0 - vUv.y;
    gl_Position = vec4(p / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const FRAGMENT = R"(#version 330 core
in vec2 vLocal;
in vec2 vUv;
uniform vec4 uInner;
uniform float uRadius;
uniform vec4 uColor;
uniform bool uTextured;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    vec2 q = abs(vLocal) - uInner.zw * 0.5 + uRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    vec4 c = vec4(uColor.rgb * uColor.a, uColor.a);
    if (uTextured) c *= texture(uTexture, vUv);
    fragColor = c * coverage;
}
)";

constexpr float EDGE = 1.0f;  // pixels around a rectangle for its anti-aliased edge

// How much bigger the rectangle is drawn than its layout size: the transform scales that reached it.
float DrawnScale(const RectTransform& rect, const Rect& screen, float canvasScale)
{
    const Rect layout = rect.rect();
    if (std::abs(layout.height) > 1e-3f) return std::abs(screen.height / (layout.height * canvasScale));
    if (std::abs(layout.width) > 1e-3f) return std::abs(screen.width / (layout.width * canvasScale));
    return 1.0f;
}
}  // namespace

GlUiRenderer::~GlUiRenderer()
{
    glDeleteVertexArrays(1, &_vertexArray);
}

bool GlUiRenderer::Init()
{
    if (!_shader.Build("interface", VERTEX, FRAGMENT)) return false;
    _rect = _shader.Location("uRect");
    _inner = _shader.Location("uInner");
    _target = _shader.Location("uTarget");
    _radius = _shader.Location("uRadius");
    _color = _shader.Location("uColor");
    _textured = _shader.Location("uTextured");
    _sampler = _shader.Location("uTexture");
    glGenVertexArrays(1, &_vertexArray);  // no attributes: the corners come from the vertex index
    return true;
}

void GlUiRenderer::Render(glm::ivec2 origin, glm::ivec2 size)
{
    std::vector<Canvas*> canvases;
    for (const auto& o : Engine::Instance().Objects()) {
        if (o->transform().parent() || !o->activeSelf() || o->IsMarkedForDestroy()) continue;
        if (auto* c = o->GetComponent<Canvas>()) canvases.push_back(c);
    }
    if (canvases.empty()) return;
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Premultiplied colour; the frame keeps its opaque alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    _shader.Use();
    const glm::vec2 target(size);
    glUniform2fv(_target, 1, &target[0]);
    glUniform1i(_sampler, 0);
    glBindVertexArray(_vertexArray);
    _origin = origin;
    _clip = Clip{};
    for (Canvas* canvas : canvases) DrawTree(canvas->gameObject(), canvas->ScaleFactor(), Clip{}, Tint{});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void GlUiRenderer::UseClip(const Clip& clip)
{
    if (clip == _clip) return;
    _clip = clip;
    if (clip == Clip{}) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 lo = glm::ivec2(glm::floor(clip.min)), hi = glm::ivec2(glm::ceil(clip.max));
    glEnable(GL_SCISSOR_TEST);
    glScissor(_origin.x + lo.x, _origin.y + lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
}

glm::vec4 GlUiRenderer::Tint::Apply(glm::vec4 color) const
{
    const float luminance = glm::dot(glm::vec3(color), glm::vec3(0.299f, 0.587f, 0.114f));
    const glm::vec3 rgb = glm::mix(glm::vec3(color), glm::vec3(luminance), grey) * brightness;
    return glm::vec4(rgb, color.a * alpha);
}

void GlUiRenderer::DrawTree(GameObject* object, float canvasScale, Clip clip, Tint tint)
{
    if (!object->activeSelf() || object->IsMarkedForDestroy()) return;
    if (const auto* button = object->GetComponent<Button>()) {
        if (!button->interactable) {
            tint.grey = std::max(tint.grey, DISABLED_GREY);
            tint.brightness *= DISABLED_BRIGHTNESS;
            tint.alpha *= DISABLED_ALPHA;
        } else if (button->isPressed()) {
            tint.brightness *= PRESSED_BRIGHTNESS;
        }
    }
    const auto* rect = object->GetComponent<RectTransform>();
    if (rect && object->GetComponent<ScrollRect>()) {
        const Rect r = rect->ScreenRect();
        clip.min = glm::max(clip.min, glm::vec2(r.x, r.y));
        clip.max = glm::min(clip.max, glm::vec2(r.x + r.width, r.y + r.height));
        if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;  // nothing of it shows
    }
    if (rect) {
        UseClip(clip);
        for (const auto& component : object->components()) {
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                DrawImage(*image, *rect, canvasScale, tint);
            } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
                DrawLabel(*label, *rect, canvasScale, tint);
            }
        }
    }
    for (Transform* child : object->transform().children()) DrawTree(child->gameObject(), canvasScale, clip, tint);
}

void GlUiRenderer::DrawImage(const Image& image, const RectTransform& rect, float canvasScale, const Tint& tint)
{
    glm::vec4 color = tint.Apply(image.color);
    if (color.a > 0.0f) color.a *= CanvasGroup::AlphaOf(image);
    if (color.a <= 0.0f) return;
    const Rect r = rect.ScreenRect();
    if (r.width <= 0 || r.height <= 0) return;
    const GlTexture* sprite = image.sprite.empty() ? nullptr : _sprites.Get(image.sprite);
    const float radius = std::clamp(image.cornerRadius * canvasScale, 0.0f, std::min(r.width, r.height) * 0.5f);
    DrawQuad(r, color, radius, sprite);
}

void GlUiRenderer::DrawLabel(const Label& label, const RectTransform& rect, float canvasScale, const Tint& tint)
{
    if (label.color.a <= 0.0f || label.text.empty()) return;
    glm::vec4 color = tint.Apply(label.color);
    color.a *= CanvasGroup::AlphaOf(label);
    if (color.a <= 0.0f) return;
    const Rect r = rect.ScreenRect();
    const float scale = DrawnScale(rect, r, canvasScale);
    if (scale <= 1e-3f) return;
    // Drawn at the canvas size and scaled with the quad, so a label that pops in keeps one texture.
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * canvasScale));
    const int wrapWidth = static_cast<int>(std::floor(r.width / scale));
    const GlTexture* text = _text.Get(label.text, label.font, pixelSize, wrapWidth, label.alignment);
    if (!text) return;

    const glm::vec2 size = glm::vec2(text->size()) * scale;
    float x = r.x + (r.width - size.x) * 0.5f;
    if (label.alignment == Label::Alignment::Left) x = r.x;
    if (label.alignment == Label::Alignment::Right) x = r.x + r.width - size.x;
    float y = r.y + (r.height - size.y) * 0.5f;
    if (std::abs(scale - 1.0f) < 1e-3f) {
        x = std::round(x);  // whole pixels keep unscaled glyphs sharp
        y = std::round(y);
    }
    DrawQuad({x, y, size.x, size.y}, color, 0.0f, text);
}

void GlUiRenderer::DrawQuad(const Rect& rect, glm::vec4 color, float radius, const GlTexture* texture)
{
    const glm::vec4 inner(rect.x, rect.y, rect.width, rect.height);
    const glm::vec4 outer(rect.x - EDGE, rect.y - EDGE, rect.width + 2 * EDGE, rect.height + 2 * EDGE);
    glUniform4fv(_rect, 1, &outer[0]);
    glUniform4fv(_inner, 1, &inner[0]);
    glUniform1f(_radius, radius);
    glUniform4fv(_color, 1, &color[0]);
    glUniform1i(_textured, texture ? 1 : 0);
    if (texture) texture->Bind(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
