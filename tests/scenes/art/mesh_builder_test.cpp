/*
 * Checks that the mesh builder turns its solids into faces that look outwards, also when the
 * placement is turned, stretched or mirrored. A table of solids is combined with a table of
 * placements, and each pair is built in a fresh builder and examined triangle by triangle. Further
 * tests cover the placement stack, faces without area and the separation of the body and light
 * groups.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/art/mesh_builder.h"

namespace {
// Holds a build step instead of a finished mesh, so that a placement can be set on the builder
// first.
struct Solid {
    std::string name;
    std::function<void(MeshBuilder&)> build;  // a convex solid around the origin
};

// Every face of a convex solid around the origin must look away from it, its winding agreeing with
// its normal: a face turned inwards is culled on screen and the solid shows a hole.
void ExpectOutward(const engine::Mesh& mesh, const std::string& what)
{
    // An empty mesh would pass the loop below without a single check.
    ASSERT_FALSE(mesh.indices.empty()) << what;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 n = mesh.normals[mesh.indices[i]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f)
            << what << ": triangle " << i / 3 << " is wound against its normal";
        // On a box face at x = 0.5 with normal (1,0,0) the triangle's centre gives 0.5; a normal
        // turned inwards gives -0.5. This works only while the origin lies strictly inside the
        // solid.
        EXPECT_GT(glm::dot((a + b + c) / 3.0f, n), 0.0f) << what << ": triangle " << i / 3 << " faces inwards";
    }
}

const std::vector<Solid>& Solids()
{
    static const std::vector<Solid> solids = {
        {"box",
         [](MeshBuilder& m) {
             // The box stands on y = -0.5 and is 1 high, which puts the origin at its centre. The
             // other solids are lowered for the same reason.
             m.Box({0, -0.5f, 0}, {1, 1, 1});
         }},
        {"tapered box",
         [](MeshBuilder& m) {
             m.TaperedBox({0, -0.5f, 0}, {1, 0.6f}, {0.4f, 0.2f}, 1.0f);
         }},
        {"pyramid",
         [](MeshBuilder& m) {
             m.Pyramid({0, -0.3f, 0}, {1, 1}, 1.0f);
         }},
        {"cylinder",
         [](MeshBuilder& m) {
             m.Cylinder({0, -0.5f, 0}, 0.5f, 1.0f, 7);
         }},
        {"cone",
         [](MeshBuilder& m) {
             m.Cone({0, -0.3f, 0}, 0.5f, 1.0f, 9);
         }},
        {"sphere",
         [](MeshBuilder& m) {
             m.Sphere({0, 0, 0}, 0.5f, 8, 5);
         }},
        {"prism",
         [](MeshBuilder& m) {
             m.Prism({0, -0.3f, 0}, std::vector<glm::vec2>{{-0.5f, 0}, {0, 0.8f}, {0.5f, 0}}, 1.0f);
         }},
        {"gable roof",
         [](MeshBuilder& m) {
             m.GableRoof({0, -0.2f, 0}, {1.2f, 0.6f}, 0.5f);
         }},
        {"wall",
         [](MeshBuilder& m) {
             // The end points lie opposite each other across the origin, so the wall runs
             // diagonally through it.
             m.Wall({-0.5f, -0.5f, -0.3f}, {0.5f, -0.5f, 0.3f}, 1.0f, 0.2f);
         }},
    };
    return solids;
}
}  // namespace

TEST(MeshBuilder, SolidsFaceOutwardsUnderAnyPlacement)
{
    struct Placement {
        std::string name;
        std::function<void(MeshBuilder&)> apply;
    };
    // None of these moves the origin, which the outward check relies on; a translation could leave
    // it outside the solid.
    const std::vector<Placement> placements = {
        {"as built", [](MeshBuilder&) {}},
        {"turned", [](MeshBuilder& m) { m.RotateY(37.0f).RotateX(-20.0f); }},
        {"stretched",
         [](MeshBuilder& m) {
             m.Scale({2.0f, 0.5f, 1.5f});
         }},
        {"mirrored",
         [](MeshBuilder& m) {
             // Mirroring one axis reverses the winding, so the builder has to turn the corner
             // order back.
             m.Scale({-1.0f, 1.0f, 1.0f});
         }},
        {"mirrored twice",
         [](MeshBuilder& m) {
             // Two mirrors cancel out and keep the winding. Reversing it for a negative factor
             // alone, without counting them, would fail here.
             m.Scale({-1.0f, -1.0f, 1.0f});
         }},
    };
    for (const Solid& solid : Solids()) {
        for (const Placement& placement : placements) {
            MeshBuilder builder;
            // Goes before the solid, as the placement acts on shapes added after it.
            placement.apply(builder);
            solid.build(builder);
            ExpectOutward(*builder.Build(MeshBuilder::Group::Body), solid.name + " " + placement.name);
        }
    }
}

TEST(MeshBuilder, PushAndPopRestoreThePlacement)
{
    MeshBuilder builder;
    builder.Push();
    // If this survived the pop, the box would span x from 4.5 to 5.5 and fail the bound below.
    builder.Translate({5, 0, 0}).Scale({-1, 1, 1});
    builder.Pop();
    builder.Box({0, -0.5f, 0}, {1, 1, 1});
    const auto mesh = builder.Build(MeshBuilder::Group::Body);
    for (const glm::vec3& p : mesh->positions) EXPECT_LE(std::abs(p.x), 0.5f);
    ExpectOutward(*mesh, "box after pop");
}

TEST(MeshBuilder, DegenerateFacesAreDroppedAndGroupsStayApart)
{
    MeshBuilder builder;
    builder.Polygon(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});  // no area
    builder.Quad({0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});                  // a corner repeated: a triangle
    // The flat polygon adds nothing and the quad keeps one of its two halves, hence 1.
    EXPECT_EQ(builder.TriangleCount(MeshBuilder::Group::Body), 1u);
    builder.SetGroup(MeshBuilder::Group::Light);
    builder.Paint({1, 0.5f, 0}).Panel({0, 1, 0}, {0, 0, -1}, {1, 0, 0}, {0.1f, 0.1f});
    EXPECT_EQ(builder.TriangleCount(MeshBuilder::Group::Body), 1u);
    const auto light = builder.Build(MeshBuilder::Group::Light);
    // Two triangles of three indices each make up the rectangular panel.
    ASSERT_EQ(light->indices.size(), 6u);
    EXPECT_EQ(light->normals.front(), glm::vec3(0, 0, -1));
    EXPECT_EQ(light->colors.front(), glm::vec4(1, 0.5f, 0, 1));
}
