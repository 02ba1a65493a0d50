#pragma once
// The interface's quads as few draw calls of streamed vertices (GlUiRenderer draws them; no GL here).
// A quad's pixels that its anti-aliased rounded edge cannot touch are a plain fill: only the ring along
// the edge gets the signed-distance program, and a square quad on whole pixels is all fill, drawn to its
// own edge. Quads join the last batch when its program, texture and clip are theirs; the pieces of one
// quad never overlap, so a quad starts with the program the last batch has, and a fill-and-ring quad
// usually costs one new batch instead of two.
//
// Footprint gives, band by band, the span of the game area the pieces can touch (within their clips):
// where a cached image of the interface needs compositing.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.h"

namespace engine {

class UiBatch {
public:
    static constexpr float EDGE = 1.0f;  // pixels outside a quad for its anti-aliased edge

    enum class Program : uint8_t {
        Fill,  // colour (times the texture) as it is: every pixel fully covered
        Edge,  // colour times the coverage of the rounded rectangle
    };
    struct Vertex {
        glm::vec2 position;  // game-area pixels
        glm::vec2 local;     // from the quad's centre
        glm::vec2 half;      // the quad's half size
        float radius;
        glm::vec4 color;  // straight alpha
        glm::vec2 uv;     // the texture's, rows from the top
    };
    struct Batch {
        Program program;
        uint32_t texture;  // 0: untextured
        DrawList::Clip clip;
        uint32_t firstQuad;
        uint32_t quadCount;  // four vertices each, in strip order (two corners, then the other two)
    };

    void Clear();
    // rect in game-area pixels; radius at most half the shorter side; texture a caller's handle, 0 for none.
    void AddQuad(const Rect& rect, glm::vec4 color, float radius, uint32_t texture, const DrawList::Clip& clip);
    // Part of an image the size of the game area at the same pixels (rows from the bottom), drawn as it is.
    void AddImage(const Rect& part, glm::vec2 area, uint32_t texture);

    // Whole-pixel rectangles, one per band of band rows that any piece touches, inside [0, area).
    std::vector<Rect> Footprint(glm::ivec2 area, int band) const;

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const Batch> batches() const { return _batches; }
    size_t quadCount() const { return _vertices.size() / 4; }

private:
    struct Box {
        glm::vec2 lo, hi;
    };

    static std::optional<Box> FillOf(const Rect& rect, float radius);
    void AddPiece(Program program, glm::vec2 lo, glm::vec2 hi, const Rect& quad, glm::vec4 color, float radius,
                  uint32_t texture, const DrawList::Clip& clip);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

}  // namespace engine
