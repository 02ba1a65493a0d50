#pragma once
// Builds flat-shaded, vertex-coloured meshes out of simple solids. Everything added goes through the
// current transform (a stack) in the current colour, into the current group: a model is one mesh per
// group (its body, and its lit windows), so it costs one draw call per group.
//
// Faces are wound counter-clockwise seen from outside (the engine's convention); normals are worked
// out from the placed corners, so any rotation or scale, mirrored ones included, stays lit correctly.
// Solids sit on their base point (the centre of their bottom) unless said otherwise.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

class MeshBuilder {
public:
    enum class Group : int32_t { Body = 0, Light = 1 };
    static constexpr size_t GROUP_COUNT = 2;

    MeshBuilder();

    // --- state
    MeshBuilder& Paint(glm::vec3 color);  // display-space colour of what follows
    glm::vec3 paint() const { return _color; }
    void SetGroup(Group group) { _group = group; }
    Group group() const { return _group; }

    // --- placement
    void Push();
    void Pop();
    MeshBuilder& Translate(glm::vec3 offset);
    MeshBuilder& RotateX(float degrees);
    MeshBuilder& RotateY(float degrees);
    MeshBuilder& RotateZ(float degrees);
    MeshBuilder& Scale(glm::vec3 factors);

    // --- faces
    void Polygon(std::span<const glm::vec3> corners);  // convex; repeated corners are dropped
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
    // A rectangle facing along normal, halfSize along u and along normal × u.
    void Panel(glm::vec3 center, glm::vec3 normal, glm::vec3 u, glm::vec2 halfSize);

    // --- solids
    void Box(glm::vec3 base, glm::vec3 size);
    void TaperedBox(glm::vec3 base, glm::vec2 bottom, glm::vec2 top, float height);  // a top of 0 is a point or a ridge
    void Pyramid(glm::vec3 base, glm::vec2 size, float height);
    // Surface of revolution through (radius, height) points. Walking the profile, the surface faces to
    // the outside of a rising line, so a profile that comes back down makes the inner wall of a ring.
    void Lathe(glm::vec3 base, std::span<const glm::vec2> profile, int32_t sides, float phaseDegrees = 0.0f,
               bool caps = true);
    void Cylinder(glm::vec3 base, float radius, float height, int32_t sides);
    void Frustum(glm::vec3 base, float bottomRadius, float topRadius, float height, int32_t sides);
    void Cone(glm::vec3 base, float radius, float height, int32_t sides);
    void Dome(glm::vec3 base, float radius, int32_t sides, int32_t rings);  // a hemisphere
    void Sphere(glm::vec3 center, float radius, int32_t sides, int32_t rings);
    // A convex outline in the x-y plane pushed depth along z, centred on base.z.
    void Prism(glm::vec3 base, std::span<const glm::vec2> outline, float depth);
    // A straight wall standing on the line from one base point to another.
    void Wall(glm::vec3 from, glm::vec3 to, float height, float thickness);
    void Beam(glm::vec3 from, glm::vec3 to, float thickness);  // a square bar between two points

    // --- architectural shapes
    void GableRoof(glm::vec3 base, glm::vec2 size, float height);  // ridge along the longer side
    void HipRoof(glm::vec3 base, glm::vec2 size, float height);
    // A square roof with a concave sweep; rising eaves stand proud at the corners.
    void CurvedRoof(glm::vec3 base, glm::vec2 size, float height, float sweep = 0.5f);
    // A wall with an opening of the given width, its top a round arch that springs at springHeight.
    void ArchWall(glm::vec3 base, glm::vec3 size, float openingWidth, float springHeight, int32_t segments);
    // A four-legged lattice from half-width bottom to half-width top: legs, rings and cross braces.
    void Lattice(glm::vec3 base, float bottomHalf, float topHalf, float height, int32_t panels, float bar);

    // --- results
    std::shared_ptr<const engine::Mesh> Build(Group group, std::string name = {}) const;  // name: see engine::Mesh
    size_t TriangleCount(Group group) const { return _meshes[static_cast<size_t>(group)].indices.size() / 3; }

private:
    glm::vec3 Place(glm::vec3 local) const;
    // Joins rings of equal size, each in order of angle from +x towards +z, into a closed band.
    void Loft(const std::vector<std::vector<glm::vec3>>& rings, bool capBottom, bool capTop);

    std::array<engine::Mesh, GROUP_COUNT> _meshes;
    std::vector<glm::mat4> _stack;
    glm::mat4 _transform{1.0f};
    bool _mirrored = false;
    glm::vec4 _color{1.0f};
    Group _group = Group::Body;
};
