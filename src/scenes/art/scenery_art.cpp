#include "scenes/art/scenery_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "scenes/art/art_kit.h"

using engine::GameObject;

namespace {
using H = ArtKit;
constexpr float GROUND = -0.42f;  // the island's top, below the plinth
constexpr float ISLAND_HALF = 9.0f;
constexpr float ISLAND_DEPTH = 1.6f;
constexpr float CLEAR = 2.9f;  // nothing tall stands closer than this to the centre (square distance)
constexpr float PLINTH_HALF = 2.25f;
// The sea, below the island's grassy top so that its earthen sides show as a coast. A 32:9 window's far corners
// lie within about 30 units in the highest camera pose. Deeper than the globe's water: far off it takes the haze, and
// must still read as water there, not as the sky.
constexpr float SEA_LEVEL = GROUND - 0.55f;
constexpr float SEA_HALF = 60.0f;
constexpr float SHALLOWS_WIDTH = 1.1f;
constexpr glm::vec3 SEA = H::Hex(0x1C6AA8);
constexpr glm::vec3 SHALLOWS = H::Hex(0x3A94CC);
constexpr glm::vec4 LAMP_ALBEDO(1.0f, 0.86f, 0.6f, 1.0f);
constexpr glm::vec4 LAMP_GLOW(1.0f, 0.74f, 0.4f, 1.0f);

// A repeatable sprinkle of numbers: every build of a country's land comes out the same.
struct Sprinkle {
    uint32_t state;
    float Next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
    // A spot on the island outside the clear square round the board and outside the keep-out test.
    // Gives up after a while and takes the last try rather than loop for ever on a crowded island.
    template <typename Keep>
    glm::vec3 Spot(Keep&& keepOut, float edge = ISLAND_HALF - 0.6f)
    {
        glm::vec3 p(0.0f);
        for (int32_t tries = 0; tries < 500; ++tries) {
            p = glm::vec3(Range(-edge, edge), GROUND, Range(-edge, edge));
            if (std::max(std::abs(p.x), std::abs(p.z)) > CLEAR && !keepOut(p)) break;
        }
        return p;
    }
    glm::vec3 Spot(float edge = ISLAND_HALF - 0.6f)
    {
        return Spot([](glm::vec3) { return false; }, edge);
    }
    // Every other spot falls near the board, where the camera looks most.
    template <typename Keep>
    glm::vec3 Spot(Keep&& keepOut, int32_t i)
    {
        return Spot(keepOut, i % 2 ? 5.6f : ISLAND_HALF - 0.6f);
    }
};

float DistanceToPath(glm::vec3 p, const std::vector<glm::vec3>& path)
{
    float best = 1e9f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const glm::vec2 a(path[i].x, path[i].z), b(path[i + 1].x, path[i + 1].z), q(p.x, p.z);
        const float t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        best = std::min(best, glm::distance(q, a + (b - a) * t));
    }
    return best;
}

// --- pieces of land

// Water along a path, a strip of bank on each side, round joints so bends stay closed.
void River(ArtKit& kit, const std::vector<glm::vec3>& path, float width, glm::vec3 water, glm::vec3 bank)
{
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        kit.Paint(bank).Wall(path[i], path[i + 1], 0.012f, width + 1.0f);
        kit.Paint(water).Wall(path[i] + glm::vec3(0, 0.01f, 0), path[i + 1] + glm::vec3(0, 0.01f, 0), 0.012f, width);
    }
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        kit.Paint(bank).Cylinder(path[i], (width + 1.0f) * 0.5f, 0.012f, 10);
        kit.Paint(water).Cylinder(path[i] + glm::vec3(0, 0.01f, 0), width * 0.5f, 0.012f, 10);
    }
}

// Hills near the island's edge shrink so as not to hang over it.
void Hill(ArtKit& kit, glm::vec3 base, float radius, float height, glm::vec3 color)
{
    radius = std::min(radius, ISLAND_HALF - std::max(std::abs(base.x), std::abs(base.z)));
    const glm::vec2 profile[5] = {{radius, -0.02f},
                                  {radius * 0.82f, height * 0.4f},
                                  {radius * 0.5f, height * 0.82f},
                                  {radius * 0.18f, height * 0.98f},
                                  {0.0f, height}};
    kit.Paint(color).Lathe(base, profile, 8, radius * 37.0f);
}

// A flat field, in rows of a second colour when rows > 0.
void Field(ArtKit& kit, glm::vec3 center, glm::vec2 size, glm::vec3 color, int32_t rows, glm::vec3 rowColor,
           float rowHeight)
{
    kit.Paint(color).Box(center, {size.x, 0.015f, size.y});
    for (int32_t i = 0; i < rows; ++i) {
        const float x = center.x - size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(rows);
        kit.Paint(rowColor).Box({x, center.y + 0.015f, center.z},
                                {size.x / static_cast<float>(rows) * 0.55f, rowHeight, size.y * 0.92f});
    }
}

void Pond(ArtKit& kit, glm::vec3 center, float radius, glm::vec3 water, glm::vec3 rim)
{
    kit.Paint(rim).Cylinder(center, radius + 0.25f, 0.015f, 14);
    kit.Paint(water).Cylinder(center + glm::vec3(0, 0.012f, 0), radius, 0.012f, 14);
}

void Sheep(ArtKit& kit, glm::vec3 at)
{
    kit.Paint(H::Hex(0xF4F2EA)).Box(at + glm::vec3(0, 0.08f, 0), {0.22f, 0.14f, 0.14f});
    kit.Paint(H::Hex(0x3A3634)).Box(at + glm::vec3(0.13f, 0.14f, 0), {0.07f, 0.08f, 0.07f});
    kit.Box(at + glm::vec3(-0.06f, 0, 0), {0.03f, 0.08f, 0.1f});
    kit.Box(at + glm::vec3(0.06f, 0, 0), {0.03f, 0.08f, 0.1f});
}

void ArchedBridge(ArtKit& kit, glm::vec3 at, float length, float yaw, glm::vec3 color)
{
    kit.Push();
    kit.Translate(at).RotateY(yaw);
    kit.Paint(color);
    const int32_t pieces = 6;
    for (int32_t i = 0; i < pieces; ++i) {
        const float a0 = glm::radians(180.0f * static_cast<float>(i) / pieces),
                    a1 = glm::radians(180.0f * static_cast<float>(i + 1) / pieces);
        const glm::vec3 p0(-std::cos(a0) * length * 0.5f, std::sin(a0) * length * 0.22f, 0);
        const glm::vec3 p1(-std::cos(a1) * length * 0.5f, std::sin(a1) * length * 0.22f, 0);
        kit.Beam(p0, p1, 0.12f);
        kit.Beam(p0 + glm::vec3(0, 0.12f, 0.2f), p1 + glm::vec3(0, 0.12f, 0.2f), 0.03f);
        kit.Beam(p0 + glm::vec3(0, 0.12f, -0.2f), p1 + glm::vec3(0, 0.12f, -0.2f), 0.03f);
    }
    kit.Pop();
}

// --- each country's land

void Egypt(ArtKit& kit, Sprinkle& s)
{
    const std::vector<glm::vec3> nile = {
        {-8.6f, GROUND, 4.6f}, {-4.0f, GROUND, 5.2f}, {1.0f, GROUND, 4.3f}, {5.0f, GROUND, 5.6f}, {8.6f, GROUND, 4.8f}};
    River(kit, nile, 1.5f, H::Hex(0x4C9CCB), H::Hex(0x8DBF5C));
    kit.Paint(H::Hex(0xF4F0E6)).Box({-1.0f, GROUND + 0.02f, 4.9f}, {0.9f, 0.12f, 0.3f});  // a felucca
    kit.Prism({-1.0f, GROUND + 0.14f, 4.9f}, std::vector<glm::vec2>{{-0.4f, 0}, {0.3f, 0}, {0.2f, 0.9f}}, 0.03f);
    const auto nearNile = [&nile](glm::vec3 p) { return DistanceToPath(p, nile) < 1.3f; };
    for (int32_t i = 0; i < 28; ++i) {
        glm::vec3 p =
            s.Spot([&nile](glm::vec3 q) { return DistanceToPath(q, nile) > 2.4f || DistanceToPath(q, nile) < 1.0f; });
        kit.PalmTree(p, s.Range(0.50f, 0.77f));
    }
    const glm::vec3 sand[3] = {H::Hex(0xE9CF98), H::Hex(0xE0C286), H::Hex(0xEDD8A8)};
    for (int32_t i = 0; i < 16; ++i) {
        const glm::vec3 p = s.Spot(nearNile, 5.5f);
        kit.Push();
        kit.Translate(p).RotateY(s.Range(0.0f, 180.0f)).Scale({s.Range(1.6f, 2.6f), 1.0f, 1.0f});
        Hill(kit, {0, 0, 0}, s.Range(1.2f, 1.9f), s.Range(0.06f, 0.16f), sand[i % 3]);  // low dunes
        kit.Pop();
    }
    // Pyramids far off on the plateau.
    kit.Paint(H::Hex(0xE8D3A6)).Pyramid({6.2f, GROUND, -4.0f}, {2.6f, 2.6f}, 2.0f);
    kit.Paint(H::Hex(0xDFC693)).Pyramid({7.4f, GROUND, -1.4f}, {1.8f, 1.8f}, 1.4f);
    kit.Paint(H::Hex(0xE8D3A6)).Pyramid({4.8f, GROUND, -6.8f}, {1.2f, 1.2f}, 0.9f);
    for (int32_t i = 0; i < 10; ++i) kit.Rock(s.Spot(nearNile), s.Range(0.15f, 0.35f), H::Hex(0xC9A878));
}

void Usa(ArtKit& kit, Sprinkle& s)
{
    // A road round the town square, its centre line dashed.
    const float r0 = 3.1f, r1 = 3.9f;
    kit.Paint(H::Hex(0x5C6068));
    kit.Box({0, GROUND, -(r0 + r1) * 0.5f}, {r1 * 2.0f, 0.02f, r1 - r0});
    kit.Box({0, GROUND, (r0 + r1) * 0.5f}, {r1 * 2.0f, 0.02f, r1 - r0});
    kit.Box({-(r0 + r1) * 0.5f, GROUND, 0}, {r1 - r0, 0.02f, r0 * 2.0f});
    kit.Box({(r0 + r1) * 0.5f, GROUND, 0}, {r1 - r0, 0.02f, r0 * 2.0f});
    kit.Paint(H::Hex(0xF2C84A));
    for (int32_t i = -3; i <= 3; ++i) {
        const float t = static_cast<float>(i) * 1.0f;
        kit.Box({t, GROUND + 0.02f, -3.5f}, {0.4f, 0.005f, 0.06f});
        kit.Box({t, GROUND + 0.02f, 3.5f}, {0.4f, 0.005f, 0.06f});
        kit.Box({-3.5f, GROUND + 0.02f, t}, {0.06f, 0.005f, 0.4f});
        kit.Box({3.5f, GROUND + 0.02f, t}, {0.06f, 0.005f, 0.4f});
    }
    Pond(kit, {-5.6f, GROUND, 5.4f}, 1.6f, H::Hex(0x5AA8D6), H::Hex(0xD8C898));
    const auto keep = [](glm::vec3 p) {
        return std::max(std::abs(p.x), std::abs(p.z)) < 4.3f ||
               glm::distance(glm::vec2(p.x, p.z), glm::vec2(-5.6f, 5.4f)) < 2.2f;
    };
    for (int32_t i = 0; i < 40; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 3 == 0) {
            kit.Conifer(p, s.Range(0.55f, 0.88f), H::Hex(0x3F7A48));
        } else {
            kit.RoundTree(p, s.Range(0.44f, 0.72f), H::Hex(0x5FA04E) * s.Range(0.9f, 1.1f));
        }
    }
    for (int32_t i = 0; i < 3; ++i)
        Hill(kit, {6.4f + 1.0f * static_cast<float>(i), GROUND, 6.8f - 2.4f * static_cast<float>(i)}, 2.0f, 0.6f,
             H::Hex(0x78AE5A));
    kit.Paint(H::Hex(0xB8402F)).Box({-6.5f, GROUND, -5.0f}, {1.0f, 0.7f, 1.4f});  // a barn on the prairie
    kit.Paint(H::Hex(0x5E6470)).GableRoof({-6.5f, GROUND + 0.7f, -5.0f}, {1.1f, 1.5f}, 0.5f);
}

void China(ArtKit& kit, Sprinkle& s)
{
    // Terraced rice paddies on one side, karst peaks along the far edges, a river between.
    for (int32_t i = 0; i < 4; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            const glm::vec3 c(-6.8f + 1.5f * static_cast<float>(j), GROUND + 0.04f * static_cast<float>(i),
                              -6.8f + 1.3f * static_cast<float>(i));
            kit.Paint(H::Hex(0xA5CC6E)).Box(c, {1.4f, 0.04f + 0.04f * static_cast<float>(i), 1.2f});
            kit.Paint(H::Hex(0x8CC0C8))
                .Box(c + glm::vec3(0, 0.04f + 0.04f * static_cast<float>(i), 0), {1.2f, 0.006f, 1.0f});
        }
    }
    const std::vector<glm::vec3> river = {
        {-8.6f, GROUND, 3.6f}, {-3.0f, GROUND, 4.4f}, {3.5f, GROUND, 3.8f}, {8.6f, GROUND, 5.0f}};
    River(kit, river, 1.2f, H::Hex(0x5CA6C4), H::Hex(0xB8C48A));
    ArchedBridge(kit, {-0.6f, GROUND, 4.1f}, 2.0f, 95.0f, H::Hex(0xEDE6D6));
    const glm::vec3 peaks[6] = {{6.5f, 0, 7.4f}, {4.2f, 0, 7.8f}, {7.8f, 0, 4.6f},
                                {1.6f, 0, 7.9f}, {7.9f, 0, 1.8f}, {-2.0f, 0, 8.0f}};
    for (int32_t i = 0; i < 6; ++i) {
        const float h = s.Range(2.2f, 3.6f);
        const glm::vec2 profile[5] = {{0.9f, 0}, {0.85f, h * 0.4f}, {0.7f, h * 0.75f}, {0.4f, h * 0.95f}, {0.0f, h}};
        kit.Paint(H::Hex(0x6E9E5C) * s.Range(0.9f, 1.08f))
            .Lathe(peaks[i] + glm::vec3(0, GROUND, 0), profile, 8, 13.0f * static_cast<float>(i));
    }
    const auto keep = [&river](glm::vec3 p) { return DistanceToPath(p, river) < 1.4f || (p.x < -4.5f && p.z < -2.6f); };
    for (int32_t i = 0; i < 34; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 2 == 0) {
            kit.Pine(p, s.Range(0.50f, 0.77f));
            continue;
        }
        kit.Paint(H::Hex(0x7AB05A));  // a clump of bamboo
        for (int32_t k = 0; k < 4; ++k) {
            kit.Cylinder(p + glm::vec3(s.Range(-0.12f, 0.12f), 0, s.Range(-0.12f, 0.12f)), 0.02f, s.Range(0.5f, 0.8f),
                         4);
        }
        kit.Paint(H::Hex(0x5E9A48)).Sphere(p + glm::vec3(0, 0.62f, 0), 0.18f, 6, 3);
    }
}

void Uk(ArtKit& kit, Sprinkle& s)
{
    // Fields in two greens, hedgerows between them, hills beyond.
    const float lines[3] = {-6.2f, 4.8f, 7.2f};
    for (int32_t i = 0; i < 2; ++i) {
        for (int32_t j = 0; j < 2; ++j) {
            const glm::vec3 c(i ? 5.9f : -5.9f, GROUND, j ? 5.9f : -5.9f);
            kit.Paint((i + j) % 2 ? H::Hex(0x9CCB6E) : H::Hex(0x7CB45C)).Box(c, {5.4f, 0.015f, 5.4f});
        }
    }
    kit.Paint(H::Hex(0x477E40));
    for (const float v : lines) {
        kit.Box({v, GROUND, 0}, {0.26f, 0.22f, 17.4f});
        kit.Box({0, GROUND, v}, {17.4f, 0.22f, 0.26f});
    }
    kit.Paint(H::Hex(0xB9B2A2));
    kit.Box({-3.3f, GROUND, 0}, {0.2f, 0.22f, 6.0f});  // a dry-stone wall by the lane
    for (int32_t i = 0; i < 4; ++i)
        Hill(kit, {3.4f + 1.7f * static_cast<float>(i), GROUND, 8.2f - 1.6f * static_cast<float>(i)}, 2.2f, 0.7f,
             H::Hex(0x7EB45E));
    const auto keep = [&lines](glm::vec3 p) {
        for (const float v : lines) {
            if (std::abs(p.x - v) < 0.4f || std::abs(p.z - v) < 0.4f) return true;
        }
        return false;
    };
    for (int32_t i = 0; i < 24; ++i)
        kit.RoundTree(s.Spot(keep, i), s.Range(0.55f, 0.8f), H::Hex(0x4F8E48) * s.Range(0.9f, 1.1f));
    for (int32_t i = 0; i < 12; ++i) {
        kit.Push();
        const glm::vec3 p = s.Spot(keep, i);
        kit.Translate(p).RotateY(s.Range(0.0f, 360.0f));
        Sheep(kit, {0, 0, 0});
        kit.Pop();
    }
    kit.Paint(H::Hex(0xC8302C)).Box({-3.2f, GROUND, -3.2f}, {0.18f, 0.42f, 0.18f});  // a telephone box
    kit.Window({-3.2f, GROUND + 0.26f, -3.291f}, {0, 0, -1}, {0.12f, 0.16f});
}

void India(ArtKit& kit, Sprinkle& s)
{
    const std::vector<glm::vec3> river = {
        {-8.6f, GROUND, 5.4f}, {-2.0f, GROUND, 4.6f}, {3.0f, GROUND, 5.3f}, {8.6f, GROUND, 4.5f}};
    River(kit, river, 1.8f, H::Hex(0x5EA2BE), H::Hex(0xD9C496));
    for (int32_t i = 0; i < 5; ++i) {
        kit.Paint(H::Hex(0xE6D4B0) * (1.0f - 0.03f * static_cast<float>(i)))
            .Box({-1.8f, GROUND + 0.04f * static_cast<float>(i), 3.1f + 0.2f * static_cast<float>(i)},
                 {3.2f, 0.04f, 0.2f});  // the ghat steps
    }
    Field(kit, {-6.0f, GROUND, -6.0f}, {4.0f, 3.0f}, H::Hex(0xB8A05A), 6, H::Hex(0xEDCB3C), 0.12f);  // mustard
    Field(kit, {5.8f, GROUND, -6.2f}, {3.6f, 3.0f}, H::Hex(0x9AAE58), 5, H::Hex(0x7DAA4A), 0.1f);
    const auto keep = [&river](glm::vec3 p) {
        return DistanceToPath(p, river) < 1.6f || (std::abs(p.x) > 3.8f && p.z < -4.4f && p.z > -7.9f);
    };
    for (int32_t i = 0; i < 30; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 2) {
            kit.PalmTree(p, s.Range(0.55f, 0.83f));
        } else {
            kit.RoundTree(p, s.Range(0.61f, 0.88f), H::Hex(0x4F8E44));  // banyan
        }
    }
    for (int32_t i = 0; i < 10; ++i) kit.Bush(s.Spot(keep), s.Range(0.1f, 0.16f), H::Hex(0xF0902A));  // marigolds
    for (int32_t i = 0; i < 3; ++i)
        Hill(kit, {7.6f - 1.6f * static_cast<float>(i), GROUND, 7.8f}, 1.8f, 0.9f, H::Hex(0xC2A170));
}

void Japan(ArtKit& kit, Sprinkle& s)
{
    // Mount Fuji on the far corner, snow on its crown.
    const glm::vec3 fuji(5.8f, GROUND, 5.8f);
    const glm::vec2 slope[4] = {{2.1f, 0}, {1.45f, 0.8f}, {0.72f, 1.85f}, {0.33f, 2.25f}};
    kit.Paint(H::Hex(0x7894B4)).Lathe(fuji, slope, 12, 0.0f);
    const glm::vec2 snow[3] = {{0.74f, 1.83f}, {0.33f, 2.25f}, {0.0f, 2.28f}};
    kit.Paint(H::Hex(0xF4F6F8)).Lathe(fuji, snow, 12, 0.0f);
    Pond(kit, {-5.2f, GROUND, 4.6f}, 1.5f, H::Hex(0x5AA8CA), H::Hex(0xB8B2A6));
    ArchedBridge(kit, {-5.2f, GROUND, 4.6f}, 2.6f, 30.0f, H::Hex(0xDB4A30));
    kit.Paint(H::Hex(0xE0DCD0)).Box({4.6f, GROUND, -5.6f}, {3.0f, 0.02f, 2.2f});  // raked gravel
    kit.Rock({4.0f, GROUND, -5.4f}, 0.4f, H::Hex(0x8E8A82));
    kit.Rock({5.3f, GROUND, -6.0f}, 0.28f, H::Hex(0x8E8A82));
    const auto keep = [fuji](glm::vec3 p) {
        return glm::distance(glm::vec2(p.x, p.z), glm::vec2(fuji.x, fuji.z)) < 2.3f ||
               glm::distance(glm::vec2(p.x, p.z), glm::vec2(-5.2f, 4.6f)) < 2.0f ||
               (p.x > 2.8f && p.z < -4.2f && p.z > -7.0f);
    };
    for (int32_t i = 0; i < 36; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 3 == 2) {
            kit.Pine(p, s.Range(0.50f, 0.72f));
        } else {
            kit.BlossomTree(p, s.Range(0.50f, 0.72f), H::Hex(0xF4B8C8) * s.Range(0.95f, 1.03f));
        }
    }
}

void France(ArtKit& kit, Sprinkle& s)
{
    Field(kit, {-6.0f, GROUND, 5.6f}, {4.2f, 3.8f}, H::Hex(0x9AB468), 8, H::Hex(0x9A82CC), 0.18f);   // lavender
    Field(kit, {5.8f, GROUND, -5.8f}, {4.0f, 4.0f}, H::Hex(0xE6C46A), 0, H::Hex(0xE6C46A), 0.0f);    // wheat
    Field(kit, {-6.0f, GROUND, -5.8f}, {4.0f, 3.6f}, H::Hex(0xA4B872), 7, H::Hex(0x4E7E42), 0.22f);  // vines
    const std::vector<glm::vec3> river = {
        {8.2f, GROUND, -0.6f}, {6.0f, GROUND, 1.0f}, {4.6f, GROUND, 4.5f}, {5.6f, GROUND, 8.6f}};
    River(kit, river, 1.2f, H::Hex(0x5CA4C4), H::Hex(0xD8D0BC));
    const auto keep = [&river](glm::vec3 p) {
        return DistanceToPath(p, river) < 1.3f ||
               (std::abs(p.x) > 3.8f && std::abs(p.z) > 3.6f && std::abs(p.z) < 7.8f && std::abs(p.x) < 8.2f);
    };
    for (int32_t i = 0; i < 32; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 2) {
            kit.Cypress(p, s.Range(0.66f, 0.99f), H::Hex(0x3E6E42));
        } else {
            kit.RoundTree(p, s.Range(0.55f, 0.77f), H::Hex(0x6AA452));
        }
    }
    for (int32_t i = 0; i < 3; ++i)
        Hill(kit, {-1.0f + 2.4f * static_cast<float>(i), GROUND, 8.2f}, 2.0f, 0.9f, H::Hex(0x98C070));
}

void Korea(ArtKit& kit, Sprinkle& s)
{
    // Ridges of mountains behind, the nearer ones greener.
    for (int32_t i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        Hill(kit, {-3.0f + 2.6f * f, GROUND, 7.8f - 0.4f * f}, 2.4f, 2.0f + 0.6f * static_cast<float>(i % 2),
             H::Hex(0x6A9A74) * (0.92f + 0.04f * f));
        Hill(kit, {7.8f - 0.3f * f, GROUND, 4.5f - 2.6f * f}, 2.2f, 1.6f + 0.5f * static_cast<float>((i + 1) % 2),
             H::Hex(0x7AA866));
    }
    const std::vector<glm::vec3> stream = {
        {-8.6f, GROUND, -3.4f}, {-5.0f, GROUND, -4.2f}, {-3.2f, GROUND, -6.0f}, {-3.8f, GROUND, -8.6f}};
    River(kit, stream, 0.9f, H::Hex(0x5AAACC), H::Hex(0xB8C890));
    for (int32_t i = 0; i < 3; ++i) {
        Field(kit, {3.6f + 1.7f * static_cast<float>(i), GROUND, -6.6f}, {1.5f, 2.6f}, H::Hex(0x9CCB8C), 0, {},
              0.0f);  // rice
    }
    kit.Paint(H::Hex(0xB0A898)).Box({-6.0f, GROUND, 3.0f}, {0.24f, 0.4f, 4.0f});  // a stone wall with its tiled cap
    kit.Paint(H::Hex(0x58626E)).GableRoof({-6.0f, GROUND + 0.4f, 3.0f}, {0.4f, 4.0f}, 0.14f);
    const auto keep = [&stream](glm::vec3 p) {
        return DistanceToPath(p, stream) < 1.1f || (p.x > 2.6f && p.z < -5.0f && p.z > -8.2f) || p.z > 6.0f ||
               p.x > 6.2f || (std::abs(p.x + 6.0f) < 0.4f && std::abs(p.z - 3.0f) < 2.2f);
    };
    for (int32_t i = 0; i < 32; ++i) {
        const glm::vec3 p = s.Spot(keep, i);
        if (i % 4 == 3) {
            kit.RoundTree(p, s.Range(0.50f, 0.66f), H::Hex(0x5E9C4E));
            kit.Paint(H::Hex(0xE8782E)).Sphere(p + glm::vec3(0.1f, 0.4f, -0.14f), 0.04f, 4, 2);  // persimmons
        } else {
            kit.Pine(p, s.Range(0.50f, 0.77f));
        }
    }
}

struct Style {
    const char* name;
    glm::vec3 ground, soil, plinth, trim;
    void (*dress)(ArtKit&, Sprinkle&);
};

const Style STYLES[8] = {
    {"Egypt", H::Hex(0xE6CC94), H::Hex(0xC49A62), H::Hex(0xD8B47A), H::Hex(0xEBD6A6), Egypt},
    {"USA", H::Hex(0x8CC66A), H::Hex(0x9A7048), H::Hex(0xB2ADA4), H::Hex(0xE0DCD2), Usa},
    {"China", H::Hex(0x8EC46A), H::Hex(0x8A6A4A), H::Hex(0xE8E2D4), H::Hex(0xC4392C), China},
    {"UK", H::Hex(0x86C066), H::Hex(0x7A5A40), H::Hex(0xB8B0A0), H::Hex(0xE6E0D0), Uk},
    {"India", H::Hex(0xDABA7C), H::Hex(0xA8744A), H::Hex(0xBC5A42), H::Hex(0xF2EAD8), India},
    {"Japan", H::Hex(0x9CC878), H::Hex(0x7A5A44), H::Hex(0x6E5848), H::Hex(0xDCD4C4), Japan},
    {"France", H::Hex(0xA8CC78), H::Hex(0x8A6848), H::Hex(0xE6DCC4), H::Hex(0x7D8996), France},
    {"Korea", H::Hex(0x98C474), H::Hex(0x7E5E44), H::Hex(0xBDB7AB), H::Hex(0x3F9070), Korea},
};

// The island: its grassy or sandy top and earthen sides narrowing below, the board's plinth on it.
SceneryArt::Meshes BuildMeshes(const Style& style, uint32_t seed)
{
    ArtKit kit;
    const float w = ISLAND_HALF * 2.0f;
    kit.Paint(style.soil).TaperedBox({0, GROUND - ISLAND_DEPTH, 0}, {w - 1.6f, w - 1.6f}, {w, w}, ISLAND_DEPTH - 0.14f);
    kit.Paint(style.ground).Box({0, GROUND - 0.14f, 0}, {w, 0.14f, w});
    const float plinthHeight = SceneryArt::PLINTH_TOP - GROUND;
    kit.Paint(style.plinth)
        .TaperedBox({0, GROUND, 0}, {PLINTH_HALF * 2.0f + 0.2f, PLINTH_HALF * 2.0f + 0.2f},
                    {PLINTH_HALF * 2.0f, PLINTH_HALF * 2.0f}, plinthHeight - 0.05f);
    kit.Paint(style.trim)
        .Box({0, SceneryArt::PLINTH_TOP - 0.05f, 0}, {PLINTH_HALF * 2.0f - 0.04f, 0.05f, PLINTH_HALF * 2.0f - 0.04f});
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        kit.Lamp(glm::vec3(c.x, 0, c.y) * (PLINTH_HALF + 0.3f) + glm::vec3(0, GROUND, 0), 0.5f);
    }
    Sprinkle sprinkle{seed};
    for (int32_t i = 0; i < 14; ++i) {
        kit.Paint(style.ground * sprinkle.Range(0.96f, 1.03f))
            .Cylinder(sprinkle.Spot(7.0f), sprinkle.Range(0.8f, 1.8f), 0.006f, 7);  // patches
    }
    style.dress(kit, sprinkle);
    return {kit.Build(MeshBuilder::Group::Body), kit.Build(MeshBuilder::Group::Light)};
}
}  // namespace

const SceneryArt::Meshes& SceneryArt::GetMeshes(WorldManager::Country country)
{
    static std::map<WorldManager::Country, Meshes> cache;
    auto it = cache.find(country);
    if (it == cache.end()) {
        const auto index = static_cast<size_t>(country);
        it = cache.emplace(country, BuildMeshes(STYLES[index], 977u + 131u * static_cast<uint32_t>(index))).first;
    }
    return it->second;
}

// One slab of water and a lighter band just over it round the island; their parts under the island never show.
GameObject* SceneryArt::BuildSea(engine::Transform* parent)
{
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        ArtKit kit;
        kit.Paint(SEA).Box({0, SEA_LEVEL - 0.05f, 0}, {SEA_HALF * 2.0f, 0.05f, SEA_HALF * 2.0f});
        const float shallows = (ISLAND_HALF + SHALLOWS_WIDTH) * 2.0f;
        kit.Paint(SHALLOWS).Box({0, SEA_LEVEL, 0}, {shallows, 0.02f, shallows});
        return kit.Build(MeshBuilder::Group::Body);
    }();
    engine::Material water(glm::vec4(1.0f));
    water.SetColor("_Albedo", glm::vec4(1.0f));
    auto* renderer = GameObject::Create("Sea", parent)->AddComponent<engine::MeshRenderer>(mesh, water);
    renderer->castShadows = false;
    renderer->isStatic = true;
    renderer->backdrop = true;  // the haze keeps to the island, as without the sea
    return renderer->gameObject();
}

GameObject* SceneryArt::BuildScenery(WorldManager::Country country, engine::Transform* parent)
{
    GameObject* root = GameObject::Create(std::string("Scenery_") + STYLES[static_cast<size_t>(country)].name, parent);
    const Meshes& meshes = GetMeshes(country);
    engine::Material ground(glm::vec4(1.0f));
    ground.SetColor("_Albedo", glm::vec4(1.0f));
    auto* renderer =
        GameObject::Create("Ground", &root->transform())->AddComponent<engine::MeshRenderer>(meshes.ground, ground);
    renderer->castShadows = false;  // a shadow map that covers the whole island would blur the buildings' shadows
    renderer->isStatic = true;
    GameObject* lights = GameObject::Create("NIGHT_LIGHT", &root->transform());
    engine::Material glow(glm::vec4(1.0f));
    glow.SetColor("_Albedo", LAMP_ALBEDO);
    glow.SetColor("_EmissionColor", LAMP_GLOW);
    auto* lamps =
        GameObject::Create("Lamps", &lights->transform())->AddComponent<engine::MeshRenderer>(meshes.lights, glow);
    lamps->castShadows = false;
    lamps->isStatic = true;
    lights->SetActive(false);
    return root;
}
