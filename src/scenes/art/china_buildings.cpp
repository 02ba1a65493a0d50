/*
 * Builds the models of China's fifteen tiers, from a cottage to the Great Wall, out of simple
 * solids sent to an ArtKit. Each recipe starts on the plinth's top at y = 0 and stacks upwards,
 * with the front towards -z, so the height of one part is the base of the next. Hall, DoubleRoof
 * and Terraces draw groups of parts that recur in the recipes. The kit is the only state: its
 * current colour lasts over the shapes that follow, so the order of the calls matters. The recipes
 * are reached through the TIERS table, which Get() hands out with the plinth's two colours.
 */
#include "scenes/art/china_buildings.h"

#include <algorithm>
#include <cmath>

namespace {
using H = ArtKit;
// The recipes multiply these colours to get lighter or darker shades of one material, as WOOD *
// 0.8f for the stilts and WOOD * 1.15f for the walls above them. A change here therefore shifts
// the derived shades too.
constexpr glm::vec3 LACQUER = H::Hex(0xC4392C);
constexpr glm::vec3 LACQUER_DARK = H::Hex(0x962B22);
constexpr glm::vec3 IMPERIAL = H::Hex(0xEDB944);
constexpr glm::vec3 JADE_TILE = H::Hex(0x3F8060);
constexpr glm::vec3 GREY_TILE = H::Hex(0x737D8A);
constexpr glm::vec3 HEAVEN_BLUE = H::Hex(0x2F5FA6);
constexpr glm::vec3 WHITE_WALL = H::Hex(0xEFE9DB);
constexpr glm::vec3 MARBLE = H::Hex(0xF3F0E8);
constexpr glm::vec3 GREY_BRICK = H::Hex(0x9A9890);
constexpr glm::vec3 WOOD = H::Hex(0x8C5B38);
constexpr glm::vec3 EARTH = H::Hex(0xCFA57A);
constexpr glm::vec3 ROCK = H::Hex(0x9C9A8E);
constexpr glm::vec3 MOUNTAIN = H::Hex(0x7E9A62);
constexpr glm::vec3 WATER = H::Hex(0x5BAAC9);
constexpr glm::vec3 PEARL = H::Hex(0xE5789C);
constexpr glm::vec3 STEEL = H::Hex(0xB5BEC8);
constexpr glm::vec3 GLASS = H::Hex(0x8CB8D2);
constexpr glm::vec3 GOLD = H::Hex(0xF2C24C);
constexpr glm::vec3 LEAF = H::Hex(0x5E9C52);
constexpr glm::vec3 HAY = H::Hex(0xD9B862);
constexpr glm::vec3 SHADOW = H::Hex(0x3E2C24);
// Outward unit normals for Door and Window. They are not the ArtKit::FRONT and ArtKit::LEFT passed
// to BoxWindows, which are flags joined with "|" to choose the sides that get windows.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// A hall: walls, red columns along its front, and a curved roof with a ridge.
void Hall(ArtKit& kit, glm::vec3 base, glm::vec3 size, glm::vec3 wall, glm::vec3 roof, int32_t columns)
{
    kit.Paint(wall).Box(base, {size.x * 0.86f, size.y, size.z * 0.8f});
    kit.BoxWindows(base, {size.x * 0.86f, size.y, size.z * 0.8f}, 1, {size.x * 0.12f, size.y * 0.5f}, size.x * 0.25f,
                   ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(LACQUER).Columns(base + glm::vec3(-size.x * 0.45f, 0, -size.z * 0.45f),
                               base + glm::vec3(size.x * 0.45f, 0, -size.z * 0.45f), columns, size.x * 0.02f + 0.004f,
                               size.y, 5);
    kit.Paint(roof).CurvedRoof(base + glm::vec3(0, size.y, 0), {size.x * 1.08f, size.z * 1.08f}, size.z * 0.36f);
    // The ridge is drawn in the roof's colour and starts a little below the roof's top, so that no
    // gap shows. For a depth of 0.2 the roof rises 0.072 and the ridge bar runs from 0.068 to
    // 0.08.
    kit.Box(base + glm::vec3(0, size.y + size.z * 0.34f, 0), {size.x * 0.62f, size.z * 0.06f, size.z * 0.07f});
}

// Two curved roofs, one above the other: the mark of an important hall.
void DoubleRoof(ArtKit& kit, glm::vec3 base, glm::vec2 size, float height, glm::vec3 roof, glm::vec3 wall)
{
    kit.Paint(roof).CurvedRoof(base, size, height * 0.45f);
    // This wall starts inside the lower roof, which is 0.45 of the height tall, and ends where the
    // upper roof begins. With a height of 0.26 the lower roof ends at 0.117, the wall runs from
    // 0.078 to 0.143 and the upper roof ends at 0.26; the ridge adds about 0.008 more.
    kit.Paint(wall).Box(base + glm::vec3(0, height * 0.3f, 0), {size.x * 0.64f, height * 0.25f, size.y * 0.6f});
    kit.Paint(roof).CurvedRoof(base + glm::vec3(0, height * 0.55f, 0), size * 0.78f, height * 0.45f);
    kit.Box(base + glm::vec3(0, height * 0.98f, 0), {size.x * 0.4f, height * 0.05f, size.y * 0.05f});
}

// White marble terraces, each a little smaller, with balustrades.
float Terraces(ArtKit& kit, glm::vec3 base, glm::vec2 size, int32_t levels, float rise)
{
    float y = base.y;
    for (int32_t i = 0; i < levels; ++i) {
        // Each level loses 12% of the first level's size, not of the one below: a width of 0.8
        // gives 0.8, 0.704 and 0.608. The factor turns negative at the tenth level, so levels must
        // stay at nine or fewer.
        const glm::vec2 s = size * (1.0f - 0.12f * static_cast<float>(i));
        kit.Paint(MARBLE * (1.0f - 0.03f * static_cast<float>(i))).Box({base.x, y, base.z}, {s.x, rise, s.y});
        kit.Paint(MARBLE).Railing({base.x, y + rise, base.z}, s, 0.015f);
        y += rise;
    }
    // The floor of the highest terrace, on which the caller stands its building; the railing rises
    // above it. Three levels of 0.05 from y = 0 return 0.15, and zero levels return the base
    // unchanged.
    return y;
}

// --- tier 1 to 9

void FarmCottage(ArtKit& kit)
{
    kit.Paint(WHITE_WALL).Box({-0.02f, 0, 0.04f}, {0.38f, 0.15f, 0.24f});
    kit.Paint(GREY_BRICK).Box({-0.02f, 0, 0.04f}, {0.39f, 0.03f, 0.25f});
    kit.Paint(GREY_TILE).GableRoof({-0.02f, 0.15f, 0.04f}, {0.44f, 0.3f}, 0.1f);
    kit.Door({-0.06f, 0, -0.081f}, FRONT, {0.06f, 0.1f}, LACQUER);
    // Set 0.001 in front of the wall, whose face is at 0.04 - 0.24 / 2 = -0.08, so that the two
    // surfaces do not share a plane and flicker. The window on the left does the same at -0.211
    // against -0.21. Both must move along if the walls are resized.
    kit.Window({0.08f, 0.09f, -0.081f}, FRONT, {0.05f, 0.04f});
    kit.Window({-0.211f, 0.09f, 0.04f}, LEFT, {0.05f, 0.04f});
    kit.Paint(HAY).Cone({0.28f, 0, -0.2f}, 0.07f, 0.12f, 7);
    kit.Paint(LEAF).Box({-0.2f, 0, -0.26f}, {0.22f, 0.02f, 0.1f});  // vegetable patch
}

void CourtyardHouse(ArtKit& kit)
{
    // Three halls stand round an open court and the low wall at z = -0.28 closes the fourth side.
    // Hall has no rotation, so the side halls too carry their columns at the -z end.
    Hall(kit, {0, 0, 0.2f}, {0.5f, 0.17f, 0.2f}, GREY_BRICK, GREY_TILE, 4);
    Hall(kit, {-0.22f, 0, -0.06f}, {0.2f, 0.12f, 0.24f}, GREY_BRICK, GREY_TILE, 2);
    Hall(kit, {0.22f, 0, -0.06f}, {0.2f, 0.12f, 0.24f}, GREY_BRICK, GREY_TILE, 2);
    kit.Paint(GREY_BRICK).Box({0, 0, -0.28f}, {0.64f, 0.08f, 0.03f});
    // Thicker and taller than the wall it stands in, 0.05 against 0.03 and 0.11 against 0.08, so
    // it stands out by 0.01 on both faces instead of sharing them.
    kit.Paint(LACQUER).Box({0.16f, 0, -0.28f}, {0.09f, 0.11f, 0.05f});  // the gate
    kit.Paint(GREY_TILE).GableRoof({0.16f, 0.11f, -0.28f}, {0.13f, 0.09f}, 0.04f);
    kit.RoundTree({0, 0, 0.02f}, 0.2f, LEAF);
}

void StiltHouse(ArtKit& kit)
{
    kit.Paint(WATER).Box({0.04f, 0, 0.04f}, {0.72f, 0.012f, 0.72f});
    kit.Paint(WOOD * 0.8f);
    // Nine stilts centred under the house: x runs over -0.14, 0.02 and 0.18, z over -0.08, 0.07
    // and 0.22, and the middle one is at the house's own centre. Their height of 0.12 is the floor
    // level in "at", so both have to change together.
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            kit.Box({-0.14f + 0.16f * static_cast<float>(i), 0, -0.08f + 0.15f * static_cast<float>(j)},
                    {0.02f, 0.12f, 0.02f});
        }
    }
    const glm::vec3 at(0.02f, 0.12f, 0.07f), size(0.38f, 0.16f, 0.32f);
    // The deck hangs below the floor level and hides the tops of the stilts. It is 0.06 wider and
    // deeper than the house, which leaves a walkway of 0.03 all round.
    kit.Paint(WOOD).Box(at - glm::vec3(0, 0.015f, 0), {0.44f, 0.015f, 0.38f});
    kit.Paint(WOOD * 1.15f).Box(at, size);
    kit.BoxWindows(at, size, 1, {0.06f, 0.06f}, 0.13f);
    kit.Paint(GREY_TILE).CurvedRoof(at + glm::vec3(0, size.y, 0), {0.46f, 0.4f}, 0.13f);
    kit.Paint(LACQUER).Lantern(at + glm::vec3(-0.16f, 0.1f, -0.19f), {0.03f, 0.04f, 0.03f}, LACQUER);
    kit.Paint(WOOD).Steps({-0.3f, 0, -0.1f}, {0.06f, 0.16f}, 0.12f, 4);
    kit.Paint(H::Hex(0x9A7048)).Box({0.26f, 0.012f, -0.28f}, {0.07f, 0.02f, 0.18f});  // boat
}

void Teahouse(ArtKit& kit)
{
    kit.Paint(GREY_BRICK).Box({0, 0, 0.02f}, {0.56f, 0.03f, 0.5f});
    const glm::vec3 at(0, 0.03f, 0.02f);
    kit.Paint(WOOD).Box(at, {0.42f, 0.15f, 0.36f});
    kit.BoxWindows(at, {0.42f, 0.15f, 0.36f}, 1, {0.08f, 0.08f}, 0.13f);
    kit.Paint(LACQUER).Columns(at + glm::vec3(-0.22f, 0, -0.2f), at + glm::vec3(0.22f, 0, -0.2f), 4, 0.012f, 0.15f, 5);
    kit.Paint(GREY_TILE).CurvedRoof(at + glm::vec3(0, 0.15f, 0), {0.56f, 0.5f}, 0.08f);
    // The upper storey starts at 0.22, just under the top of the lower roof at 0.15 + 0.08 = 0.23,
    // so no gap opens between them. The gold ball is likewise sunk slightly into the upper roof,
    // which ends at 0.45.
    kit.Paint(WOOD * 1.1f).Box(at + glm::vec3(0, 0.22f, 0), {0.32f, 0.12f, 0.28f});
    kit.BoxWindows(at + glm::vec3(0, 0.22f, 0), {0.32f, 0.12f, 0.28f}, 1, {0.07f, 0.06f}, 0.1f);
    kit.Paint(GREY_TILE).CurvedRoof(at + glm::vec3(0, 0.34f, 0), {0.44f, 0.4f}, 0.11f);
    kit.Paint(GOLD).Sphere(at + glm::vec3(0, 0.46f, 0), 0.015f, 5, 3);
    for (const float x : {-0.16f, 0.16f})
        kit.Lantern(at + glm::vec3(x, 0.12f, -0.25f), {0.035f, 0.045f, 0.035f}, LACQUER);
}

void HakkaTulou(ArtKit& kit)
{
    // The points are pairs of radius and height: up the outer wall at 0.35, across the top, and
    // down the court side at 0.23. The profile never reaches radius 0, and that leaves the middle
    // open for the hall inside.
    const glm::vec2 ring[4] = {{0.35f, 0}, {0.35f, 0.46f}, {0.23f, 0.46f}, {0.23f, 0}};
    kit.Paint(EARTH).Lathe({0, 0, 0}, ring, 16, 0.0f, false);
    kit.Paint(WOOD).Lathe({0, 0.34f, 0}, std::vector<glm::vec2>{{0.235f, 0.02f}, {0.235f, 0.0f}}, 16, 0.0f, false);
    // The roof's crest at radius 0.29 is midway between the two wall faces. Its edges at 0.38 and
    // 0.21 hang over the outer wall by 0.03 and over the court by 0.02, and dip below the top of
    // the wall.
    kit.Paint(GREY_TILE).Lathe({0, 0.46f, 0}, std::vector<glm::vec2>{{0.38f, -0.015f}, {0.29f, 0.06f}, {0.21f, -0.01f}},
                               16, 0.0f, false);
    for (const float y : {0.22f, 0.31f, 0.4f}) kit.RingWindows({0, 0, 0}, 0.35f, y, 12, {0.03f, 0.03f}, 15.0f);
    kit.Door({0, 0, -0.361f}, FRONT, {0.06f, 0.1f}, SHADOW);
    kit.Paint(EARTH * 0.9f).Box({0, 0, 0}, {0.16f, 0.1f, 0.12f});  // the ancestral hall in the court
    kit.Paint(GREY_TILE).GableRoof({0, 0.1f, 0}, {0.2f, 0.16f}, 0.05f);
    kit.Window({0, 0.05f, -0.061f}, FRONT, {0.05f, 0.05f});
}

void DrumTower(ArtKit& kit)
{
    kit.Paint(GREY_BRICK).ArchWall({0, 0, 0}, {0.66f, 0.24f, 0.46f}, 0.14f, 0.1f, 5);
    kit.Paint(GREY_BRICK * 0.95f).Battlements({0, 0.24f, 0}, {0.66f, 0.46f}, 0.04f);
    const glm::vec3 at(0, 0.24f, 0);
    kit.Paint(LACQUER).Box(at, {0.44f, 0.12f, 0.3f});
    kit.BoxWindows(at, {0.44f, 0.12f, 0.3f}, 1, {0.06f, 0.07f}, 0.1f);
    kit.Columns(at + glm::vec3(-0.24f, 0, -0.17f), at + glm::vec3(0.24f, 0, -0.17f), 5, 0.01f, 0.12f, 4);
    // Starts where the red storey ends, at 0.24 + 0.12 = 0.36. With the 0.26 passed here the roofs
    // end at 0.62.
    DoubleRoof(kit, at + glm::vec3(0, 0.12f, 0), {0.6f, 0.44f}, 0.26f, GREY_TILE, LACQUER);
    kit.Lantern({-0.2f, 0.2f, -0.24f}, {0.04f, 0.05f, 0.04f}, LACQUER);
    kit.Lantern({0.2f, 0.2f, -0.24f}, {0.04f, 0.05f, 0.04f}, LACQUER);
}

void GardenPavilion(ArtKit& kit)
{
    kit.Paint(WATER).Cylinder({0.08f, 0, 0.06f}, 0.32f, 0.012f, 12);
    kit.Rock({-0.22f, 0, 0.22f}, 0.12f, ROCK);
    kit.Rock({0.28f, 0, -0.2f}, 0.08f, ROCK);
    // A rockery holds the pavilion up; a zigzag bridge leads across the pond.
    const glm::vec2 hill[4] = {{0.2f, 0}, {0.18f, 0.12f}, {0.13f, 0.24f}, {0.12f, 0.26f}};
    // The last point's height of 0.26 is also the y of "p", from which the slab, columns, lantern
    // and roof are measured. Raising the rockery means raising "p" as well.
    kit.Paint(ROCK).Lathe({0.08f, 0, 0.08f}, hill, 7, 10.0f);
    const glm::vec3 p(0.08f, 0.26f, 0.08f);
    kit.Paint(MARBLE).Lathe(p, std::vector<glm::vec2>{{0.13f, 0}, {0.13f, 0.02f}}, 6);
    // One column for each side of the hexagonal slab and roof, 60 degrees apart. They start on the
    // slab at 0.02 and are 0.14 tall, which brings them to 0.16, where the roof begins.
    for (int32_t i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * static_cast<float>(i));
        kit.Paint(LACQUER).Cylinder(p + glm::vec3(0.1f * std::cos(a), 0.02f, 0.1f * std::sin(a)), 0.009f, 0.14f, 4);
    }
    kit.Lantern(p + glm::vec3(0, 0.12f, 0), {0.035f, 0.045f, 0.035f}, LACQUER);
    const glm::vec2 roof[4] = {{0.17f, 0}, {0.11f, 0.05f}, {0.06f, 0.12f}, {0.0f, 0.2f}};
    kit.Paint(JADE_TILE).Lathe(p + glm::vec3(0, 0.16f, 0), roof, 6);
    kit.Paint(GOLD).Sphere(p + glm::vec3(0, 0.37f, 0), 0.018f, 5, 3);
    kit.Paint(MARBLE);
    // The two boards lie on the pond's surface at 0.012 and meet at a corner near x = -0.22, z =
    // -0.2, which makes the bend of the bridge.
    kit.Box({-0.12f, 0.012f, -0.18f}, {0.2f, 0.015f, 0.05f});
    kit.Box({-0.24f, 0.012f, -0.3f}, {0.05f, 0.015f, 0.2f});
    kit.Cypress({0.34f, 0, 0.3f}, 0.3f, LEAF * 0.85f);
}

void Pagoda(ArtKit& kit)
{
    kit.Paint(MARBLE).Lathe({0, 0, 0}, std::vector<glm::vec2>{{0.3f, 0}, {0.3f, 0.04f}}, 8, 22.5f);
    // The kit's own Pagoda returns the height at which the tower ends. The spire is set on that
    // value, so it follows when the storeys are changed here.
    const float top = kit.Pagoda({0, 0.04f, 0}, 0.5f, 7, 0.125f, 0.88f, H::Hex(0xE2CFA8), GREY_TILE, 8);
    kit.Paint(GOLD).Spire({0, top, 0}, 0.02f, 0.12f, 4);
}

void YellowCraneTower(ArtKit& kit)
{
    kit.Paint(GREY_BRICK).Box({0, 0, 0}, {0.62f, 0.06f, 0.62f});
    kit.Paint(MARBLE).Railing({0, 0.06f, 0}, {0.62f, 0.62f}, 0.02f);
    float y = 0.06f;
    float w = 0.5f;
    for (int32_t i = 0; i < 5; ++i) {
        const float wall = 0.1f;
        kit.Paint(LACQUER).Box({0, y, 0}, {w * 0.66f, wall, w * 0.66f});
        kit.BoxWindows({0, y, 0}, {w * 0.66f, wall, w * 0.66f}, 1, {w * 0.1f, wall * 0.5f}, w * 0.16f);
        // Wings on each side give the cross-shaped plan its many eaves.
        if (i < 3) {
            // Two crossing arms per storey, 0.86 of w long and 0.3 wide, reach beyond the core's
            // 0.66. They are only 0.8 as high as the wall, so their eaves form a separate layer
            // below the storey's main roof.
            kit.Paint(LACQUER).Box({0, y, 0}, {w * 0.86f, wall * 0.8f, w * 0.3f});
            kit.Box({0, y, 0}, {w * 0.3f, wall * 0.8f, w * 0.86f});
            kit.Paint(IMPERIAL).CurvedRoof({0, y + wall * 0.8f, 0}, {w * 1.02f, w * 0.42f}, 0.05f);
            kit.CurvedRoof({0, y + wall * 0.8f, 0}, {w * 0.42f, w * 1.02f}, 0.05f);
        }
        kit.Paint(IMPERIAL).CurvedRoof({0, y + wall, 0}, {w * 0.92f, w * 0.92f}, 0.07f);
        // The step is 0.015 less than wall plus roof (0.1 + 0.07), so each storey starts inside
        // the roof below, and so does the spire after the loop. Starting at 0.06, five steps end
        // at y = 0.835.
        y += wall + 0.055f;
        w *= 0.86f;
    }
    kit.Paint(GOLD).Spire({0, y, 0}, 0.022f, 0.17f, 3);
}

// --- landmarks

void TempleOfHeaven(ArtKit& kit)
{
    float y = 0.0f;
    for (int32_t i = 0; i < 3; ++i) {
        const float r = 0.4f - 0.06f * static_cast<float>(i);
        kit.Paint(MARBLE * (1.0f - 0.03f * static_cast<float>(i))).Cylinder({0, y, 0}, r, 0.045f, 20);
        // A thin rail on the rim of the terrace: up 0.012, inwards 0.01 and down again. Its
        // underside is left open because it rests on the marble.
        kit.Paint(MARBLE).Lathe({0, y + 0.045f, 0},
                                std::vector<glm::vec2>{{r, 0}, {r, 0.012f}, {r - 0.01f, 0.012f}, {r - 0.01f, 0}}, 20,
                                0.0f, false);
        y += 0.045f;
    }
    kit.Paint(MARBLE).Steps({0, 0, -0.34f}, {0.08f, 0.14f}, 0.12f, 4);
    // The hall: red columns and three blue roofs, each over a red drum.
    const float radii[3] = {0.22f, 0.18f, 0.14f};
    for (int32_t i = 0; i < 3; ++i) {
        const float r = radii[i];
        kit.Paint(LACQUER).Cylinder({0, y, 0}, r * 0.78f, 0.11f, 16);
        kit.RingWindows({0, y, 0}, r * 0.78f, 0.055f, 8, {0.03f, 0.05f}, 22.5f);
        // The roof's bend at 0.05 meets the base of the next drum, since the loop steps by 0.11 +
        // 0.05 = 0.16. There the first roof still has a radius of 0.165, wider than the next
        // drum's 0.14, so the drum seems to grow out of the tiles.
        const glm::vec2 roof[3] = {{r + 0.04f, 0}, {r * 0.75f, 0.05f}, {r * 0.4f, 0.09f}};
        kit.Paint(HEAVEN_BLUE).Lathe({0, y + 0.11f, 0}, roof, 16);
        // Just 0.001 wider than the eave, so the gold shows as a thin line round its edge.
        kit.Paint(GOLD).Cylinder({0, y + 0.11f, 0}, r + 0.041f, 0.008f, 16);
        y += 0.16f;
    }
    kit.Paint(HEAVEN_BLUE).Cone({0, y - 0.07f, 0}, 0.06f, 0.08f, 12);
    kit.Paint(GOLD).Spire({0, y, 0}, 0.02f, 0.1f, 2);
}

void PotalaPalace(ArtKit& kit)
{
    const glm::vec2 hill[4] = {{0.36f, 0}, {0.33f, 0.1f}, {0.26f, 0.18f}, {0.2f, 0.2f}};
    kit.Paint(H::Hex(0x9C8A70)).Lathe({0, 0, 0.08f}, hill, 8, 22.5f);
    // The White Palace wings step up the hill; the Red Palace crowns them.
    const glm::vec3 white = H::Hex(0xF4F0E6);
    kit.Paint(white).TaperedBox({0, 0.05f, -0.06f}, {0.76f, 0.3f}, {0.7f, 0.26f}, 0.28f);
    // BoxWindows takes an upright box while these walls lean inwards, so the size lies between the
    // foot and the top of the walls: 0.72 between 0.76 and 0.7. Change it together with the
    // TaperedBox above.
    kit.BoxWindows({0, 0.05f, -0.06f}, {0.72f, 0.28f, 0.28f}, 4, {0.025f, 0.03f}, 0.06f,
                   ArtKit::FRONT | ArtKit::LEFT | ArtKit::RIGHT);
    kit.Paint(white).TaperedBox({0, 0.33f, 0.02f}, {0.6f, 0.28f}, {0.56f, 0.26f}, 0.1f);
    kit.Paint(LACQUER_DARK).TaperedBox({0, 0.33f, -0.02f}, {0.26f, 0.24f}, {0.24f, 0.22f}, 0.26f);
    kit.BoxWindows({0, 0.33f, -0.02f}, {0.25f, 0.26f, 0.23f}, 3, {0.025f, 0.035f}, 0.055f,
                   ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(SHADOW).Box({0, 0.59f, -0.02f}, {0.27f, 0.02f, 0.25f});
    kit.Paint(GOLD);
    for (const float x : {-0.08f, 0.08f}) {
        kit.Pyramid({x, 0.61f, 0.0f}, {0.07f, 0.07f}, 0.06f);
        kit.CurvedRoof({x, 0.61f, 0.0f}, {0.09f, 0.09f}, 0.05f);
    }
    kit.Paint(white).Steps({0.25f, 0, -0.3f}, {0.08f, 0.14f}, 0.1f, 4);
}

void OrientalPearlTower(ArtKit& kit)
{
    kit.Paint(STEEL).Cylinder({0, 0, 0}, 0.2f, 0.03f, 12);
    // Three slanting legs, three upright columns, then the spheres along the shaft.
    for (int32_t i = 0; i < 3; ++i) {
        // Legs and columns share the angles 90, 210 and 330 degrees. The legs meet at 0.36, inside
        // the big sphere that spans 0.19 to 0.49, and the columns end at 1.0, inside the upper one
        // from 0.88 to 1.08, so the spheres cover the joints.
        const float a = glm::radians(90.0f + 120.0f * static_cast<float>(i));
        const glm::vec3 foot(0.3f * std::cos(a), 0, 0.3f * std::sin(a));
        kit.Paint(STEEL).Beam(foot, glm::vec3(0, 0.36f, 0), 0.035f);
        kit.Cylinder(glm::vec3(0.06f * std::cos(a), 0, 0.06f * std::sin(a)), 0.025f, 1.0f, 6);
    }
    kit.Paint(PEARL).Sphere({0, 0.34f, 0}, 0.15f, 14, 8);
    kit.RingWindows({0, 0.34f, 0}, 0.15f, 0.0f, 10, {0.03f, 0.03f});
    for (const float y : {0.55f, 0.65f, 0.75f}) kit.Paint(PEARL * 1.05f).Sphere({0, y, 0}, 0.04f, 8, 4);
    kit.Paint(PEARL).Sphere({0, 0.98f, 0}, 0.1f, 12, 7);
    kit.RingWindows({0, 0.98f, 0}, 0.1f, 0.0f, 8, {0.025f, 0.025f});
    kit.Paint(STEEL).Cylinder({0, 1.0f, 0}, 0.035f, 0.18f, 8);
    kit.Paint(PEARL).Sphere({0, 1.2f, 0}, 0.045f, 8, 4);
    kit.Paint(STEEL).Cone({0, 1.22f, 0}, 0.02f, 0.3f, 6);
}

void ForbiddenCity(ArtKit& kit)
{
    // The Hall of Supreme Harmony on its three marble terraces, a gate and red walls in front.
    kit.Paint(LACQUER_DARK).Box({0, 0, -0.36f}, {0.84f, 0.1f, 0.04f});
    kit.Paint(IMPERIAL).CurvedRoof({0, 0.1f, -0.36f}, {0.86f, 0.07f}, 0.03f);
    kit.Paint(LACQUER).Box({0, 0, -0.36f}, {0.16f, 0.14f, 0.08f});
    kit.Door({0, 0, -0.401f}, FRONT, {0.06f, 0.09f}, SHADOW);
    kit.Paint(IMPERIAL).CurvedRoof({0, 0.14f, -0.36f}, {0.22f, 0.12f}, 0.05f);
    // The return value, 0.15 here, sets both the height of the steps and the floor of the hall, so
    // a change of levels or rise carries through to the roofs.
    const float top = Terraces(kit, {0, 0, 0.06f}, {0.8f, 0.6f}, 3, 0.05f);
    kit.Paint(MARBLE).Steps({0, 0, -0.28f}, {0.1f, 0.12f}, top, 5);
    const glm::vec3 at(0, top, 0.08f), size(0.54f, 0.16f, 0.34f);
    kit.Paint(LACQUER).Box(at, size);
    kit.BoxWindows(at, size, 1, {0.05f, 0.09f}, 0.075f, ArtKit::FRONT | ArtKit::LEFT | ArtKit::RIGHT);
    kit.Columns(at + glm::vec3(-0.28f, 0, -0.19f), at + glm::vec3(0.28f, 0, -0.19f), 8, 0.01f, size.y, 5);
    DoubleRoof(kit, at + glm::vec3(0, size.y, 0), {0.7f, 0.48f}, 0.3f, IMPERIAL, LACQUER);
    kit.Lamp({-0.34f, 0, -0.24f}, 0.1f);
    kit.Lamp({0.34f, 0, -0.24f}, 0.1f);
}

void ShanghaiTower(ArtKit& kit)
{
    kit.Paint(STEEL).Box({0, 0, 0}, {0.5f, 0.05f, 0.5f});
    // A rounded triangle that turns and narrows as it rises.
    const int32_t segments = 14;
    const float height = 1.72f;
    for (int32_t i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        // r1 uses the next segment's t, so it equals that segment's r0 and the outline has no
        // jumps. The radius goes from 0.23 at the foot to 0.23 * 0.55 = 0.1265 at the top.
        const float r0 = 0.23f * (1.0f - 0.45f * t), r1 = 0.23f * (1.0f - 0.45f * (t + 1.0f / segments));
        const float y = 0.05f + height * t;
        kit.Push();
        // Each segment turns 120 / 14, about 8.6 degrees, further than the one below. Push and Pop
        // confine this to one segment; without them the heights and angles would add up.
        kit.Translate({0, y, 0}).RotateY(-120.0f * t);
        kit.Paint(i % 2 ? GLASS : GLASS * 0.92f).Frustum({0, 0, 0}, r0, r1, height / segments, 9);
        // The segments are turned against each other, so their edges do not line up. This band,
        // 0.004 wider than the glass, covers the seam.
        kit.Paint(STEEL).Cylinder({0, height / segments - 0.008f, 0}, r1 + 0.004f, 0.008f, 9);
        kit.RingWindows({0, 0, 0}, (r0 + r1) * 0.5f, height / segments * 0.5f, 3, {r1 * 0.5f, height / segments * 0.3f},
                        20.0f);
        kit.Pop();
    }
    kit.Paint(STEEL).Cone({0, 0.05f + height, 0}, 0.1f, 0.12f, 9);
}

void GreatWall(ArtKit& kit)
{
    // A ridge of green peaks; the wall climbs from crest to crest between watchtowers.
    const glm::vec3 crest[5] = {{-0.36f, 0.04f, -0.3f},
                                {-0.16f, 0.2f, -0.1f},
                                {0.02f, 0.3f, 0.0f},
                                {0.16f, 0.56f, 0.16f},
                                {0.34f, 0.34f, 0.28f}};
    for (int32_t i = 1; i < 5; ++i) {
        const float h = crest[i].y;
        // Keeps the foot of each peak within 0.43 of the centre along x and z. The last crest, at
        // x = 0.34, gets only 0.43 - 0.34 = 0.09, while the others get the full 0.22. A crest
        // placed beyond 0.43 would give a negative radius.
        const float r = std::min(0.22f, 0.43f - std::max(std::abs(crest[i].x), std::abs(crest[i].z)));
        const glm::vec2 peak[4] = {{r, 0}, {r * 0.68f, h * 0.6f}, {r * 0.27f, h * 0.92f}, {0.0f, h}};
        kit.Paint(MOUNTAIN * (0.94f + 0.04f * static_cast<float>(i % 2)))
            .Lathe({crest[i].x, 0, crest[i].z}, peak, 7, 40.0f * static_cast<float>(i));
    }
    for (int32_t i = 0; i + 1 < 5; ++i) {
        const glm::vec3 a = crest[i], b = crest[i + 1];
        const int32_t pieces = 3;
        for (int32_t k = 0; k < pieces; ++k) {
            // The end of one piece is the start of the next, so the wall runs on unbroken. The
            // cast keeps the division from being done in whole numbers, which would give 0 for
            // each k here.
            const glm::vec3 p0 = glm::mix(a, b, static_cast<float>(k) / pieces);
            const glm::vec3 p1 = glm::mix(a, b, static_cast<float>(k + 1) / pieces);
            const glm::vec3 up(0, 0.04f, 0);
            kit.Paint(GREY_BRICK).Wall(p0 - up, p1 - up, 0.1f, 0.055f);
            // The parapet covers only the first half of each piece, which gives the wall its
            // toothed top. It sits at 0.06 because the wall starts 0.04 below the crest line and
            // is 0.1 high.
            kit.Paint(GREY_BRICK * 0.88f)
                .Wall(p0 + glm::vec3(0, 0.06f, 0), glm::mix(p0, p1, 0.5f) + glm::vec3(0, 0.06f, 0), 0.02f, 0.06f);
        }
    }
    // Indices into crest: the towers stand at the low end, in the middle and on the highest peak.
    // The last of them alone gets the tiled roof below.
    for (const int32_t i : {0, 2, 3}) {
        const glm::vec3 p = crest[i];
        kit.Paint(GREY_BRICK).Box(p - glm::vec3(0, 0.05f, 0), {0.12f, 0.2f, 0.12f});
        kit.Battlements(p + glm::vec3(0, 0.15f, 0), {0.12f, 0.12f}, 0.02f);
        kit.Window(p + glm::vec3(0, 0.08f, -0.061f), FRONT, {0.03f, 0.045f});
        kit.Window(p + glm::vec3(-0.061f, 0.08f, 0), LEFT, {0.03f, 0.045f});
    }
    kit.Paint(GREY_TILE).CurvedRoof(crest[3] + glm::vec3(0, 0.15f, 0), {0.11f, 0.11f}, 0.06f);
    kit.Pine({-0.32f, 0, 0.26f}, 0.24f);
    kit.Pine({0.32f, 0, -0.3f}, 0.2f);
    kit.Pine({-0.05f, 0, -0.34f}, 0.16f);
}

// The position is the tier: entry 0 is tier 1, and the landmarks start at entry 9, tier 10.
// Inserting or moving a line changes what the later tiers show.
constexpr BuildingRecipe TIERS[] = {
    {"Farm Cottage", FarmCottage},
    {"Courtyard House", CourtyardHouse},
    {"Stilt House", StiltHouse},
    {"Teahouse", Teahouse},
    {"Hakka Tulou", HakkaTulou},
    {"Drum Tower", DrumTower},
    {"Garden Pavilion", GardenPavilion},
    {"Pagoda", Pagoda},
    {"Yellow Crane Tower", YellowCraneTower},
    {"Temple of Heaven", TempleOfHeaven},
    {"Potala Palace", PotalaPalace},
    {"Oriental Pearl Tower", OrientalPearlTower},
    {"Forbidden City", ForbiddenCity},
    {"Shanghai Tower", ShanghaiTower},
    {"Great Wall", GreatWall},
};
}  // namespace

const CountryBuildings& ChinaBuildings::Get()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The span only points at TIERS, which must therefore remain a static array.
    static const CountryBuildings buildings{H::Hex(0x9E958A), H::Hex(0xD8CFBF), TIERS};
    return buildings;
}
