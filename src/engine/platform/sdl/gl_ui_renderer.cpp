#include "engine/platform/sdl/gl_ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

const char* const VERTEX = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in float aRadius;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec2 aUv;
uniform vec2 uTarget;
out vec2 vLocal;
flat out vec2 vHalf;
flat out float vRadius;
flat out vec4 vColor;
out vec2 vUv;
void main()
{
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    gl_Position = vec4(aPosition / uTarget * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const FRAGMENT = R"(
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
flat in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main()
{
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTexture, vUv);
#endif
#ifdef EDGE
    vec2 q = abs(vLocal) - vHalf + vRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    c *= clamp(0.5 - d, 0.0, 1.0);
#endif
    fragColor = c;
}
)";

size_t ProgramIndex(UiBatch::Program program, bool textured)
{
    return (program == UiBatch::Program::Edge ? 1 : 0) + (textured ? 2 : 0);
}

}  // namespace

GlUiRenderer::~GlUiRenderer()
{
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

bool GlUiRenderer::Init()
{
    for (const UiBatch::Program kind : {UiBatch::Program::Fill, UiBatch::Program::Edge}) {
        for (const bool textured : {false, true}) {
            const std::string defines = std::string("#version 330 core\n") +
                                        (kind == UiBatch::Program::Edge ? "#define EDGE\n" : "") +
                                        (textured ? "#define TEXTURED\n" : "");
            Program& p = _programs[ProgramIndex(kind, textured)];
            if (!p.shader.Build("interface", (defines + VERTEX).c_str(), (defines + FRAGMENT).c_str())) return false;
            p.target = p.shader.Location("uTarget");
            p.shader.Use();
            glUniform1i(p.shader.Location("uTexture"), 0);
        }
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);  // kept by the vertex array
    using V = UiBatch::Vertex;
    const auto attribute = [](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(V, position));
    attribute(1, 2, offsetof(V, local));
    attribute(2, 2, offsetof(V, half));
    attribute(3, 1, offsetof(V, radius));
    attribute(4, 4, offsetof(V, color));
    attribute(5, 2, offsetof(V, uv));
    glBindVertexArray(0);
    return true;
}

// A still interface is one cached image of every entry; a moving one keeps images of the runs of entries that
// stayed alike, planned once two frames in a row have moved (the first may be a one-off) and kept while none
// of their entries changes, so that only what moves (the blocks' numbers, a flash) is drawn straight.
void GlUiRenderer::Render(const DrawList& list, glm::ivec2 origin, glm::ivec2 size)
{
    const std::span<const DrawList::UiDraw> entries = list.ui();
    if (size != _shownSize || entries.size() != _shown.size()) {
        // Nothing of the last frame's entries lines up with this one's.
        _runCount = 0;
        _shownSize = size;
        _shown.assign(entries.begin(), entries.end());
        _changedLast = true;
        DrawStraight(entries, origin, size);
        return;
    }
    if (entries.empty()) return;
    _changed.assign(entries.size(), false);
    bool any = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].LooksLike(_shown[i])) continue;
        _changed[i] = true;
        _shown[i] = entries[i];
        any = true;
    }
    bool runsHold = _runCount > 0;
    for (size_t r = 0; r < _runCount && runsHold; ++r) {
        runsHold = std::none_of(_changed.begin() + static_cast<std::ptrdiff_t>(_runs[r].begin),
                                _changed.begin() + static_cast<std::ptrdiff_t>(_runs[r].end), [](bool c) { return c; });
    }
    // A still frame right after moving ones keeps their runs: the interface may move on at once.
    const bool whole = _runCount == 1 && _runs[0].begin == 0 && _runs[0].end == entries.size();
    const bool plan = any ? !runsHold && _changedLast : !whole && (!runsHold || !_changedLast);
    if (plan || !runsHold) _runCount = 0;
    if (plan) PlanRuns(size);
    _changedLast = any;
    size_t next = 0;
    for (size_t r = 0; r < _runCount; ++r) {
        if (next < _runs[r].begin) DrawStraight(entries.subspan(next, _runs[r].begin - next), origin, size);
        Draw(_runs[r].composite, origin, size);
        next = _runs[r].end;
    }
    if (next < entries.size()) DrawStraight(entries.subspan(next), origin, size);
}

void GlUiRenderer::DrawStraight(std::span<const DrawList::UiDraw> entries, glm::ivec2 origin, glm::ivec2 size)
{
    Build(entries);
    Draw(_batch, origin, size);
}

// The entries as batches, their textures fetched now; they stay valid until the text cache's Trim.
void GlUiRenderer::Build(std::span<const DrawList::UiDraw> entries)
{
    _batch.Clear();
    for (const DrawList::UiDraw& d : entries) {
        if (d.kind == DrawList::UiDraw::Kind::Text) {
            AddText(d);
        } else {
            const GlTexture* sprite = d.sprite.empty() ? nullptr : _sprites.Get(d.sprite);
            _batch.AddQuad(d.rect, d.color, d.cornerRadius, sprite ? sprite->id() : 0, d.clip);
        }
    }
}

// The longest runs of entries that did not change this frame (all of them when none did), each drawn into its
// image now. None when an image cannot be made or no run is long enough to pay for its blend.
void GlUiRenderer::PlanRuns(glm::ivec2 size)
{
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 0; i < _changed.size();) {
        if (_changed[i]) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < _changed.size() && !_changed[end]) ++end;
        if (end - i >= MIN_RUN || (i == 0 && end == _changed.size())) runs.emplace_back(i, end);
        i = end;
    }
    if (runs.size() > MAX_RUNS) {
        std::partial_sort(runs.begin(), runs.begin() + MAX_RUNS, runs.end(),
                          [](const auto& a, const auto& b) { return a.second - a.first > b.second - b.first; });
        runs.resize(MAX_RUNS);
        std::sort(runs.begin(), runs.end());
    }
    for (const auto& [begin, end] : runs) {
        CachedRun& run = _runs[_runCount];
        run.begin = begin;
        run.end = end;
        if (!DrawToCache(run, size)) {
            _runCount = 0;
            return;
        }
        ++_runCount;
    }
}

// The run's entries into its image, cleared to transparent, with the coverage summed in its alpha; then the
// quads that composite it. False (logged by the target) when the image cannot be made.
bool GlUiRenderer::DrawToCache(CachedRun& run, glm::ivec2 size)
{
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    if (!run.image.Ensure(size, {GL_RGBA8, 1, GlRenderTarget::Format::Depth::None, 0})) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
        return false;
    }
    // Sampled at its texel centres only: the nearest texel is the same value, and far cheaper in software.
    glBindTexture(GL_TEXTURE_2D, run.image.color().id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    Build(std::span<const DrawList::UiDraw>(_shown).subspan(run.begin, run.end - run.begin));
    run.image.Bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    Draw(_batch, glm::ivec2(0), size, true);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    run.composite.Clear();
    for (const Rect& part : _batch.Footprint(size, FOOTPRINT_BAND)) {
        run.composite.AddImage(part, glm::vec2(size), run.image.color().id());
    }
    return true;
}

// One draw call per batch. Into the cache (origin 0 of its own target) the alpha sums coverage like the
// colour; into the frame it stays opaque.
void GlUiRenderer::Draw(const UiBatch& batch, glm::ivec2 origin, glm::ivec2 size, bool intoCache)
{
    if (batch.batches().empty()) return;
    glViewport(origin.x, origin.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (intoCache) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);  // premultiplied colour
    }
    glBindVertexArray(_vertexArray);
    Upload(batch);
    glActiveTexture(GL_TEXTURE0);
    _origin = origin;
    _clip = DrawList::Clip{};
    const glm::vec2 target(size);
    const Program* used = nullptr;
    uint32_t bound = 0;
    for (const UiBatch::Batch& b : batch.batches()) {
        UseClip(b.clip);
        Program& p = ProgramFor(b);
        if (&p != used) {
            p.shader.Use();
            glUniform2fv(p.target, 1, &target[0]);
            used = &p;
        }
        if (b.texture && b.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, b.texture);
            bound = b.texture;
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.firstQuad) * 6 * sizeof(uint32_t)));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    _text.Trim();  // after the draws: a texture dropped now was already used
}

GlUiRenderer::Program& GlUiRenderer::ProgramFor(const UiBatch::Batch& batch)
{
    return _programs[ProgramIndex(batch.program, batch.texture != 0)];
}

// The vertices into a fresh buffer (no wait on the last frame's draws), the indices grown when needed.
void GlUiRenderer::Upload(const UiBatch& batch)
{
    const std::span<const UiBatch::Vertex> vertices = batch.vertices();
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    if (batch.quadCount() <= _indexQuads) return;
    _indexQuads = std::max(batch.quadCount(), _indexQuads * 2);
    std::vector<uint32_t> indices;
    indices.reserve(_indexQuads * 6);
    for (uint32_t q = 0; q < _indexQuads; ++q) {
        for (const uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) indices.push_back(q * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void GlUiRenderer::UseClip(const DrawList::Clip& clip)
{
    if (clip == _clip) return;
    _clip = clip;
    if (clip.IsNone()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const glm::ivec2 lo = glm::ivec2(glm::floor(clip.min)), hi = glm::ivec2(glm::ceil(clip.max));
    glEnable(GL_SCISSOR_TEST);
    glScissor(_origin.x + lo.x, _origin.y + lo.y, std::max(hi.x - lo.x, 0), std::max(hi.y - lo.y, 0));
}

// The text's texture in its rectangle: by the alignment across, centred up and down.
void GlUiRenderer::AddText(const DrawList::UiDraw& d)
{
    const GlTexture* text = _text.Get(d.text, d.font, d.pixelSize, d.wrapWidth, d.alignment);
    if (!text) return;
    const Rect& r = d.rect;
    const glm::vec2 size = glm::vec2(text->size()) * d.scale;
    float x = r.x + (r.width - size.x) * 0.5f;
    if (d.alignment == DrawList::Align::Left) x = r.x;
    if (d.alignment == DrawList::Align::Right) x = r.x + r.width - size.x;
    float y = r.y + (r.height - size.y) * 0.5f;
    if (std::abs(d.scale - 1.0f) < 1e-3f) {
        x = std::round(x);  // whole pixels keep unscaled glyphs sharp
        y = std::round(y);
    }
    _batch.AddQuad({x, y, size.x, size.y}, d.color, 0.0f, text->id(), d.clip);
}

// The cached interface holds the old picture under the same name: it must not be shown again.
void GlUiRenderer::SetSpriteTexture(const std::string& sprite, GlTexture texture)
{
    _sprites.Put(sprite, std::move(texture));
    _runCount = 0;
}

}  // namespace engine
