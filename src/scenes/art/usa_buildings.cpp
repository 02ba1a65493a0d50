/*
 * Builds fourteen American buildings, from a log cabin to a skyscraper, by stacking simple solids
 * on an ArtKit. Each recipe is a plain function that works in a y-up space with its front towards
 * -z, and four small helpers add the floor windows, cars, fence and porticos that recipes need.
 * The kit carries state between calls: a part with no Paint of its own relies on the colour set
 * before it, and parts between Push and Pop are placed in a local frame, so the order of calls
 * matters. A table pairs each recipe with its name, and Get hands out that table with two colours.
 */
#include "scenes/art/usa_buildings.h"

#include <algorithm>
#include <cmath>

namespace {
using H = ArtKit;
// One shared palette; recipes derive lighter or darker shades by multiplying an entry, such as
// LOG_DARK * 0.8f for a door. Hex has to remain usable in constant expressions, or these
// definitions stop compiling.
constexpr glm::vec3 LOG = H::Hex(0xA06E40);
constexpr glm::vec3 LOG_DARK = H::Hex(0x7E5232);
constexpr glm::vec3 FIELDSTONE = H::Hex(0x9C978E);
constexpr glm::vec3 BARN_RED = H::Hex(0xB8402F);
constexpr glm::vec3 BRICK = H::Hex(0xB35A40);
constexpr glm::vec3 WHITE = H::Hex(0xF5F2EA);
constexpr glm::vec3 CREAM = H::Hex(0xEDE2C8);
constexpr glm::vec3 SHINGLE = H::Hex(0x5E6470);
constexpr glm::vec3 SHINGLE_GREEN = H::Hex(0x4E735A);
constexpr glm::vec3 SLATE_PURPLE = H::Hex(0x6C5C7E);
constexpr glm::vec3 MINT = H::Hex(0xA9D6C4);
constexpr glm::vec3 BLUSH = H::Hex(0xEDB9BF);
constexpr glm::vec3 NAVY = H::Hex(0x2F4674);
constexpr glm::vec3 RED = H::Hex(0xCC3A30);
constexpr glm::vec3 TEAL = H::Hex(0x5CC3BD);
constexpr glm::vec3 CHROME = H::Hex(0xCBD3DA);
constexpr glm::vec3 STEEL = H::Hex(0x8A96A2);
constexpr glm::vec3 LIMESTONE = H::Hex(0xE0D6BE);
constexpr glm::vec3 BROWNSTONE = H::Hex(0x8C5A44);
constexpr glm::vec3 COPPER = H::Hex(0x74B9A4);
constexpr glm::vec3 GRANITE = H::Hex(0xB8AEA2);
constexpr glm::vec3 GOLD = H::Hex(0xF2C14A);
constexpr glm::vec3 BLACK_STEEL = H::Hex(0x30343C);
constexpr glm::vec3 LAWN = H::Hex(0x7DBA5E);
constexpr glm::vec3 LEAF = H::Hex(0x5E9F4E);
constexpr glm::vec3 ASPHALT = H::Hex(0x5A5E66);
constexpr glm::vec3 WATER = H::Hex(0x5CA8D8);
// Outward wall directions for Door and Window. They are vectors, unlike ArtKit::FRONT and
// ArtKit::LEFT, which are bits of the side masks that BoxWindows and FloorBands take.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// Floors of a tall building: one band of glass per floor and wall, lit floor by floor.
void FloorBands(ArtKit& kit, glm::vec3 base, glm::vec3 size, float floorHeight, uint32_t sides = ArtKit::ALL_SIDES)
{
    // The division truncates, and max keeps at least one floor for a block lower than floorHeight.
    // A shaft 0.58 high with floors of 0.055 gives 10.5, so 10 floors.
    const int32_t floors = std::max(1, static_cast<int32_t>(size.y / floorHeight));
    // walls and masks are read with the same index, so their order must match. Even entries face
    // along z and odd ones along x, which the parity tests below depend on.
    const glm::vec3 walls[4] = {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}};
    const uint32_t masks[4] = {ArtKit::FRONT, ArtKit::RIGHT, ArtKit::BACK, ArtKit::LEFT};
    for (int32_t f = 0; f < floors; ++f) {
        // Floors are spread over the full height instead of using floorHeight as the pitch, so no
        // strip is left over at the top. With 10 floors in 0.58 the pitch is 0.058 and the first
        // band is centred at 0.029.
        const float y = size.y * (static_cast<float>(f) + 0.5f) / static_cast<float>(floors);
        for (int32_t w = 0; w < 4; ++w) {
            if ((sides & masks[w]) == 0) continue;
            // A wall facing z is as wide as the block's x size and stands half its z size from the
            // centre; for a wall facing x the two swap.
            const float across = w % 2 == 0 ? size.x : size.z;
            const float depth = w % 2 == 0 ? size.z : size.x;
            kit.Window(base + walls[w] * (depth * 0.5f) + glm::vec3(0, y, 0), walls[w],
                       {across * 0.8f, floorHeight * 0.42f});
        }
    }
}

// The base is the point on the ground under the middle of the car, and the nose points to -z. The
// cabin takes the body paint because it follows without a Paint call.
void Car(ArtKit& kit, glm::vec3 base, glm::vec3 paint)
{
    kit.Paint(BLACK_STEEL).Box(base, {0.07f, 0.02f, 0.13f});
    kit.Paint(paint).Box(base + glm::vec3(0, 0.015f, 0), {0.075f, 0.03f, 0.14f});
    kit.Box(base + glm::vec3(0, 0.045f, 0.01f), {0.065f, 0.025f, 0.07f});
    // The cabin is 0.07 deep and centred at z 0.01, so its front face lies at -0.025, exactly
    // where the windscreen goes.
    kit.Window(base + glm::vec3(0, 0.058f, -0.025f), FRONT, {0.055f, 0.016f});
}

// Needs at least two pickets, since the spacing divides by pickets - 1. That divisor puts the
// first picket on from and the last on to: 12 pickets leave 11 gaps.
void PicketFence(ArtKit& kit, glm::vec3 from, glm::vec3 to, int32_t pickets)
{
    kit.Paint(WHITE);
    for (int32_t i = 0; i < pickets; ++i) {
        const glm::vec3 p = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(pickets - 1));
        kit.Box(p, {0.01f, 0.035f, 0.01f});
    }
    kit.Wall(from + glm::vec3(0, 0.02f, 0), to + glm::vec3(0, 0.02f, 0), 0.008f, 0.006f);
}

// A portico: columns under a pediment, facing -z.
void Portico(ArtKit& kit, glm::vec3 base, float width, float height, int32_t columns)
{
    // The parts stack from here: a floor 0.015 thick, columns of the given height, a beam 0.025
    // thick, then the pediment at height + 0.04. For a height of 0.18 the beam starts at 0.195 and
    // the pediment at 0.22. White is still the current paint on return, and the Capitol's wings
    // rely on that.
    kit.Paint(WHITE).Box(base, {width + 0.02f, 0.015f, 0.08f});
    kit.Columns(base + glm::vec3(-width * 0.45f, 0.015f, -0.02f), base + glm::vec3(width * 0.45f, 0.015f, -0.02f),
                columns, width * 0.035f, height);
    kit.Box(base + glm::vec3(0, height + 0.015f, 0), {width + 0.02f, 0.025f, 0.09f});
    kit.Push();
    kit.Translate(base + glm::vec3(0, height + 0.04f, 0));
    // The triangle is drawn in x and y, from bottom left to bottom right to apex, and Prism gives
    // it depth along z. It overhangs the columns by 0.01 at each end, matching the beam below.
    const glm::vec2 pediment[3] = {{-width * 0.5f - 0.01f, 0}, {width * 0.5f + 0.01f, 0}, {0, width * 0.22f}};
    kit.Prism({0, 0, 0}, pediment, 0.09f);
    kit.Pop();
}

// --- tier 1 to 8: from the frontier to the town

void LogCabin(ArtKit& kit)
{
    // Five courses of 0.03 bring the walls to 0.15, the height at which the roof is placed. Odd
    // courses are lighter and 0.006 shorter, so the log ends look staggered.
    for (int32_t i = 0; i < 5; ++i) {
        const float y = 0.03f * static_cast<float>(i);
        kit.Paint(i % 2 ? LOG : LOG_DARK)
            .Box({0, y, 0.02f}, {0.36f - 0.006f * static_cast<float>(i % 2), 0.03f, 0.28f});
    }
    kit.Paint(SHINGLE_GREEN).GableRoof({0, 0.15f, 0.02f}, {0.42f, 0.34f}, 0.11f);
    // The chimney spans x 0.17 to 0.23, so it bites 0.01 into the wall at 0.18 and leaves no gap.
    // At 0.3 high it clears the ridge, which is at 0.15 + 0.11 = 0.26.
    kit.Paint(FIELDSTONE).Box({0.2f, 0, 0.06f}, {0.06f, 0.3f, 0.07f});
    kit.Door({-0.06f, 0, -0.12f}, FRONT, {0.06f, 0.1f}, LOG_DARK * 0.8f);
    kit.Window({0.08f, 0.08f, -0.12f}, FRONT, {0.05f, 0.045f});
    kit.Window({-0.18f, 0.08f, 0.02f}, LEFT, {0.05f, 0.045f});
    kit.Paint(LOG).Box({-0.28f, 0, -0.12f}, {0.06f, 0.04f, 0.1f});  // woodpile
}

void RedBarn(ArtKit& kit)
{
    const glm::vec3 at(-0.06f, 0, 0.02f);
    kit.Paint(BARN_RED).Box(at, {0.34f, 0.18f, 0.44f});
    kit.Push();
    kit.Translate(at + glm::vec3(0, 0.18f, 0));
    // Barn roof outline with a steep lower slope up to 0.08 and a shallow one up to the ridge at
    // 0.13. The eaves at 0.19 reach 0.02 past the walls, whose half width is 0.17.
    const glm::vec2 gambrel[5] = {{-0.19f, 0}, {0.19f, 0}, {0.15f, 0.08f}, {0, 0.13f}, {-0.15f, 0.08f}};
    kit.Paint(SHINGLE).Prism({0, 0, 0}, gambrel, 0.46f);
    kit.Pop();
    // Big doors with white cross bracing.
    kit.Door(at + glm::vec3(0, 0, -0.222f), FRONT, {0.15f, 0.14f}, BARN_RED * 0.85f);
    kit.Paint(WHITE);
    // Depth is layered in small steps so that surfaces don't coincide: wall at -0.22, door at
    // -0.222, braces at -0.226.
    kit.Beam(at + glm::vec3(-0.075f, 0, -0.226f), at + glm::vec3(0.075f, 0.14f, -0.226f), 0.01f);
    kit.Beam(at + glm::vec3(0.075f, 0, -0.226f), at + glm::vec3(-0.075f, 0.14f, -0.226f), 0.01f);
    kit.Window(at + glm::vec3(0, 0.24f, -0.222f), FRONT, {0.06f, 0.05f});
    kit.Window(at + glm::vec3(-0.172f, 0.1f, 0.0f), LEFT, {0.05f, 0.05f});
    // Silo and dome share the radius of 0.07 and the ten sides, so their edges line up at the
    // joint; change both together.
    kit.Paint(CHROME).Cylinder({0.24f, 0, 0.16f}, 0.07f, 0.3f, 10);
    kit.Paint(SHINGLE).Dome({0.24f, 0.3f, 0.16f}, 0.07f, 10, 3);
    kit.Paint(H::Hex(0xE8C860)).Box({0.22f, 0, -0.22f}, {0.1f, 0.06f, 0.08f});  // a hay bale
}

void Farmhouse(ArtKit& kit)
{
    const glm::vec3 at(0.02f, 0, 0.06f), size(0.42f, 0.28f, 0.3f);
    kit.Paint(WHITE).Box(at, size);
    // The front is left out of the mask because its windows are placed by hand below, around an
    // off-centre door.
    kit.BoxWindows(at, size, 2, {0.05f, 0.07f}, 0.12f, ArtKit::RIGHT | ArtKit::LEFT | ArtKit::BACK);
    kit.Window(at + glm::vec3(0.12f, 0.2f, -0.15f), FRONT, {0.05f, 0.07f});
    kit.Window(at + glm::vec3(-0.12f, 0.2f, -0.15f), FRONT, {0.05f, 0.07f});
    kit.Window(at + glm::vec3(0.12f, 0.07f, -0.15f), FRONT, {0.05f, 0.07f});
    kit.Door(at + glm::vec3(-0.06f, 0, -0.15f), FRONT, {0.06f, 0.11f}, NAVY);
    kit.Paint(SHINGLE).GableRoof(at + glm::vec3(0, size.y, 0), {0.46f, 0.34f}, 0.13f);
    kit.Paint(BRICK).Box(at + glm::vec3(0.14f, 0.3f, 0.06f), {0.05f, 0.14f, 0.05f});
    // The porch along the front.
    kit.Paint(WHITE).Box(at + glm::vec3(0, 0, -0.2f), {0.44f, 0.02f, 0.1f});
    // Four posts 0.133 apart run from x -0.2 to about 0.2. They stand on the porch floor at 0.02
    // and are 0.11 high, ending at 0.13 where the porch roof begins.
    for (int32_t i = 0; i < 4; ++i) {
        kit.Box(at + glm::vec3(-0.2f + 0.133f * static_cast<float>(i), 0.02f, -0.24f), {0.012f, 0.11f, 0.012f});
    }
    kit.Paint(SHINGLE).TaperedBox(at + glm::vec3(0, 0.13f, -0.2f), {0.46f, 0.11f}, {0.46f, 0.04f}, 0.025f);
    kit.RoundTree({-0.3f, 0, 0.28f}, 0.3f, LEAF);
    PicketFence(kit, {-0.38f, 0, -0.38f}, {0.38f, 0, -0.38f}, 12);
}

void RoadsideDiner(ArtKit& kit)
{
    const glm::vec3 at(0.0f, 0, 0.06f);
    kit.Paint(ASPHALT).Box({0, 0, -0.22f}, {0.8f, 0.006f, 0.3f});
    kit.Paint(CHROME).Box(at, {0.44f, 0.15f, 0.24f});
    // The radius of 0.12 is half the body's depth of 0.24, so the cylinders turn both square ends
    // into rounded ones and lengthen the diner from 0.44 to 0.68.
    kit.Cylinder(at + glm::vec3(-0.22f, 0, 0), 0.12f, 0.15f, 10);
    kit.Cylinder(at + glm::vec3(0.22f, 0, 0), 0.12f, 0.15f, 10);
    // The stripe is 0.01 larger than the body in x and z, so it stands out by 0.005 on each side
    // instead of sharing the wall's surface.
    kit.Paint(RED).Box(at + glm::vec3(0, 0.035f, 0), {0.45f, 0.02f, 0.25f});
    kit.Paint(WHITE).Box(at + glm::vec3(0, 0.15f, 0), {0.72f, 0.02f, 0.28f});
    for (int32_t i = 0; i < 5; ++i)
        kit.Window(at + glm::vec3(-0.2f + 0.1f * static_cast<float>(i), 0.095f, -0.121f), FRONT, {0.07f, 0.06f});
    kit.Door(at + glm::vec3(0.0f, 0, -0.122f), FRONT, {0.04f, 0.1f}, RED);
    // The sign on its pole.
    kit.Paint(STEEL).Cylinder({-0.32f, 0, -0.3f}, 0.014f, 0.38f, 5);
    // The lantern is placed by its centre, unlike a box, which is placed by the middle of its
    // base. It spans y 0.365 to 0.455, hiding the top of the pole at 0.38 and carrying the red box
    // at 0.455.
    kit.Lantern({-0.32f, 0.41f, -0.3f}, {0.18f, 0.09f, 0.03f}, TEAL);
    kit.Paint(RED).Box({-0.32f, 0.455f, -0.3f}, {0.12f, 0.035f, 0.025f});
    // Cars start at y 0.006, the thickness of the asphalt, so the wheels rest on the surface.
    Car(kit, {0.18f, 0.006f, -0.26f}, TEAL);
    Car(kit, {0.32f, 0.006f, -0.26f}, RED);
}

void VictorianHouse(ArtKit& kit)
{
    const glm::vec3 at(0.04f, 0, 0.06f), size(0.38f, 0.3f, 0.32f);
    kit.Paint(MINT).Box(at, size);
    kit.BoxWindows(at, size, 2, {0.045f, 0.07f}, 0.11f, ArtKit::RIGHT | ArtKit::BACK | ArtKit::FRONT);
    kit.Paint(SLATE_PURPLE).HipRoof(at + glm::vec3(0, size.y, 0), {0.42f, 0.36f}, 0.16f);
    kit.Paint(BLUSH).GableRoof(at + glm::vec3(0.08f, size.y - 0.02f, -0.15f), {0.16f, 0.1f}, 0.12f);
    // The corner turret.
    const glm::vec3 turret = at + glm::vec3(-0.19f, 0, -0.16f);
    // The turret's axis is the front left corner of the house, at half the width and half the
    // depth, so about a quarter of it is buried in the walls.
    kit.Paint(BLUSH).Cylinder(turret, 0.08f, 0.38f, 8);
    kit.RingWindows(turret, 0.08f, 0.1f, 3, {0.03f, 0.06f}, 200.0f);
    kit.RingWindows(turret, 0.08f, 0.26f, 3, {0.03f, 0.06f}, 200.0f);
    kit.Paint(SLATE_PURPLE).Cone(turret + glm::vec3(0, 0.38f, 0), 0.095f, 0.17f, 8);
    kit.Paint(GOLD).Sphere(turret + glm::vec3(0, 0.56f, 0), 0.012f, 4, 2);
    // Porch with white trim.
    kit.Paint(WHITE).Box(at + glm::vec3(0.06f, 0, -0.2f), {0.28f, 0.02f, 0.08f});
    // Three posts at x -0.06, 0.06 and 0.18 rise from the porch floor at 0.02 to its roof at 0.12.
    for (int32_t i = 0; i < 3; ++i)
        kit.Box(at + glm::vec3(-0.06f + 0.12f * static_cast<float>(i), 0.02f, -0.23f), {0.012f, 0.1f, 0.012f});
    kit.Box(at + glm::vec3(0.06f, 0.12f, -0.2f), {0.3f, 0.02f, 0.1f});
    kit.Door(at + glm::vec3(0.06f, 0.02f, -0.161f), FRONT, {0.05f, 0.09f}, NAVY);
    kit.Bush({0.3f, 0, -0.3f}, 0.06f, LEAF);
    kit.Bush({-0.33f, 0, 0.3f}, 0.07f, LEAF);
}

void Brownstone(ArtKit& kit)
{
    const glm::vec3 fronts[3] = {BROWNSTONE, BRICK, CREAM};
    // The houses are 0.26 wide and 0.26 apart, so they touch like a terrace. Only the middle one
    // has i % 2 = 1, which makes it 0.57 high beside neighbours of 0.52.
    for (int32_t i = 0; i < 3; ++i) {
        const float x = -0.26f + 0.26f * static_cast<float>(i);
        const float h = 0.52f + 0.05f * static_cast<float>(i % 2);
        const glm::vec3 at(x, 0, 0.08f), size(0.26f, h, 0.5f);
        kit.Paint(fronts[i]).Box(at, size);
        kit.Paint(fronts[i] * 0.85f).Box(at + glm::vec3(0, h, 0), {0.27f, 0.025f, 0.51f});  // cornice
        // The window area starts 0.1 up, and the same 0.1 is taken off its height so that it still
        // ends at the roof line. Left windows go on the first house alone, as the other two have a
        // neighbour against that wall.
        kit.BoxWindows(at + glm::vec3(0, 0.1f, 0), {0.26f, h - 0.1f, 0.5f}, 4, {0.045f, 0.06f}, 0.085f,
                       i == 0 ? ArtKit::FRONT | ArtKit::LEFT : ArtKit::FRONT);
        // The sill is 0.06 above the ground, the same figure that Steps gets as its height; change
        // them together.
        kit.Door(at + glm::vec3(0.06f, 0.06f, -0.251f), FRONT, {0.05f, 0.08f}, BROWNSTONE * 0.6f);
        kit.Paint(fronts[i] * 0.9f).Steps(at + glm::vec3(0.06f, 0, -0.3f), {0.06f, 0.1f}, 0.06f, 3);
        kit.Paint(BLACK_STEEL).Box(at + glm::vec3(-0.05f, 0.2f, -0.262f), {0.1f, 0.01f, 0.025f});  // fire escape
        kit.Box(at + glm::vec3(-0.05f, 0.3f, -0.262f), {0.1f, 0.01f, 0.025f});
    }
    kit.RoundTree({-0.3f, 0, -0.34f}, 0.24f, LEAF);
    kit.RoundTree({0.3f, 0, -0.34f}, 0.22f, LEAF * 1.1f);
}

void TownHall(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f), size(0.64f, 0.24f, 0.38f);
    kit.Paint(BRICK).Box(at, size);
    kit.BoxWindows(at, size, 2, {0.04f, 0.07f}, 0.09f, ArtKit::FRONT | ArtKit::LEFT | ArtKit::RIGHT);
    kit.Paint(SHINGLE).HipRoof(at + glm::vec3(0, size.y, 0), {0.66f, 0.4f}, 0.08f);
    Portico(kit, at + glm::vec3(0, 0, -0.23f), 0.22f, 0.18f, 4);
    kit.Paint(WHITE).Steps({0, 0, -0.33f}, {0.24f, 0.06f}, 0.015f, 2);
    // The clock tower and its cupola.
    const glm::vec3 t = at + glm::vec3(0, size.y + 0.04f, 0.02f);
    // The tower starts at 0.28, which is 0.04 below the peak of the hip roof at 0.32, so its base
    // is sunk into the roof and no gap shows under it.
    kit.Paint(WHITE).Box(t, {0.13f, 0.13f, 0.13f});
    // The clock faces are made with Window and go on the front and left walls only. The offset of
    // 0.065 is half the tower's width.
    for (const glm::vec3 n : {FRONT, LEFT}) kit.Window(t + glm::vec3(0, 0.07f, 0) + n * 0.065f, n, {0.07f, 0.07f});
    kit.Paint(WHITE).Box(t + glm::vec3(0, 0.13f, 0), {0.15f, 0.015f, 0.15f});
    // The profile lists pairs of radius and height; two equal radii give a straight wall. The turn
    // of 22.5 degrees is half of one side of the octagon.
    kit.Lathe(t + glm::vec3(0, 0.145f, 0), std::vector<glm::vec2>{{0.05f, 0}, {0.05f, 0.08f}}, 8, 22.5f);
    kit.Paint(COPPER).Dome(t + glm::vec3(0, 0.225f, 0), 0.055f, 8, 3);
    kit.Paint(GOLD).Cone(t + glm::vec3(0, 0.275f, 0), 0.012f, 0.08f, 4);
    kit.Flag({-0.34f, 0, -0.34f}, 0.3f, NAVY);
    kit.Lamp({0.34f, 0, -0.34f}, 0.1f);
}

void Lighthouse(ArtKit& kit)
{
    kit.Paint(GRANITE).Rock({0.1f, 0, -0.2f}, 0.14f, GRANITE);
    kit.Rock({-0.22f, 0, 0.2f}, 0.12f, GRANITE * 0.9f);
    const glm::vec3 at(0.06f, 0, 0.08f);
    const int32_t bands = 6;
    const float height = 0.56f;
    for (int32_t i = 0; i < bands; ++i) {
        // Each band's top radius is the next band's bottom radius, because t1 of one equals t0 of
        // the next, so the taper has no steps. Band 1 narrows from 0.1025 to 0.095. The cast comes
        // before the division, which keeps it from being an integer division.
        const float t0 = static_cast<float>(i) / bands, t1 = static_cast<float>(i + 1) / bands;
        kit.Paint(i % 2 ? RED : WHITE)
            .Frustum(at + glm::vec3(0, height * t0, 0), glm::mix(0.11f, 0.065f, t0), glm::mix(0.11f, 0.065f, t1),
                     height / bands, 10);
    }
    // At height 0.24 the tapering wall has a radius of about 0.091, so the windows are set at
    // 0.09. Changing the taper means changing this radius too.
    kit.RingWindows(at, 0.09f, 0.24f, 2, {0.025f, 0.04f}, 225.0f);
    kit.Paint(BLACK_STEEL).Cylinder(at + glm::vec3(0, height, 0), 0.09f, 0.015f, 10);  // gallery
    // Centred 0.055 above the tower top, the lamp room spans 0.015 to 0.095: it stands on the
    // gallery and ends where the red cone starts.
    kit.Lantern(at + glm::vec3(0, height + 0.055f, 0), {0.08f, 0.08f, 0.08f}, H::Hex(0xDDE8EE));
    kit.Paint(RED).Cone(at + glm::vec3(0, height + 0.095f, 0), 0.065f, 0.06f, 10);
    kit.Paint(BLACK_STEEL).Cone(at + glm::vec3(0, height + 0.155f, 0), 0.01f, 0.04f, 4);
    // The keeper's house.
    const glm::vec3 house(-0.2f, 0, -0.08f);
    kit.Paint(WHITE).Box(house, {0.2f, 0.12f, 0.18f});
    kit.Paint(RED).GableRoof(house + glm::vec3(0, 0.12f, 0), {0.22f, 0.2f}, 0.07f);
    kit.Door(house + glm::vec3(0.04f, 0, -0.091f), FRONT, {0.04f, 0.08f}, NAVY);
    kit.Window(house + glm::vec3(-0.05f, 0.07f, -0.091f), FRONT, {0.04f, 0.04f});
    kit.Window(house + glm::vec3(-0.101f, 0.07f, 0), LEFT, {0.04f, 0.04f});
}

// --- landmarks

void WhiteHouse(ArtKit& kit)
{
    kit.Paint(LAWN).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Paint(WATER).Cylinder({-0.2f, 0.01f, -0.2f}, 0.07f, 0.008f, 10);
    kit.Paint(WHITE).Cylinder({-0.2f, 0.01f, -0.2f}, 0.015f, 0.04f, 6);
    kit.Push();
    // From here to Pop, positions belong to the turned house, raised by the 0.01 of lawn. The
    // garden parts before and after stay in the unturned frame.
    kit.Translate({0.06f, 0.01f, 0.06f}).RotateY(45.0f);
    const glm::vec3 size(0.6f, 0.2f, 0.24f);
    kit.Paint(WHITE).Box({0, 0, 0}, size);
    kit.Box({0, size.y, 0}, {0.62f, 0.02f, 0.26f});  // balustrade
    kit.Paint(H::Hex(0xB8BEC6)).HipRoof({0, size.y + 0.02f, 0}, {0.5f, 0.16f}, 0.04f);
    kit.BoxWindows({0, 0, 0}, size, 2, {0.035f, 0.055f}, 0.07f);
    // The round south portico with its balcony.
    kit.Paint(WHITE).Cylinder({0, 0, -0.12f}, 0.1f, 0.015f, 12);
    // Seven columns, both ends included, stand 30 degrees apart on a half circle. From 180 to 360
    // degrees the sine is zero or negative, so the row bulges towards -z: i = 0 is beside the wall
    // and i = 3 is the foremost, at z -0.21.
    for (int32_t i = 0; i <= 6; ++i) {
        const float a = glm::radians(180.0f + 180.0f * static_cast<float>(i) / 6.0f);
        kit.Cylinder({0.09f * std::cos(a), 0.015f, -0.12f + 0.09f * std::sin(a)}, 0.01f, 0.17f, 5);
    }
    kit.Cylinder({0, 0.185f, -0.12f}, 0.105f, 0.025f, 12);
    kit.Cylinder({0, 0.21f, -0.12f}, 0.08f, 0.02f, 12);
    kit.Door({0, 0.015f, -0.121f}, FRONT, {0.05f, 0.1f}, NAVY);
    kit.Window({0, 0.13f, -0.121f}, FRONT, {0.05f, 0.06f});
    // The pole starts at 0.26, the peak of the roof: walls 0.2, balustrade 0.02 and roof 0.04.
    kit.Flag({0, 0.26f, 0.02f}, 0.2f, H::Hex(0xD04040));
    kit.Pop();
    kit.Bush({0.34f, 0.01f, -0.3f}, 0.06f, LEAF);
    kit.Bush({-0.34f, 0.01f, 0.3f}, 0.06f, LEAF);
    kit.Lamp({-0.36f, 0.01f, -0.06f}, 0.1f);
}

void Capitol(ArtKit& kit)
{
    kit.Paint(LAWN).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Push();
    kit.Translate({0.04f, 0.01f, 0.04f}).RotateY(45.0f);
    kit.Paint(WHITE).Box({0, 0, 0}, {0.26f, 0.2f, 0.3f});
    // A wing is 0.24 wide and centred at 0.25, so its inner edge is at 0.13, flush with the side
    // of the central block. Boxes here name no colour and stay white because Portico also paints
    // in white.
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({side * 0.25f, 0, 0}, {0.24f, 0.16f, 0.22f});
        kit.BoxWindows({side * 0.25f, 0, 0}, {0.24f, 0.16f, 0.22f}, 2, {0.03f, 0.045f}, 0.06f,
                       ArtKit::FRONT | ArtKit::BACK);
        Portico(kit, {side * 0.25f, 0, -0.13f}, 0.1f, 0.12f, 4);
    }
    // With columns of 0.16 the pediment starts at 0.2, level with the roof of the central block.
    Portico(kit, {0, 0, -0.17f}, 0.18f, 0.16f, 6);
    kit.Paint(WHITE).Steps({0, 0, -0.27f}, {0.2f, 0.08f}, 0.02f, 3);
    // The dome: a colonnaded drum, a second drum, the cast-iron dome and the statue.
    const glm::vec3 d(0, 0.2f, 0.02f);
    kit.Paint(WHITE).Cylinder(d, 0.14f, 0.02f, 16);
    kit.Cylinder(d + glm::vec3(0, 0.02f, 0), 0.11f, 0.11f, 14);
    kit.RingWindows(d + glm::vec3(0, 0.02f, 0), 0.11f, 0.055f, 8, {0.025f, 0.05f}, 22.5f);
    // Full circle, so the loop stops before 14; a fifteenth column would fall on the first. The
    // columns stand 0.02 outside the drum and end at 0.12, under the ring that follows.
    for (int32_t i = 0; i < 14; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / 14.0f);
        kit.Cylinder(d + glm::vec3(0.13f * std::cos(a), 0.02f, 0.13f * std::sin(a)), 0.008f, 0.1f, 4);
    }
    kit.Cylinder(d + glm::vec3(0, 0.12f, 0), 0.14f, 0.015f, 16);
    kit.Cylinder(d + glm::vec3(0, 0.135f, 0), 0.1f, 0.05f, 14);
    kit.Push();
    // Stretching y by 1.25 makes the dome 0.125 high on a radius of 0.1, with its top at 0.31. The
    // part above starts at 0.305 and so sinks in slightly. The inner Push and Pop keep the stretch
    // off that part and the statue.
    kit.Translate(d + glm::vec3(0, 0.185f, 0)).Scale({1.0f, 1.25f, 1.0f});
    kit.Dome({0, 0, 0}, 0.1f, 14, 4);
    kit.Pop();
    kit.Cylinder(d + glm::vec3(0, 0.305f, 0), 0.025f, 0.05f, 8);
    kit.Paint(H::Hex(0x5C6066)).Cone(d + glm::vec3(0, 0.355f, 0), 0.012f, 0.06f, 5);  // the statue of Freedom
    kit.Pop();
    kit.Lamp({-0.36f, 0.01f, -0.36f}, 0.1f);
    kit.Lamp({0.36f, 0.01f, -0.3f}, 0.1f);
}

void ChryslerBuilding(ArtKit& kit)
{
    const glm::vec3 stone = H::Hex(0xDAD6CE);
    kit.Paint(stone).Box({0, 0, 0}, {0.44f, 0.28f, 0.44f});
    FloorBands(kit, {0, 0.02f, 0}, {0.44f, 0.26f, 0.44f}, 0.065f);
    // The upper blocks set no paint and count on the stone colour still being current after
    // FloorBands.
    kit.Box({0, 0.28f, 0}, {0.34f, 0.12f, 0.34f});
    FloorBands(kit, {0, 0.28f, 0}, {0.34f, 0.12f, 0.34f}, 0.06f);
    kit.Box({0, 0.4f, 0}, {0.26f, 0.58f, 0.26f});
    FloorBands(kit, {0, 0.4f, 0}, {0.26f, 0.58f, 0.26f}, 0.055f);
    kit.Paint(BLACK_STEEL).Box({0, 0.97f, 0}, {0.27f, 0.02f, 0.27f});
    // The crown: stepped steel arches with their sunburst windows, then the needle.
    float y = 0.99f;
    float w = 0.24f;
    // Each step is 0.07 high and 0.78 times as wide as the last: 0.24, 0.187, 0.146, 0.114, 0.089.
    // A step's own top shrinks to 0.8 of its width, so a thin ledge remains under the next one.
    // The loop leaves y at 1.34 and w near 0.069 for the needle.
    for (int32_t i = 0; i < 5; ++i) {
        kit.Paint(i % 2 ? CHROME : CHROME * 0.9f).TaperedBox({0, y, 0}, {w, w}, {w * 0.8f, w * 0.8f}, 0.07f);
        // The walls lean inwards, so halfway up they are w * 0.45 from the axis, the mean of w *
        // 0.5 at the bottom and w * 0.4 at the top.
        for (const glm::vec3 n : {FRONT, LEFT})
            kit.Window(glm::vec3(0, y + 0.035f, 0) + n * (w * 0.45f), n, {w * 0.35f, 0.03f});
        y += 0.07f;
        w *= 0.78f;
    }
    kit.Paint(CHROME).Cone({0, y, 0}, w * 0.5f, 0.22f, 6);
    // The four corners of the shaft, whose half width is 0.13. Each beam runs outwards to 0.1755
    // and drops by 0.01.
    for (const glm::vec2 c :
         {glm::vec2(0.13f, 0.13f), glm::vec2(-0.13f, 0.13f), glm::vec2(0.13f, -0.13f), glm::vec2(-0.13f, -0.13f)}) {
        kit.Beam({c.x, 0.96f, c.y}, {c.x * 1.35f, 0.95f, c.y * 1.35f}, 0.02f);  // the eagles
    }
}

void StatueOfLiberty(ArtKit& kit)
{
    kit.Paint(GRANITE * 0.95f)
        .Lathe({0, 0, 0}, std::vector<glm::vec2>{{0.4f, 0}, {0.38f, 0.06f}}, 11, 0.0f);  // the star fort
    kit.Paint(LAWN).Box({0, 0.06f, 0}, {0.4f, 0.005f, 0.4f});
    // The pedestal is a stack in which each part starts where the last one ends: 0.06, 0.16, 0.36,
    // 0.39, and 0.45 for the figure's frame. A new height in one part shifts the rest.
    kit.Paint(GRANITE).TaperedBox({0, 0.06f, 0}, {0.24f, 0.24f}, {0.2f, 0.2f}, 0.1f);
    kit.Box({0, 0.16f, 0}, {0.18f, 0.2f, 0.18f});
    kit.Box({0, 0.36f, 0}, {0.2f, 0.03f, 0.2f});
    kit.TaperedBox({0, 0.39f, 0}, {0.16f, 0.16f}, {0.12f, 0.12f}, 0.06f);
    kit.BoxWindows({0, 0.2f, 0}, {0.18f, 0.1f, 0.18f}, 1, {0.05f, 0.06f}, 0.18f);
    kit.Push();
    kit.Translate({0, 0.45f, 0}).RotateY(45.0f);
    // Lady Liberty: robe, head and rays, the torch held high, the tablet at her side.
    const glm::vec2 robe[6] = {{0.07f, 0},     {0.065f, 0.12f}, {0.055f, 0.28f},
                               {0.06f, 0.36f}, {0.04f, 0.42f},  {0.02f, 0.44f}};
    kit.Paint(COPPER).Lathe({0, 0, 0}, robe, 8);
    // The head's centre is its radius, 0.035, above the top of the robe at 0.44, so the two just
    // meet.
    kit.Sphere({0, 0.475f, -0.005f}, 0.035f, 6, 4);
    // Seven rays fan out from -160 to -20 degrees, about 23 degrees apart. The sine is negative
    // over that range, so they point to the front, with i = 3 straight along -z.
    for (int32_t i = 0; i < 7; ++i) {
        const float a = glm::radians(-160.0f + 140.0f * static_cast<float>(i) / 6.0f);
        kit.Beam({0, 0.5f, 0}, {0.065f * std::cos(a), 0.525f, 0.065f * std::sin(a)}, 0.008f);
    }
    // The raised arm ends at 0.6, where the torch cup begins; the flame is centred at 0.645 and
    // dips 0.005 into the cup's top at 0.63.
    kit.Beam({0.05f, 0.38f, 0}, {0.08f, 0.6f, 0.01f}, 0.025f);
    kit.Paint(GOLD).Frustum({0.082f, 0.6f, 0.01f}, 0.012f, 0.03f, 0.03f, 6);
    kit.Lantern({0.082f, 0.645f, 0.01f}, {0.03f, 0.04f, 0.03f}, GOLD);
    kit.Paint(COPPER).Box({-0.06f, 0.27f, -0.02f}, {0.035f, 0.08f, 0.02f});
    kit.Pop();
    kit.Lamp({-0.3f, 0.06f, -0.3f}, 0.08f);
    kit.Lamp({0.3f, 0.06f, -0.3f}, 0.08f);
}

void WillisTower(ArtKit& kit)
{
    // Nine square tubes that stop at different heights.
    const float heights[3][3] = {{0.9f, 1.25f, 0.9f}, {1.25f, 1.6f, 1.6f}, {0.7f, 1.25f, 1.05f}};
    const float tube = 0.16f;
    // i counts tubes from left to right and j from front to back, so heights[1][1] and
    // heights[1][2] are the tallest pair at 1.6.
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            const glm::vec3 at(tube * static_cast<float>(i - 1), 0, tube * static_cast<float>(j - 1));
            const float h = heights[i][j];
            kit.Paint(BLACK_STEEL).Box(at, {tube, h, tube});
            kit.Paint(BLACK_STEEL * 1.3f).Box(at + glm::vec3(0, h, 0), {tube * 0.9f, 0.02f, tube * 0.9f});
            // Glass goes only on the outside of the bundle. The tube at i = 0, j = 0 gets front
            // and left, while the middle one keeps a mask of 0 and FloorBands draws nothing on it.
            uint32_t sides = 0;
            if (j == 0) sides |= ArtKit::FRONT;
            if (i == 0) sides |= ArtKit::LEFT;
            if (i == 2) sides |= ArtKit::RIGHT;
            if (j == 2) sides |= ArtKit::BACK;
            FloorBands(kit, at, {tube, h, tube}, 0.09f, sides);
        }
    }
    // The antennas start at 1.62, on the 0.02 caps of the two tallest tubes. A change to those
    // heights must be carried over here.
    kit.Paint(WHITE).Cylinder({0.0f, 1.62f, -0.02f}, 0.01f, 0.16f, 4);
    kit.Cylinder({0.0f, 1.62f, 0.14f}, 0.01f, 0.13f, 4);
    kit.Paint(STEEL).Box({0, 0, -0.32f}, {0.7f, 0.01f, 0.12f});
}

void EmpireStateBuilding(ArtKit& kit)
{
    kit.Paint(LIMESTONE).Box({0, 0, 0}, {0.56f, 0.14f, 0.5f});
    FloorBands(kit, {0, 0, 0}, {0.56f, 0.14f, 0.5f}, 0.07f);
    kit.Box({0, 0.14f, 0}, {0.44f, 0.16f, 0.38f});
    FloorBands(kit, {0, 0.14f, 0}, {0.44f, 0.16f, 0.38f}, 0.06f);
    kit.Box({0, 0.3f, 0}, {0.3f, 0.8f, 0.26f});
    FloorBands(kit, {0, 0.3f, 0}, {0.3f, 0.8f, 0.26f}, 0.055f);
    // Piers that run up the shaft.
    kit.Paint(LIMESTONE * 1.06f);
    // Takes the values -1 and 1 only. The piers are centred 0.002 outside the shaft's front and
    // left faces, so they are partly embedded and stand 0.007 proud of the wall.
    for (int32_t i = -1; i <= 1; i += 2) {
        kit.Box({0.075f * static_cast<float>(i), 0.3f, -0.132f}, {0.02f, 0.8f, 0.01f});
        kit.Box({-0.152f, 0.3f, 0.065f * static_cast<float>(i)}, {0.01f, 0.8f, 0.02f});
    }
    kit.Paint(LIMESTONE).Box({0, 1.1f, 0}, {0.22f, 0.1f, 0.2f});
    FloorBands(kit, {0, 1.1f, 0}, {0.22f, 0.1f, 0.2f}, 0.05f);
    kit.Box({0, 1.2f, 0}, {0.16f, 0.08f, 0.14f});
    // Two points share the height 0.06 with different radii, which makes a flat ledge between the
    // wide lower ring and the narrower upper one.
    kit.Lathe({0, 1.28f, 0}, std::vector<glm::vec2>{{0.07f, 0}, {0.07f, 0.06f}, {0.055f, 0.06f}, {0.055f, 0.11f}}, 8,
              22.5f);
    // An octagon with corners at 0.07 has its sides about 0.065 from the axis, so a radius of
    // 0.066 sets the eight windows just in front of them.
    kit.RingWindows({0, 1.28f, 0}, 0.066f, 0.03f, 8, {0.018f, 0.035f}, 22.5f);
    kit.Paint(CHROME).Frustum({0, 1.39f, 0}, 0.04f, 0.022f, 0.15f, 8);  // the mooring mast
    kit.Paint(STEEL).Cone({0, 1.54f, 0}, 0.012f, 0.32f, 4);
}

// Order carries meaning: the eight frontier and town buildings come first, then the six landmarks.
// Being constexpr at namespace scope, the table exists for the whole run, so the object made in
// Get can refer to it.
constexpr BuildingRecipe TIERS[] = {
    {"Log Cabin", LogCabin},
    {"Red Barn", RedBarn},
    {"Farmhouse", Farmhouse},
    {"Roadside Diner", RoadsideDiner},
    {"Victorian House", VictorianHouse},
    {"Brownstone", Brownstone},
    {"Town Hall", TownHall},
    {"Lighthouse", Lighthouse},
    {"White House", WhiteHouse},
    {"U.S. Capitol", Capitol},
    {"Chrysler Building", ChryslerBuilding},
    {"Statue of Liberty", StatueOfLiberty},
    {"Willis Tower", WillisTower},
    {"Empire State Building", EmpireStateBuilding},
};
}  // namespace

const CountryBuildings& UsaBuildings::Get()
{
    // Built on the first call, which C++ makes thread-safe for a local static; later calls return
    // a reference to the same object.
    static const CountryBuildings buildings{H::Hex(0xB9B2A6), H::Hex(0xA9CF86), TIERS};
    return buildings;
}
