#include "scenes/art/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace {
constexpr float EPSILON = 1e-6f;

// Corners of a rectangle around centre in the plane of e1 and e2, in order of angle from e1 towards e2.
std::vector<glm::vec3> RectRing(glm::vec3 center, glm::vec3 e1, glm::vec3 e2, glm::vec2 half)
{
    return {center + e1 * half.x - e2 * half.y, center + e1 * half.x + e2 * half.y, center - e1 * half.x + e2 * half.y,
            center - e1 * half.x - e2 * half.y};
}

// Signed area of an outline: positive when it runs counter-clockwise.
float SignedArea(std::span<const glm::vec2> outline)
{
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}
}  // namespace

MeshBuilder::MeshBuilder() = default;

MeshBuilder& MeshBuilder::Paint(glm::vec3 color)
{
    _color = glm::vec4(color, 1.0f);
    return *this;
}

void MeshBuilder::Push() { _stack.push_back(_transform); }

void MeshBuilder::Pop()
{
    _transform = _stack.back();
    _stack.pop_back();
    _mirrored = glm::determinant(glm::mat3(_transform)) < 0.0f;
}

MeshBuilder& MeshBuilder::Translate(glm::vec3 offset)
{
    _transform = glm::translate(_transform, offset);
    return *this;
}

MeshBuilder& MeshBuilder::RotateX(float degrees)
{
    _transform = glm::rotate(_transform, glm::radians(degrees), glm::vec3(1, 0, 0));
    return *this;
}

MeshBuilder& MeshBuilder::RotateY(float degrees)
{
    _transform = glm::rotate(_transform, glm::radians(degrees), glm::vec3(0, 1, 0));
    return *this;
}

MeshBuilder& MeshBuilder::RotateZ(float degrees)
{
    _transform = glm::rotate(_transform, glm::radians(degrees), glm::vec3(0, 0, 1));
    return *this;
}

MeshBuilder& MeshBuilder::Scale(glm::vec3 factors)
{
    _transform = glm::scale(_transform, factors);
    _mirrored = glm::determinant(glm::mat3(_transform)) < 0.0f;
    return *this;
}

glm::vec3 MeshBuilder::Place(glm::vec3 local) const { return glm::vec3(_transform * glm::vec4(local, 1.0f)); }

// Every face of every solid ends here: placed, cleaned of repeated corners, given its own normal.
void MeshBuilder::Polygon(std::span<const glm::vec3> corners)
{
    std::vector<glm::vec3> placed;
    placed.reserve(corners.size());
    for (const glm::vec3& c : corners) {
        const glm::vec3 p = Place(c);
        if (placed.empty() || glm::distance(placed.back(), p) > EPSILON) placed.push_back(p);
    }
    while (placed.size() > 1 && glm::distance(placed.front(), placed.back()) <= EPSILON) placed.pop_back();
    if (placed.size() < 3) return;
    // A mirroring transform turns the winding around; turning it back keeps the face looking outwards.
    if (_mirrored) std::reverse(placed.begin(), placed.end());

    glm::vec3 normal(0.0f);  // Newell's method: robust for slightly uneven corners
    for (size_t i = 0; i < placed.size(); ++i) normal += glm::cross(placed[i], placed[(i + 1) % placed.size()]);
    const float length = glm::length(normal);
    if (length < EPSILON * EPSILON) return;
    normal /= length;

    engine::Mesh& mesh = _meshes[static_cast<size_t>(_group)];
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const glm::vec3& p : placed) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(_color);
    }
    for (uint32_t i = 1; i + 1 < placed.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d)
{
    const glm::vec3 corners[4] = {a, b, c, d};
    Polygon(corners);
}

void MeshBuilder::Panel(glm::vec3 center, glm::vec3 normal, glm::vec3 u, glm::vec2 halfSize)
{
    const glm::vec3 uu = glm::normalize(u) * halfSize.x;
    const glm::vec3 vv = glm::normalize(glm::cross(normal, u)) * halfSize.y;
    Quad(center - uu - vv, center + uu - vv, center + uu + vv, center - uu + vv);
}

void MeshBuilder::Loft(const std::vector<std::vector<glm::vec3>>& rings, bool capBottom, bool capTop)
{
    const size_t n = rings.front().size();
    for (size_t k = 0; k + 1 < rings.size(); ++k) {
        for (size_t j = 0; j < n; ++j) {
            const size_t next = (j + 1) % n;
            Quad(rings[k][j], rings[k + 1][j], rings[k + 1][next], rings[k][next]);
        }
    }
    if (capBottom) Polygon(rings.front());
    if (capTop) {
        std::vector<glm::vec3> top(rings.back().rbegin(), rings.back().rend());
        Polygon(top);
    }
}

void MeshBuilder::Box(glm::vec3 base, glm::vec3 size) { TaperedBox(base, {size.x, size.z}, {size.x, size.z}, size.y); }

void MeshBuilder::TaperedBox(glm::vec3 base, glm::vec2 bottom, glm::vec2 top, float height)
{
    const glm::vec3 x(1, 0, 0), z(0, 0, 1);
    Loft({RectRing(base, x, z, bottom * 0.5f), RectRing(base + glm::vec3(0, height, 0), x, z, top * 0.5f)}, true, true);
}

void MeshBuilder::Pyramid(glm::vec3 base, glm::vec2 size, float height)
{
    TaperedBox(base, size, {0.0f, 0.0f}, height);
}

void MeshBuilder::Lathe(glm::vec3 base, std::span<const glm::vec2> profile, int32_t sides, float phaseDegrees,
                        bool caps)
{
    std::vector<std::vector<glm::vec3>> rings;
    for (const glm::vec2& point : profile) {
        std::vector<glm::vec3> ring;
        for (int32_t j = 0; j < sides; ++j) {
            const float angle = glm::radians(phaseDegrees + 360.0f * static_cast<float>(j) / static_cast<float>(sides));
            ring.push_back(base + glm::vec3(point.x * std::cos(angle), point.y, point.x * std::sin(angle)));
        }
        rings.push_back(std::move(ring));
    }
    Loft(rings, caps, caps);
}

void MeshBuilder::Cylinder(glm::vec3 base, float radius, float height, int32_t sides)
{
    Frustum(base, radius, radius, height, sides);
}

void MeshBuilder::Frustum(glm::vec3 base, float bottomRadius, float topRadius, float height, int32_t sides)
{
    const glm::vec2 profile[2] = {{bottomRadius, 0.0f}, {topRadius, height}};
    Lathe(base, profile, sides);
}

void MeshBuilder::Cone(glm::vec3 base, float radius, float height, int32_t sides)
{
    Frustum(base, radius, 0.0f, height, sides);
}

void MeshBuilder::Dome(glm::vec3 base, float radius, int32_t sides, int32_t rings)
{
    std::vector<glm::vec2> profile;
    for (int32_t i = 0; i <= rings; ++i) {
        const float a = glm::radians(90.0f * static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    Lathe(base, profile, sides);
}

void MeshBuilder::Sphere(glm::vec3 center, float radius, int32_t sides, int32_t rings)
{
    std::vector<glm::vec2> profile;
    for (int32_t i = 0; i <= rings; ++i) {
        const float a = glm::radians(-90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(rings));
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    Lathe(center, profile, sides);
}

void MeshBuilder::Prism(glm::vec3 base, std::span<const glm::vec2> outline, float depth)
{
    std::vector<glm::vec2> ccw(outline.begin(), outline.end());
    if (SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
    std::vector<glm::vec3> back, front;
    for (const glm::vec2& p : ccw) {
        back.push_back(base + glm::vec3(p.x, p.y, -depth * 0.5f));
        front.push_back(base + glm::vec3(p.x, p.y, depth * 0.5f));
    }
    for (size_t i = 0; i < ccw.size(); ++i) {
        const size_t next = (i + 1) % ccw.size();
        Quad(back[i], back[next], front[next], front[i]);
    }
    Polygon(front);
    std::reverse(back.begin(), back.end());
    Polygon(back);
}

void MeshBuilder::Wall(glm::vec3 from, glm::vec3 to, float height, float thickness)
{
    const glm::vec3 along(to.x - from.x, 0.0f, to.z - from.z);
    const float length = glm::length(along);
    if (length < EPSILON) return;
    const glm::vec3 x = along / length;
    const glm::vec3 z = glm::cross(x, glm::vec3(0, 1, 0));
    const glm::vec3 base = (from + to) * 0.5f;
    Loft({RectRing(base, x, z, {length * 0.5f, thickness * 0.5f}),
          RectRing(base + glm::vec3(0, height, 0), x, z, {length * 0.5f, thickness * 0.5f})},
         true, true);
}

void MeshBuilder::Beam(glm::vec3 from, glm::vec3 to, float thickness)
{
    const glm::vec3 axis = to - from;
    const float length = glm::length(axis);
    if (length < EPSILON) return;
    const glm::vec3 a = axis / length;
    const glm::vec3 helper = std::abs(a.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 e1 = glm::normalize(glm::cross(a, helper));
    const glm::vec3 e2 = glm::cross(e1, a);  // so that the rings run the way Loft wants along a
    const glm::vec2 half(thickness * 0.5f);
    // The ends of a bar are hidden where it meets its neighbours.
    Loft({RectRing(from, e1, e2, half), RectRing(to, e1, e2, half)}, false, false);
}

void MeshBuilder::GableRoof(glm::vec3 base, glm::vec2 size, float height)
{
    Push();
    Translate(base);
    if (size.x > size.y) {
        RotateY(90.0f);
        size = {size.y, size.x};
    }
    const glm::vec2 outline[3] = {{-size.x * 0.5f, 0.0f}, {size.x * 0.5f, 0.0f}, {0.0f, height}};
    Prism(glm::vec3(0.0f), outline, size.y);
    Pop();
}

void MeshBuilder::HipRoof(glm::vec3 base, glm::vec2 size, float height)
{
    const glm::vec2 ridge = size.x >= size.y ? glm::vec2(size.x - size.y, 0.0f) : glm::vec2(0.0f, size.y - size.x);
    TaperedBox(base, size, ridge, height);
}

void MeshBuilder::CurvedRoof(glm::vec3 base, glm::vec2 size, float height, float sweep)
{
    // Rings step in evenly but rise slowly at first: shallow at the eaves, steep at the ridge.
    const glm::vec2 half = size * 0.5f;
    const float shorter = std::min(half.x, half.y);
    const glm::vec2 ridge = half - glm::vec2(shorter * 0.92f);
    const float power = 1.0f + 2.0f * sweep;
    const glm::vec3 x(1, 0, 0), z(0, 0, 1);
    std::vector<std::vector<glm::vec3>> rings;
    constexpr int32_t STEPS = 3;
    for (int32_t i = 0; i <= STEPS; ++i) {
        const float t = static_cast<float>(i) / STEPS;
        rings.push_back(RectRing(base + glm::vec3(0, height * std::pow(t, power), 0), x, z, glm::mix(half, ridge, t)));
    }
    Loft(rings, true, true);
    // Corners that turn up at the tips.
    const float horn = std::max(shorter * 0.08f, 0.008f);
    for (const glm::vec3& corner : rings.front()) {
        const glm::vec3 out = corner - base;
        Beam(base + out * 0.9f + glm::vec3(0, height * 0.06f, 0),
             base + out * 1.03f + glm::vec3(0, height * 0.1f + horn, 0), horn);
    }
}

void MeshBuilder::ArchWall(glm::vec3 base, glm::vec3 size, float openingWidth, float springHeight, int32_t segments)
{
    const float halfWidth = size.x * 0.5f;
    const float radius = openingWidth * 0.5f;
    const float pier = halfWidth - radius;
    Box(base + glm::vec3(-halfWidth + pier * 0.5f, 0, 0), {pier, size.y, size.z});
    Box(base + glm::vec3(halfWidth - pier * 0.5f, 0, 0), {pier, size.y, size.z});
    for (int32_t i = 0; i < segments; ++i) {
        const float a0 = std::numbers::pi_v<float> * (1.0f - static_cast<float>(i) / static_cast<float>(segments));
        const float a1 = std::numbers::pi_v<float> * (1.0f - static_cast<float>(i + 1) / static_cast<float>(segments));
        const glm::vec2 p0(radius * std::cos(a0), springHeight + radius * std::sin(a0));
        const glm::vec2 p1(radius * std::cos(a1), springHeight + radius * std::sin(a1));
        const glm::vec2 outline[4] = {p0, p1, {p1.x, size.y}, {p0.x, size.y}};
        Prism(base, outline, size.z);
    }
}

void MeshBuilder::Lattice(glm::vec3 base, float bottomHalf, float topHalf, float height, int32_t panels, float bar)
{
    // Corner j of level k, in order around the tower.
    const auto corner = [&](int32_t k, int32_t j) {
        const float t = static_cast<float>(k) / static_cast<float>(panels);
        const float half = glm::mix(bottomHalf, topHalf, t);
        const glm::vec2 signs[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
        return base + glm::vec3(signs[j].x * half, height * t, signs[j].y * half);
    };
    for (int32_t j = 0; j < 4; ++j) Beam(corner(0, j), corner(panels, j), bar * 1.6f);
    for (int32_t k = 0; k < panels; ++k) {
        for (int32_t j = 0; j < 4; ++j) {
            const int32_t next = (j + 1) % 4;
            Beam(corner(k + 1, j), corner(k + 1, next), bar);
            Beam(corner(k, j), corner(k + 1, next), bar * 0.7f);
            Beam(corner(k, next), corner(k + 1, j), bar * 0.7f);
        }
    }
}

std::shared_ptr<const engine::Mesh> MeshBuilder::Build(Group group, std::string name) const
{
    auto mesh = std::make_shared<engine::Mesh>(_meshes[static_cast<size_t>(group)]);
    mesh->name = std::move(name);
    return mesh;
}
