/*
 * Builds India's sixteen buildings out of simple shapes, one function per building, and hands them
 * out as a single shared table. A building function receives an ArtKit and issues shape calls in
 * order; Paint sets the colour that later shapes use until the next Paint, so the order of calls
 * matters. Small helpers add the repeated parts, such as domes, pavilions and spires, and some of
 * them leave a different colour behind. TIERS pairs a display name with a function, and Get wraps
 * that table with two colours on first use. Positions have y up, with the street fronts towards -z
 * and -x.
 */
#include "scenes/art/india_buildings.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
using H = ArtKit;
// The palette is constexpr, so the hex values are converted at compile time. Functions multiply
// these colours by factors near 1 to set trims and alternate courses apart from the main wall.
constexpr glm::vec3 MUD = H::Hex(0xC99A6A);
constexpr glm::vec3 THATCH = H::Hex(0xC4A35C);
constexpr glm::vec3 WHITEWASH = H::Hex(0xF3EEE2);
constexpr glm::vec3 MARBLE = H::Hex(0xF6F3EC);
constexpr glm::vec3 MARBLE_SHADE = H::Hex(0xE2DCD0);
constexpr glm::vec3 RED_SANDSTONE = H::Hex(0xB9573F);
constexpr glm::vec3 PINK = H::Hex(0xE49078);
constexpr glm::vec3 OCHRE = H::Hex(0xE2BC7A);
constexpr glm::vec3 BASALT = H::Hex(0xD8BE86);
constexpr glm::vec3 GREY_STONE = H::Hex(0xB9AFA6);
constexpr glm::vec3 GOLD = H::Hex(0xF0C040);
constexpr glm::vec3 SAFFRON = H::Hex(0xF29A2E);
constexpr glm::vec3 TURMERIC = H::Hex(0xE9C23C);
constexpr glm::vec3 CHILLI = H::Hex(0xC8362A);
constexpr glm::vec3 TEAL = H::Hex(0x3CA6A0);
constexpr glm::vec3 INDIGO = H::Hex(0x4B5CA8);
constexpr glm::vec3 LEAF = H::Hex(0x5C9C4C);
constexpr glm::vec3 CYPRESS = H::Hex(0x3E7A48);
constexpr glm::vec3 WATER = H::Hex(0x4FA2C4);
constexpr glm::vec3 WOOD = H::Hex(0x8A5C3A);
constexpr glm::vec3 SHADOW = H::Hex(0x4A3228);
constexpr glm::vec3 HILL = H::Hex(0x9A8A62);
// Outward directions of the two street fronts. Inside a Push/Pop block they are read in the turned
// local frame, so FRONT then follows the building's rotation.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// Sets no colour of its own, so the caller must Paint first. The outline swells to 1.14r at a
// height of 0.35r, then draws in to a point at 1.66r. For r = 0.11 that is a bulge of 0.125 and a
// tip 0.183 above the base, which is the figure callers use to place a finial.
void OnionDome(ArtKit& kit, glm::vec3 base, float r, int32_t sides)
{
    const glm::vec2 profile[7] = {{r, 0},
                                  {r * 1.14f, r * 0.35f},
                                  {r * 1.1f, r * 0.72f},
                                  {r * 0.8f, r * 1.08f},
                                  {r * 0.38f, r * 1.38f},
                                  {r * 0.1f, r * 1.56f},
                                  {0.0f, r * 1.66f}};
    kit.Lathe(base, profile, sides);
}

// A small domed pavilion on four posts.
void Chhatri(ArtKit& kit, glm::vec3 base, float size, glm::vec3 stone, glm::vec3 dome)
{
    // This colour also covers the slab on top, which has no Paint of its own.
    kit.Paint(stone);
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        kit.Box(base + glm::vec3(c.x, 0, c.y) * (size * 0.4f), {size * 0.12f, size * 0.7f, size * 0.12f});
    }
    // The heights stack as fractions of size: posts to 0.7, slab to 0.8, then the dome. For size
    // 0.12 the posts are 0.084 tall and the dome starts at 0.096.
    kit.Box(base + glm::vec3(0, size * 0.7f, 0), {size, size * 0.1f, size});
    kit.Paint(dome).Dome(base + glm::vec3(0, size * 0.8f, 0), size * 0.42f, 8, 3);
    // The dome peaks at 0.8 + 0.42 = 1.22 of size, so a finial starting at 1.2 is sunk slightly
    // and leaves no gap. Its tip is at 1.4 of size. GOLD stays current afterwards, so callers must
    // Paint again before drawing more stone.
    kit.Paint(GOLD).Cone(base + glm::vec3(0, size * 1.2f, 0), size * 0.06f, size * 0.2f, 4);
}

// A curving temple tower: a ribbed spire with the ring-stone and the pot on top.
void Shikhara(ArtKit& kit, glm::vec3 base, float width, float height, glm::vec3 stone)
{
    // Half the diagonal of a square with side width. A four-sided lathe turned by 45 degrees puts
    // its corners at this radius, so the spire's foot matches a square box of the same width, as
    // with the 0.24 sanctum in VillageTemple.
    const float r = width * 0.7071f;
    const glm::vec2 profile[6] = {{r, 0},
                                  {r * 0.98f, height * 0.3f},
                                  {r * 0.88f, height * 0.58f},
                                  {r * 0.68f, height * 0.8f},
                                  {r * 0.42f, height * 0.93f},
                                  {r * 0.3f, height}};
    kit.Paint(stone).Lathe(base, profile, 4, 45.0f);
    // A thin band at a fifth of the height. It starts at 1.04r, outside the spire, and slopes
    // inside it at 0.96r over 0.01, so its upper edge is hidden and only a ledge shows.
    kit.Paint(stone * 0.92f)
        .Lathe(base, std::vector<glm::vec2>{{r * 1.04f, height * 0.2f}, {r * 0.96f, height * 0.2f + 0.01f}}, 4, 45.0f);
    kit.Paint(stone * 1.04f).Cylinder(base + glm::vec3(0, height, 0), width * 0.26f, width * 0.08f, 10);
    kit.Paint(GOLD).Cone(base + glm::vec3(0, height + width * 0.08f, 0), width * 0.08f, width * 0.25f, 6);
}

// The shaft tapers over the lower 0.8 of the height and carries a pavilion twice as wide as its
// base radius. Height is therefore not the exact top: with radius 0.022 and height 0.5 the
// pavilion starts at 0.41 and its finial ends near 0.472.
void Minaret(ArtKit& kit, glm::vec3 base, float radius, float height, glm::vec3 stone)
{
    kit.Paint(stone).Frustum(base, radius, radius * 0.8f, height * 0.8f, 8);
    // The last ring spans 0.8 to 0.82 of the height, covering the end of the shaft and forming the
    // floor the pavilion stands on.
    for (const float t : {0.3f, 0.55f, 0.8f})
        kit.Cylinder(base + glm::vec3(0, height * t, 0), radius * 1.3f, height * 0.02f, 8);
    Chhatri(kit, base + glm::vec3(0, height * 0.82f, 0), radius * 2.0f, stone, stone);
}

// --- tier 1 to 9

void MudHut(ArtKit& kit)
{
    kit.Paint(MUD).Cylinder({-0.04f, 0, 0.04f}, 0.13f, 0.13f, 10);
    kit.Paint(WHITEWASH).Cylinder({-0.04f, 0.02f, 0.04f}, 0.132f, 0.015f, 10);
    // The cone starts at 0.125, a little below the wall top at 0.13, so no gap shows, and its
    // wider radius gives eaves that overhang by 0.025.
    kit.Paint(THATCH).Cone({-0.04f, 0.125f, 0.04f}, 0.155f, 0.12f, 10);
    // The hut's front is at 0.04 - 0.13 = -0.09, and the door is placed 0.001 beyond it. That
    // small step recurs for doors and windows below; at the same depth as the wall the two
    // surfaces could flicker.
    kit.Door({-0.04f, 0, -0.091f}, FRONT, {0.05f, 0.08f}, SHADOW);
    kit.Window({-0.171f, 0.07f, 0.04f}, LEFT, {0.035f, 0.035f});
    kit.Paint(MUD * 0.9f).Frustum({0.22f, 0, -0.18f}, 0.035f, 0.025f, 0.05f, 7);
    kit.Paint(WOOD).Box({0.2f, 0, 0.18f}, {0.14f, 0.04f, 0.07f});  // a string bed in the sun
}

void ThatchedHouse(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f);
    kit.Paint(MUD).Box(at, {0.42f, 0.15f, 0.26f});
    kit.Paint(WHITEWASH).Box(at, {0.425f, 0.025f, 0.265f});
    // The roof is deeper than the house and shifted 0.03 forward. Its front eave reaches z = -0.22
    // from the centre while the wall ends at -0.13, which makes room for a veranda whose posts
    // stand at -0.2.
    kit.Paint(THATCH).HipRoof(at + glm::vec3(0, 0.15f, -0.03f), {0.5f, 0.38f}, 0.12f);
    for (int32_t i = 0; i < 3; ++i)
        kit.Paint(WOOD).Box(at + glm::vec3(-0.18f + 0.18f * static_cast<float>(i), 0, -0.2f), {0.015f, 0.15f, 0.015f});
    kit.Door(at + glm::vec3(0.06f, 0, -0.131f), FRONT, {0.06f, 0.1f}, INDIGO);
    kit.Window(at + glm::vec3(-0.1f, 0.08f, -0.131f), FRONT, {0.05f, 0.04f});
    kit.Window(at + glm::vec3(-0.211f, 0.08f, 0), LEFT, {0.05f, 0.04f});
    kit.RoundTree({0.3f, 0, 0.28f}, 0.26f, LEAF);
}

void SpiceShop(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.08f), size(0.5f, 0.32f, 0.3f);
    kit.Paint(TEAL).Box(at, size);
    kit.Paint(WHITEWASH).Box(at + glm::vec3(0, size.y, 0), {0.52f, 0.02f, 0.32f});
    // The box passed here is only the upper half of the shop, from 0.16 to 0.32, so the single row
    // of windows stays above the shop opening and awning.
    kit.BoxWindows(at + glm::vec3(0, 0.16f, 0), {0.5f, 0.16f, 0.3f}, 1, {0.06f, 0.07f}, 0.13f);
    kit.Window(at + glm::vec3(0, 0.07f, -0.151f), FRONT, {0.32f, 0.11f});
    kit.Push();
    // Moving the origin to the wall before rotating makes the wall the hinge. The board reaches
    // from z = 0 to -0.1 in this frame, so its back edge stays on the wall while the outer edge
    // dips by 25 degrees.
    kit.Translate(at + glm::vec3(0, 0.15f, -0.15f)).RotateX(-25.0f);
    kit.Paint(SAFFRON).Box({0, 0, -0.05f}, {0.44f, 0.012f, 0.1f});
    kit.Pop();
    // Heaps of spice on the counter in front.
    const glm::vec3 spices[5] = {CHILLI, TURMERIC, SAFFRON, LEAF, H::Hex(0x8A4A2A)};
    for (int32_t i = 0; i < 5; ++i) {
        // These points are in world space, not relative to at. The shop front is at z = -0.07, so
        // the stands, 0.08 deep around -0.15, sit clear of it. Each p is the top of a stand: the
        // box is dropped by 0.04 to reach the ground and the cone rests on it.
        const glm::vec3 p(-0.2f + 0.1f * static_cast<float>(i), 0.04f, -0.15f);
        kit.Paint(WOOD).Box(p - glm::vec3(0, 0.04f, 0), {0.08f, 0.04f, 0.08f});
        kit.Paint(spices[i]).Cone(p, 0.035f, 0.04f, 7);
    }
    kit.Lantern(at + glm::vec3(-0.2f, 0.2f, -0.17f), {0.03f, 0.04f, 0.03f}, GOLD);
    kit.Lantern(at + glm::vec3(0.2f, 0.2f, -0.17f), {0.03f, 0.04f, 0.03f}, GOLD);
}

void Stepwell(ArtKit& kit)
{
    // Terraces step down to the water from a walled rim, pavilions at the corners.
    const float rim = 0.12f;
    kit.Paint(OCHRE).Railing({0, 0, 0}, {0.74f, 0.74f}, rim);
    kit.Paint(WATER).Box({0, 0, 0}, {0.3f, 0.01f, 0.3f});
    // Each pass draws a ring 0.08 narrower, 0.022 lower and slightly darker than the one before.
    // Widths run 0.7, 0.62, 0.54, 0.46, 0.38 and heights 0.098 down to 0.01, so the last terrace
    // ends level with the water surface.
    for (int32_t i = 0; i < 5; ++i) {
        const float w = 0.7f - 0.08f * static_cast<float>(i);
        kit.Paint(OCHRE * (0.98f - 0.04f * static_cast<float>(i)))
            .Railing({0, 0, 0}, {w, w}, rim - 0.022f * static_cast<float>(i + 1));
    }
    // Only three corners are listed because the gatehouse below occupies the front left one.
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1)}) {
        Chhatri(kit, {c.x * 0.32f, rim, c.y * 0.32f}, 0.12f, OCHRE, OCHRE * 1.05f);
    }
    const glm::vec3 gate(-0.3f, rim, -0.3f);
    kit.Paint(OCHRE).Box(gate, {0.14f, 0.2f, 0.14f});
    kit.Window(gate + glm::vec3(0, 0.1f, -0.071f), FRONT, {0.05f, 0.08f});
    kit.Window(gate + glm::vec3(-0.071f, 0.1f, 0), LEFT, {0.05f, 0.08f});
    Chhatri(kit, gate + glm::vec3(0, 0.2f, 0), 0.12f, OCHRE, OCHRE * 1.05f);
}

void Haveli(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f), size(0.54f, 0.44f, 0.42f);
    kit.Paint(TURMERIC * 0.95f).Box(at, size);
    kit.Paint(WHITEWASH).Box(at + glm::vec3(0, size.y, 0), {0.56f, 0.02f, 0.44f});
    // The regular window grid is limited to the right and back walls; the front and left walls get
    // balconies with their own windows, which would otherwise overlap it.
    kit.BoxWindows(at, size, 3, {0.04f, 0.06f}, 0.1f, ArtKit::RIGHT | ArtKit::BACK);
    // Balconies with little domed roofs along the two street fronts.
    for (int32_t i = 0; i < 3; ++i) {
        // Floors start at 1 so the ground floor stays free for the door. The balconies sit at
        // heights 0.15 and 0.3 on a 0.44 wall.
        for (int32_t f = 1; f < 3; ++f) {
            const float y = 0.15f * static_cast<float>(f);
            // The front wall is at -0.21 from the centre and a balcony is 0.04 deep, so centring
            // it at -0.23 makes its back touch the wall. The left side does the same with -0.27
            // and -0.29.
            const glm::vec3 p = at + glm::vec3(-0.18f + 0.18f * static_cast<float>(i), y, -0.23f);
            kit.Paint(WHITEWASH).Box(p, {0.09f, 0.08f, 0.04f});
            kit.Window(p + glm::vec3(0, 0.04f, -0.021f), FRONT, {0.06f, 0.05f});
            kit.Paint(INDIGO).Dome(p + glm::vec3(0, 0.08f, 0), 0.035f, 6, 2);
            const glm::vec3 q = at + glm::vec3(-0.29f, y, -0.12f + 0.14f * static_cast<float>(i));
            kit.Paint(WHITEWASH).Box(q, {0.04f, 0.08f, 0.08f});
            kit.Window(q + glm::vec3(-0.021f, 0.04f, 0), LEFT, {0.05f, 0.05f});
        }
    }
    kit.Door(at + glm::vec3(0, 0, -0.211f), FRONT, {0.08f, 0.12f}, WOOD);
    Chhatri(kit, at + glm::vec3(0.16f, size.y + 0.02f, 0.12f), 0.12f, WHITEWASH, TURMERIC);
}

void VillageTemple(ArtKit& kit)
{
    kit.Paint(MARBLE_SHADE).Box({0, 0, 0.04f}, {0.6f, 0.05f, 0.7f});
    // The flight is 0.05 high, equal to the plinth, and reaches from z = -0.37 to the plinth's
    // front edge at -0.31.
    kit.Paint(WHITEWASH).Steps({0, 0, -0.34f}, {0.14f, 0.06f}, 0.05f, 3);
    // The porch hall with its stepped roof, the sanctum under the spire behind.
    const glm::vec3 hall(0, 0.05f, -0.14f);
    kit.Paint(WHITEWASH).Columns(hall + glm::vec3(-0.12f, 0, -0.1f), hall + glm::vec3(0.12f, 0, -0.1f), 4, 0.012f,
                                 0.12f, 6);
    // Pushed 0.04 back from the hall's centre, so the closed room starts behind the row of columns
    // and leaves an open porch under the roof.
    kit.Box(hall + glm::vec3(0, 0, 0.04f), {0.26f, 0.12f, 0.14f});
    kit.Window(hall + glm::vec3(0, 0.06f, -0.031f), FRONT, {0.06f, 0.08f});
    kit.Paint(SAFFRON * 0.9f).TaperedBox(hall + glm::vec3(0, 0.12f, 0), {0.3f, 0.26f}, {0.1f, 0.1f}, 0.1f);
    const glm::vec3 sanctum(0, 0.05f, 0.16f);
    kit.Paint(WHITEWASH).Box(sanctum, {0.24f, 0.14f, 0.24f});
    Shikhara(kit, sanctum + glm::vec3(0, 0.14f, 0), 0.24f, 0.3f, SAFFRON);
    // The flag starts at 0.5 above the sanctum floor. The spire's gold tip ends at 0.14 + 0.379 =
    // 0.519, so the foot of the pole is hidden in it.
    kit.Flag(sanctum + glm::vec3(0, 0.5f, 0), 0.12f, SAFFRON);
    kit.RoundTree({-0.3f, 0, 0.3f}, 0.26f, LEAF);
    kit.Lamp({0.24f, 0.05f, -0.3f}, 0.09f);
}

void JantarMantar(ArtKit& kit)
{
    const glm::vec3 plaster = H::Hex(0xE7B79A);
    kit.Paint(plaster * 0.9f).Box({0, 0, 0}, {0.8f, 0.02f, 0.8f});
    // The great sundial: a triangular gnomon with its stair, quadrants either side.
    kit.Push();
    // The sundial is drawn as a side view in x and y and given its thickness along z. The quarter
    // turn then swings that profile to run along the depth of the plot.
    kit.Translate({0.04f, 0.02f, 0.04f}).RotateY(90.0f);
    const glm::vec2 gnomon[3] = {{-0.34f, 0}, {0.3f, 0}, {0.3f, 0.68f}};
    kit.Paint(plaster).Prism({0, 0, 0}, gnomon, 0.1f);
    // Follows the sloping edge of the triangle with the same two end points, so a change to the
    // gnomon must be repeated here.
    kit.Paint(WHITEWASH).Beam({-0.34f, 0.0f, 0}, {0.3f, 0.68f, 0}, 0.02f);
    kit.Paint(plaster);
    for (const float side : {-1.0f, 1.0f}) {
        // The list starts with the centre of the quarter circle, at the foot of the gnomon's tall
        // edge, and the loop adds the arc. It runs from (0.04, 0) at i = 0 through about (0.116,
        // 0.184) at i = 3 to (0.3, 0.26) at i = 6.
        std::vector<glm::vec2> quadrant = {{0.3f, 0.0f}};
        for (int32_t i = 0; i <= 6; ++i) {
            const float a = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i) / 6.0f;
            quadrant.push_back({0.3f - 0.26f * std::cos(a), 0.26f * std::sin(a)});
        }
        // Centred 0.14 out and 0.06 thick, a quadrant begins at 0.11, leaving a gap of 0.06 beside
        // the gnomon, whose half thickness is 0.05.
        kit.Prism({0, 0, side * 0.14f}, quadrant, 0.06f);
    }
    kit.Pop();
    // The profile climbs the outside, crosses the rim and comes down the inside, giving a hollow
    // ring with a wall 0.02 thick instead of a solid drum.
    kit.Paint(plaster).Lathe({-0.24f, 0.02f, -0.22f},
                             std::vector<glm::vec2>{{0.12f, 0}, {0.12f, 0.12f}, {0.1f, 0.12f}, {0.1f, 0}}, 12, 0.0f,
                             false);  // a round instrument
    kit.Window({-0.24f, 0.09f, -0.341f}, FRONT, {0.03f, 0.05f});
    kit.Lamp({0.3f, 0.02f, -0.32f}, 0.1f);
    kit.Lamp({-0.32f, 0.02f, 0.3f}, 0.1f);
}

void AmberFort(ArtKit& kit)
{
    kit.Paint(WATER).Box({-0.18f, 0, -0.26f}, {0.42f, 0.01f, 0.26f});  // the lake below
    const glm::vec2 hill[4] = {{0.34f, 0}, {0.32f, 0.14f}, {0.26f, 0.26f}, {0.22f, 0.28f}};
    kit.Paint(HILL).Lathe({0.07f, 0, 0.08f}, hill, 8, 10.0f);
    // The two end points differ in height, 0 and 0.24, which is what makes the wall climb.
    kit.Paint(OCHRE).Wall({-0.36f, 0.0f, 0.34f}, {0.0f, 0.24f, 0.34f}, 0.08f, 0.03f);  // walls climbing the hill
    kit.Wall({0.34f, 0.0f, -0.1f}, {0.3f, 0.24f, 0.2f}, 0.08f, 0.03f);
    // The hill's crown is at 0.28 and the palace starts at 0.26, so its floor is sunk into the
    // hilltop and does not appear to float.
    const glm::vec3 p(0.06f, 0.26f, 0.1f), size(0.42f, 0.22f, 0.36f);
    kit.Paint(OCHRE).Box(p, size);
    kit.BoxWindows(p, size, 2, {0.03f, 0.05f}, 0.07f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(OCHRE * 1.04f).Battlements(p + glm::vec3(0, size.y, 0), {0.42f, 0.36f}, 0.03f);
    // The upper block stands on the palace roof. Its position and size are repeated in the window
    // call below, and the pavilion after that uses its 0.1 height, so these must change together.
    kit.Box(p + glm::vec3(-0.08f, size.y, -0.04f), {0.16f, 0.1f, 0.16f});
    kit.BoxWindows(p + glm::vec3(-0.08f, size.y, -0.04f), {0.16f, 0.1f, 0.16f}, 1, {0.03f, 0.04f}, 0.07f);
    Chhatri(kit, p + glm::vec3(-0.08f, size.y + 0.1f, -0.04f), 0.12f, OCHRE, OCHRE * 1.08f);
    Chhatri(kit, p + glm::vec3(0.15f, size.y, -0.14f), 0.08f, OCHRE, OCHRE * 1.08f);
    Chhatri(kit, p + glm::vec3(0.15f, size.y, 0.14f), 0.08f, OCHRE, OCHRE * 1.08f);
}

void QutubMinar(ArtKit& kit)
{
    kit.Paint(GREY_STONE)
        .ArchWall({-0.2f, 0, 0.24f}, {0.34f, 0.22f, 0.05f}, 0.14f, 0.12f, 5);  // the ruined mosque screen
    kit.Paint(GREY_STONE * 0.9f).Box({0.24f, 0, -0.24f}, {0.05f, 0.12f, 0.05f});
    // Five storeys, each narrower, red sandstone below and marble near the top, a balcony on each.
    const glm::vec3 at(0.04f, 0, -0.02f);
    // y and r carry the tower's state from storey to storey: the height reached so far and the
    // radius at that height.
    float y = 0.0f;
    float r = 0.13f;
    const float storeys[5] = {0.3f, 0.22f, 0.18f, 0.12f, 0.1f};
    for (int32_t i = 0; i < 5; ++i) {
        const float h = storeys[i];
        // The first three storeys are sandstone, the middle one 4 percent darker, and the last two
        // marble. The top radius of 0.86r equals the next storey's base radius, so the outline has
        // no steps.
        kit.Paint(i < 3 ? RED_SANDSTONE * (1.0f - 0.04f * static_cast<float>(i % 2)) : MARBLE)
            .Lathe(at + glm::vec3(0, y, 0), std::vector<glm::vec2>{{r, 0}, {r * 0.86f, h}}, 16, 11.25f);
        // At 0.6 of the storey the wall's corners are at 0.916r, but the flats of a sixteen-sided
        // shape lie near 0.898r, so 0.9r keeps the windows close to the surface.
        kit.RingWindows(at + glm::vec3(0, y, 0), r * 0.9f, h * 0.6f, 2, {0.02f, 0.03f}, 225.0f);
        // Advance only after the storey and its windows are drawn, since both need the old values.
        // The balcony then uses the new ones: the first is centred on radius 0.112 and starts at
        // height 0.29, just under the joint at 0.3.
        y += h;
        r *= 0.86f;
        kit.Paint(MARBLE_SHADE).Cylinder(at + glm::vec3(0, y - 0.01f, 0), r * 1.35f, 0.015f, 12);
    }
    kit.Paint(RED_SANDSTONE).Dome(at + glm::vec3(0, y, 0), r * 0.9f, 10, 3);
    kit.Lamp({-0.3f, 0, -0.3f}, 0.1f);
}

// --- landmarks

void HawaMahal(ArtKit& kit)
{
    kit.Push();
    // Turned by 45 degrees so the screened front faces the corner between the two street sides.
    kit.Translate({0.04f, 0, 0.04f}).RotateY(45.0f);
    // Five storeys of pink screened bays, narrowing to a pyramid at the top.
    const int32_t bays[5] = {7, 7, 5, 3, 3};
    float y = 0.0f;
    for (int32_t f = 0; f < 5; ++f) {
        const float h = f == 0 ? 0.16f : 0.11f;
        const float w = 0.1f * static_cast<float>(bays[f]);
        kit.Paint(PINK).Box({0, y, 0.04f}, {w, h, 0.14f});
        for (int32_t b = 0; b < bays[f]; ++b) {
            // Centres the row on the storey. With 7 bays w is 0.7 and x runs from -0.3 to 0.3 in
            // steps of 0.1.
            const float x = -w * 0.5f + 0.05f + 0.1f * static_cast<float>(b);
            // The ground floor has flat windows only; skipping the rest keeps the projecting bays
            // off it.
            if (f == 0) {
                kit.Window({x, y + 0.06f, -0.031f}, FRONT, {0.04f, 0.06f});
                continue;
            }
            // The bay reaches from z = -0.07 to -0.02 and the wall face is at -0.03, so it bites
            // 0.01 into the wall. Its top at y + 0.08 plus the dome's 0.03 exactly fills the 0.11
            // storey, so a taller bay would run into the floor above.
            kit.Paint(PINK * 1.06f).Box({x, y + 0.01f, -0.045f}, {0.07f, 0.07f, 0.05f});
            kit.Window({x, y + 0.045f, -0.071f}, FRONT, {0.045f, 0.045f});
            kit.Paint(WHITEWASH).Dome({x, y + 0.08f, -0.045f}, 0.03f, 6, 2);
        }
        y += h;
    }
    kit.Paint(PINK).Box({0, y, 0.04f}, {0.1f, 0.04f, 0.08f});
    kit.Paint(GOLD).Cone({0, y + 0.04f, 0.04f}, 0.02f, 0.06f, 5);
    // A ledge over the joint between ground and first floor, at height 0.16.
    kit.Paint(WHITEWASH).Box({0, 0.155f, -0.04f}, {0.72f, 0.012f, 0.03f});
    kit.Pop();
}

void GoldenTemple(ArtKit& kit)
{
    kit.Paint(MARBLE).Box({0, 0, 0}, {0.84f, 0.03f, 0.84f});
    kit.Paint(WATER).Box({0, 0.03f, 0}, {0.68f, 0.005f, 0.68f});            // the pool of nectar
    kit.Paint(MARBLE).Box({-0.22f, 0.03f, -0.22f}, {0.06f, 0.02f, 0.34f});  // the causeway
    // Floor level of the shrine. The offsets below stack on it: marble to 0.06, gold walls to 0.2,
    // cornice to 0.215, upper room to 0.275, then the dome.
    const glm::vec3 t(0.04f, 0.03f, 0.04f);
    kit.Paint(MARBLE).Box(t, {0.26f, 0.06f, 0.26f});
    kit.Paint(GOLD).Box(t + glm::vec3(0, 0.06f, 0), {0.22f, 0.14f, 0.22f});
    kit.BoxWindows(t + glm::vec3(0, 0.06f, 0), {0.22f, 0.14f, 0.22f}, 2, {0.025f, 0.035f}, 0.06f);
    kit.Paint(GOLD * 1.05f).Box(t + glm::vec3(0, 0.2f, 0), {0.24f, 0.015f, 0.24f});
    kit.Paint(GOLD).Box(t + glm::vec3(0, 0.215f, 0), {0.14f, 0.06f, 0.14f});
    // Takes the gold set on the previous line. The dome is 0.116 tall, so its tip is at 0.391 and
    // the finial at 0.39 meets it.
    OnionDome(kit, t + glm::vec3(0, 0.275f, 0), 0.07f, 12);
    kit.Paint(GOLD).Cone(t + glm::vec3(0, 0.39f, 0), 0.012f, 0.05f, 5);
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        // The pavilions stand on the cornice at 0.215, outside the upper room, whose walls are
        // only 0.07 from the centre.
        Chhatri(kit, t + glm::vec3(c.x * 0.1f, 0.215f, c.y * 0.1f), 0.05f, GOLD, GOLD);
    }
    kit.Lamp({-0.36f, 0.03f, -0.36f}, 0.08f);
    kit.Lamp({0.36f, 0.03f, -0.36f}, 0.08f);
    kit.Lamp({-0.36f, 0.03f, 0.36f}, 0.08f);
}

void RedFort(ArtKit& kit)
{
    const float h = 0.2f;
    kit.Paint(RED_SANDSTONE);
    kit.Wall({-0.36f, 0, -0.3f}, {0.36f, 0, -0.3f}, h, 0.06f);
    kit.Wall({-0.36f, 0, -0.3f}, {-0.36f, 0, 0.36f}, h, 0.06f);
    // The back and right walls are lower and thinner than the two street fronts, 0.16 against 0.2.
    kit.Wall({-0.36f, 0, 0.36f}, {0.36f, 0, 0.36f}, h * 0.8f, 0.05f);
    kit.Wall({0.36f, 0, -0.3f}, {0.36f, 0, 0.36f}, h * 0.8f, 0.05f);
    // One pass puts a small dome on the front wall and one on the left wall. The second has no
    // Paint and keeps the lighter red of the first.
    for (int32_t i = 0; i < 8; ++i) {
        kit.Paint(RED_SANDSTONE * 1.06f).Dome({-0.33f + 0.095f * static_cast<float>(i), h, -0.3f}, 0.022f, 6, 2);
        kit.Dome({-0.36f, h, -0.27f + 0.085f * static_cast<float>(i)}, 0.022f, 6, 2);
    }
    // Towers mark the corners touching a street front; the far back right corner has none. They
    // rise 0.04 above the wall, and the pavilion starts at that same height.
    for (const glm::vec2 c : {glm::vec2(-0.36f, -0.3f), glm::vec2(0.36f, -0.3f), glm::vec2(-0.36f, 0.36f)}) {
        kit.Paint(RED_SANDSTONE)
            .Lathe({c.x, 0, c.y}, std::vector<glm::vec2>{{0.06f, 0}, {0.055f, h + 0.04f}}, 8, 22.5f);
        Chhatri(kit, {c.x, h + 0.04f, c.y}, 0.08f, RED_SANDSTONE, MARBLE);
    }
    // The Lahori Gate: a tall block with an arched door and a row of little white domes.
    const glm::vec3 gate(0.06f, 0, -0.3f);
    kit.Paint(RED_SANDSTONE).Box(gate, {0.2f, 0.3f, 0.12f});
    kit.Door(gate + glm::vec3(0, 0, -0.061f), FRONT, {0.07f, 0.14f}, SHADOW);
    kit.Window(gate + glm::vec3(0, 0.2f, -0.061f), FRONT, {0.1f, 0.04f});
    for (int32_t i = 0; i < 5; ++i)
        kit.Paint(MARBLE).Dome(gate + glm::vec3(-0.08f + 0.04f * static_cast<float>(i), 0.3f, 0), 0.016f, 6, 2);
    // The pavilions share their centres with the first and last small domes of the row, which end
    // up beneath their canopies.
    Chhatri(kit, gate + glm::vec3(-0.08f, 0.3f, 0), 0.07f, RED_SANDSTONE, MARBLE);
    Chhatri(kit, gate + glm::vec3(0.08f, 0.3f, 0), 0.07f, RED_SANDSTONE, MARBLE);
    kit.Flag(gate + glm::vec3(0, 0.3f, 0.04f), 0.18f, SAFFRON);
    kit.Paint(MARBLE).Box({0.04f, 0, 0.1f}, {0.3f, 0.1f, 0.16f});  // a marble hall in the gardens
    kit.Paint(LEAF).Bush({-0.2f, 0, 0.18f}, 0.05f, LEAF);
}

void MysorePalace(ArtKit& kit)
{
    const glm::vec3 stone = H::Hex(0xCDBFAE);
    const glm::vec3 dome = H::Hex(0xD86A5A);
    const glm::vec3 at(0, 0, 0.08f), size(0.72f, 0.22f, 0.38f);
    kit.Paint(stone).Box(at, size);
    kit.BoxWindows(at, size, 2, {0.035f, 0.06f}, 0.07f);
    kit.Paint(stone * 1.05f).Box(at + glm::vec3(0, size.y, 0), {0.74f, 0.02f, 0.4f});
    for (int32_t i = 0; i < 5; ++i) {
        kit.Door(at + glm::vec3(-0.24f + 0.12f * static_cast<float>(i), 0, -0.191f), FRONT, {0.07f, 0.12f}, SHADOW);
    }
    // The central tower with the gilded dome, smaller domed towers at the ends.
    const glm::vec3 tower = at + glm::vec3(0, 0, -0.04f);
    // The tower starts at the ground inside the main block, so only the part above the roof slab
    // at 0.24 is visible. The window call below therefore begins at 0.24 and covers the remaining
    // 0.26.
    kit.Paint(stone).Box(tower, {0.18f, 0.5f, 0.18f});
    kit.BoxWindows(tower + glm::vec3(0, 0.24f, 0), {0.18f, 0.26f, 0.18f}, 3, {0.03f, 0.05f}, 0.08f);
    kit.Cylinder(tower + glm::vec3(0, 0.5f, 0), 0.07f, 0.04f, 10);
    // Needed before OnionDome, which does not paint; the finial after it uses the same gold. The
    // dome ends at 0.54 + 0.133 = 0.673, so the cone at 0.67 overlaps its tip.
    kit.Paint(GOLD);
    OnionDome(kit, tower + glm::vec3(0, 0.54f, 0), 0.08f, 12);
    kit.Cone(tower + glm::vec3(0, 0.67f, 0), 0.012f, 0.06f, 5);
    for (const float x : {-0.3f, 0.3f}) {
        const glm::vec3 t = at + glm::vec3(x, 0, -0.12f);
        kit.Paint(stone).Box(t, {0.1f, 0.34f, 0.1f});
        // Placed at 0.28 to clear the main roof, as the lower part of the end tower is inside the
        // block.
        kit.Window(t + glm::vec3(0, 0.28f, -0.051f), FRONT, {0.04f, 0.05f});
        kit.Paint(dome);
        OnionDome(kit, t + glm::vec3(0, 0.34f, 0), 0.05f, 10);
    }
    for (int32_t i = 0; i < 4; ++i)
        Chhatri(kit, at + glm::vec3(-0.22f + 0.147f * static_cast<float>(i), size.y + 0.02f, 0.1f), 0.07f, stone, dome);
    kit.Lamp({-0.36f, 0, -0.34f}, 0.1f);
    kit.Lamp({0.36f, 0, -0.34f}, 0.1f);
}

void GatewayOfIndia(ArtKit& kit)
{
    kit.Paint(WATER).Box({-0.2f, 0, -0.2f}, {0.44f, 0.01f, 0.44f});  // the harbour
    kit.Paint(GREY_STONE).Box({0.14f, 0, 0.14f}, {0.56f, 0.03f, 0.56f});
    kit.Push();
    // The arch is turned to face the front left corner, where the water lies, and raised onto the
    // 0.03 platform.
    kit.Translate({0.08f, 0.03f, 0.08f}).RotateY(45.0f);
    kit.Paint(BASALT).ArchWall({0, 0, 0}, {0.44f, 0.42f, 0.12f}, 0.18f, 0.24f, 7);
    kit.Paint(BASALT * 1.04f).Box({0, 0.42f, 0}, {0.48f, 0.03f, 0.14f});
    kit.Battlements({0, 0.45f, 0}, {0.48f, 0.14f}, 0.03f);
    for (const float side : {-1.0f, 1.0f}) {
        // A tower spans 0.21 to 0.29 from the centre and the arch wall ends at 0.22, so they
        // overlap by 0.01 and no seam opens.
        const glm::vec3 t(side * 0.25f, 0, 0);
        kit.Paint(BASALT).Box(t, {0.08f, 0.5f, 0.13f});
        kit.Window(t + glm::vec3(0, 0.34f, -0.066f), FRONT, {0.03f, 0.07f});
        kit.Window(t + glm::vec3(0, 0.16f, -0.066f), FRONT, {0.03f, 0.07f});
        // Relies on BASALT still being the current colour after the windows.
        kit.Cylinder(t + glm::vec3(0, 0.5f, 0), 0.035f, 0.06f, 8);
        kit.Paint(BASALT * 1.05f).Dome(t + glm::vec3(0, 0.56f, 0), 0.035f, 8, 3);
        kit.Paint(GOLD).Cone(t + glm::vec3(0, 0.595f, 0), 0.008f, 0.04f, 4);
    }
    kit.Paint(BASALT).Cylinder({0, 0.48f, 0.03f}, 0.08f, 0.04f, 10);
    kit.Dome({0, 0.52f, 0.03f}, 0.08f, 10, 3);
    kit.Lantern({0, 0.18f, 0.0f}, {0.06f, 0.06f, 0.02f}, BASALT);
    kit.Pop();
    kit.Lamp({0.36f, 0.03f, -0.1f}, 0.09f);
    kit.Lamp({-0.1f, 0.03f, 0.36f}, 0.09f);
}

void LotusTemple(ArtKit& kit)
{
    kit.Paint(LEAF).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    // The profile forms a flat ring from 0.27 to 0.4. Its inner edge matches the radius of the
    // podium drawn next, so the water meets the stone.
    kit.Paint(WATER).Lathe({0, 0.01f, 0},
                           std::vector<glm::vec2>{{0.4f, 0}, {0.4f, 0.008f}, {0.27f, 0.008f}, {0.27f, 0}}, 9, 0.0f,
                           false);  // the nine pools
    kit.Paint(MARBLE_SHADE).Cylinder({0, 0.01f, 0}, 0.27f, 0.04f, 18);
    // Three rings of nine marble petals: outer ones open, inner ones closed round the hall.
    struct Ring {
        float radius, lean, height, width;
        glm::vec3 color;
    };
    const Ring rings[3] = {{0.22f, 55.0f, 0.2f, 0.13f, MARBLE_SHADE},
                           {0.16f, 28.0f, 0.3f, 0.12f, MARBLE},
                           {0.08f, 12.0f, 0.36f, 0.1f, MARBLE}};
    for (const Ring& ring : rings) {
        for (int32_t i = 0; i < 9; ++i) {
            // Nine petals are 40 degrees apart. The lean below 20 singles out the innermost ring,
            // which is turned by half a step, so its petals stand at 20, 60 and so on, between
            // those of the other rings. Changing a lean across 20 also changes this.
            const float a = 360.0f * (static_cast<float>(i) + (ring.lean < 20.0f ? 0.5f : 0.0f)) / 9.0f;
            kit.Push();
            // Read from right to left for a petal's points: tilt about its foot, move out to the
            // ring's radius, spin round the centre, then lift onto the podium. Tilting after the
            // move would swing the whole petal about the temple's centre.
            kit.Translate({0, 0.05f, 0}).RotateY(a).Translate({0, 0, -ring.radius}).RotateX(-ring.lean);
            const glm::vec2 petal[5] = {{-ring.width * 0.5f, 0},
                                        {ring.width * 0.5f, 0},
                                        {ring.width * 0.45f, ring.height * 0.45f},
                                        {ring.width * 0.2f, ring.height * 0.85f},
                                        {0.0f, ring.height}};
            // The petal outline above closes with a straight edge from tip to left foot. This
            // triangle shares that edge and adds the left shoulder: halfway up, at 0.45 of the
            // height, it widens that side from 0.275 to 0.45 of the width.
            const glm::vec2 left[3] = {
                {-ring.width * 0.45f, ring.height * 0.45f}, {-ring.width * 0.5f, 0}, {0.0f, ring.height}};
            kit.Paint(ring.color).Prism({0, 0, 0}, petal, 0.025f);
            kit.Prism({0, 0, 0}, left, 0.025f);
            kit.Pop();
        }
    }
    kit.Lantern({0, 0.08f, 0}, {0.08f, 0.06f, 0.08f}, MARBLE);
    kit.RingWindows({0, 0.01f, 0}, 0.27f, 0.02f, 9, {0.05f, 0.025f}, 20.0f);
}

void TajMahal(ArtKit& kit)
{
    // The reflecting pool and its cypresses lead to the marble terrace.
    kit.Paint(LEAF).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Paint(WATER).Box({0, 0.01f, -0.37f}, {0.06f, 0.006f, 0.1f});
    for (const float x : {-0.3f, -0.12f, 0.12f, 0.3f}) kit.Cypress({x, 0.01f, -0.38f}, 0.1f, CYPRESS);
    kit.Push();
    // Scales everything up to the Pop, so the sizes below are before enlargement. The 0.62 terrace
    // becomes about 0.73 and its front edge falls at z = -0.316, just behind the pool, which ends
    // at -0.32.
    kit.Translate({0, 0.01f, 0.05f}).Scale(glm::vec3(1.18f));
    kit.Paint(MARBLE_SHADE).Box({0, 0, 0}, {0.62f, 0.06f, 0.62f});
    const glm::vec3 base(0, 0.06f, 0);
    // The mausoleum: a chamfered block with deep arched porches on every side.
    const float w = 0.3f, h = 0.26f;
    const float c = 0.05f;
    // A square with its corners cut back by c, listed in order round the edge. With w = 0.3 the
    // first points are (0.15, -0.1), (0.15, 0.1) and (0.1, 0.15). The order decides which way the
    // faces below point.
    const glm::vec2 plan[8] = {{w * 0.5f, -w * 0.5f + c},  {w * 0.5f, w * 0.5f - c},  {w * 0.5f - c, w * 0.5f},
                               {-w * 0.5f + c, w * 0.5f},  {-w * 0.5f, w * 0.5f - c}, {-w * 0.5f, -w * 0.5f + c},
                               {-w * 0.5f + c, -w * 0.5f}, {w * 0.5f - c, -w * 0.5f}};
    std::vector<glm::vec3> bottom, top;
    for (const glm::vec2 p : plan) {
        bottom.push_back(base + glm::vec3(p.x, 0, p.y));
        top.push_back(base + glm::vec3(p.x, h, p.y));
    }
    kit.Paint(MARBLE);
    // Joins each corner to the next, with the modulo closing the loop from 7 back to 0. Going up
    // first and then along makes the walls face outward.
    for (size_t i = 0; i < 8; ++i) kit.Quad(bottom[i], top[i], top[(i + 1) % 8], bottom[(i + 1) % 8]);
    // In the plan's own order the roof would face down, so the points are passed in reverse to
    // make it face up.
    kit.Polygon(std::vector<glm::vec3>(top.rbegin(), top.rend()));
    for (const glm::vec3 n : {FRONT, LEFT, glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)}) {
        const glm::vec3 face = base + n * (w * 0.5f);
        kit.Door(face, n, {0.11f, 0.2f}, MARBLE_SHADE * 0.85f);
        // Placed 0.002 further out than the door so that it shows in front of it.
        kit.Window(face + glm::vec3(0, 0.08f, 0) + n * 0.002f, n, {0.06f, 0.1f});
    }
    kit.Paint(MARBLE).Cylinder(base + glm::vec3(0, h, 0), 0.1f, 0.06f, 16);
    // OnionDome draws in the current colour, so marble must be set here. The dome rises 0.183 from
    // the drum and the gold finial starts at 0.18, just inside the tip.
    kit.Paint(MARBLE);
    OnionDome(kit, base + glm::vec3(0, h + 0.06f, 0), 0.11f, 16);
    kit.Paint(GOLD).Cone(base + glm::vec3(0, h + 0.06f + 0.18f, 0), 0.012f, 0.08f, 5);
    for (const glm::vec2 d : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        Chhatri(kit, base + glm::vec3(d.x * 0.1f, h, d.y * 0.1f), 0.07f, MARBLE, MARBLE);
        // The minarets stand on the terrace at 0.28, within its half width of 0.31, while the
        // pavilions in the same pass stand on the roof at height h.
        Minaret(kit, base + glm::vec3(d.x * 0.28f, 0, d.y * 0.28f), 0.022f, 0.5f, MARBLE);
    }
    kit.Pop();
    kit.Lamp({-0.38f, 0.01f, -0.25f}, 0.08f);
    kit.Lamp({0.38f, 0.01f, -0.25f}, 0.08f);
}

// Display names with their drawing functions, in the same order as the functions above, from the
// humblest to the grandest. A new building needs both a function and an entry here.
constexpr BuildingRecipe TIERS[] = {
    {"Mud Hut", MudHut},
    {"Thatched House", ThatchedHouse},
    {"Spice Shop", SpiceShop},
    {"Stepwell", Stepwell},
    {"Haveli", Haveli},
    {"Village Temple", VillageTemple},
    {"Jantar Mantar", JantarMantar},
    {"Amber Fort", AmberFort},
    {"Qutub Minar", QutubMinar},
    {"Hawa Mahal", HawaMahal},
    {"Golden Temple", GoldenTemple},
    {"Red Fort", RedFort},
    {"Mysore Palace", MysorePalace},
    {"Gateway of India", GatewayOfIndia},
    {"Lotus Temple", LotusTemple},
    {"Taj Mahal", TajMahal},
};
}  // namespace

// The table is built on the first call and the same object is returned afterwards, so the
// reference stays valid until the program shuts down. C++ guarantees that simultaneous first calls
// initialise it only once.
const CountryBuildings& IndiaBuildings::Get()
{
    static const CountryBuildings buildings{H::Hex(0xC2A27E), H::Hex(0xE2C89A), TIERS};
    return buildings;
}
