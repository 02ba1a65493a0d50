#include "engine/platform/sdl/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {
bool OnWholePixels(const Rect& r)
{
    return std::floor(r.x) == r.x && std::floor(r.y) == r.y && std::floor(r.width) == r.width &&
           std::floor(r.height) == r.height;
}
}  // namespace

void UiBatch::Clear()
{
    _vertices.clear();
    _batches.clear();
}

// The quad's pixels of full cover, as its fill piece draws them; none when it is all edge. Square and on whole
// pixels, the distance gives every pixel inside full cover and every one outside none: all of it. Otherwise
// half a pixel inside the corner's reach the coverage is one; a whole pixel keeps the sum clear of rounding.
std::optional<UiBatch::Box> UiBatch::FillOf(const Rect& rect, float radius)
{
    const glm::vec2 lo(rect.x, rect.y), hi = lo + glm::vec2(rect.width, rect.height);
    if (radius <= 0 && OnWholePixels(rect)) return Box{lo, hi};
    const float inset = std::max(radius, 0.0f) + 1.0f;
    const Box fill{lo + inset, hi - inset};
    if (fill.lo.x >= fill.hi.x || fill.lo.y >= fill.hi.y) return std::nullopt;
    return fill;
}

// The quad as a fill inside and a ring of four strips along its edge, in the order that extends the last batch.
void UiBatch::AddQuad(const Rect& rect, glm::vec4 color, float radius, uint32_t texture, const DrawList::Clip& clip)
{
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::optional<Box> fill = FillOf(rect, radius);
    // Corners, not sizes: the pieces share these very numbers along their edges, so no pixel is drawn
    // twice or left out.
    const glm::vec2 lo(rect.x, rect.y), hi = lo + glm::vec2(rect.width, rect.height);
    const glm::vec2 outerLo = lo - EDGE, outerHi = hi + EDGE;
    if (!fill) {
        AddPiece(Program::Edge, outerLo, outerHi, rect, color, radius, texture, clip);
        return;
    }
    if (fill->lo == lo && fill->hi == hi) {
        AddPiece(Program::Fill, fill->lo, fill->hi, rect, color, radius, texture, clip);
        return;
    }
    const glm::vec2 innerLo = fill->lo, innerHi = fill->hi;
    const auto ring = [&] {
        AddPiece(Program::Edge, outerLo, {outerHi.x, innerLo.y}, rect, color, radius, texture, clip);
        AddPiece(Program::Edge, {outerLo.x, innerHi.y}, outerHi, rect, color, radius, texture, clip);
        AddPiece(Program::Edge, {outerLo.x, innerLo.y}, {innerLo.x, innerHi.y}, rect, color, radius, texture, clip);
        AddPiece(Program::Edge, {innerHi.x, innerLo.y}, {outerHi.x, innerHi.y}, rect, color, radius, texture, clip);
    };
    const bool edgeFirst = !_batches.empty() && _batches.back().program == Program::Edge;
    if (edgeFirst) ring();
    AddPiece(Program::Fill, fill->lo, fill->hi, rect, color, radius, texture, clip);
    if (!edgeFirst) ring();
}

void UiBatch::AddImage(const Rect& part, glm::vec2 area, uint32_t texture)
{
    const glm::vec2 lo(part.x, part.y), hi = lo + glm::vec2(part.width, part.height);
    const Rect whole{0, 0, area.x, area.y};
    AddPiece(Program::Fill, lo, hi, whole, glm::vec4(1.0f), 0, texture, {});
    for (size_t i = _vertices.size() - 4; i < _vertices.size(); ++i) _vertices[i].uv = _vertices[i].position / area;
}

// Bands rather than one bounding box: the board's interface is a bar at the top and one at the bottom.
std::vector<Rect> UiBatch::Footprint(glm::ivec2 area, int band) const
{
    const int bands = band > 0 ? (area.y + band - 1) / band : 0;
    std::vector<glm::ivec2> spans(static_cast<size_t>(std::max(bands, 0)), glm::ivec2(area.x, 0));  // empty: lo > hi
    for (const Batch& b : _batches) {
        // Where the scissor lets the batch draw: the clip widened to whole pixels, as UseClip sets it.
        const glm::vec2 clipLo = glm::floor(b.clip.min), clipHi = glm::ceil(b.clip.max);
        for (uint32_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
            const glm::vec2 lo = glm::max(_vertices[q * 4].position, clipLo);
            const glm::vec2 hi = glm::min(_vertices[q * 4 + 3].position, clipHi);
            const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(lo)), glm::ivec2(0));
            const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(hi)), area);
            if (from.x >= to.x || from.y >= to.y) continue;
            for (int i = from.y / band; i <= (to.y - 1) / band; ++i) {
                spans[static_cast<size_t>(i)].x = std::min(spans[static_cast<size_t>(i)].x, from.x);
                spans[static_cast<size_t>(i)].y = std::max(spans[static_cast<size_t>(i)].y, to.x);
            }
        }
    }
    std::vector<Rect> footprint;
    for (int i = 0; i < bands; ++i) {
        const glm::ivec2 span = spans[static_cast<size_t>(i)];
        if (span.x >= span.y) continue;
        const int top = std::min((i + 1) * band, area.y);
        footprint.push_back({static_cast<float>(span.x), static_cast<float>(i * band),
                             static_cast<float>(span.y - span.x), static_cast<float>(top - i * band)});
    }
    return footprint;
}

void UiBatch::AddPiece(Program program, glm::vec2 lo, glm::vec2 hi, const Rect& quad, glm::vec4 color, float radius,
                       uint32_t texture, const DrawList::Clip& clip)
{
    if (_batches.empty() || _batches.back().program != program || _batches.back().texture != texture ||
        !(_batches.back().clip == clip)) {
        _batches.push_back({program, texture, clip, static_cast<uint32_t>(quadCount()), 0});
    }
    ++_batches.back().quadCount;
    const glm::vec2 size(quad.width, quad.height), origin(quad.x, quad.y), centre = origin + size * 0.5f;
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y);
        glm::vec2 uv = (p - origin) / glm::max(size, glm::vec2(1e-4f));
        uv.y = 1.0f - uv.y;
        _vertices.push_back({p, p - centre, size * 0.5f, radius, color, uv});
    }
}

}  // namespace engine
