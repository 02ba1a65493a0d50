// How the window renderer splits interface quads into plain fills and anti-aliased rings and merges them
// into few draw calls. Built when the test program links the window backend.
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/ui_batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::DrawList;
using engine::Rect;
using engine::UiBatch;
using Program = UiBatch::Program;

// The coverage the signed-distance program gives a pixel centre at local (from the quad's centre).
float Coverage(glm::vec2 local, glm::vec2 half, float radius)
{
    const glm::vec2 q = glm::abs(local) - half + radius;
    const float d = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Whether a pixel centre falls in a piece by GL's fill rule for axis-aligned edges (left and bottom in).
bool Inside(glm::vec2 lo, glm::vec2 hi, glm::vec2 p) { return p.x >= lo.x && p.x < hi.x && p.y >= lo.y && p.y < hi.y; }

// Every pixel around a quad: drawn by exactly one piece when it has any coverage, with full coverage in a
// fill piece; what the one-program picture drew there.
void ExpectSamePicture(const Rect& rect, float radius)
{
    UiBatch batch;
    batch.AddQuad(rect, glm::vec4(1.0f), radius, 0, {});
    const auto vertices = batch.vertices();
    const glm::vec2 half(rect.width / 2, rect.height / 2), centre = glm::vec2(rect.x, rect.y) + half;
    for (float y = std::floor(rect.y) - 3; y < rect.y + rect.height + 3; ++y) {
        for (float x = std::floor(rect.x) - 3; x < rect.x + rect.width + 3; ++x) {
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            int drawn = 0;
            float coverage = 0;
            for (const UiBatch::Batch& b : batch.batches()) {
                for (uint32_t q = b.firstQuad; q < b.firstQuad + b.quadCount; ++q) {
                    const UiBatch::Vertex& v0 = vertices[q * 4];
                    if (!Inside(v0.position, vertices[q * 4 + 3].position, p)) continue;
                    ++drawn;
                    // The vertex's local and the pixel's differ by their places.
                    coverage =
                        b.program == Program::Edge ? Coverage(v0.local + (p - v0.position), v0.half, radius) : 1.0f;
                }
            }
            const float expected = Coverage(p - centre, half, radius);
            ASSERT_LE(drawn, 1) << "pixel " << x << "," << y << " drawn twice";
            if (expected > 0) {
                ASSERT_EQ(drawn, 1) << "pixel " << x << "," << y << " left out";
            }
            EXPECT_FLOAT_EQ(coverage, expected) << "pixel " << x << "," << y;
        }
    }
}

TEST(UiBatch, PiecesDrawTheSamePictureAsOneEdgeQuad)
{
    struct Case {
        Rect rect;
        float radius;
    };
    const Case cases[] = {
        {{10, 20, 40, 30}, 0},              // whole pixels, square: one fill
        {{10.3f, 20.6f, 40.2f, 30.5f}, 0},  // between pixels: a ring for the soft edge
        {{10, 20, 60, 40}, 12},             // rounded
        {{5.5f, 7.25f, 33.3f, 21.7f}, 9.4f},
        {{0, 0, 3, 3}, 1.5f},  // too small for a fill inside: all ring
        {{0, 0, 44, 44}, 22},  // a circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height
                                        << " r" << c.radius);
        ExpectSamePicture(c.rect, c.radius);
    }
}

TEST(UiBatch, SquareQuadOnWholePixelsIsOneFillToItsEdge)
{
    UiBatch batch;
    batch.AddQuad({4, 8, 16, 10}, glm::vec4(1.0f), 0, 7, {});
    ASSERT_EQ(batch.quadCount(), 1u);
    EXPECT_EQ(batch.batches()[0].program, Program::Fill);
    EXPECT_EQ(batch.vertices()[0].position, glm::vec2(4, 8));
    EXPECT_EQ(batch.vertices()[3].position, glm::vec2(20, 18));
    // Rows from the top: the bottom-left corner samples the texture's last row.
    EXPECT_EQ(batch.vertices()[0].uv, glm::vec2(0, 1));
    EXPECT_EQ(batch.vertices()[3].uv, glm::vec2(1, 0));
}

TEST(UiBatch, QuadsJoinTheLastBatchOnlyWithItsProgramTextureAndClip)
{
    DrawList::Clip panel;
    panel.min = {0, 0};
    panel.max = {100, 100};
    UiBatch batch;
    batch.AddQuad({0, 0, 10, 10}, glm::vec4(1.0f), 0, 0, {});
    batch.AddQuad({20, 0, 10, 10}, glm::vec4(0.5f), 0, 0, {});     // same: joins
    batch.AddQuad({40, 0, 10, 10}, glm::vec4(1.0f), 0, 3, {});     // a texture: new
    batch.AddQuad({60, 0, 10, 10}, glm::vec4(1.0f), 0, 3, {});     // joins
    batch.AddQuad({60, 0, 10, 10}, glm::vec4(1.0f), 0, 3, panel);  // a clip: new
    const auto batches = batch.batches();
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].quadCount, 2u);
    EXPECT_EQ(batches[1].texture, 3u);
    EXPECT_EQ(batches[1].firstQuad, 2u);
    EXPECT_EQ(batches[1].quadCount, 2u);
    EXPECT_EQ(batches[2].clip, panel);
}

TEST(UiBatch, RoundedQuadsInARowAlternateTheirPiecesToShareBatches)
{
    UiBatch batch;
    for (int i = 0; i < 4; ++i) batch.AddQuad({i * 50.0f, 0, 40, 40}, glm::vec4(1.0f), 8, 0, {});
    // fill | ring ring | fill fill | ring ring | fill: five calls for four quads, not eight.
    const auto batches = batch.batches();
    ASSERT_EQ(batches.size(), 5u);
    EXPECT_EQ(batches[0].program, Program::Fill);
    EXPECT_EQ(batches[1].program, Program::Edge);
    EXPECT_EQ(batches[1].quadCount, 8u);
    EXPECT_EQ(batches[2].program, Program::Fill);
    EXPECT_EQ(batches[2].quadCount, 2u);
    EXPECT_EQ(batch.quadCount(), 20u);
}

TEST(UiBatch, EmptyQuadsAddNothing)
{
    UiBatch batch;
    batch.AddQuad({5, 5, 0, 10}, glm::vec4(1.0f), 0, 0, {});
    batch.AddQuad({5, 5, 10, -1}, glm::vec4(1.0f), 0, 0, {});
    EXPECT_TRUE(batch.batches().empty());
    EXPECT_EQ(batch.quadCount(), 0u);
}

// Where a cached interface image is blended back: every band a piece touches, from its leftmost to its
// rightmost pixel, within the pieces' clips and the game area, and nothing else.
TEST(UiBatch, FootprintCoversEveryPieceBandByBand)
{
    DrawList::Clip panel;
    panel.min = {100.2f, 0};
    panel.max = {199.5f, 1e9f};
    UiBatch batch;
    batch.AddQuad({10, 2, 20, 20}, glm::vec4(1.0f), 0, 0, {});      // band 0
    batch.AddQuad({50.5f, 5, 10, 10}, glm::vec4(1.0f), 3, 0, {});   // band 0, its ring to 61.5: pixel 61
    batch.AddQuad({-40, 70, 1000, 5}, glm::vec4(1.0f), 0, 0, {});   // band 2, beyond both sides
    batch.AddQuad({0, 100, 400, 4}, glm::vec4(1.0f), 0, 0, panel);  // band 3, cut by its clip
    batch.AddQuad({10, 500, 10, 10}, glm::vec4(1.0f), 0, 0, {});    // below the area: nothing
    const std::vector<Rect> footprint = batch.Footprint({300, 128}, 32);
    struct Expected {
        float x, y, width, height;
    };
    const Expected expected[] = {{10, 0, 52, 32}, {0, 64, 300, 32}, {100, 96, 100, 32}};
    ASSERT_EQ(footprint.size(), std::size(expected));
    for (size_t i = 0; i < footprint.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(footprint[i].x, expected[i].x);
        EXPECT_EQ(footprint[i].y, expected[i].y);
        EXPECT_EQ(footprint[i].width, expected[i].width);
        EXPECT_EQ(footprint[i].height, expected[i].height);
    }
}

TEST(UiBatch, FootprintOfAPieceOnABandBorderIsBothBands)
{
    UiBatch batch;
    batch.AddQuad({0, 31, 8, 2}, glm::vec4(1.0f), 0, 0, {});            // rows 31 and 32
    batch.AddQuad({0, 64, 8, 0.5f}, glm::vec4(1.0f), 0, 0, {});         // its soft edge reaches row 63
    const std::vector<Rect> footprint = batch.Footprint({8, 100}, 32);  // the last band only 4 rows
    ASSERT_EQ(footprint.size(), 3u);
    EXPECT_EQ(footprint[0].y, 0);
    EXPECT_EQ(footprint[1].y, 32);
    EXPECT_EQ(footprint[2].y, 64);
    EXPECT_EQ(UiBatch().Footprint({8, 100}, 32).size(), 0u);
    batch.AddQuad({0, 96, 8, 8}, glm::vec4(1.0f), 0, 0, {});
    EXPECT_EQ(batch.Footprint({8, 100}, 32).back().height, 4);
}

// The cached image is read where it was drawn: its texel under each pixel, rows from the bottom.
TEST(UiBatch, ImagePartSamplesTheImageAtTheSamePixels)
{
    UiBatch batch;
    batch.AddImage({20, 32, 100, 32}, {200, 100}, 9);
    ASSERT_EQ(batch.batches().size(), 1u);
    EXPECT_EQ(batch.batches()[0].program, Program::Fill);
    EXPECT_EQ(batch.batches()[0].texture, 9u);
    EXPECT_EQ(batch.vertices()[0].color, glm::vec4(1.0f));
    EXPECT_EQ(batch.vertices()[0].uv, glm::vec2(0.1f, 0.32f));
    EXPECT_EQ(batch.vertices()[3].uv, glm::vec2(0.6f, 0.64f));
}

}  // namespace
#endif
