/*
 * Makes shapes as closures that return a point's signed distance, and combines them by wrapping
 * one closure in another. Each closure holds its own copies of its inputs, so a shape may outlive
 * whatever built it. Moving, turning and scaling apply the inverse change to the sampled point and
 * leave the inner shape untouched.
 */
#include "gen_icons/shapes.h"

#include <algorithm>
#include <cmath>

namespace icons {

namespace {
constexpr float PI = 3.14159265358979f;

float Radians(float degrees) { return degrees * PI / 180.0f; }
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 Sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Turns p about pivot by degrees, clockwise as seen (y grows downwards).
Vec2 Turn(Vec2 p, Vec2 pivot, float degrees)
{
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const Vec2 d = Sub(p, pivot);
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 pa = Sub(p, a), ba = Sub(b, a);
    const float len2 = Dot(ba, ba);
    // The nearest point's position along the segment, from 0 at a to 1 at b; the clamp gives the
    // round ends. A segment of zero length is treated as the point a.
    const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length({pa.x - ba.x * h, pa.y - ba.y * h});
}

// Angle of v as seen, in degrees within [0, 360).
float SeenAngle(Vec2 v)
{
    float a = std::atan2(-v.y, v.x) * 180.0f / PI;
    return a < 0.0f ? a + 360.0f : a;
}
}  // namespace

Vec2 OnCircle(Vec2 center, float radius, float degrees)
{
    // The sine is subtracted because y grows downwards, so 90 degrees lands above the centre.
    return {center.x + radius * std::cos(Radians(degrees)), center.y - radius * std::sin(Radians(degrees))};
}

Sdf Circle(Vec2 center, float radius)
{
    return [=](Vec2 p) { return Length(Sub(p, center)) - radius; };
}

Sdf Box(Vec2 center, Vec2 halfSize, float cornerRadius, float degrees)
{
    return [=](Vec2 p) {
        // Turning the point back lets the rest treat the box as upright.
        const Vec2 local = Turn(p, center, -degrees);
        // Measured from a box shrunk by the corner radius, which is taken off again at the end.
        // With half size (18, 9) and radius 4, the middle of the right edge gives qx = 4, qy = -5
        // and a distance of 4 - 4 = 0.
        const float qx = std::abs(local.x - center.x) - halfSize.x + cornerRadius;
        const float qy = std::abs(local.y - center.y) - halfSize.y + cornerRadius;
        const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        return outside + std::min(std::max(qx, qy), 0.0f) - cornerRadius;
    };
}

Sdf Segment(Vec2 a, Vec2 b, float halfThickness)
{
    return [=](Vec2 p) { return SegmentDistance(p, a, b) - halfThickness; };
}

Sdf Polyline(const std::vector<Vec2>& points, float halfThickness)
{
    return [=](Vec2 p) {
        // A start value larger than any distance in the icon; with fewer than two points it
        // remains, and nothing is painted.
        float d = 1e9f;
        for (size_t i = 1; i < points.size(); ++i) d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
        return d - halfThickness;
    };
}

// Distance to the nearest edge, negative inside by the even-odd rule.
Sdf Polygon(std::vector<Vec2> points)
{
    return [points = std::move(points)](Vec2 p) {
        float d = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vec2 a = points[i], b = points[j];
            d = std::min(d, SegmentDistance(p, a, b));
            // Counts the edges crossed by a ray going right from p; an odd count means inside. The
            // first test also rules out level edges, so the division never meets zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside ? -d : d;
    };
}

Sdf Arc(Vec2 center, float radius, float halfThickness, float fromDegrees, float toDegrees)
{
    // Brings the sweep into [0, 360): -70 to 160 gives 230, and 170 to 10 gives 200. A full turn
    // of 360 becomes 0, so it cannot draw a closed ring.
    const float span = std::fmod(std::fmod(toDegrees - fromDegrees, 360.0f) + 360.0f, 360.0f);
    const Vec2 start = OnCircle(center, radius, fromDegrees), end = OnCircle(center, radius, toDegrees);
    return [=](Vec2 p) {
        const Vec2 d = Sub(p, center);
        // How far p lies past the start, counter-clockwise. Adding 720 keeps the value positive
        // before fmod: from -70, a point seen at 350 gives 1140, which becomes 60.
        const float along = std::fmod(SeenAngle(d) - fromDegrees + 720.0f, 360.0f);
        if (along <= span) return std::abs(Length(d) - radius) - halfThickness;
        // Outside the sweep the nearer end point counts, which forms the round caps.
        return std::min(Length(Sub(p, start)), Length(Sub(p, end))) - halfThickness;
    };
}

Sdf Star(Vec2 center, float outer, float inner, int points, float degrees)
{
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, 180 / points degrees apart: 36 for
        // five points. The first one points straight up when degrees is 0.
        const float angle = 90.0f + degrees + 180.0f * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(OnCircle(center, i % 2 == 0 ? outer : inner, angle));
    }
    return Polygon(std::move(corners));
}

Sdf Union(std::vector<Sdf> shapes)
{
    return [shapes = std::move(shapes)](Vec2 p) {
        float d = 1e9f;
        for (const Sdf& s : shapes) d = std::min(d, s(p));
        return d;
    };
}

Sdf Subtract(Sdf shape, Sdf cut)
{
    // Negating the cut swaps its inside and outside, so only points in the shape and outside the
    // cut stay negative.
    return [=](Vec2 p) { return std::max(shape(p), -cut(p)); };
}

Sdf Intersect(Sdf a, Sdf b)
{
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Grow(Sdf shape, float amount)
{
    return [=](Vec2 p) { return shape(p) - amount; };
}

Sdf Rotated(Sdf shape, Vec2 pivot, float degrees)
{
    return [=](Vec2 p) { return shape(Turn(p, pivot, -degrees)); };
}

Sdf Moved(Sdf shape, Vec2 offset)
{
    return [=](Vec2 p) { return shape({p.x - offset.x, p.y - offset.y}); };
}

Sdf Scaled(Sdf shape, Vec2 pivot, float factor)
{
    return [=](Vec2 p) {
        // Multiplying by factor turns the inner distance back into icon units, so edges stay one
        // pixel soft and a later Grow adds its full amount. The factor must be positive.
        return shape({pivot.x + (p.x - pivot.x) / factor, pivot.y + (p.y - pivot.y) / factor}) * factor;
    };
}

}  // namespace icons
