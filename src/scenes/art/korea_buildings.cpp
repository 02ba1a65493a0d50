/*
 * Draws sixteen buildings with an ArtKit, one function each, and publishes them as a named table
 * through Get. Tiled roofs are layered: TileRoof makes one roof, Hall puts it on a pillared house,
 * and DoubleRoof stacks two of them with a storey between, so a change to TileRoof alters most of
 * the traditional buildings. The kit is the only thing passed along. It holds the paint colour
 * and, between Push and Pop, a moved, turned or scaled frame, and each Push here is closed by a
 * Pop in the same function.
 */
#include "scenes/art/korea_buildings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {
using H = ArtKit;
constexpr glm::vec3 GIWA = H::Hex(0x58626E);
constexpr glm::vec3 EAVE_GREEN = H::Hex(0x3F9070);
constexpr glm::vec3 PILLAR_RED = H::Hex(0xB84A38);
constexpr glm::vec3 WHITE_WALL = H::Hex(0xF2EDE2);
constexpr glm::vec3 WOOD = H::Hex(0x9C6C46);
constexpr glm::vec3 MUD = H::Hex(0xC9A57A);
constexpr glm::vec3 STRAW = H::Hex(0xCDAE64);
constexpr glm::vec3 GRANITE = H::Hex(0xBDB7AB);
constexpr glm::vec3 GRANITE_DARK = H::Hex(0x9E988C);
constexpr glm::vec3 BRONZE = H::Hex(0x6E8A70);
constexpr glm::vec3 GOLD = H::Hex(0xEDBE48);
constexpr glm::vec3 GOLD_GLASS = H::Hex(0xE6BE62);
constexpr glm::vec3 SILVER_GLASS = H::Hex(0xCBD9E4);
constexpr glm::vec3 TOWER_WHITE = H::Hex(0xF1F1EC);
constexpr glm::vec3 STEEL = H::Hex(0xA8B2BC);
constexpr glm::vec3 HILL = H::Hex(0x6B9A56);
constexpr glm::vec3 LEAF = H::Hex(0x5A9A4C);
constexpr glm::vec3 GINKGO = H::Hex(0xF0C83C);
constexpr glm::vec3 PERSIMMON = H::Hex(0xE8782E);
constexpr glm::vec3 ONGGI = H::Hex(0x6A4230);
constexpr glm::vec3 WATER = H::Hex(0x5AA8C8);
// Directions are given in the building's own axes. Jongmyo passes FRONT while its frame is turned
// by 45 degrees, and means the front of the hall, not of the plot.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// A curved tile roof over painted eaves.
void TileRoof(ArtKit& kit, glm::vec3 base, glm::vec2 size, float height)
{
    // The green slab begins 0.012 below base and is 0.014 thick, so it bites 0.002 into the roof
    // and covers the top of the wall beneath. At about 0.8 of the roof's size it stays back under
    // the overhang.
    kit.Paint(EAVE_GREEN).Box(base - glm::vec3(0, 0.012f, 0), {size.x * 0.82f, 0.014f, size.y * 0.8f});
    kit.Paint(GIWA).CurvedRoof(base, size, height, 0.55f);
    // The ridge bar starts at 0.96 of the height, sunk a little into the tiles, and ends at 1.03.
    // Its thickness follows the shorter side, so a long narrow roof such as Jongmyo's 0.76 by 0.22
    // gets a bar of only 0.013.
    kit.Paint(WHITE_WALL)
        .Box(base + glm::vec3(0, height * 0.96f, 0), {size.x * 0.5f, height * 0.07f, std::min(size.x, size.y) * 0.06f});
}

// A wooden hall on a stone base: white walls between red pillars, a tiled roof.
void Hall(ArtKit& kit, glm::vec3 base, glm::vec3 size, float roofHeight)
{
    // The stone base sticks out 0.02 on each side and lifts the rest by 0.03. A hall therefore
    // carries its roof at base.y + 0.03 + size.y, a sum callers need when they stack something on
    // it.
    kit.Paint(GRANITE).Box(base, {size.x + 0.04f, 0.03f, size.z + 0.04f});
    const glm::vec3 at = base + glm::vec3(0, 0.03f, 0);
    // size is the outline of the pillars and not of the walls. The front wall lies at 0.43 of the
    // depth and the pillars at 0.46, so they stand free in front of it.
    kit.Paint(WHITE_WALL).Box(at, {size.x * 0.9f, size.y, size.z * 0.86f});
    kit.BoxWindows(at, {size.x * 0.9f, size.y, size.z * 0.86f}, 1, {size.x * 0.12f, size.y * 0.5f}, size.x * 0.22f,
                   ArtKit::FRONT | ArtKit::LEFT);
    // One pillar per 0.1 of width, rounded down, but at least two so that both ends are held: 0.44
    // gives 4, while 0.16 gives 1 and is raised to 2.
    kit.Paint(PILLAR_RED)
        .Columns(at + glm::vec3(-size.x * 0.46f, 0, -size.z * 0.46f),
                 at + glm::vec3(size.x * 0.46f, 0, -size.z * 0.46f), std::max(2, static_cast<int32_t>(size.x / 0.1f)),
                 0.008f, size.y, 5);
    TileRoof(kit, at + glm::vec3(0, size.y, 0), {size.x * 1.2f, size.z * 1.25f}, roofHeight);
}

// A gate tower's double roof: a lower skirt roof and a full roof above it.
void DoubleRoof(ArtKit& kit, glm::vec3 base, glm::vec2 size, float height)
{
    // The skirt roof takes the lower 0.3 of the height, the red storey 0.25 to 0.5, the main roof
    // the rest. The storey starts inside the skirt, which hides its foot. With height 0.3 that is
    // 0 to 0.09, 0.075 to 0.15 and 0.15 to 0.3.
    TileRoof(kit, base, size, height * 0.3f);
    kit.Paint(PILLAR_RED).Box(base + glm::vec3(0, height * 0.25f, 0), {size.x * 0.66f, height * 0.25f, size.y * 0.6f});
    // size.y is a depth here, along z. The storey is 0.6 of it deep, so its front is at 0.3, and
    // the extra 0.001 keeps the pane clear of the wall.
    kit.Window(base + glm::vec3(0, height * 0.37f, -size.y * 0.3f - 0.001f), FRONT, {size.x * 0.4f, height * 0.1f});
    TileRoof(kit, base + glm::vec3(0, height * 0.5f, 0), size * 0.9f, height * 0.5f);
}

// height is a scale, not the finished size. The plinth takes 0.16 of it, three storeys 0.17 each
// and the spire 0.2, together 0.87, so a pagoda of height 0.34 ends up about 0.3 tall.
void StonePagoda(ArtKit& kit, glm::vec3 base, float height)
{
    kit.Paint(GRANITE).Box(base, {height * 0.4f, height * 0.16f, height * 0.4f});
    float y = height * 0.16f;
    float w = height * 0.34f;
    // y counts from base and marks the foot of the next storey: 0.12 for the body plus 0.05 for
    // the slab makes the 0.17 step. The slab narrows to 0.7 w at its top, which still carries the
    // next body of 0.55 * 0.86, about 0.47 w.
    for (int32_t i = 0; i < 3; ++i) {
        kit.Paint(GRANITE).Box(base + glm::vec3(0, y, 0), {w * 0.55f, height * 0.12f, w * 0.55f});
        kit.Paint(GRANITE_DARK)
            .TaperedBox(base + glm::vec3(0, y + height * 0.12f, 0), {w, w}, {w * 0.7f, w * 0.7f}, height * 0.05f);
        y += height * 0.17f;
        w *= 0.86f;
    }
    kit.Paint(GRANITE).Spire(base + glm::vec3(0, y, 0), height * 0.05f, height * 0.2f, 3);
}

// --- tier 1 to 9

void ChogaHut(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f);
    kit.Paint(GRANITE).Box(at, {0.38f, 0.03f, 0.26f});
    kit.Paint(MUD).Box(at + glm::vec3(0, 0.03f, 0), {0.34f, 0.11f, 0.22f});
    // The squashed frame is for the roof alone. Without the matching Pop the door, windows and
    // jars would be moved and flattened too.
    kit.Push();
    // The dome of radius 0.16 becomes about 0.216 wide, 0.088 high and 0.16 deep. Its foot at 0.13
    // is 0.01 below the wall top at 0.14, and it overhangs the walls by about 0.05 at the middle
    // of each side.
    kit.Translate(at + glm::vec3(0, 0.13f, 0)).Scale({1.35f, 0.55f, 1.0f});
    kit.Paint(STRAW).Dome({0, 0, 0}, 0.16f, 8, 3);  // the rounded straw roof
    kit.Pop();
    // The door starts at 0.03, on the stone platform, and 0.111 is a hair beyond half of the
    // wall's 0.22 depth.
    kit.Door(at + glm::vec3(-0.06f, 0.03f, -0.111f), FRONT, {0.06f, 0.08f}, WHITE_WALL);
    kit.Window(at + glm::vec3(0.08f, 0.08f, -0.111f), FRONT, {0.05f, 0.04f});
    kit.Window(at + glm::vec3(-0.171f, 0.08f, 0), LEFT, {0.05f, 0.04f});
    for (int32_t i = 0; i < 2; ++i) {
        // Each jar is a profile of radius and height: 0.02 at the foot, swelling to 0.03, then
        // drawn in to 0.018 at the rim.
        kit.Paint(ONGGI).Lathe({0.18f + 0.06f * static_cast<float>(i), 0, -0.2f + 0.05f * static_cast<float>(i)},
                               std::vector<glm::vec2>{{0.02f, 0}, {0.03f, 0.03f}, {0.018f, 0.05f}}, 6);  // pickle jars
    }
    kit.RoundTree({-0.28f, 0, -0.24f}, 0.2f, LEAF);
    kit.Paint(PERSIMMON).Sphere({-0.24f, 0.15f, -0.3f}, 0.015f, 4, 2);
}

void Hanok(ArtKit& kit)
{
    // The two halls form an L round the yard. The back one reaches forward to z 0.05 and the left
    // one back to 0.04, and their stone bases, wider by 0.02, overlap and close the corner.
    Hall(kit, {0.04f, 0, 0.14f}, {0.44f, 0.11f, 0.18f}, 0.1f);
    Hall(kit, {-0.22f, 0, -0.08f}, {0.16f, 0.1f, 0.24f}, 0.09f);
    kit.Paint(WOOD).Box({0.08f, 0.03f, -0.0f}, {0.3f, 0.02f, 0.08f});     // the wooden porch
    kit.Paint(GRANITE_DARK).Box({0.2f, 0, -0.3f}, {0.4f, 0.05f, 0.03f});  // the yard wall
    kit.RoundTree({0.3f, 0, -0.14f}, 0.2f, LEAF);
}

void WaterMill(ArtKit& kit)
{
    kit.Paint(WATER).Box({0.12f, 0, 0}, {0.14f, 0.01f, 0.84f});  // the stream
    Hall(kit, {-0.12f, 0, 0.06f}, {0.26f, 0.13f, 0.22f}, 0.12f);
    // The wheel turning in the stream beside the mill.
    kit.Push();
    // RotateZ lays the wheel's axis along x, so shapes built upright along y turn into a standing
    // wheel. Its centre is at 0.14, equal to its radius, so the lowest point touches the ground
    // and dips into the 0.01 deep stream.
    kit.Translate({0.06f, 0.14f, 0.04f}).RotateZ(90.0f);
    // The profile runs up the outside at 0.14, across and down the inside at 0.11, which makes a
    // hollow rim and not a disc. Starting at -0.02 centres its 0.04 thickness on the axle.
    kit.Paint(WOOD).Lathe({0, -0.02f, 0},
                          std::vector<glm::vec2>{{0.14f, 0}, {0.14f, 0.04f}, {0.11f, 0.04f}, {0.11f, 0}}, 12, 0.0f,
                          false);
    kit.Paint(WOOD * 0.8f);
    // A beam crosses the whole wheel, so six of them at 30 degree steps cover half a turn and give
    // twelve spokes, as many as the rim has sides. They end at 0.12, inside the rim.
    for (int32_t i = 0; i < 6; ++i) {
        const float a = glm::radians(30.0f * static_cast<float>(i));
        kit.Beam({-0.12f * std::cos(a), 0, -0.12f * std::sin(a)}, {0.12f * std::cos(a), 0, 0.12f * std::sin(a)},
                 0.012f);
    }
    kit.Cylinder({0, -0.03f, 0}, 0.02f, 0.06f, 6);
    // The flume, its post and the pine are placed in the plot's own axes, so the wheel's frame has
    // to be dropped first.
    kit.Pop();
    // The flume falls slightly, from 0.3 at the back to 0.29 at z 0.06. The wheel's top is at 0.28
    // near z 0.04, so the water is led out just above it.
    kit.Paint(WOOD).Beam({0.08f, 0.3f, 0.38f}, {0.07f, 0.29f, 0.06f}, 0.025f);  // the flume
    kit.Box({0.08f, 0, 0.34f}, {0.02f, 0.29f, 0.02f});
    kit.Pine({-0.3f, 0, -0.3f}, 0.22f);
}

void JeongjaPavilion(ArtKit& kit)
{
    kit.Paint(WATER).Box({0.06f, 0, 0.06f}, {0.66f, 0.01f, 0.66f});
    kit.Rock({-0.3f, 0, 0.28f}, 0.1f, GRANITE);
    kit.Paint(H::Hex(0xF0A0B8));
    for (int32_t i = 0; i < 3; ++i)
        kit.Cylinder({-0.2f + 0.1f * static_cast<float>(i), 0.01f, -0.28f}, 0.03f, 0.006f, 6);  // lotus
    const glm::vec3 at(0.08f, 0, 0.08f);
    kit.Paint(GRANITE);
    // The four sign pairs stand for the corners. A stone foot reaches from the ground through the
    // pond to the floor at 0.12, and the pillar starts on top of the floor at 0.14.
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        kit.Box(at + glm::vec3(c.x * 0.12f, 0, c.y * 0.12f), {0.04f, 0.12f, 0.04f});
        kit.Paint(PILLAR_RED).Cylinder(at + glm::vec3(c.x * 0.12f, 0.14f, c.y * 0.12f), 0.012f, 0.16f, 5);
        // The pillar has changed the paint to red, so it goes back to granite here, otherwise the
        // next corner's foot would be red.
        kit.Paint(GRANITE);
    }
    // The floor fills the 0.02 between feet and pillars. The pillars end at 0.14 + 0.16 = 0.3,
    // where the roof is set.
    kit.Paint(WOOD).Box(at + glm::vec3(0, 0.12f, 0), {0.3f, 0.02f, 0.3f});
    kit.Paint(WOOD * 1.1f).Railing(at + glm::vec3(0, 0.14f, 0), {0.28f, 0.28f}, 0.03f);
    kit.Lantern(at + glm::vec3(0, 0.25f, 0), {0.03f, 0.04f, 0.03f}, WHITE_WALL);
    TileRoof(kit, at + glm::vec3(0, 0.3f, 0), {0.4f, 0.4f}, 0.12f);
}

void SeowonAcademy(ArtKit& kit)
{
    kit.Paint(GRANITE_DARK).Box({0, 0, 0.14f}, {0.7f, 0.08f, 0.34f});
    // The stair occupies z -0.09 to -0.03 and meets the terrace's front edge there. Its rise of
    // 0.08 is the terrace height, which the hall also uses as its base.
    kit.Paint(GRANITE_DARK).Steps({0, 0, -0.06f}, {0.1f, 0.06f}, 0.08f, 3);
    Hall(kit, {0, 0.08f, 0.16f}, {0.5f, 0.18f, 0.22f}, 0.16f);
    // The outer gate and a ginkgo tree in the yard.
    Hall(kit, {-0.16f, 0, -0.26f}, {0.16f, 0.1f, 0.1f}, 0.07f);
    // The wall runs from x -0.08 to 0.36, and -0.08 is just where the gate's outline of 0.16 ends,
    // so gate and wall close the yard without a gap.
    kit.Paint(GRANITE_DARK).Box({0.14f, 0, -0.26f}, {0.44f, 0.06f, 0.03f});
    kit.RoundTree({0.24f, 0, -0.08f}, 0.28f, GINKGO);
}

void Cheomseongdae(ArtKit& kit)
{
    kit.Paint(GRANITE_DARK).Box({0, 0, 0}, {0.36f, 0.03f, 0.36f});
    kit.Paint(GRANITE).Box({0, 0.03f, 0}, {0.3f, 0.03f, 0.3f});
    // The bottle-shaped stone tower: 27 courses swelling and narrowing.
    const glm::vec2 profile[6] = {{0.13f, 0},     {0.13f, 0.1f}, {0.11f, 0.22f},
                                  {0.08f, 0.32f}, {0.07f, 0.4f}, {0.075f, 0.44f}};
    // Nine rings are drawn, each 0.44 / 9, about 0.049, tall. The rings are independent of the six
    // profile points, and a ring may cross one.
    const int32_t courses = 9;
    for (int32_t i = 0; i < courses; ++i) {
        // Heights of the ring's lower and upper edge, counted from the foot of the tower. The
        // upper edge comes from the same formula as the next ring's lower edge, so the radii agree
        // and the wall has no cracks.
        const float t0 = 0.44f * static_cast<float>(i) / courses, t1 = 0.44f * static_cast<float>(i + 1) / courses;
        // Finds the radius at height y by blending between the two profile points around it; the
        // points must be in rising order. For i of 4, t0 is about 0.196, which is 0.8 of the way
        // from 0.1 to 0.22, and the radius is about 0.114.
        const auto radius = [&profile](float y) {
            for (int32_t k = 0; k + 1 < 6; ++k) {
                if (y <= profile[k + 1].y)
                    return glm::mix(profile[k].x, profile[k + 1].x,
                                    (y - profile[k].y) / (profile[k + 1].y - profile[k].y));
            }
            // Reached when rounding puts y just above the last point at 0.44. The top radius is
            // the right answer then.
            return profile[5].x;
        };
        // The alternating shade makes the rings show as courses. The 0.06 is the height of the two
        // square slabs under the tower.
        kit.Paint(GRANITE * (i % 2 ? 1.0f : 0.94f)).Frustum({0, 0.06f + t0, 0}, radius(t0), radius(t1), t1 - t0, 12);
    }
    kit.Window({0, 0.06f + 0.2f, -0.1f}, FRONT, {0.05f, 0.05f});
    // The frame sits at 0.06 + 0.44, the top of the last ring.
    kit.Paint(GRANITE).Railing({0, 0.5f, 0}, {0.17f, 0.17f}, 0.05f);  // the square stone frame on top
    kit.Lamp({0.28f, 0, -0.28f}, 0.1f);
    kit.Lamp({-0.28f, 0, -0.28f}, 0.1f);
    kit.RoundTree({0.3f, 0, 0.3f}, 0.22f, LEAF);
}

void Bosingak(ArtKit& kit)
{
    kit.Paint(GRANITE).Box({0, 0, 0.04f}, {0.5f, 0.16f, 0.44f});
    kit.Paint(GRANITE).Steps({0, 0, -0.26f}, {0.12f, 0.08f}, 0.16f, 4);
    const glm::vec3 at(0, 0.16f, 0.04f);
    kit.Paint(PILLAR_RED);
    // Four pillars in each of two rows, at x -0.18 to 0.18, with no walls between, so the bell can
    // be seen. Their 0.16 height is also the offset given to DoubleRoof.
    for (int32_t i = 0; i < 4; ++i) {
        for (const float z : {-0.16f, 0.16f})
            kit.Cylinder(at + glm::vec3(-0.18f + 0.12f * static_cast<float>(i), 0, z), 0.01f, 0.16f, 5);
    }
    // The great bronze bell hanging in the open storey.
    const glm::vec2 bell[4] = {{0.07f, 0}, {0.06f, 0.04f}, {0.05f, 0.11f}, {0.0f, 0.12f}};
    // The bell hangs clear of both ends: its mouth is 0.02 above the floor, and its top at 0.14
    // stays below the eave slab, which comes down to 0.148.
    kit.Paint(BRONZE).Lathe(at + glm::vec3(0, 0.02f, 0), bell, 10);
    kit.Lantern(at + glm::vec3(0.17f, 0.1f, -0.15f), {0.025f, 0.035f, 0.025f}, WHITE_WALL);
    kit.Lantern(at + glm::vec3(-0.17f, 0.1f, -0.15f), {0.025f, 0.035f, 0.025f}, WHITE_WALL);
    DoubleRoof(kit, at + glm::vec3(0, 0.16f, 0), {0.52f, 0.46f}, 0.26f);
}

void HwaseongFortress(ArtKit& kit)
{
    // A gate in the stone wall, its pavilion on top, the wall running off with banners.
    kit.Paint(GRANITE).ArchWall({0, 0, 0}, {0.4f, 0.22f, 0.16f}, 0.1f, 0.1f, 5);
    kit.Paint(GRANITE_DARK);
    // The side walls start at the gate's edges, x -0.2 and 0.2, and run off at a slant, the left
    // one toward the back and the right one toward the front.
    kit.Wall({-0.2f, 0, 0}, {-0.42f, 0, 0.2f}, 0.14f, 0.06f);
    kit.Wall({0.2f, 0, 0}, {0.4f, 0, -0.22f}, 0.14f, 0.06f);
    kit.Battlements({0, 0.22f, 0}, {0.4f, 0.16f}, 0.03f);
    const glm::vec3 banners[3] = {H::Hex(0xD84A3A), H::Hex(0xF2C23E), H::Hex(0x3A6EC0)};
    // The flags climb down the left wall's line: 0.06 in x for 0.055 in z is nearly the wall's
    // slope of 0.22 to 0.2. They stand at 0.14, the top of the wall.
    for (int32_t i = 0; i < 3; ++i)
        kit.Flag({-0.36f + 0.06f * static_cast<float>(i), 0.14f, 0.16f - 0.055f * static_cast<float>(i)}, 0.16f,
                 banners[i]);
    // The rounded outer wall that guards the gate.
    kit.Paint(GRANITE).Lathe({0, 0, -0.12f},
                             std::vector<glm::vec2>{{0.16f, 0}, {0.16f, 0.14f}, {0.13f, 0.14f}, {0.13f, 0}}, 10, 0.0f,
                             false);
    // With its base the hall ends at 0.22 + 0.03 + 0.1 = 0.35, where DoubleRoof begins. Hall's own
    // roof, 0.36 by 0.15 and 0.06 high, is smaller in every direction than the skirt roof of 0.38
    // by 0.2 and 0.072 placed over it.
    Hall(kit, {0, 0.22f, 0}, {0.3f, 0.1f, 0.12f}, 0.06f);
    DoubleRoof(kit, {0, 0.35f, 0}, {0.38f, 0.2f}, 0.24f);
}

void Bulguksa(ArtKit& kit)
{
    // Stone terraces with their double stair, halls above, the two stone pagodas in the court.
    kit.Paint(GRANITE).Box({0, 0, 0.1f}, {0.8f, 0.2f, 0.6f});
    // The terrace front is at z -0.2. This course is centred at -0.201 and 0.01 thick, so it juts
    // out 0.006 and reads as a band in the stone.
    kit.Paint(GRANITE_DARK).Box({0, 0.08f, -0.201f}, {0.8f, 0.02f, 0.01f});
    // Both stairs span z -0.32 to -0.2 and rise 0.2, the full height of the terrace, in six steps.
    kit.Paint(GRANITE).Steps({-0.16f, 0, -0.26f}, {0.08f, 0.12f}, 0.2f, 6);
    kit.Steps({0.16f, 0, -0.26f}, {0.08f, 0.12f}, 0.2f, 6);
    Hall(kit, {0, 0.2f, 0.26f}, {0.44f, 0.2f, 0.2f}, 0.2f);
    Hall(kit, {0, 0.2f, -0.1f}, {0.22f, 0.1f, 0.1f}, 0.08f);
    StonePagoda(kit, {-0.26f, 0.2f, 0.04f}, 0.34f);
    StonePagoda(kit, {0.28f, 0.2f, 0.04f}, 0.3f);
}

// --- landmarks

void Sungnyemun(ArtKit& kit)
{
    // From here to the Pop the numbers are in the gate's own axes. A missing Pop would pass the
    // turn on to whatever is drawn next.
    kit.Push();
    // Moving first and turning second lets the gate spin about its own centre at 0.04, 0.04. In
    // the other order the offset itself would be turned.
    kit.Translate({0.04f, 0, 0.04f}).RotateY(45.0f);
    kit.Paint(GRANITE).ArchWall({0, 0, 0}, {0.56f, 0.26f, 0.24f}, 0.12f, 0.12f, 6);
    kit.Paint(GRANITE_DARK).Box({0, 0.26f, 0}, {0.58f, 0.02f, 0.26f});
    kit.Wall({-0.28f, 0, 0.04f}, {-0.42f, 0, 0.04f}, 0.16f, 0.08f);
    kit.Wall({0.28f, 0, 0.04f}, {0.42f, 0, 0.04f}, 0.16f, 0.08f);
    // The two-storey gate pavilion.
    const glm::vec3 at(0, 0.28f, 0);
    // The pavilion stands on the dark slab, 0.26 + 0.02, and its 0.1 height is the offset at which
    // DoubleRoof starts.
    kit.Paint(PILLAR_RED).Box(at, {0.42f, 0.1f, 0.18f});
    kit.BoxWindows(at, {0.42f, 0.1f, 0.18f}, 1, {0.05f, 0.05f}, 0.08f, ArtKit::FRONT | ArtKit::BACK);
    DoubleRoof(kit, at + glm::vec3(0, 0.1f, 0), {0.56f, 0.3f}, 0.3f);
    kit.Lantern({-0.14f, 0.12f, -0.13f}, {0.03f, 0.04f, 0.03f}, WHITE_WALL);
    kit.Lantern({0.14f, 0.12f, -0.13f}, {0.03f, 0.04f, 0.03f}, WHITE_WALL);
    kit.Pop();
}

void Jongmyo(ArtKit& kit)
{
    kit.Paint(GRANITE_DARK).Box({0, 0, 0}, {0.84f, 0.03f, 0.84f});  // the stone court
    kit.Push();
    // The turn makes the long hall fit: at 45 degrees the 0.76 by 0.22 roof spans about 0.69 along
    // either side of the 0.84 court. The y of 0.03 is the court's surface, so heights below count
    // from there.
    kit.Translate({0.04f, 0.03f, 0.04f}).RotateY(45.0f);
    kit.Paint(GRANITE).Box({0, 0, 0}, {0.76f, 0.05f, 0.22f});
    kit.Paint(PILLAR_RED).Box({0, 0.05f, 0.02f}, {0.7f, 0.13f, 0.12f});
    kit.Columns({-0.34f, 0.05f, -0.06f}, {0.34f, 0.05f, -0.06f}, 12, 0.008f, 0.13f, 5);
    // Eight panes at steps of 0.086 run from -0.3 to 0.302, almost evenly about the middle. They
    // lie 0.001 before the wall face at -0.04 and behind the columns at -0.06.
    for (int32_t i = 0; i < 8; ++i)
        kit.Window({-0.3f + 0.086f * static_cast<float>(i), 0.11f, -0.041f}, FRONT, {0.05f, 0.07f});
    TileRoof(kit, {0, 0.18f, 0.01f}, {0.76f, 0.22f}, 0.1f);
    kit.Paint(GRANITE).Steps({0, 0.0f, -0.16f}, {0.12f, 0.1f}, 0.05f, 3);
    kit.Pop();
    // Outside the turned frame heights count from the ground again, so the pines need the court's
    // 0.03 themselves.
    kit.Pine({-0.32f, 0.03f, -0.32f}, 0.2f);
    kit.Pine({0.34f, 0.03f, 0.3f}, 0.2f);
}

void SixtyThreeBuilding(ArtKit& kit)
{
    kit.Paint(STEEL).Box({0, 0, 0}, {0.6f, 0.04f, 0.5f});
    // The golden glass tower, its back straight, its face stepping in as it rises.
    const int32_t steps = 10;
    const float height = 1.4f;
    for (int32_t i = 0; i < steps; ++i) {
        // The cast comes before the division. Dividing the two integers would give 0 for all but
        // the last upper edge.
        const float t0 = static_cast<float>(i) / steps, t1 = static_cast<float>(i + 1) / steps;
        // The depth shrinks with the square of the height, slowly at first and faster near the
        // top: 0.3 at the foot, about 0.259 halfway and 0.135 at the end.
        const float d0 = 0.3f * (1.0f - 0.55f * t0 * t0), d1 = 0.3f * (1.0f - 0.55f * t1 * t1);
        // Half of the slab's depth is taken off 0.12, so the foot of each slab has its back edge
        // at z 0.12 and only the front steps in.
        const glm::vec3 at(0, 0.04f + height * t0, 0.12f - d0 * 0.5f);
        kit.Paint(GOLD_GLASS * (i % 2 ? 1.0f : 0.95f)).TaperedBox(at, {0.34f, d0}, {0.34f, d1}, height / steps);
        kit.Window(at + glm::vec3(0, height / steps * 0.5f, -d0 * 0.5f - 0.004f), FRONT,
                   {0.3f, height / steps * 0.35f});
        // The side pane takes its width from d0, so it narrows with the slab. The front pane can
        // stay at 0.3 because the tower's width of 0.34 does not change.
        kit.Window(at + glm::vec3(-0.171f, height / steps * 0.5f, 0), LEFT, {d0 * 0.8f, height / steps * 0.35f});
    }
    kit.Paint(GOLD).Box({0, 0.04f + height, 0.06f}, {0.34f, 0.04f, 0.14f});
    kit.Paint(WATER).Box({0, 0, -0.34f}, {0.84f, 0.01f, 0.16f});  // the Han river
}

void Changdeokgung(ArtKit& kit)
{
    kit.Paint(GRANITE_DARK).Box({0, 0, 0}, {0.84f, 0.02f, 0.84f});
    kit.Paint(GRANITE).Box({0.04f, 0.02f, 0.12f}, {0.6f, 0.06f, 0.4f});
    // The stair rises 0.06 from the court at 0.02 to the terrace top at 0.08, and its back edge
    // meets the terrace front at z -0.08.
    kit.Paint(GRANITE).Steps({0.04f, 0.02f, -0.12f}, {0.1f, 0.08f}, 0.06f, 3);
    const glm::vec3 at(0.04f, 0.08f, 0.14f);
    kit.Paint(PILLAR_RED).Box(at, {0.44f, 0.14f, 0.26f});
    kit.BoxWindows(at, {0.44f, 0.14f, 0.26f}, 1, {0.05f, 0.07f}, 0.08f, ArtKit::FRONT | ArtKit::LEFT);
    DoubleRoof(kit, at + glm::vec3(0, 0.14f, 0), {0.58f, 0.38f}, 0.3f);
    kit.Paint(WATER).Box({-0.24f, 0.02f, -0.26f}, {0.26f, 0.008f, 0.24f});  // the lotus pond and its pavilion
    // Hall's stone base reaches 0.05, above the water surface at 0.028, so the little pavilion
    // stands on its own islet in the pond.
    Hall(kit, {-0.24f, 0.02f, -0.26f}, {0.1f, 0.07f, 0.08f}, 0.06f);
    kit.Pine({0.32f, 0.02f, -0.3f}, 0.22f);
}

void Gyeongbokgung(ArtKit& kit)
{
    const glm::vec2 mountain[5] = {{0.26f, 0}, {0.22f, 0.2f}, {0.15f, 0.4f}, {0.06f, 0.52f}, {0.0f, 0.55f}};
    kit.Paint(HILL).Lathe({0.16f, 0, 0.18f}, mountain, 8, 10.0f);  // Bugaksan behind the palace
    kit.Paint(GRANITE_DARK).Box({0, 0, -0.04f}, {0.84f, 0.02f, 0.76f});
    // Two terraces, the upper one 0.08 narrower and 0.06 shallower. They cover 0.02 to 0.06 and
    // 0.06 to 0.1, with a railing on top of each, and the palace floor is at that last 0.1.
    for (int32_t i = 0; i < 2; ++i) {
        const float f = static_cast<float>(i);
        kit.Paint(GRANITE * (1.0f - 0.04f * f))
            .Box({0, 0.02f + 0.04f * f, 0.02f}, {0.66f - 0.08f * f, 0.04f, 0.5f - 0.06f * f});
        kit.Paint(GRANITE).Railing({0, 0.06f + 0.04f * f, 0.02f}, {0.66f - 0.08f * f, 0.5f - 0.06f * f}, 0.015f);
    }
    // One flight takes both terraces, so its rise is 0.08, twice the height of a single one.
    kit.Paint(GRANITE).Steps({0, 0.02f, -0.26f}, {0.1f, 0.1f}, 0.08f, 4);
    const glm::vec3 at(0, 0.1f, 0.04f);
    kit.Paint(PILLAR_RED).Box(at, {0.46f, 0.16f, 0.28f});
    // The columns stand at 0.15 before the hall's centre, 0.01 clear of the red wall at 0.14, and
    // are as tall as the wall so that they reach the roof.
    kit.Columns(at + glm::vec3(-0.23f, 0, -0.15f), at + glm::vec3(0.23f, 0, -0.15f), 6, 0.009f, 0.16f, 5);
    kit.BoxWindows(at, {0.46f, 0.16f, 0.28f}, 1, {0.05f, 0.08f}, 0.08f, ArtKit::FRONT | ArtKit::LEFT);
    DoubleRoof(kit, at + glm::vec3(0, 0.16f, 0), {0.62f, 0.42f}, 0.34f);
    // The rank stones of the courtiers in the yard.
    kit.Paint(GRANITE);
    for (int32_t i = 0; i < 3; ++i) {
        kit.Box({-0.2f, 0.02f, -0.22f - 0.06f * static_cast<float>(i)}, {0.02f, 0.03f, 0.015f});
        kit.Box({0.2f, 0.02f, -0.22f - 0.06f * static_cast<float>(i)}, {0.02f, 0.03f, 0.015f});
    }
    kit.Lamp({-0.36f, 0.02f, -0.36f}, 0.09f);
}

void LotteWorldTower(ArtKit& kit)
{
    kit.Paint(STEEL).Box({0, 0, 0}, {0.56f, 0.05f, 0.56f});
    kit.BoxWindows({0, 0, 0}, {0.56f, 0.05f, 0.56f}, 1, {0.1f, 0.02f}, 0.14f);
    // A smooth taper, square below and nearly round above, crowned by an open lantern.
    const glm::vec2 profile[6] = {{0.2f, 0},     {0.19f, 0.4f}, {0.165f, 0.8f},
                                  {0.12f, 1.2f}, {0.07f, 1.5f}, {0.04f, 1.62f}};
    // The profile starts on the podium roof at 0.05, so its last point at 1.62 ends up at 1.67,
    // which is where the lattice crown is placed.
    kit.Paint(SILVER_GLASS).Lathe({0, 0.05f, 0}, profile, 8, 22.5f);
    kit.Paint(STEEL * 1.1f);
    for (int32_t i = 0; i < 4; ++i) {
        const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        kit.Beam({0.2f * std::cos(a) * 0.94f, 0.05f, 0.2f * std::sin(a) * 0.94f},
                 {0.06f * std::cos(a), 1.55f, 0.06f * std::sin(a)}, 0.012f);  // the seams up the corners
    }
    for (int32_t f = 0; f < 14; ++f) {
        const float y = 0.1f + 0.1f * static_cast<float>(f);
        const float r = glm::mix(0.19f, 0.07f, y / 1.5f) * 0.92f;
        kit.Window({0, 0.05f + y, -r}, FRONT, {r * 0.9f, 0.025f});
        kit.Window({-r, 0.05f + y, 0}, LEFT, {r * 0.9f, 0.025f});
    }
    kit.Paint(STEEL).Lattice({0, 1.67f, 0}, 0.03f, 0.005f, 0.2f, 2, 0.006f);
}

void NSeoulTower(ArtKit& kit)
{
    const glm::vec2 hill[5] = {{0.42f, 0}, {0.38f, 0.14f}, {0.28f, 0.3f}, {0.14f, 0.38f}, {0.0f, 0.4f}};
    kit.Paint(HILL).Lathe({0, 0, 0}, hill, 10, 0.0f);  // Namsan
    // Trees go round the hill at steps of 60 degrees. Every other one stands 0.05 further out and
    // 0.04 lower, because the ground falls away there.
    for (int32_t i = 0; i < 6; ++i) {
        const float a = glm::radians(20.0f + 60.0f * static_cast<float>(i));
        const float r = 0.3f + 0.05f * static_cast<float>(i % 2);
        kit.Pine({r * std::cos(a), 0.16f - 0.04f * static_cast<float>(i % 2), r * std::sin(a)}, 0.12f);
    }
    // The base building starts at 0.37, sunk 0.03 into the 0.4 summit, so no gap shows where the
    // hill slopes off. Its roof at 0.45 carries the shaft.
    kit.Paint(TOWER_WHITE).Box({0, 0.37f, 0}, {0.2f, 0.08f, 0.2f});
    kit.BoxWindows({0, 0.37f, 0}, {0.2f, 0.08f, 0.2f}, 1, {0.04f, 0.025f}, 0.07f);
    // The slim shaft, the observation drum with its lit windows, the red and white mast.
    kit.Paint(TOWER_WHITE).Frustum({0, 0.45f, 0}, 0.05f, 0.035f, 0.82f, 10);
    // The flare wraps the last 0.05 of the shaft, which ends at 0.45 + 0.82 = 1.27. It widens to
    // 0.1, the radius of the drum on top of it, and the cap closes the drum from 1.36 to 1.4.
    kit.Paint(TOWER_WHITE).Frustum({0, 1.22f, 0}, 0.06f, 0.1f, 0.05f, 14);
    kit.Cylinder({0, 1.27f, 0}, 0.1f, 0.09f, 14);
    kit.RingWindows({0, 1.27f, 0}, 0.1f, 0.045f, 10, {0.05f, 0.05f});
    kit.Frustum({0, 1.36f, 0}, 0.1f, 0.05f, 0.04f, 14);
    // Five pieces of 0.09 carry the mast from 1.4 to 1.85, where the tip begins. Even pieces are
    // red, so it starts and ends in red, and the radius drops from 0.018 to 0.01.
    for (int32_t i = 0; i < 5; ++i) {
        kit.Paint(i % 2 ? TOWER_WHITE : H::Hex(0xE04A3A))
            .Cylinder({0, 1.4f + 0.09f * static_cast<float>(i), 0}, 0.018f - 0.002f * static_cast<float>(i), 0.09f, 6);
    }
    kit.Paint(STEEL).Cone({0, 1.85f, 0}, 0.008f, 0.1f, 4);
}

// The position in the list is the tier: nine ordinary buildings first, then seven landmarks. A
// recipe must take just the kit, which is why helpers such as Hall and TileRoof, with more
// parameters, cannot be listed.
constexpr BuildingRecipe TIERS[] = {
    {"Choga Hut", ChogaHut},
    {"Hanok", Hanok},
    {"Water Mill", WaterMill},
    {"Jeongja Pavilion", JeongjaPavilion},
    {"Seowon Academy", SeowonAcademy},
    {"Cheomseongdae", Cheomseongdae},
    {"Bosingak Pavilion", Bosingak},
    {"Hwaseong Fortress", HwaseongFortress},
    {"Bulguksa Temple", Bulguksa},
    {"Sungnyemun Gate", Sungnyemun},
    {"Jongmyo Shrine", Jongmyo},
    {"63 Building", SixtyThreeBuilding},
    {"Changdeokgung Palace", Changdeokgung},
    {"Gyeongbokgung Palace", Gyeongbokgung},
    {"Lotte World Tower", LotteWorldTower},
    {"N Seoul Tower", NSeoulTower},
};
}  // namespace

// Builds the set on the first call and returns the same object from then on. The reference stays
// valid for the rest of the program, and being const it can be shared but not altered.
const CountryBuildings& KoreaBuildings::Get()
{
    static const CountryBuildings buildings{H::Hex(0xACA69A), H::Hex(0xCAD6AE), TIERS};
    return buildings;
}
