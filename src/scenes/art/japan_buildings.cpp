/*
 * Builds sixteen buildings out of simple solids by sending shape calls to an ArtKit. One function
 * per building holds its sizes and places as literal numbers, and a table pairs each function with
 * a name; Get hands out that table along with two colours. The functions share nothing but the
 * kit, whose paint colour stays in force until it is set again, so the order of calls decides a
 * shape's colour. Parts are stacked by hand: where one shape ends the next begins, so a changed
 * height has to be followed upward through the numbers after it.
 */
#include "scenes/art/japan_buildings.h"

#include <cmath>
#include <vector>

namespace {
using H = ArtKit;
// These constants are evaluated at compile time, so Hex has to stay constexpr. Recipes multiply a
// colour by a factor to get a darker or lighter shade of it, as in DARK_WOOD * 0.7f.
constexpr glm::vec3 HINOKI = H::Hex(0xB07E52);
constexpr glm::vec3 DARK_WOOD = H::Hex(0x5C4232);
constexpr glm::vec3 PLASTER = H::Hex(0xF4F1E8);
constexpr glm::vec3 KAWARA = H::Hex(0x5C6776);
constexpr glm::vec3 THATCH = H::Hex(0xAE9462);
constexpr glm::vec3 VERMILION = H::Hex(0xDB4A30);
constexpr glm::vec3 GOLD = H::Hex(0xEDBE44);
constexpr glm::vec3 COPPER_GREEN = H::Hex(0x6FAF98);
constexpr glm::vec3 SAKURA = H::Hex(0xF4B6C6);
constexpr glm::vec3 MAPLE = H::Hex(0xD8553A);
constexpr glm::vec3 MOSS = H::Hex(0x7BA860);
constexpr glm::vec3 STONE = H::Hex(0xA9A59B);
constexpr glm::vec3 WATER = H::Hex(0x5AA9CA);
constexpr glm::vec3 INDIGO = H::Hex(0x33487C);
constexpr glm::vec3 TOWER_RED = H::Hex(0xE5532E);
constexpr glm::vec3 WHITE = H::Hex(0xF5F5F0);
constexpr glm::vec3 SKY_WHITE = H::Hex(0xE4ECF2);
constexpr glm::vec3 STEEL = H::Hex(0xB9C2CC);
constexpr glm::vec3 HILL = H::Hex(0x6E9A58);
constexpr glm::vec3 RICE = H::Hex(0x9CC46A);
// Outward directions for Window and Door: the front of a building looks toward negative z, its
// left side toward negative x. They are vectors, unlike ArtKit::FRONT and ArtKit::LEFT, which are
// flags joined with | for BoxWindows.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// Every measure is a share of the height, so the gate keeps its proportions at any size. For
// height 0.3 the width w is 0.33 and the posts stand about 0.119 to either side of base.
void Torii(ArtKit& kit, glm::vec3 base, float height, glm::vec3 color)
{
    const float w = height * 1.1f;
    kit.Paint(color);
    for (const float side : {-1.0f, 1.0f})
        kit.Cylinder(base + glm::vec3(side * w * 0.36f, 0, 0), height * 0.05f, height, 6);
    // The tie beam reaches 0.473 of the height to each side, while the outer faces of the posts
    // are at 0.446, so its ends stick out past them.
    kit.Box(base + glm::vec3(0, height * 0.72f, 0), {w * 0.86f, height * 0.06f, height * 0.06f});
    // The dark cap runs from 0.94 to 1.02 of the height and the red beam below it from 0.88 to
    // 0.95. The overlap leaves no gap, and the post tops at 1.0 end inside the cap.
    kit.Paint(DARK_WOOD * 0.7f).Box(base + glm::vec3(0, height * 0.94f, 0), {w * 1.1f, height * 0.08f, height * 0.1f});
    kit.Paint(color).Box(base + glm::vec3(0, height * 0.88f, 0), {w, height * 0.07f, height * 0.08f});
}

// Stacks post, slab, light box and roof as shares of the height. The roof starts at 0.78, which is
// the box's 0.66 plus half of its 0.24 side, and ends at 1.0.
void StoneLantern(ArtKit& kit, glm::vec3 base, float height)
{
    kit.Paint(STONE).Cylinder(base, height * 0.12f, height * 0.5f, 6);
    kit.Box(base + glm::vec3(0, height * 0.5f, 0), {height * 0.36f, height * 0.06f, height * 0.36f});
    // Lantern takes its colour as an argument, so the roof after it sets the paint again and does
    // not rely on what the call leaves behind.
    kit.Lantern(base + glm::vec3(0, height * 0.66f, 0), glm::vec3(height * 0.24f), STONE);
    kit.Paint(STONE).Pyramid(base + glm::vec3(0, height * 0.78f, 0), {height * 0.44f, height * 0.44f}, height * 0.22f);
}

// A hip-and-gable roof: a curved hip roof below a small gable.
void Irimoya(ArtKit& kit, glm::vec3 base, glm::vec2 size, float height, glm::vec3 tile)
{
    // The hip part rises to 0.65 of the height but the gable starts at 0.5, so the foot of the
    // gable is sunk in the slope. The gable then ends at exactly the full height, which callers
    // use to place things on the ridge.
    kit.Paint(tile).CurvedRoof(base, size, height * 0.65f, 0.45f);
    kit.GableRoof(base + glm::vec3(0, height * 0.5f, 0), size * glm::vec2(0.62f, 0.5f), height * 0.5f);
}

// --- tier 1 to 9

void MinkaFarmhouse(ArtKit& kit)
{
    // The house is pushed back to z 0.06, which puts its front wall at -0.07 and leaves room for
    // the rice field that begins at -0.23.
    const glm::vec3 at(0, 0, 0.06f);
    kit.Paint(DARK_WOOD).Box(at, {0.38f, 0.11f, 0.26f});
    // The band is 0.005 wider and deeper than the wall, so it stands 0.0025 proud on each side.
    // With equal sizes the two surfaces would share a plane and flicker.
    kit.Paint(PLASTER).Box(at + glm::vec3(0, 0.03f, 0), {0.385f, 0.05f, 0.265f});
    kit.Paint(THATCH).HipRoof(at + glm::vec3(0, 0.11f, 0), {0.46f, 0.34f}, 0.14f);
    // The small gable spans 0.2 to 0.26 while the hip roof peaks at 0.25, so it grows out of the
    // thatch and tops it by 0.01.
    kit.Paint(THATCH * 0.9f).GableRoof(at + glm::vec3(0, 0.2f, 0), {0.16f, 0.12f}, 0.06f);
    kit.Door(at + glm::vec3(0.06f, 0, -0.131f), FRONT, {0.08f, 0.08f}, PLASTER * 0.9f);
    kit.Window(at + glm::vec3(-0.1f, 0.06f, -0.131f), FRONT, {0.07f, 0.04f});
    kit.Window(at + glm::vec3(-0.191f, 0.06f, 0), LEFT, {0.07f, 0.04f});
    kit.Paint(RICE).Box({0.0f, 0, -0.3f}, {0.6f, 0.012f, 0.14f});
}

void MachiyaTownhouse(ArtKit& kit)
{
    // Half of the size gives the wall faces: 0.22 to the front and 0.14 to the left. Panes and
    // doors below use -0.221, -0.222 and -0.141, a hair outside the wall, so a change of size must
    // be carried into those numbers.
    const glm::vec3 at(0.04f, 0, 0.04f), size(0.28f, 0.22f, 0.44f);
    kit.Paint(DARK_WOOD).Box(at, size);
    // The eave reaches from z -0.25 to -0.15 around the wall face at -0.22, so only its front 0.03
    // shows and the rest is buried in the house.
    kit.Paint(KAWARA).CurvedRoof(at + glm::vec3(0, 0.12f, -0.2f), {0.32f, 0.1f}, 0.035f);  // the eave over the shop
    kit.Paint(KAWARA).GableRoof(at + glm::vec3(0, size.y, 0), {0.34f, 0.48f}, 0.08f);
    // The slatted front with its lit paper panes, a noren at the door.
    kit.Window(at + glm::vec3(0.05f, 0.06f, -0.221f), FRONT, {0.12f, 0.08f});
    kit.Window(at + glm::vec3(0, 0.18f, -0.221f), FRONT, {0.2f, 0.05f});
    kit.Paint(HINOKI);
    // Seven slats run from -0.09 to 0.09 across the 0.2 wide upper window. At z -0.226 they stand
    // in front of the glass, and their span from 0.155 to 0.205 equals the height of the pane.
    for (int32_t i = 0; i < 7; ++i)
        kit.Box(at + glm::vec3(-0.09f + 0.03f * static_cast<float>(i), 0.155f, -0.226f), {0.006f, 0.05f, 0.006f});
    kit.Door(at + glm::vec3(-0.08f, 0.04f, -0.222f), FRONT, {0.07f, 0.06f}, INDIGO);
    kit.Window(at + glm::vec3(-0.141f, 0.16f, 0.05f), LEFT, {0.08f, 0.06f});
    // The storehouse ends at x -0.17 and the townhouse begins at -0.10, which leaves a narrow
    // alley of 0.07 between them.
    kit.Paint(PLASTER).Box({-0.24f, 0, 0.1f}, {0.14f, 0.14f, 0.3f});  // the storehouse next door
    kit.Paint(KAWARA).GableRoof({-0.24f, 0.14f, 0.1f}, {0.16f, 0.32f}, 0.06f);
}

void GasshoHouse(ArtKit& kit)
{
    kit.Paint(RICE).Box({0, 0, -0.28f}, {0.8f, 0.012f, 0.22f});
    const glm::vec3 at(0.02f, 0, 0.08f);
    kit.Paint(DARK_WOOD).Box(at, {0.3f, 0.08f, 0.4f});
    // A rise of 0.3 over a half width of 0.18 gives a slope of about 59 degrees, far steeper than
    // the other roofs here.
    kit.Paint(THATCH).GableRoof(at + glm::vec3(0, 0.08f, 0), {0.36f, 0.44f}, 0.3f);
    // The triangle that closes the gable end is kept smaller than the thatch around it: half width
    // 0.15 against 0.18, peak 0.26 against 0.3.
    kit.Paint(DARK_WOOD * 1.3f)
        .Prism(at + glm::vec3(0, 0.08f, -0.2f), std::vector<glm::vec2>{{-0.15f, 0}, {0.15f, 0}, {0, 0.26f}}, 0.01f);
    // These windows sit on the triangular panel and so lie further out, at -0.207, than the door
    // at -0.201, which belongs to the flat wall whose face is at -0.2.
    kit.Window(at + glm::vec3(0, 0.12f, -0.207f), FRONT, {0.1f, 0.04f});
    kit.Window(at + glm::vec3(0, 0.2f, -0.207f), FRONT, {0.05f, 0.035f});
    kit.Door(at + glm::vec3(-0.06f, 0, -0.201f), FRONT, {0.06f, 0.07f}, PLASTER * 0.9f);
    kit.Conifer({-0.3f, 0, 0.3f}, 0.28f, HILL);
}

void SushiShop(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f), size(0.46f, 0.22f, 0.32f);
    kit.Paint(HINOKI).Box(at, size);
    kit.Paint(KAWARA).CurvedRoof(at + glm::vec3(0, size.y, 0), {0.54f, 0.4f}, 0.05f);
    // The upper storey starts 0.02 above the wall top, inside the 0.05 high skirt roof, so its
    // lower edge is hidden. Its own roof begins at 0.02 + 0.1 = 0.12 above the wall.
    kit.Paint(PLASTER).Box(at + glm::vec3(0.04f, size.y + 0.02f, 0.04f), {0.32f, 0.1f, 0.22f});
    // Position and size repeat those of the box just drawn. The two calls have to change together
    // or the windows leave the walls.
    kit.BoxWindows(at + glm::vec3(0.04f, size.y + 0.02f, 0.04f), {0.32f, 0.1f, 0.22f}, 1, {0.06f, 0.045f}, 0.1f);
    kit.Paint(KAWARA).GableRoof(at + glm::vec3(0.04f, size.y + 0.12f, 0.04f), {0.38f, 0.28f}, 0.07f);
    kit.Window(at + glm::vec3(0.1f, 0.09f, -0.161f), FRONT, {0.16f, 0.1f});
    // Three cloth strips at x -0.16, -0.11 and -0.06, each 0.045 wide, leave slits of 0.005. They
    // start at 0.08 above the ground because they hang and do not reach the floor.
    for (int32_t i = 0; i < 3; ++i) {
        kit.Door(at + glm::vec3(-0.16f + 0.05f * static_cast<float>(i), 0.08f, -0.162f), FRONT, {0.045f, 0.08f},
                 INDIGO);  // the noren
    }
    kit.Paint(WHITE).Box(at + glm::vec3(0, 0.19f, -0.17f), {0.2f, 0.04f, 0.01f});  // the sign board
    // The board's front face is at -0.175, so the strip of lettering, 0.002 thick around -0.176,
    // lies directly on it.
    kit.Paint(DARK_WOOD).Box(at + glm::vec3(0, 0.2f, -0.176f), {0.12f, 0.015f, 0.002f});
    kit.Lantern(at + glm::vec3(-0.21f, 0.12f, -0.2f), {0.04f, 0.06f, 0.04f}, VERMILION);
    kit.Lantern(at + glm::vec3(0.21f, 0.12f, -0.2f), {0.04f, 0.06f, 0.04f}, VERMILION);
    kit.Paint(DARK_WOOD).Box({0.3f, 0, -0.26f}, {0.08f, 0.04f, 0.08f});  // a bench
    kit.BlossomTree({-0.3f, 0, 0.3f}, 0.3f, SAKURA);
}

void RyokanInn(ArtKit& kit)
{
    // The wing b reaches to x -0.1 and the main house a starts at -0.13, so the two overlap by
    // 0.03 and read as one joined building.
    const glm::vec3 a(0.08f, 0, 0.12f), b(-0.2f, 0, 0.1f);
    kit.Paint(PLASTER).Box(a, {0.42f, 0.15f, 0.28f});
    kit.Paint(DARK_WOOD).Box(a + glm::vec3(0, 0.15f, 0), {0.44f, 0.14f, 0.3f});
    kit.BoxWindows(a, {0.42f, 0.29f, 0.28f}, 2, {0.06f, 0.05f}, 0.1f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(KAWARA).CurvedRoof(a + glm::vec3(0, 0.15f, 0), {0.5f, 0.36f}, 0.04f);
    Irimoya(kit, a + glm::vec3(0, 0.29f, 0), {0.5f, 0.36f}, 0.16f, KAWARA);
    kit.Paint(PLASTER).Box(b, {0.2f, 0.12f, 0.36f});
    kit.Window(b + glm::vec3(-0.101f, 0.06f, 0), LEFT, {0.1f, 0.05f});
    kit.Paint(KAWARA).CurvedRoof(b + glm::vec3(0, 0.12f, 0), {0.26f, 0.42f}, 0.08f);
    kit.Paint(WATER).Cylinder({-0.16f, 0, -0.28f}, 0.1f, 0.01f, 9);  // the garden pond
    StoneLantern(kit, {0.06f, 0, -0.26f}, 0.1f);
    kit.Pine({0.32f, 0, -0.3f}, 0.2f);
}

void ShintoShrine(ArtKit& kit)
{
    kit.Paint(STONE).Box({0, 0, -0.1f}, {0.08f, 0.008f, 0.6f});  // the approach
    Torii(kit, {0, 0, -0.3f}, 0.3f, VERMILION);
    const glm::vec3 hall(0, 0, 0.16f);
    kit.Paint(STONE).Box(hall, {0.4f, 0.06f, 0.34f});
    // The flight fills z -0.07 to -0.01 and ends at the front edge of the platform. Its 0.06 rise
    // equals the platform's height, so the top step is level with the floor.
    kit.Paint(STONE).Steps(hall + glm::vec3(0, 0, -0.2f), {0.1f, 0.06f}, 0.06f, 3);
    kit.Paint(PLASTER).Box(hall + glm::vec3(0, 0.06f, 0), {0.28f, 0.18f, 0.22f});
    kit.Paint(VERMILION).Columns(hall + glm::vec3(-0.14f, 0.06f, -0.13f), hall + glm::vec3(0.14f, 0.06f, -0.13f), 4,
                                 0.01f, 0.18f, 5);
    kit.Window(hall + glm::vec3(0, 0.14f, -0.111f), FRONT, {0.12f, 0.08f});
    // The roof is moved 0.02 forward to cover the row of columns in front of the wall. Its ridge
    // is at 0.24 + 0.21 = 0.45, where the gold bar is laid.
    kit.Paint(DARK_WOOD).GableRoof(hall + glm::vec3(0, 0.24f, -0.02f), {0.38f, 0.36f}, 0.21f);
    kit.Paint(GOLD).Box(hall + glm::vec3(0, 0.45f, -0.02f), {0.3f, 0.012f, 0.02f});
    for (const float side : {-1.0f, 1.0f})
        kit.Paint(STONE).Box({side * 0.1f, 0, -0.02f}, {0.05f, 0.06f, 0.07f});  // guardian dogs
    kit.Conifer({-0.32f, 0, 0.32f}, 0.32f, HILL);
    kit.Conifer({0.32f, 0, 0.3f}, 0.28f, HILL * 0.9f);
}

void TeaHouse(ArtKit& kit)
{
    // A lathe profile lists radius and height from the ground up and is spun round the vertical
    // axis. The final radius of 0 closes the hill in a point at 0.27.
    const glm::vec2 hill[4] = {{0.36f, 0}, {0.3f, 0.14f}, {0.2f, 0.24f}, {0.0f, 0.27f}};
    kit.Paint(MOSS).Lathe({0.04f, 0, 0.04f}, hill, 9, 5.0f);
    // The floor is set at 0.245, below the 0.27 summit, so the hilltop disappears inside the
    // house. At 0.27 the corners would hang over the falling slope, which is at about 0.243 there.
    const glm::vec3 at(0.06f, 0.245f, 0.06f);
    kit.Paint(PLASTER).Box(at, {0.22f, 0.12f, 0.2f});
    kit.Paint(HINOKI).Box(at + glm::vec3(0, 0.12f, 0), {0.23f, 0.012f, 0.21f});
    kit.Window(at + glm::vec3(-0.03f, 0.06f, -0.101f), FRONT, {0.1f, 0.07f});
    kit.Window(at + glm::vec3(-0.111f, 0.06f, 0), LEFT, {0.07f, 0.06f});
    kit.Paint(THATCH).HipRoof(at + glm::vec3(0, 0.13f, 0), {0.3f, 0.28f}, 0.14f);
    kit.Paint(STONE);
    for (int32_t i = 0; i < 4; ++i)
        kit.Cylinder({-0.26f + 0.07f * static_cast<float>(i), 0.02f + 0.04f * static_cast<float>(i),
                      -0.26f + 0.07f * static_cast<float>(i)},
                     0.03f, 0.02f, 6);
    kit.RoundTree({-0.24f, 0.06f, 0.22f}, 0.3f, MAPLE);
    StoneLantern(kit, {0.28f, 0.02f, -0.22f}, 0.1f);
}

void FiveStoryPagoda(ArtKit& kit)
{
    kit.Paint(STONE).Box({0, 0, 0}, {0.44f, 0.04f, 0.44f});
    // Pagoda returns the height at which it ends, measured from the ground and not from its own
    // base, so the spire takes it as it is. A change in storeys moves the spire along.
    const float top = kit.Pagoda({0, 0.04f, 0}, 0.42f, 5, 0.12f, 0.9f, VERMILION, KAWARA, 4);
    kit.Paint(GOLD).Spire({0, top, 0}, 0.018f, 0.16f, 6);
    kit.BlossomTree({-0.32f, 0, 0.3f}, 0.26f, SAKURA);
}

void Itsukushima(ArtKit& kit)
{
    kit.Paint(WATER).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    const glm::vec2 hill[4] = {{0.22f, 0}, {0.19f, 0.16f}, {0.12f, 0.28f}, {0.0f, 0.31f}};
    kit.Paint(HILL).Lathe({0.2f, 0, 0.2f}, hill, 8, 0.0f);
    // The pagoda starts 0.02 below the hill's 0.31 summit, which sinks the rounded top into its
    // floor.
    const float top = kit.Pagoda({0.2f, 0.29f, 0.2f}, 0.16f, 5, 0.092f, 0.88f, VERMILION, KAWARA, 4);
    kit.Paint(GOLD).Spire({0.2f, top, 0.2f}, 0.01f, 0.08f, 4);
    // The shrine galleries on stilts over the water.
    const glm::vec3 hall(-0.08f, 0.03f, 0.14f);
    // The deck fills the 0.03 between the ground and the hall floor, so its lowest 0.01 stands in
    // the water. It is 0.04 larger than the hall in both directions, which gives the columns a rim
    // to stand on.
    kit.Paint(VERMILION).Box(hall - glm::vec3(0, 0.03f, 0), {0.34f, 0.03f, 0.2f});
    kit.Paint(PLASTER).Box(hall, {0.3f, 0.08f, 0.16f});
    kit.Paint(VERMILION).Columns(hall + glm::vec3(-0.15f, 0, -0.09f), hall + glm::vec3(0.15f, 0, -0.09f), 5, 0.008f,
                                 0.08f, 4);
    kit.Window(hall + glm::vec3(0, 0.045f, -0.081f), FRONT, {0.14f, 0.05f});
    kit.Paint(HINOKI * 0.8f).CurvedRoof(hall + glm::vec3(0, 0.08f, 0), {0.36f, 0.22f}, 0.06f);
    // The great torii standing in the sea.
    Torii(kit, {-0.16f, 0.01f, -0.2f}, 0.34f, VERMILION);
    kit.Lantern({0.1f, 0.06f, -0.1f}, {0.025f, 0.035f, 0.025f}, VERMILION);
}

// --- landmarks

void KinkakuJi(ArtKit& kit)
{
    kit.Paint(WATER).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});  // the Mirror Pond
    kit.Paint(MOSS).Box({0.14f, 0, 0.14f}, {0.5f, 0.03f, 0.5f});
    const glm::vec3 at(0.12f, 0.03f, 0.12f);
    const glm::vec3 shingle = H::Hex(0x6B5A4C);
    kit.Paint(PLASTER).Box(at, {0.34f, 0.11f, 0.28f});
    // The columns are centred on the wall face at -0.14, so half of each one is sunk in the
    // plaster and the other half shows as a post.
    kit.Paint(DARK_WOOD).Columns(at + glm::vec3(-0.17f, 0, -0.14f), at + glm::vec3(0.17f, 0, -0.14f), 5, 0.008f, 0.11f,
                                 4);
    kit.Window(at + glm::vec3(0, 0.055f, -0.141f), FRONT, {0.2f, 0.05f});
    // Storeys and roofs interlock. This roof spans 0.11 to 0.145 above the floor, and the next
    // storey begins at 0.14. The same 0.005 overlap comes back at 0.29, and the top roof ends at
    // 0.5, where the phoenix stands.
    kit.Paint(shingle).CurvedRoof(at + glm::vec3(0, 0.11f, 0), {0.4f, 0.33f}, 0.035f);
    // The two gilded upper storeys.
    kit.Paint(GOLD).Box(at + glm::vec3(0, 0.14f, 0), {0.32f, 0.12f, 0.26f});
    kit.BoxWindows(at + glm::vec3(0, 0.14f, 0), {0.32f, 0.12f, 0.26f}, 1, {0.05f, 0.05f}, 0.09f);
    kit.Paint(shingle).CurvedRoof(at + glm::vec3(0, 0.26f, 0), {0.37f, 0.31f}, 0.035f);
    kit.Paint(GOLD).Box(at + glm::vec3(0, 0.29f, 0), {0.22f, 0.11f, 0.2f});
    kit.BoxWindows(at + glm::vec3(0, 0.29f, 0), {0.22f, 0.11f, 0.2f}, 1, {0.04f, 0.045f}, 0.09f);
    kit.Paint(shingle).CurvedRoof(at + glm::vec3(0, 0.4f, 0), {0.28f, 0.26f}, 0.1f);
    kit.Paint(GOLD).Cone(at + glm::vec3(0, 0.5f, 0), 0.02f, 0.06f, 5);  // the phoenix
    kit.Pine({-0.3f, 0, 0.3f}, 0.24f);
    kit.Rock({-0.2f, 0, -0.2f}, 0.05f, STONE);
    kit.Pine({0.3f, 0.03f, -0.22f}, 0.18f);
}

void OsakaCastle(ArtKit& kit)
{
    kit.Paint(WATER).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});                           // the moat
    kit.Paint(STONE).TaperedBox({0, 0.01f, 0}, {0.62f, 0.62f}, {0.5f, 0.5f}, 0.18f);  // the sloping stone base
    // y is the floor of the storey about to be built and w its width. The start of 0.19 is the top
    // of the stone base, 0.01 + 0.18.
    float y = 0.19f;
    float w = 0.4f;
    for (int32_t i = 0; i < 5; ++i) {
        const float h = 0.09f;
        kit.Paint(WHITE).Box({0, y, 0}, {w, h, w * 0.9f});
        kit.BoxWindows({0, y, 0}, {w, h, w * 0.9f}, 1, {0.03f, 0.035f}, 0.07f);
        // The gold band fills the top 0.012 of the wall and is 0.004 wider than it, so it shows
        // 0.002 on each side and does not share the wall's surface.
        kit.Paint(GOLD).Box({0, y + h - 0.012f, 0}, {w + 0.004f, 0.012f, w * 0.9f + 0.004f});
        kit.Paint(COPPER_GREEN).CurvedRoof({0, y + h, 0}, {w * 1.2f, w * 1.1f}, 0.05f);
        // Only the second and fourth storeys, i of 1 and 3, get a front gable.
        if (i % 2 == 1) kit.GableRoof({0, y + h + 0.01f, -w * 0.4f}, {w * 0.4f, 0.08f}, 0.05f);
        // The step adds 0.035 although the roof is 0.05 high, so the next wall grows out of the
        // roof with 0.015 hidden. The floors come to 0.19, 0.315, 0.44, 0.565 and 0.69.
        y += h + 0.035f;
        w *= 0.84f;
    }
    // After the loop y is 0.815, one gap above the last wall. Taking back the 0.035 gives 0.78,
    // the top of the fifth storey. w has also shrunk once more, to about 0.167, so this crown is
    // narrower than the roof it sits on.
    kit.Paint(COPPER_GREEN).CurvedRoof({0, y - 0.035f, 0}, {w * 1.2f, w * 1.0f}, 0.08f);
    kit.Paint(GOLD).Box({0, y + 0.04f, 0}, {w * 0.6f, 0.02f, 0.02f});
    kit.Pine({-0.34f, 0.01f, 0.3f}, 0.2f);
}

void TodaiJi(ArtKit& kit)
{
    kit.Paint(STONE).Box({0, 0, 0.06f}, {0.8f, 0.04f, 0.66f});
    const glm::vec3 at(0, 0.04f, 0.08f), size(0.6f, 0.2f, 0.44f);
    kit.Paint(PLASTER).Box(at, size);
    kit.Paint(DARK_WOOD);
    // The <= is needed: six bays have seven posts, from -0.3 to 0.3. The windows of the next loop
    // start at -0.25 and so fall midway between them.
    for (int32_t i = 0; i <= 6; ++i)
        kit.Box(at + glm::vec3(-0.3f + 0.1f * static_cast<float>(i), 0, -0.222f), {0.02f, 0.2f, 0.01f});
    kit.Box(at + glm::vec3(0, 0.1f, -0.222f), {0.6f, 0.02f, 0.01f});
    for (int32_t i = 0; i < 6; ++i)
        kit.Window(at + glm::vec3(-0.25f + 0.1f * static_cast<float>(i), 0.05f, -0.221f), FRONT, {0.06f, 0.06f});
    kit.Window(at + glm::vec3(0, 0.16f, -0.222f), FRONT, {0.16f, 0.04f});
    kit.Paint(KAWARA).CurvedRoof(at + glm::vec3(0, 0.12f, -0.02f), {0.76f, 0.6f}, 0.06f);  // the lower roof
    Irimoya(kit, at + glm::vec3(0, size.y, 0), {0.74f, 0.56f}, 0.28f, KAWARA);
    kit.Paint(GOLD);
    // The horns start 0.01 below the ridge, as the roof is 0.28 high. Irimoya makes its gable 0.62
    // of the 0.74 width, about 0.23 to each side, so 0.2 lies just inside the ends.
    for (const float side : {-1.0f, 1.0f})
        kit.Box(at + glm::vec3(side * 0.2f, size.y + 0.27f, 0), {0.02f, 0.05f, 0.03f});  // the ridge horns
    StoneLantern(kit, {0, 0, -0.34f}, 0.12f);
    kit.Paint(HINOKI * 0.9f).Box({-0.28f, 0, -0.32f}, {0.02f, 0.04f, 0.06f});  // a deer
    // The head rests at the body's top, 0.04, and is centred on its front edge at z -0.35, so it
    // juts forward. It takes the body's colour.
    kit.Box({-0.28f, 0.04f, -0.35f}, {0.015f, 0.025f, 0.02f});
}

void TokyoTower(ArtKit& kit)
{
    kit.Paint(WHITE).Box({0, 0, 0}, {0.5f, 0.08f, 0.5f});  // the building at its foot
    kit.BoxWindows({0, 0, 0}, {0.5f, 0.08f, 0.5f}, 1, {0.06f, 0.03f}, 0.1f);
    // Red and white bands of lattice narrowing to the antenna, two observation decks.
    const float levels[6] = {0.08f, 0.36f, 0.62f, 0.86f, 1.1f, 1.3f};
    // Half widths at the matching heights in levels. Five bands need six entries in both arrays,
    // because band i reads i and i + 1; neighbouring bands share an entry and so meet without a
    // step.
    const float halves[6] = {0.23f, 0.15f, 0.1f, 0.065f, 0.04f, 0.025f};
    for (int32_t i = 0; i < 5; ++i) {
        kit.Paint(i % 2 ? WHITE : TOWER_RED)
            .Lattice({0, levels[i], 0}, halves[i], halves[i + 1], levels[i + 1] - levels[i], 3, 0.012f);
    }
    // 0.36 repeats levels[1], where the first red band meets the first white one. Moving that
    // joint means moving the deck and its windows too.
    kit.Paint(TOWER_RED).Box({0, 0.36f, 0}, {0.24f, 0.07f, 0.24f});
    kit.BoxWindows({0, 0.36f, 0}, {0.24f, 0.07f, 0.24f}, 1, {0.05f, 0.03f}, 0.07f);
    kit.Paint(WHITE).Box({0, 0.9f, 0}, {0.1f, 0.04f, 0.1f});
    kit.BoxWindows({0, 0.9f, 0}, {0.1f, 0.04f, 0.1f}, 1, {0.03f, 0.02f}, 0.05f);
    kit.Paint(TOWER_RED).Cylinder({0, 1.3f, 0}, 0.012f, 0.22f, 5);
}

void HimejiCastle(ArtKit& kit)
{
    // This profile ends at radius 0.26 instead of 0, which gives the keeps a broad summit and not
    // a point.
    const glm::vec2 hill[4] = {{0.42f, 0}, {0.38f, 0.1f}, {0.3f, 0.18f}, {0.26f, 0.2f}};
    kit.Paint(HILL).Lathe({0, 0, 0}, hill, 9, 15.0f);
    kit.Paint(STONE).TaperedBox({0.04f, 0.18f, 0.04f}, {0.44f, 0.42f}, {0.36f, 0.34f}, 0.14f);
    // The small keep beside the great one, then the great keep's white storeys under grey roofs.
    kit.Paint(WHITE).Box({-0.18f, 0.18f, -0.14f}, {0.14f, 0.12f, 0.14f});
    kit.Paint(KAWARA).CurvedRoof({-0.18f, 0.3f, -0.14f}, {0.2f, 0.2f}, 0.07f);
    // The first floor is the top of the stone base, 0.18 + 0.14. Each storey then climbs 0.115 and
    // shrinks to 0.86 of the width, so the fifth starts at 0.78 and is about 0.186 wide.
    float y = 0.32f;
    float w = 0.34f;
    for (int32_t i = 0; i < 5; ++i) {
        const float h = 0.085f;
        kit.Paint(WHITE).Box({0.04f, y, 0.04f}, {w, h, w * 0.88f});
        kit.BoxWindows({0.04f, y, 0.04f}, {w, h, w * 0.88f}, 1, {0.025f, 0.03f}, 0.07f);
        kit.Paint(KAWARA).CurvedRoof({0.04f, y + h, 0.04f}, {w * 1.22f, w * 1.1f}, 0.045f);
        // The top storey is left without a gable because the crowning roof is laid on it after the
        // loop.
        if (i < 4) {
            // 0.44 of w is half the wall's depth of 0.88, so the white triangle stands in the
            // plane of the front wall. Its corners depend on w, which is why the list is built
            // anew for each storey.
            kit.Paint(WHITE).Prism({0.04f, y + h, 0.04f - w * 0.44f},
                                   std::vector<glm::vec2>{{-w * 0.22f, 0}, {w * 0.22f, 0}, {0, 0.06f}},
                                   0.02f);  // gables on the front
            // The little roof has to cover the triangle: it is 0.5 w wide against 0.44 w, and it
            // peaks 0.07 above the wall against 0.06.
            kit.Paint(KAWARA).GableRoof({0.04f, y + h + 0.005f, 0.04f - w * 0.4f}, {w * 0.5f, 0.08f}, 0.065f);
        }
        y += h + 0.03f;
        w *= 0.86f;
    }
    // Subtracting 0.03 undoes the last gap and brings the roof down to the fifth wall's top at
    // 0.865. It peaks at 0.945, and the gold ridge starts 0.005 below that.
    kit.Paint(KAWARA).CurvedRoof({0.04f, y - 0.03f, 0.04f}, {w * 1.2f, w * 1.0f}, 0.08f);
    kit.Paint(GOLD).Box({0.04f, y + 0.045f, 0.04f}, {w * 0.6f, 0.02f, 0.02f});
    kit.BlossomTree({-0.3f, 0.0f, 0.3f}, 0.24f, SAKURA);
    kit.BlossomTree({0.32f, 0.0f, -0.3f}, 0.2f, SAKURA);
}

void KiyomizuDera(ArtKit& kit)
{
    const glm::vec2 hill[4] = {{0.3f, 0}, {0.26f, 0.24f}, {0.18f, 0.4f}, {0.08f, 0.44f}};
    kit.Paint(HILL).Lathe({0.12f, 0, 0.12f}, hill, 8, 0.0f);
    // The wooden stage on its forest of posts, jutting from the hillside.
    const glm::vec3 stage(-0.1f, 0.3f, -0.06f);
    kit.Paint(DARK_WOOD);
    for (int32_t i = 0; i < 4; ++i) {
        for (int32_t j = 0; j < 3; ++j) {
            // The posts stand on the ground, so y is 0 and only x and z come from stage. Their
            // length of 0.3 equals stage.y and must follow it, or the deck would float or be
            // pierced.
            kit.Box(glm::vec3(stage.x - 0.15f + 0.1f * static_cast<float>(i), 0,
                              stage.z - 0.1f + 0.1f * static_cast<float>(j)),
                    {0.018f, 0.3f, 0.018f});
        }
    }
    kit.Box({stage.x, 0.15f, stage.z}, {0.34f, 0.015f, 0.24f});
    kit.Paint(HINOKI).Box(stage, {0.36f, 0.02f, 0.26f});
    // The hall stands on the deck, 0.3 + 0.02. Its front is at z -0.03 while the deck runs forward
    // to -0.19, which leaves 0.16 of open stage before it.
    const glm::vec3 hall(0.06f, 0.32f, 0.1f);
    kit.Paint(HINOKI).Box(hall, {0.34f, 0.12f, 0.26f});
    kit.BoxWindows(hall, {0.34f, 0.12f, 0.26f}, 1, {0.06f, 0.05f}, 0.1f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(THATCH * 0.75f).CurvedRoof(hall + glm::vec3(0, 0.12f, 0), {0.46f, 0.38f}, 0.16f, 0.6f);
    const float top = kit.Pagoda({0.3f, 0.36f, 0.28f}, 0.14f, 3, 0.09f, 0.88f, VERMILION, KAWARA, 4);
    kit.Paint(GOLD).Spire({0.3f, top, 0.28f}, 0.01f, 0.06f, 3);
    kit.RoundTree({-0.32f, 0, 0.2f}, 0.26f, MAPLE);
    kit.BlossomTree({0.3f, 0, -0.32f}, 0.22f, SAKURA);
    kit.Lantern(stage + glm::vec3(-0.16f, 0.06f, -0.12f), {0.025f, 0.035f, 0.025f}, VERMILION);
}

void TokyoSkytree(ArtKit& kit)
{
    kit.Paint(STEEL).Box({0, 0, 0}, {0.6f, 0.06f, 0.6f});
    kit.BoxWindows({0, 0, 0}, {0.6f, 0.06f, 0.6f}, 1, {0.08f, 0.025f}, 0.12f);
    // A three-legged base rounding into a slim concave shaft, two decks, the antenna.
    const glm::vec2 shaft[6] = {{0.2f, 0},      {0.15f, 0.3f},  {0.11f, 0.6f},
                                {0.085f, 0.9f}, {0.07f, 1.08f}, {0.06f, 1.16f}};
    kit.Paint(SKY_WHITE).Lathe({0, 0.06f, 0}, shaft, 9, 10.0f);
    kit.Paint(SKY_WHITE * 0.92f);
    // The legs point to 90, 210 and 330 degrees, one of them straight back. They start at radius
    // 0.26, outside the shaft's 0.2, and lean in to 0.08 at height 0.7, where the shaft is about
    // 0.107, so their ends vanish inside it.
    for (int32_t i = 0; i < 3; ++i) {
        const float a = glm::radians(90.0f + 120.0f * static_cast<float>(i));
        kit.Beam({0.26f * std::cos(a), 0.06f, 0.26f * std::sin(a)}, {0.08f * std::cos(a), 0.7f, 0.08f * std::sin(a)},
                 0.025f);
    }
    kit.Paint(SKY_WHITE).Cylinder({0, 0.86f, 0}, 0.13f, 0.08f, 14);
    // The 0.04 is half of the deck's 0.08 height, just as the 0.03 further down is half of 0.06.
    // Radius, base and height have to match the cylinder drawn before.
    kit.RingWindows({0, 0.86f, 0}, 0.13f, 0.04f, 10, {0.06f, 0.05f});
    kit.Cylinder({0, 1.14f, 0}, 0.09f, 0.06f, 12);
    kit.RingWindows({0, 1.14f, 0}, 0.09f, 0.03f, 8, {0.05f, 0.035f});
    // The antenna begins where the shaft ends, 0.06 + 1.16 = 1.22, and hands over to the cone at
    // 1.22 + 0.36 = 1.58.
    kit.Paint(STEEL).Frustum({0, 1.22f, 0}, 0.04f, 0.02f, 0.36f, 8);
    kit.Paint(SKY_WHITE).Cone({0, 1.58f, 0}, 0.018f, 0.26f, 6);
}

// The order carries meaning: the first nine entries are tiers 1 to 9, the other seven the
// landmarks. The building functions are local to this source file, so a new one is reached from
// elsewhere only once it is listed here.
constexpr BuildingRecipe TIERS[] = {
    {"Minka Farmhouse", MinkaFarmhouse},
    {"Machiya Townhouse", MachiyaTownhouse},
    {"Gassho-Zukuri House", GasshoHouse},
    {"Sushi Shop", SushiShop},
    {"Ryokan Inn", RyokanInn},
    {"Shinto Shrine", ShintoShrine},
    {"Tea House", TeaHouse},
    {"Five-Story Pagoda", FiveStoryPagoda},
    {"Itsukushima Shrine", Itsukushima},
    {"Kinkaku-ji", KinkakuJi},
    {"Osaka Castle", OsakaCastle},
    {"Todai-ji Temple", TodaiJi},
    {"Tokyo Tower", TokyoTower},
    {"Himeji Castle", HimejiCastle},
    {"Kiyomizu-dera", KiyomizuDera},
    {"Tokyo Skytree", TokyoSkytree},
};
}  // namespace

const CountryBuildings& JapanBuildings::Get()
{
    // A local static is built on the first call, once even when threads race, and lives until the
    // program ends, so callers may keep the reference. TIERS has static lifetime as well.
    static const CountryBuildings buildings{H::Hex(0xA8A296), H::Hex(0xCFD8B4), TIERS};
    return buildings;
}
