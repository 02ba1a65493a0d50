#pragma once
// The interface over the 3D picture, in pixels of the game area: every shown root canvas by sorting
// order, each drawn depth first in child order (later siblings over earlier ones), as the event
// system hits them. Images are rectangles with anti-aliased rounded corners (a signed distance in
// the shader) and an optional sprite; labels are text textures placed by their alignment. Graphics
// fade with their transparency groups, and a scroll area clips its content to its own rectangle.

#include <GL/glew.h>
#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_shader.h"
#include "engine/platform/sdl/gl_sprite_cache.h"
#include "engine/platform/sdl/text_renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;
class Image;
class Label;

class GlUiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init();
    void Render(glm::ivec2 origin, glm::ivec2 size);  // into the bound target, the game area at origin

private:
    struct Clip {
        glm::vec2 min{-1e9f}, max{1e9f};  // game-area pixels
        bool operator==(const Clip&) const = default;
    };

    // How a button's state changes everything drawn under it: a disabled one is greyed, a pressed one darker.
    struct Tint {
        float grey = 0.0f;  // share of the colour turned to its own grey
        float brightness = 1.0f;
        float alpha = 1.0f;
        glm::vec4 Apply(glm::vec4 color) const;
    };

    void DrawTree(GameObject* object, float canvasScale, Clip clip, Tint tint);
    void DrawImage(const Image& image, const RectTransform& rect, float canvasScale, const Tint& tint);
    void DrawLabel(const Label& label, const RectTransform& rect, float canvasScale, const Tint& tint);
    // color is straight alpha; radius in pixels; texture null for a plain fill.
    void DrawQuad(const Rect& rect, glm::vec4 color, float radius, const GlTexture* texture);
    void UseClip(const Clip& clip);

    GlShader _shader;
    GLint _rect = -1, _inner = -1, _target = -1, _radius = -1, _color = -1, _textured = -1, _sampler = -1;
    GLuint _vertexArray = 0;
    glm::ivec2 _origin{0};
    Clip _clip;  // the scissor set now
    GlSpriteCache _sprites;
    TextRenderer _text;
};

}  // namespace engine
