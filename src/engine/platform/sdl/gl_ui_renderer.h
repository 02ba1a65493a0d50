#pragma once
// The interface over the 3D picture, in pixels of the game area: the draw list's interface entries in
// their paint order. Quads are rectangles with anti-aliased rounded corners (a signed distance in the
// shader, only along their edges: UiBatch) and an optional sprite; texts are text textures placed in
// their rectangle by their alignment. The frame's quads go up in one vertex buffer and are drawn in
// batches of one program, texture and clip; each clip becomes the scissor.
//
// While only the 3D part moves, the interface is drawn once more into an image of its own (premultiplied,
// transparent where it draws nothing) and from then on only that image is blended over the frame, band by
// band where the interface has something: one cheap pass instead of a panel's layers of overdraw. While a part
// of it moves (the numbers on sliding blocks), the runs of entries around that part keep images of their own
// and only the moving entries are drawn straight, in their place in the paint order.

#include <array>
#include <cstddef>
#include <span>

#include <GL/glew.h>
#include <glm/glm.hpp>

#include <vector>

#include "engine/platform/sdl/gl_render_target.h"
#include "engine/platform/sdl/gl_shader.h"
#include "engine/platform/sdl/gl_sprite_cache.h"
#include "engine/platform/sdl/text_renderer.h"
#include "engine/platform/sdl/ui_batch.h"
#include "engine/render/draw_list.h"

namespace engine {

class GlUiRenderer {
public:
    GlUiRenderer() = default;
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool Init();
    // The list's interface into the bound target, the game area at origin.
    void Render(const DrawList& list, glm::ivec2 origin, glm::ivec2 size);
    // A picture made at run time, shown wherever an Image names sprite; the cached interface is drawn anew.
    void SetSpriteTexture(const std::string& sprite, GlTexture texture);
    // The next Render draws every entry straight, whatever the images hold: the check of the cached interface.
    void Forget()
    {
        _shown.clear();
        _runCount = 0;
    }

private:
    // A program per piece kind and texturing: a branch in one program costs every pixel both sides.
    struct Program {
        GlShader shader;
        GLint target = -1;
    };

    // Entries [begin, end) of the shown ones, drawn once into an image of their own.
    struct CachedRun {
        size_t begin = 0, end = 0;
        GlRenderTarget image;
        UiBatch composite;  // the image's footprint as image quads
    };

    static constexpr int FOOTPRINT_BAND = 32;  // rows per band of the cached image's composite
    static constexpr size_t MAX_RUNS = 3;      // images at the most: each is one more blend over its footprint
    static constexpr size_t MIN_RUN = 8;       // entries: a shorter run costs less drawn straight than blended

    void DrawStraight(std::span<const DrawList::UiDraw> entries, glm::ivec2 origin, glm::ivec2 size);
    void Build(std::span<const DrawList::UiDraw> entries);
    void AddText(const DrawList::UiDraw& text);
    void PlanRuns(glm::ivec2 size);
    bool DrawToCache(CachedRun& run, glm::ivec2 size);
    void Draw(const UiBatch& batch, glm::ivec2 origin, glm::ivec2 size, bool intoCache = false);
    void Upload(const UiBatch& batch);
    void UseClip(const DrawList::Clip& clip);
    Program& ProgramFor(const UiBatch::Batch& batch);

    Program _programs[4];  // Fill, Edge; untextured, textured
    GLuint _vertexArray = 0, _vertexBuffer = 0, _indexBuffer = 0;
    size_t _indexQuads = 0;  // quads the index buffer holds
    glm::ivec2 _origin{0};
    DrawList::Clip _clip;  // the scissor set now
    UiBatch _batch;
    // --- the cached interface
    std::vector<DrawList::UiDraw> _shown;  // the entries last drawn, which the runs' images show
    glm::ivec2 _shownSize{0};
    std::vector<bool> _changed;  // per entry, whether this frame's differs from the last
    bool _changedLast = true;    // whether the last frame's interface moved
    std::array<CachedRun, MAX_RUNS> _runs;
    size_t _runCount = 0;  // the first _runCount runs are valid, in paint order
    GlSpriteCache _sprites;
    TextRenderer _text;
};

}  // namespace engine
