#pragma once
// Signed-distance shapes for the icon painter, in icon units: the icon is 100 x 100 with the origin at the top
// left and y growing downwards. Negative inside, positive outside; combining shapes combines distances.
#include <functional>
#include <vector>

namespace icons {

struct Vec2 {
    float x = 0, y = 0;
};

using Sdf = std::function<float(Vec2)>;

// --- primitives
Sdf Circle(Vec2 center, float radius);
Sdf Box(Vec2 center, Vec2 halfSize, float cornerRadius = 0.0f, float degrees = 0.0f);
Sdf Segment(Vec2 a, Vec2 b, float halfThickness);  // a capsule
Sdf Polyline(const std::vector<Vec2>& points, float halfThickness);
Sdf Polygon(std::vector<Vec2> points);
// A stroke along a circle from one angle to another, counter-clockwise as seen (0 is right, 90 is up), round caps.
Sdf Arc(Vec2 center, float radius, float halfThickness, float fromDegrees, float toDegrees);
Sdf Star(Vec2 center, float outer, float inner, int points, float degrees = 0.0f);

// --- combining
Sdf Union(std::vector<Sdf> shapes);
Sdf Subtract(Sdf shape, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
Sdf Grow(Sdf shape, float amount);                  // rounds corners as it grows
Sdf Rotated(Sdf shape, Vec2 pivot, float degrees);  // turned clockwise as seen
Sdf Moved(Sdf shape, Vec2 offset);
Sdf Scaled(Sdf shape, Vec2 pivot, float factor);

// A point on a circle at an angle as seen (0 right, 90 up).
Vec2 OnCircle(Vec2 center, float radius, float degrees);

}  // namespace icons
