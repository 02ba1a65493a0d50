#include "scenes/art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr glm::vec3 UP(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 LIT_PANE = ArtKit::Hex(0xFFE2A0);
constexpr glm::vec3 BARK = ArtKit::Hex(0x7A5A3C);
constexpr glm::vec3 PALM_LEAF = ArtKit::Hex(0x5FA04A);
constexpr glm::vec3 PINE_LEAF = ArtKit::Hex(0x3F6E3E);
constexpr float PANE_LIFT = 0.003f;  // panes stand this far off their wall so that they never flicker into it

// About one window in five stays dark at night; a fixed pattern keeps every copy of a model alike.
bool IsLit(uint32_t index) { return index == 0 || ((index * 2654435761u) >> 13) % 5 != 0; }

glm::vec2 CircleAt(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
}  // namespace

void ArtKit::Window(glm::vec3 center, glm::vec3 normal, glm::vec2 size)
{
    const glm::vec3 n = glm::normalize(normal);
    const glm::vec3 u = glm::cross(UP, n);
    const glm::vec3 keep = paint();
    Paint(_glass).Panel(center + n * PANE_LIFT, n, u, size * 0.5f);
    if (IsLit(_windowCount++)) {
        const Group previous = group();
        SetGroup(Group::Light);
        Paint(LIT_PANE).Panel(center + n * (PANE_LIFT * 2.0f), n, u, size * 0.5f);
        SetGroup(previous);
    }
    Paint(keep);
}

void ArtKit::Door(glm::vec3 bottomCenter, glm::vec3 normal, glm::vec2 size, glm::vec3 color)
{
    const glm::vec3 n = glm::normalize(normal);
    const glm::vec3 keep = paint();
    Paint(color).Panel(bottomCenter + UP * (size.y * 0.5f) + n * PANE_LIFT, n, glm::cross(UP, n), size * 0.5f);
    Paint(keep);
}

void ArtKit::BoxWindows(glm::vec3 base, glm::vec3 size, int32_t rows, glm::vec2 pane, float spacing, uint32_t sides)
{
    struct Wall {
        Side side;
        glm::vec3 normal;
        float width, depth;
    };
    const Wall walls[4] = {{FRONT, {0, 0, -1}, size.x, size.z},
                           {RIGHT, {1, 0, 0}, size.z, size.x},
                           {BACK, {0, 0, 1}, size.x, size.z},
                           {LEFT, {-1, 0, 0}, size.z, size.x}};
    for (const Wall& wall : walls) {
        if ((sides & wall.side) == 0) continue;
        const glm::vec3 along = glm::cross(UP, wall.normal);
        const int32_t columns = std::max(1, static_cast<int32_t>(wall.width / spacing));
        for (int32_t r = 0; r < rows; ++r) {
            const float y = size.y * (static_cast<float>(r) + 0.5f) / static_cast<float>(rows);
            for (int32_t c = 0; c < columns; ++c) {
                const float offset = wall.width * ((static_cast<float>(c) + 0.5f) / static_cast<float>(columns) - 0.5f);
                Window(base + wall.normal * (wall.depth * 0.5f) + along * offset + UP * y, wall.normal, pane);
            }
        }
    }
}

void ArtKit::Lantern(glm::vec3 center, glm::vec3 size, glm::vec3 shade)
{
    const glm::vec3 keep = paint();
    const glm::vec3 base = center - UP * (size.y * 0.5f);
    Paint(shade).Box(base, size);
    const Group previous = group();
    SetGroup(Group::Light);
    Paint(LIT_PANE).Box(base - UP * (size.y * 0.03f), size * 1.06f);
    SetGroup(previous);
    Paint(keep);
}

void ArtKit::Lamp(glm::vec3 base, float height)
{
    const glm::vec3 keep = paint();
    Paint(Hex(0x3C3A38)).Cylinder(base, height * 0.04f, height * 0.85f, 4);
    Lantern(base + UP * (height * 0.9f), glm::vec3(height * 0.16f, height * 0.2f, height * 0.16f), Hex(0xE8DCC0));
    Paint(keep);
}

void ArtKit::RingWindows(glm::vec3 base, float radius, float y, int32_t count, glm::vec2 pane, float phaseDegrees)
{
    for (int32_t i = 0; i < count; ++i) {
        const glm::vec2 d = CircleAt(phaseDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count));
        const glm::vec3 n(d.x, 0.0f, d.y);
        Window(base + n * radius + UP * y, n, pane);
    }
}

void ArtKit::Columns(glm::vec3 from, glm::vec3 to, int32_t count, float radius, float height, int32_t sides)
{
    for (int32_t i = 0; i < count; ++i) {
        const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
        const glm::vec3 p = glm::mix(from, to, t);
        Cylinder(p, radius, height * 0.94f, sides);
        Box(p + UP * (height * 0.94f), glm::vec3(radius * 2.6f, height * 0.06f, radius * 2.6f));
    }
}

void ArtKit::Battlements(glm::vec3 base, glm::vec2 size, float merlon)
{
    const glm::vec2 half = size * 0.5f;
    const int32_t alongX = std::max(2, static_cast<int32_t>(size.x / (merlon * 2.0f)) + 1);
    const int32_t alongZ = std::max(2, static_cast<int32_t>(size.y / (merlon * 2.0f)) + 1);
    const glm::vec3 cube(merlon, merlon, merlon);
    for (int32_t i = 0; i < alongX; ++i) {
        const float x =
            -half.x + merlon * 0.5f + (size.x - merlon) * static_cast<float>(i) / static_cast<float>(alongX - 1);
        Box(base + glm::vec3(x, 0, -half.y + merlon * 0.5f), cube);
        Box(base + glm::vec3(x, 0, half.y - merlon * 0.5f), cube);
    }
    for (int32_t i = 1; i + 1 < alongZ; ++i) {
        const float z =
            -half.y + merlon * 0.5f + (size.y - merlon) * static_cast<float>(i) / static_cast<float>(alongZ - 1);
        Box(base + glm::vec3(-half.x + merlon * 0.5f, 0, z), cube);
        Box(base + glm::vec3(half.x - merlon * 0.5f, 0, z), cube);
    }
}

void ArtKit::Railing(glm::vec3 base, glm::vec2 size, float height)
{
    const float t = std::min(size.x, size.y) * 0.03f;
    const glm::vec2 h = size * 0.5f - glm::vec2(t * 0.5f);
    const glm::vec3 c[4] = {base + glm::vec3(-h.x, 0, -h.y), base + glm::vec3(h.x, 0, -h.y),
                            base + glm::vec3(h.x, 0, h.y), base + glm::vec3(-h.x, 0, h.y)};
    for (int32_t i = 0; i < 4; ++i) Wall(c[i], c[(i + 1) % 4], height, t);
}

void ArtKit::Steps(glm::vec3 base, glm::vec2 size, float height, int32_t steps)
{
    const float rise = height / static_cast<float>(steps);
    for (int32_t i = 0; i < steps; ++i) {
        const float start = -size.y * 0.5f + size.y * static_cast<float>(i) / static_cast<float>(steps);
        const float length = size.y * 0.5f - start;
        Box(base + glm::vec3(0, rise * static_cast<float>(i), start + length * 0.5f), {size.x, rise, length});
    }
}

void ArtKit::HalfTimber(glm::vec3 base, glm::vec3 size, uint32_t sides, glm::vec3 timber)
{
    const glm::vec3 keep = paint();
    Paint(timber);
    const float t = 0.012f;
    if (sides & FRONT) {
        const float z = base.z - size.z * 0.5f - t * 0.3f;
        for (int32_t i = 0; i <= 3; ++i) {
            const float x = base.x - size.x * 0.5f + size.x * static_cast<float>(i) / 3.0f;
            Box({x, base.y, z}, {t, size.y, t});
        }
        Box({base.x, base.y + size.y * 0.5f, z}, {size.x, t, t});
        Beam({base.x - size.x * 0.5f, base.y, z}, {base.x - size.x / 6.0f, base.y + size.y * 0.5f, z}, t);
        Beam({base.x + size.x * 0.5f, base.y, z}, {base.x + size.x / 6.0f, base.y + size.y * 0.5f, z}, t);
    }
    if (sides & LEFT) {
        const float x = base.x - size.x * 0.5f - t * 0.3f;
        for (int32_t i = 0; i <= 2; ++i) {
            const float z = base.z - size.z * 0.5f + size.z * static_cast<float>(i) / 2.0f;
            Box({x, base.y, z}, {t, size.y, t});
        }
        Box({x, base.y + size.y * 0.5f, base.z}, {t, t, size.z});
        Beam({x, base.y, base.z - size.z * 0.5f}, {x, base.y + size.y, base.z}, t);
    }
    Paint(keep);
}

void ArtKit::Flag(glm::vec3 base, float height, glm::vec3 cloth)
{
    const glm::vec3 keep = paint();
    Paint(Hex(0xD8D8D0)).Cylinder(base, height * 0.025f, height, 4);
    const glm::vec2 size(height * 0.22f, height * 0.14f);
    Paint(cloth).Box(base + glm::vec3(size.x * 0.5f, height - size.y, 0), {size.x, size.y, height * 0.02f});
    Paint(keep);
}

float ArtKit::Pagoda(glm::vec3 base, float width, int32_t storeys, float storeyHeight, float shrink, glm::vec3 wall,
                     glm::vec3 roof, int32_t sides)
{
    float y = base.y;
    float w = width;
    const float wallHeight = storeyHeight * 0.68f;
    const float roofHeight = storeyHeight * 0.32f;
    for (int32_t i = 0; i < storeys; ++i) {
        const glm::vec3 at(base.x, y, base.z);
        const float core = w * (sides == 4 ? 0.62f : 0.7f);
        Paint(wall);
        if (sides == 4) {
            Box(at, {core, wallHeight, core});
            BoxWindows(at, {core, wallHeight, core}, 1, {core * 0.3f, wallHeight * 0.45f}, core);
        } else {
            const float spoke = 180.0f / static_cast<float>(sides);
            Lathe(at, std::vector<glm::vec2>{{core * 0.5f, 0.0f}, {core * 0.5f, wallHeight}}, sides, spoke);
            RingWindows(at, core * 0.5f * std::cos(glm::radians(spoke)), wallHeight * 0.5f, sides,
                        {core * 0.22f, wallHeight * 0.45f});
        }
        Paint(roof);
        const glm::vec3 eaves = at + UP * wallHeight;
        if (sides == 4) {
            CurvedRoof(eaves, {w, w}, roofHeight);
        } else {
            const float r = w * 0.52f;
            const glm::vec2 profile[4] = {
                {r, 0.0f}, {r * 0.72f, roofHeight * 0.22f}, {r * 0.46f, roofHeight * 0.58f}, {r * 0.2f, roofHeight}};
            Lathe(eaves, profile, sides, 180.0f / static_cast<float>(sides));
        }
        y += wallHeight + roofHeight * 0.7f;
        w *= shrink;
    }
    return y + storeyHeight * 0.09f;
}

void ArtKit::Spire(glm::vec3 base, float radius, float height, int32_t rings)
{
    Cylinder(base, radius * 0.25f, height, 5);
    for (int32_t i = 0; i < rings; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(rings + 1);
        Frustum(base + UP * (height * t), radius, radius * 0.8f, height * 0.35f / static_cast<float>(rings + 1), 6);
    }
    Sphere(base + UP * height, radius * 0.8f, 5, 3);
}

void ArtKit::Leaf(glm::vec3 root, glm::vec3 tip, float width)
{
    const glm::vec3 along = tip - root;
    const glm::vec3 across = glm::normalize(glm::cross(along, UP)) * (width * 0.5f);
    const glm::vec3 middle = root + along * 0.4f;
    Quad(root, middle + across, tip, middle - across);
    Quad(root, middle - across, tip, middle + across);
}

void ArtKit::PalmTree(glm::vec3 base, float height)
{
    const glm::vec3 keep = paint();
    const glm::vec3 mid = base + glm::vec3(height * 0.05f, height * 0.5f, 0.0f);
    const glm::vec3 crown = base + glm::vec3(height * 0.14f, height * 0.92f, height * 0.03f);
    Paint(BARK).Beam(base, mid, height * 0.075f);
    Beam(mid, crown, height * 0.06f);
    Paint(PALM_LEAF);
    for (int32_t i = 0; i < 7; ++i) {
        const glm::vec2 d = CircleAt(20.0f + 360.0f * static_cast<float>(i) / 7.0f);
        const glm::vec3 out(d.x, 0.0f, d.y);
        const glm::vec3 bend = crown + out * (height * 0.22f) + UP * (height * 0.08f);
        Leaf(crown, bend, height * 0.14f);
        Leaf(bend, crown + out * (height * 0.42f) - UP * (height * 0.1f), height * 0.11f);
    }
    Paint(Hex(0x8C6A32)).Sphere(crown - UP * (height * 0.03f), height * 0.05f, 5, 3);
    Paint(keep);
}

void ArtKit::RoundTree(glm::vec3 base, float height, glm::vec3 leaves)
{
    const glm::vec3 keep = paint();
    Paint(BARK).Cylinder(base, height * 0.06f, height * 0.5f, 5);
    Paint(leaves).Sphere(base + UP * (height * 0.64f), height * 0.34f, 7, 4);
    Paint(leaves * 1.12f).Sphere(base + glm::vec3(height * 0.12f, height * 0.8f, -height * 0.1f), height * 0.2f, 6, 3);
    Paint(keep);
}

void ArtKit::Conifer(glm::vec3 base, float height, glm::vec3 leaves)
{
    const glm::vec3 keep = paint();
    Paint(BARK).Cylinder(base, height * 0.05f, height * 0.25f, 5);
    for (int32_t i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        Paint(leaves * (1.0f + 0.07f * f))
            .Cone(base + UP * (height * (0.18f + 0.24f * f)), height * (0.3f - 0.07f * f), height * (0.46f - 0.06f * f),
                  6);
    }
    Paint(keep);
}

void ArtKit::Cypress(glm::vec3 base, float height, glm::vec3 leaves)
{
    const glm::vec3 keep = paint();
    Paint(BARK).Cylinder(base, height * 0.04f, height * 0.1f, 4);
    const glm::vec2 profile[5] = {{height * 0.07f, 0.0f},
                                  {height * 0.13f, height * 0.25f},
                                  {height * 0.12f, height * 0.55f},
                                  {height * 0.06f, height * 0.82f},
                                  {0.0f, height * 0.92f}};
    Paint(leaves).Lathe(base + UP * (height * 0.08f), profile, 6);
    Paint(keep);
}

void ArtKit::BlossomTree(glm::vec3 base, float height, glm::vec3 blossom)
{
    const glm::vec3 keep = paint();
    const glm::vec3 fork = base + UP * (height * 0.35f);
    Paint(Hex(0x5E4636)).Beam(base, fork, height * 0.08f);
    Beam(fork, fork + glm::vec3(height * 0.2f, height * 0.25f, 0.0f), height * 0.05f);
    Beam(fork, fork + glm::vec3(-height * 0.15f, height * 0.22f, height * 0.1f), height * 0.05f);
    Paint(blossom).Sphere(base + glm::vec3(height * 0.16f, height * 0.68f, 0.0f), height * 0.26f, 7, 4);
    Paint(blossom * 1.06f)
        .Sphere(base + glm::vec3(-height * 0.14f, height * 0.64f, height * 0.1f), height * 0.24f, 7, 4);
    Paint(blossom * 0.94f).Sphere(base + glm::vec3(0.0f, height * 0.8f, -height * 0.12f), height * 0.22f, 6, 3);
    Paint(keep);
}

void ArtKit::Pine(glm::vec3 base, float height)
{
    const glm::vec3 keep = paint();
    const glm::vec3 top = base + glm::vec3(height * 0.12f, height * 0.78f, 0.0f);
    const glm::vec3 branch = base + glm::vec3(-height * 0.22f, height * 0.55f, height * 0.05f);
    Paint(Hex(0x6B4B36)).Beam(base, top, height * 0.07f);
    Beam(base + UP * (height * 0.35f), branch, height * 0.045f);
    const auto crown = [this](glm::vec3 at, float r) {
        const glm::vec2 profile[4] = {{0.0f, -r * 0.15f}, {r, 0.0f}, {r * 0.7f, r * 0.3f}, {0.0f, r * 0.4f}};
        Lathe(at, profile, 7);
    };
    Paint(PINE_LEAF);
    crown(top, height * 0.32f);
    crown(branch, height * 0.22f);
    crown(top + glm::vec3(-height * 0.02f, height * 0.14f, 0.0f), height * 0.18f);
    Paint(keep);
}

void ArtKit::Bush(glm::vec3 base, float radius, glm::vec3 leaves)
{
    const glm::vec3 keep = paint();
    Push();
    Translate(base + UP * (radius * 0.45f)).Scale({1.0f, 0.75f, 1.0f});
    Paint(leaves).Sphere(glm::vec3(0.0f), radius, 6, 3);
    Pop();
    Paint(keep);
}

void ArtKit::Rock(glm::vec3 base, float radius, glm::vec3 stone)
{
    const glm::vec3 keep = paint();
    Push();
    Translate(base + UP * (radius * 0.25f)).RotateY(radius * 997.0f).Scale({1.0f, 0.6f, 0.8f});
    Paint(stone).Sphere(glm::vec3(0.0f), radius, 5, 3);
    Pop();
    Paint(keep);
}
