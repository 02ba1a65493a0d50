/*
 * Models sixteen British buildings out of simple solids and offers them, with two colours, as one
 * CountryBuildings object. A recipe function receives an ArtKit and adds the parts of a single
 * building to it, working around the origin with the ground at y = 0 and the street side towards
 * -z. The kit carries state from call to call: the paint colour, the glass colour and a stack of
 * transforms, so the order of calls matters and a recipe that changes the transform or the glass
 * puts it back. The recipes share only the palette and the Chimney and GothicTower helpers; the
 * TIERS table pairs them with display names, and UkBuildings::Get hands that table out.
 */
#include "scenes/art/uk_buildings.h"

#include <cmath>
#include <numbers>

namespace {
using H = ArtKit;
// The palette is evaluated at compile time, so Hex has to stay constexpr. Recipes derive lighter
// or darker shades by multiplying an entry, as in stone * 0.95f, instead of adding near-duplicates
// here.
constexpr glm::vec3 COTSWOLD = H::Hex(0xE6D2A2);
constexpr glm::vec3 CREAM = H::Hex(0xF1E8D2);
constexpr glm::vec3 WHITE = H::Hex(0xF4F2EC);
constexpr glm::vec3 BRICK = H::Hex(0xA9503C);
constexpr glm::vec3 BRICK_DARK = H::Hex(0x86402F);
constexpr glm::vec3 THATCH = H::Hex(0xC8A458);
constexpr glm::vec3 SLATE = H::Hex(0x5E6874);
constexpr glm::vec3 TIMBER = H::Hex(0x3C3330);
constexpr glm::vec3 PORTLAND = H::Hex(0xE7E1D2);
constexpr glm::vec3 GOTHIC = H::Hex(0xD9C8A4);
constexpr glm::vec3 GRANITE = H::Hex(0x9EA0A0);
constexpr glm::vec3 CRAG = H::Hex(0x7D8472);
constexpr glm::vec3 LEAD = H::Hex(0x8C99A4);
constexpr glm::vec3 GOLD = H::Hex(0xEDC24E);
constexpr glm::vec3 POST_RED = H::Hex(0xC8302C);
constexpr glm::vec3 NAVY = H::Hex(0x2D3E66);
constexpr glm::vec3 BRIDGE_BLUE = H::Hex(0x86B2D6);
constexpr glm::vec3 GLASS = H::Hex(0xA9C8DC);
constexpr glm::vec3 RIVER = H::Hex(0x5E9CC4);
constexpr glm::vec3 ASPHALT_GREY = H::Hex(0x6A6E74);
constexpr glm::vec3 LAWN = H::Hex(0x7CB860);
constexpr glm::vec3 HEDGE = H::Hex(0x4F8A46);
constexpr glm::vec3 ROSE = H::Hex(0xE0607A);
// Outward normals of the street face and the left face, for parts placed one at a time. They are
// vectors, unlike ArtKit::FRONT and ArtKit::LEFT, which are or-ed together into a mask that picks
// the faces of a whole box.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// Base is the foot of the stack, not the roof surface. Callers start it below the roof ridge so
// that the slope hides the foot: the thatched cottage starts at 0.15 under a ridge at 0.25, and a
// height of 0.13 brings the stack out to 0.28, with the pot on top.
void Chimney(ArtKit& kit, glm::vec3 base, float height)
{
    kit.Paint(BRICK_DARK).Box(base, {0.05f, height, 0.04f});
    kit.Paint(H::Hex(0xB8735A)).Cylinder(base + glm::vec3(0, height, 0), 0.01f, 0.025f, 5);
}

// A square gothic tower with corner pinnacles.
void GothicTower(ArtKit& kit, glm::vec3 base, float width, float height, glm::vec3 stone)
{
    // Every size below is a fraction of width or height, so the proportions hold for any tower.
    // The pinnacles go above the given height: 0.08 + 0.14 of it, so a tower of 0.56 ends at about
    // 0.68.
    kit.Paint(stone).Box(base, {width, height, width});
    // The window band starts at 45% of the height and is 40% tall, which leaves the foot and the
    // top 15% as bare stone.
    kit.BoxWindows(base + glm::vec3(0, height * 0.45f, 0), {width, height * 0.4f, width}, 2,
                   {width * 0.22f, height * 0.12f}, width * 0.45f);
    kit.Paint(stone * 0.95f).Box(base + glm::vec3(0, height, 0), {width * 1.06f, height * 0.03f, width * 1.06f});
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        // A pinnacle centred at 0.42 of the width and 0.14 wide reaches out to 0.49, so it stays
        // within the cap slab, whose edge is at 0.53.
        const glm::vec3 p = base + glm::vec3(c.x * width * 0.42f, height, c.y * width * 0.42f);
        kit.Paint(stone).Box(p, {width * 0.14f, height * 0.08f, width * 0.14f});
        // No Paint here: the pyramid takes the stone colour set for the box beneath it. Many calls
        // in the recipes lean on the last Paint like this, so check what follows before moving or
        // removing one.
        kit.Pyramid(p + glm::vec3(0, height * 0.08f, 0), {width * 0.14f, width * 0.14f}, height * 0.14f);
    }
}

// --- tier 1 to 10

void ThatchedCottage(ArtKit& kit)
{
    // The parts are offset from this point, the middle of the cottage at ground level, so changing
    // it moves the house as a whole. The rose bush and the garden wall have their own coordinates
    // and would stay behind.
    const glm::vec3 at(-0.02f, 0, 0.04f);
    kit.Paint(CREAM).Box(at, {0.36f, 0.13f, 0.24f});
    // The roof starts at 0.12 while the walls reach 0.13; the overlap of 0.01 leaves no gap at the
    // eaves. It overhangs by 0.03 at the sides and 0.04 at front and back.
    kit.Paint(THATCH).HipRoof(at + glm::vec3(0, 0.12f, 0), {0.42f, 0.32f}, 0.13f);
    Chimney(kit, at + glm::vec3(0.12f, 0.15f, 0.02f), 0.13f);
    // Half the wall depth is 0.12, so -0.121 sets the door 0.001 in front of the wall. On the same
    // plane the two surfaces would flicker against each other. The other recipes use the same
    // margin, so change these offsets together with the box they belong to.
    kit.Door(at + glm::vec3(-0.04f, 0, -0.121f), FRONT, {0.055f, 0.09f}, H::Hex(0x4E7A5A));
    kit.Window(at + glm::vec3(0.09f, 0.075f, -0.121f), FRONT, {0.05f, 0.04f});
    kit.Window(at + glm::vec3(-0.181f, 0.075f, 0), LEFT, {0.05f, 0.04f});
    kit.Bush({-0.22f, 0, -0.18f}, 0.04f, ROSE);
    kit.Paint(COTSWOLD).Box({0.14f, 0, -0.3f}, {0.4f, 0.04f, 0.03f});
}

void TerracedHouse(ArtKit& kit)
{
    // One colour per house; the loop below indexes this array, so its length and the loop count
    // must agree.
    const glm::vec3 doors[3] = {NAVY, POST_RED, H::Hex(0x3E7A56)};
    kit.Paint(BRICK).Box({0, 0, 0.06f}, {0.66f, 0.22f, 0.3f});
    kit.Paint(SLATE).GableRoof({0, 0.22f, 0.06f}, {0.68f, 0.34f}, 0.1f);
    for (int32_t i = 0; i < 3; ++i) {
        // The house centres fall at -0.22, 0 and 0.22, which splits the 0.66 wide block into three
        // equal fronts.
        const float x = -0.22f + 0.22f * static_cast<float>(i);
        // The bay runs from z = -0.125 to -0.085 and the wall face is at -0.09, so its back is
        // sunk 0.005 into the brick. Its window therefore needs its own offset, -0.126, instead of
        // the -0.091 used on the flat wall.
        kit.Paint(WHITE).Box({x + 0.045f, 0, -0.105f}, {0.09f, 0.1f, 0.04f});  // bay window
        kit.Window({x + 0.045f, 0.05f, -0.126f}, FRONT, {0.07f, 0.06f});
        kit.Door({x - 0.05f, 0, -0.091f}, FRONT, {0.045f, 0.09f}, doors[i]);
        kit.Window({x, 0.16f, -0.091f}, FRONT, {0.1f, 0.05f});
        // Half a house to the right of the centre puts the stack on the line between neighbours,
        // and the last one at x = 0.33 on the end wall.
        Chimney(kit, {x + 0.11f, 0.25f, 0.06f}, 0.09f);
    }
    kit.Window({-0.331f, 0.13f, 0.06f}, LEFT, {0.05f, 0.06f});
}

void CountryPub(ArtKit& kit)
{
    const glm::vec3 at(0.02f, 0, 0.06f), size(0.5f, 0.26f, 0.28f);
    kit.Paint(WHITE).Box(at, size);
    // A band 0.01 wider and deeper than the walls stands out 0.005 all round, so it shows as a
    // plinth instead of sharing the wall's plane.
    kit.Paint(TIMBER).Box(at, {0.51f, 0.03f, 0.29f});
    kit.Paint(SLATE).GableRoof(at + glm::vec3(0, size.y, 0), {0.54f, 0.32f}, 0.12f);
    // The automatic windows cover only the upper half, from 0.13 up. The ground floor front is
    // laid out by hand below, because the door takes its middle.
    kit.BoxWindows(at + glm::vec3(0, 0.13f, 0), {0.5f, 0.13f, 0.28f}, 1, {0.06f, 0.05f}, 0.12f);
    kit.Window(at + glm::vec3(0.14f, 0.07f, -0.141f), FRONT, {0.1f, 0.06f});
    kit.Window(at + glm::vec3(-0.14f, 0.07f, -0.141f), FRONT, {0.1f, 0.06f});
    kit.Door(at + glm::vec3(0, 0, -0.141f), FRONT, {0.06f, 0.1f}, H::Hex(0x2E4A36));
    Chimney(kit, at + glm::vec3(-0.2f, 0.3f, 0), 0.1f);
    Chimney(kit, at + glm::vec3(0.2f, 0.3f, 0), 0.1f);
    // The hanging sign, flower baskets and a bench outside.
    kit.Paint(TIMBER).Box({-0.3f, 0, -0.22f}, {0.015f, 0.26f, 0.015f});
    // Still in timber: the arm runs from the post at x = -0.3 out to -0.22, and the red sign hangs
    // just beneath it, its top at 0.24 against the arm's 0.25.
    kit.Box({-0.26f, 0.25f, -0.22f}, {0.08f, 0.01f, 0.01f});
    kit.Paint(POST_RED).Box({-0.24f, 0.17f, -0.22f}, {0.07f, 0.07f, 0.01f});
    kit.Bush(at + glm::vec3(-0.14f, 0.14f, -0.16f), 0.025f, ROSE);
    kit.Bush(at + glm::vec3(0.14f, 0.14f, -0.16f), 0.025f, ROSE);
    kit.Paint(H::Hex(0x8A6040)).Box({0.14f, 0, -0.26f}, {0.16f, 0.03f, 0.05f});
}

void TudorHouse(ArtKit& kit)
{
    const glm::vec3 at(0.02f, 0, 0.06f);
    kit.Paint(CREAM).Box(at, {0.4f, 0.16f, 0.3f});
    kit.HalfTimber(at, {0.4f, 0.16f, 0.3f}, ArtKit::FRONT | ArtKit::LEFT, TIMBER);
    // The upper storey juts out over the lower one.
    const glm::vec3 up = at + glm::vec3(0, 0.16f, -0.015f);
    // The upper storey is 0.03 deeper and its centre lies 0.015 further forward, so the rear walls
    // stay flush and the whole extra depth overhangs the street. At the sides it juts out 0.02
    // each way.
    kit.Paint(CREAM).Box(up, {0.44f, 0.15f, 0.33f});
    kit.HalfTimber(up, {0.44f, 0.15f, 0.33f}, ArtKit::FRONT | ArtKit::LEFT, TIMBER);
    kit.Paint(BRICK_DARK).GableRoof(up + glm::vec3(0, 0.15f, 0), {0.48f, 0.36f}, 0.16f);
    kit.Paint(CREAM).GableRoof(up + glm::vec3(-0.1f, 0.1f, -0.16f), {0.14f, 0.1f}, 0.12f);
    kit.Window(at + glm::vec3(-0.08f, 0.08f, -0.151f), FRONT, {0.07f, 0.05f});
    kit.Window(at + glm::vec3(0.1f, 0.08f, -0.151f), FRONT, {0.07f, 0.05f});
    // Offsets from up, not from at: the upper box has a half depth of 0.165 and a half width of
    // 0.22, hence -0.166 here and -0.221 on the left.
    kit.Window(up + glm::vec3(0.08f, 0.08f, -0.166f), FRONT, {0.08f, 0.05f});
    kit.Window(up + glm::vec3(-0.221f, 0.08f, 0), LEFT, {0.07f, 0.05f});
    kit.Door(at + glm::vec3(0.0f, 0, -0.151f), FRONT, {0.05f, 0.1f}, TIMBER);
    // The foot at 0.3 is inside the upper storey, whose walls end at 0.31, so the stack comes up
    // through the roof with no visible base.
    Chimney(kit, at + glm::vec3(0.2f, 0.3f, 0.06f), 0.2f);
    kit.Bush({-0.3f, 0, -0.26f}, 0.06f, HEDGE);
}

void GeorgianTownhouse(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f), size(0.5f, 0.4f, 0.34f);
    kit.Paint(H::Hex(0xC4704E)).Box(at, size);
    kit.Paint(WHITE).Box(at + glm::vec3(0, size.y, 0), {0.52f, 0.03f, 0.36f});
    kit.BoxWindows(at + glm::vec3(0, 0.12f, 0), {0.5f, 0.28f, 0.34f}, 3, {0.05f, 0.06f}, 0.1f);
    // The roof is raised by the 0.03 of the white cornice it rests on, and is narrower than the
    // cornice so that a ledge remains around it.
    kit.Paint(SLATE).HipRoof(at + glm::vec3(0, size.y + 0.03f, 0), {0.46f, 0.3f}, 0.07f);
    kit.Window(at + glm::vec3(-0.15f, 0.06f, -0.171f), FRONT, {0.05f, 0.06f});
    kit.Window(at + glm::vec3(0.15f, 0.06f, -0.171f), FRONT, {0.05f, 0.06f});
    // The door under a pillared porch, black railings along the front.
    kit.Door(at + glm::vec3(0, 0, -0.171f), FRONT, {0.06f, 0.1f}, TIMBER);
    kit.Paint(WHITE).Columns(at + glm::vec3(-0.05f, 0, -0.2f), at + glm::vec3(0.05f, 0, -0.2f), 2, 0.008f, 0.11f, 5);
    // The slab lies on the columns, which are 0.11 tall, and reaches back to -0.165, just inside
    // the wall face at -0.17, so the porch does not hang free of the house.
    kit.Box(at + glm::vec3(0, 0.11f, -0.19f), {0.13f, 0.015f, 0.05f});
    kit.Paint(TIMBER).Box(at + glm::vec3(-0.16f, 0, -0.25f), {0.18f, 0.04f, 0.006f});
    // The two railings are 0.18 wide and centred at -0.16 and 0.16, which leaves the way to the
    // door open between -0.07 and 0.07.
    kit.Box(at + glm::vec3(0.16f, 0, -0.25f), {0.18f, 0.04f, 0.006f});
    Chimney(kit, at + glm::vec3(-0.22f, 0.4f, 0.0f), 0.12f);
    Chimney(kit, at + glm::vec3(0.22f, 0.4f, 0.0f), 0.12f);
    kit.Lamp({0.33f, 0, -0.3f}, 0.12f);
}

void VillageChurch(ArtKit& kit)
{
    const glm::vec3 nave(0.08f, 0, 0.08f);
    kit.Paint(COTSWOLD).Box(nave, {0.24f, 0.16f, 0.48f});
    kit.Paint(SLATE).GableRoof(nave + glm::vec3(0, 0.16f, 0), {0.28f, 0.5f}, 0.12f);
    for (int32_t i = 0; i < 3; ++i)
        kit.Window(nave + glm::vec3(-0.121f, 0.09f, -0.12f + 0.14f * static_cast<float>(i)), LEFT, {0.04f, 0.08f});
    // Tower at the west end with its spire.
    const glm::vec3 tower(0.08f, 0, -0.24f);
    // The tower's back face and the nave's front face meet at z = -0.16. Moving or resizing one of
    // them without the other opens a gap or pushes them into each other.
    kit.Paint(COTSWOLD).Box(tower, {0.16f, 0.3f, 0.16f});
    kit.Battlements(tower + glm::vec3(0, 0.3f, 0), {0.16f, 0.16f}, 0.025f);
    kit.Window(tower + glm::vec3(0, 0.22f, -0.081f), FRONT, {0.04f, 0.06f});
    kit.Window(tower + glm::vec3(-0.081f, 0.22f, 0), LEFT, {0.04f, 0.06f});
    kit.Door(tower + glm::vec3(0, 0, -0.081f), FRONT, {0.05f, 0.09f}, TIMBER);
    // The spire is 0.12 wide on a 0.16 tower, which leaves a ledge of 0.02 behind the battlements.
    // Its tip is at 0.6, where the gilded finial starts.
    kit.Paint(SLATE).Pyramid(tower + glm::vec3(0, 0.3f, 0), {0.12f, 0.12f}, 0.3f);
    kit.Paint(GOLD).Box(tower + glm::vec3(0, 0.6f, 0), {0.008f, 0.04f, 0.008f});
    // Churchyard: headstones and a yew.
    kit.Paint(GRANITE);
    // The remainder shifts every second stone by 0.07 in x while z advances by 0.12, so the graves
    // form two staggered rows.
    for (int32_t i = 0; i < 4; ++i)
        kit.Box({-0.28f + 0.07f * static_cast<float>(i % 2), 0, -0.2f + 0.12f * static_cast<float>(i)},
                {0.035f, 0.045f, 0.012f});
    kit.Conifer({-0.28f, 0, 0.28f}, 0.3f, HEDGE * 0.85f);
}

void Lighthouse(ArtKit& kit)
{
    // A lathe profile lists radius and height from the foot upwards; ending at radius 0 closes the
    // top.
    const glm::vec2 cliff[4] = {{0.3f, 0}, {0.26f, 0.1f}, {0.2f, 0.14f}, {0.0f, 0.15f}};
    kit.Paint(CRAG).Lathe({0.06f, 0, 0.06f}, cliff, 8, 10.0f);
    // The turf ends at 0.12 + 0.03 = 0.15, the ground level that the tower and the cottage use.
    kit.Paint(LAWN).Cylinder({0.06f, 0.12f, 0.06f}, 0.2f, 0.03f, 8);
    const glm::vec3 at(0.1f, 0.15f, 0.1f);
    kit.Paint(WHITE).Frustum(at, 0.09f, 0.06f, 0.4f, 12);
    // The tower narrows from 0.09 to 0.06 over a height of 0.4, so its radius at 0.18 is 0.0765
    // and the ring at 0.078 lies just outside. The upper ring at 0.32 follows the same rule: 0.066
    // for the wall, 0.07 for the windows. Changing the taper means working out both radii again.
    kit.RingWindows(at, 0.078f, 0.18f, 2, {0.02f, 0.04f}, 220.0f);
    kit.RingWindows(at, 0.07f, 0.32f, 2, {0.02f, 0.04f}, 200.0f);
    kit.Paint(TIMBER).Cylinder(at + glm::vec3(0, 0.4f, 0), 0.085f, 0.015f, 12);
    kit.Lantern(at + glm::vec3(0, 0.46f, 0), {0.07f, 0.08f, 0.07f}, H::Hex(0xE0EAF0));
    kit.Paint(TIMBER).Dome(at + glm::vec3(0, 0.5f, 0), 0.055f, 10, 3);
    const glm::vec3 cottage(-0.14f, 0.15f, -0.12f);
    kit.Paint(WHITE).Box(cottage, {0.18f, 0.1f, 0.12f});
    kit.Paint(SLATE).GableRoof(cottage + glm::vec3(0, 0.1f, 0), {0.2f, 0.14f}, 0.06f);
    kit.Door(cottage + glm::vec3(0.03f, 0, -0.061f), FRONT, {0.035f, 0.07f}, NAVY);
    kit.Window(cottage + glm::vec3(-0.04f, 0.06f, -0.061f), FRONT, {0.035f, 0.035f});
    kit.Rock({-0.3f, 0, 0.28f}, 0.08f, GRANITE);
}

void RailwayStation(ArtKit& kit)
{
    // The arched train shed behind the gothic front and its clock tower.
    kit.Push();
    // The shed outline is written around x = 0, so the move is confined to this Push and Pop; the
    // station front after it uses plain coordinates again.
    kit.Translate({0.06f, 0, 0.18f});
    std::vector<glm::vec2> arch;
    // Nine points trace half an ellipse from right to left, 0.24 wide to either side and 0.2 high,
    // raised by 0.06. At i = 4 the angle is a quarter turn and the point is the crown, (0, 0.26).
    for (int32_t i = 0; i <= 8; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 8.0f;
        arch.push_back({0.24f * std::cos(a), 0.06f + 0.2f * std::sin(a)});
    }
    // The two ground corners finish the outline as straight side walls. They must come after the
    // arc, left one first, or the outline would cross itself.
    arch.push_back({-0.24f, 0});
    arch.push_back({0.24f, 0});
    kit.Paint(GLASS).Prism({0, 0, 0}, arch, 0.4f);
    kit.Pop();
    const glm::vec3 front(0.06f, 0, -0.1f), size(0.6f, 0.26f, 0.16f);
    kit.Paint(BRICK).Box(front, size);
    kit.BoxWindows(front + glm::vec3(0, 0.05f, 0), {0.6f, 0.2f, 0.16f}, 2, {0.035f, 0.05f}, 0.08f,
                   ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(SLATE).HipRoof(front + glm::vec3(0, size.y, 0), {0.62f, 0.18f}, 0.08f);
    for (int32_t i = 0; i < 3; ++i)
        kit.Door(front + glm::vec3(-0.16f + 0.16f * static_cast<float>(i), 0, -0.081f), FRONT, {0.06f, 0.08f}, TIMBER);
    const glm::vec3 tower(-0.3f, 0, -0.14f);
    kit.Paint(BRICK).Box(tower, {0.12f, 0.56f, 0.12f});
    // The normal serves twice, as the facing and, times 0.061, as the step from the tower's axis
    // to just outside its half width of 0.06.
    for (const glm::vec3 n : {FRONT, LEFT}) kit.Window(tower + glm::vec3(0, 0.48f, 0) + n * 0.061f, n, {0.06f, 0.06f});
    // Only the lowest 0.4 of the shaft gets rows of windows, which keeps them clear of the clock
    // faces that begin at 0.45.
    kit.BoxWindows(tower, {0.12f, 0.4f, 0.12f}, 3, {0.025f, 0.05f}, 0.1f);
    kit.Paint(SLATE).Pyramid(tower + glm::vec3(0, 0.56f, 0), {0.14f, 0.14f}, 0.16f);
    kit.Paint(GOLD).Cone(tower + glm::vec3(0, 0.72f, 0), 0.008f, 0.05f, 4);
    // A train waiting in the shed.
    kit.Paint(H::Hex(0x2E6E4E)).Box({0.24f, 0, 0.2f}, {0.07f, 0.07f, 0.3f});
    kit.Window({0.24f, 0.05f, 0.049f}, FRONT, {0.05f, 0.03f});
}

void EdinburghCastle(ArtKit& kit)
{
    const glm::vec2 rock[5] = {{0.42f, 0}, {0.38f, 0.16f}, {0.32f, 0.3f}, {0.28f, 0.35f}, {0.0f, 0.36f}};
    kit.Paint(CRAG).Lathe({0, 0, 0.02f}, rock, 9, 12.0f);
    // Common base level of the buildings, 0.01 below the crown of the rock at 0.36, so those near
    // the middle are slightly sunk into the sloping top instead of hovering over it.
    const float y = 0.35f;
    kit.Paint(GRANITE).Wall({-0.26f, y, -0.2f}, {0.24f, y, -0.2f}, 0.1f, 0.04f);
    kit.Wall({-0.26f, y, -0.2f}, {-0.26f, y, 0.2f}, 0.1f, 0.04f);
    // Centred at -0.01, the middle of a front wall that runs from -0.26 to 0.24, and raised by the
    // wall's height of 0.1.
    kit.Battlements({-0.01f, y + 0.1f, -0.2f}, {0.5f, 0.04f}, 0.025f);
    // The half-moon battery in front, the palace block and the great hall behind.
    kit.Paint(GRANITE).Lathe({0.2f, y - 0.04f, -0.16f}, std::vector<glm::vec2>{{0.1f, 0}, {0.1f, 0.14f}}, 10);
    // The battery starts 0.04 below the base level and is 0.14 tall, so its top is level with the
    // curtain wall at y + 0.1.
    kit.Battlements({0.2f, y + 0.1f, -0.16f}, {0.14f, 0.14f}, 0.025f);
    const glm::vec3 palace(-0.04f, y, 0.06f);
    kit.Paint(H::Hex(0xB7AE9C)).Box(palace, {0.3f, 0.18f, 0.2f});
    kit.BoxWindows(palace, {0.3f, 0.18f, 0.2f}, 2, {0.03f, 0.04f}, 0.07f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(SLATE).GableRoof(palace + glm::vec3(0, 0.18f, 0), {0.32f, 0.22f}, 0.09f);
    const glm::vec3 keep(-0.18f, y, -0.04f);
    kit.Paint(H::Hex(0xB7AE9C)).Box(keep, {0.12f, 0.3f, 0.12f});
    kit.Battlements(keep + glm::vec3(0, 0.3f, 0), {0.12f, 0.12f}, 0.022f);
    kit.Window(keep + glm::vec3(0, 0.2f, -0.061f), FRONT, {0.03f, 0.05f});
    kit.Flag(keep + glm::vec3(0, 0.3f, 0), 0.14f, NAVY);
    kit.Paint(HEDGE).Conifer({0.3f, 0, 0.3f}, 0.22f, HEDGE);
}

void StPauls(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f);
    kit.Paint(PORTLAND).Box(at, {0.34f, 0.26f, 0.6f});
    kit.Box(at + glm::vec3(0, 0, 0.02f), {0.6f, 0.22f, 0.2f});  // the transepts
    kit.BoxWindows(at, {0.34f, 0.26f, 0.6f}, 2, {0.03f, 0.05f}, 0.09f, ArtKit::LEFT | ArtKit::RIGHT);
    kit.Paint(LEAD).GableRoof(at + glm::vec3(0, 0.26f, 0), {0.3f, 0.62f}, 0.06f);
    // West front: portico between two towers.
    for (const float side : {-1.0f, 1.0f}) {
        // The towers start at the top of the cathedral walls, 0.26. Their parts are stacked by
        // running sums: a block up to 0.12, a drum to 0.18, and a dome of radius 0.035 to 0.215,
        // where the gilded tip begins.
        const glm::vec3 t = at + glm::vec3(side * 0.12f, 0.26f, -0.24f);
        kit.Paint(PORTLAND).Box(t, {0.08f, 0.12f, 0.08f});
        kit.Cylinder(t + glm::vec3(0, 0.12f, 0), 0.035f, 0.06f, 8);
        kit.Paint(LEAD).Dome(t + glm::vec3(0, 0.18f, 0), 0.035f, 8, 3);
        kit.Paint(GOLD).Cone(t + glm::vec3(0, 0.215f, 0), 0.01f, 0.04f, 4);
    }
    kit.Paint(PORTLAND).Columns(at + glm::vec3(-0.1f, 0, -0.32f), at + glm::vec3(0.1f, 0, -0.32f), 6, 0.012f, 0.16f, 6);
    // This beam fills 0.16 to 0.19, between the lower columns that carry it and the upper row that
    // stands on it. The three heights have to change together.
    kit.Box(at + glm::vec3(0, 0.16f, -0.31f), {0.24f, 0.03f, 0.06f});
    kit.Paint(PORTLAND).Columns(at + glm::vec3(-0.1f, 0.19f, -0.3f), at + glm::vec3(0.1f, 0.19f, -0.3f), 4, 0.01f,
                                0.07f, 6);
    kit.Door(at + glm::vec3(0, 0, -0.301f), FRONT, {0.05f, 0.1f}, TIMBER);
    kit.Window(at + glm::vec3(0, 0.2f, -0.281f), FRONT, {0.06f, 0.04f});
    // The dome: a colonnaded drum, the lead dome, the lantern and the golden cross.
    const glm::vec3 d = at + glm::vec3(0, 0.26f, 0.04f);
    kit.Paint(PORTLAND).Cylinder(d, 0.16f, 0.14f, 16);
    kit.RingWindows(d, 0.16f, 0.07f, 10, {0.03f, 0.07f}, 18.0f);
    kit.Cylinder(d + glm::vec3(0, 0.14f, 0), 0.17f, 0.015f, 16);
    kit.Cylinder(d + glm::vec3(0, 0.155f, 0), 0.14f, 0.04f, 16);
    kit.Push();
    // Only y is stretched, which turns the 0.14 dome into one 0.189 high. Starting at 0.195 it
    // peaks near 0.384, so the lantern placed at 0.375 is bedded in its crown. The Pop keeps the
    // stretch off the parts that follow.
    kit.Translate(d + glm::vec3(0, 0.195f, 0)).Scale({1.0f, 1.35f, 1.0f});
    kit.Paint(LEAD).Dome({0, 0, 0}, 0.14f, 16, 5);
    kit.Pop();
    kit.Paint(PORTLAND).Cylinder(d + glm::vec3(0, 0.375f, 0), 0.03f, 0.08f, 8);
    kit.Paint(GOLD).Sphere(d + glm::vec3(0, 0.475f, 0), 0.02f, 6, 3);
    kit.Box(d + glm::vec3(0, 0.495f, 0), {0.006f, 0.04f, 0.006f});
}

// --- landmarks

void TowerOfLondon(ArtKit& kit)
{
    kit.Paint(LAWN).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});  // the old moat
    // The lawn slab is 0.01 thick, so what stands on it starts at y = 0.01; the battlements follow
    // at 0.11, on top of the 0.1 wall.
    kit.Paint(GRANITE).Railing({0, 0.01f, 0}, {0.76f, 0.76f}, 0.1f);
    kit.Battlements({0, 0.11f, 0}, {0.76f, 0.76f}, 0.03f);
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        kit.Paint(GRANITE).Cylinder({c.x * 0.36f, 0.01f, c.y * 0.36f}, 0.05f, 0.15f, 8);
    }
    kit.Paint(GRANITE).Box({0, 0.01f, -0.38f}, {0.12f, 0.16f, 0.06f});
    kit.Door({0, 0.01f, -0.411f}, FRONT, {0.05f, 0.08f}, TIMBER);
    // The White Tower and its four turrets with lead caps.
    const glm::vec3 keep(0.02f, 0.01f, 0.04f);
    kit.Paint(H::Hex(0xE9E3D4)).Box(keep, {0.34f, 0.32f, 0.3f});
    kit.BoxWindows(keep, {0.34f, 0.32f, 0.3f}, 3, {0.03f, 0.05f}, 0.085f);
    kit.Paint(H::Hex(0xE9E3D4)).Battlements(keep + glm::vec3(0, 0.32f, 0), {0.34f, 0.3f}, 0.03f);
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        // The turrets are placed so that they stick out 0.025 beyond the keep on both outer sides.
        // At 0.4 tall they rise 0.08 over its walls.
        const glm::vec3 t = keep + glm::vec3(c.x * 0.16f, 0.0f, c.y * 0.14f);
        kit.Paint(H::Hex(0xE9E3D4)).Box(t, {0.07f, 0.4f, 0.07f});
        // The cap widens from 0.045 to 0.05 before it closes, which gives the onion-like bulge.
        kit.Paint(LEAD).Lathe(t + glm::vec3(0, 0.4f, 0),
                              std::vector<glm::vec2>{{0.045f, 0}, {0.05f, 0.03f}, {0.02f, 0.07f}, {0.0f, 0.09f}}, 8);
    }
    kit.Flag(keep + glm::vec3(0, 0.32f, 0), 0.2f, POST_RED);
    kit.Lamp({-0.26f, 0.01f, -0.26f}, 0.1f);
}

void BuckinghamPalace(ArtKit& kit)
{
    kit.Paint(H::Hex(0xD9CDB0)).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});  // the forecourt
    kit.Push();
    // The palace is laid out square to its own axes and then turned by 45 degrees as a whole. The
    // shift also raises it by 0.01, so y = 0 in this block means the surface of the forecourt.
    kit.Translate({0.06f, 0.01f, 0.06f}).RotateY(45.0f);
    const glm::vec3 size(0.7f, 0.22f, 0.22f);
    kit.Paint(PORTLAND).Box({0, 0, 0.04f}, size);
    kit.Box({0, 0, -0.02f}, {0.26f, 0.24f, 0.12f});  // the central portico block
    kit.Paint(PORTLAND * 0.96f).Box({0, size.y, 0.04f}, {0.72f, 0.025f, 0.24f});
    kit.BoxWindows({0, 0.04f, 0.04f}, {0.7f, 0.18f, 0.22f}, 3, {0.03f, 0.04f}, 0.055f);
    // The portico block's face is at z = -0.08, so columns centred at -0.085 with a radius of 0.01
    // are partly embedded in it and read as attached columns.
    kit.Paint(PORTLAND).Columns({-0.09f, 0.1f, -0.085f}, {0.09f, 0.1f, -0.085f}, 6, 0.01f, 0.12f, 5);
    kit.Paint(POST_RED).Box({0, 0.1f, -0.09f}, {0.16f, 0.01f, 0.03f});  // the balcony's drape
    kit.Flag({0, 0.24f, 0.0f}, 0.16f, H::Hex(0xD84050));
    // The Victoria Memorial with its gilded figure, and the guards.
    kit.Paint(LAWN).Cylinder({0, 0, -0.3f}, 0.11f, 0.01f, 12);
    kit.Paint(PORTLAND).Cylinder({0, 0.01f, -0.3f}, 0.06f, 0.03f, 8);
    kit.TaperedBox({0, 0.04f, -0.3f}, {0.05f, 0.05f}, {0.03f, 0.03f}, 0.16f);
    kit.Paint(GOLD).Cone({0, 0.2f, -0.3f}, 0.022f, 0.06f, 6);
    for (const float x : {-0.2f, 0.2f}) {
        kit.Paint(POST_RED).Box({x, 0, -0.14f}, {0.015f, 0.03f, 0.015f});
        kit.Paint(TIMBER).Cylinder({x, 0.03f, -0.14f}, 0.01f, 0.02f, 5);
    }
    kit.Pop();
    // After the Pop the coordinates are unturned again, and y has to include the 0.01 of the
    // forecourt.
    kit.Lamp({-0.36f, 0.01f, -0.12f}, 0.1f);
    kit.Lamp({-0.12f, 0.01f, -0.36f}, 0.1f);
}

void WestminsterAbbey(ArtKit& kit)
{
    const glm::vec3 nave(0.06f, 0, 0.1f);
    kit.Paint(GOTHIC).Box(nave, {0.26f, 0.3f, 0.56f});
    kit.Paint(LEAD).GableRoof(nave + glm::vec3(0, 0.3f, 0), {0.27f, 0.58f}, 0.1f);
    kit.Paint(GOTHIC).Box(nave + glm::vec3(0, 0, 0.06f), {0.5f, 0.24f, 0.16f});
    kit.Paint(LEAD).GableRoof(nave + glm::vec3(0, 0.24f, 0.06f), {0.52f, 0.17f}, 0.08f);
    for (int32_t i = 0; i < 4; ++i) {
        const float z = nave.z - 0.22f + 0.14f * static_cast<float>(i);
        // The beam leans from the ground 0.2 left of the nave's axis to the wall at 0.13, meeting
        // it at 0.26, below the eaves at 0.3. Only the left side has buttresses.
        kit.Paint(GOTHIC * 0.95f).Beam({nave.x - 0.2f, 0, z}, {nave.x - 0.13f, 0.26f, z}, 0.025f);  // flying buttresses
        // The added 0.07 is half of the 0.14 spacing, which keeps the windows clear of the
        // buttresses.
        kit.Window({nave.x - 0.131f, 0.17f, z + 0.07f}, LEFT, {0.035f, 0.1f});
    }
    // The west front: twin towers and the great window between them.
    for (const float side : {-1.0f, 1.0f}) GothicTower(kit, {nave.x + side * 0.13f, 0, -0.24f}, 0.13f, 0.56f, GOTHIC);
    // The middle block is 0.14 wide in a gap of 0.13, so it bites 0.005 into both towers. Its face
    // lies 0.015 behind theirs, which lets the towers stand forward.
    kit.Paint(GOTHIC).Box({nave.x, 0, -0.24f}, {0.14f, 0.36f, 0.1f});
    kit.Window({nave.x, 0.24f, -0.291f}, FRONT, {0.08f, 0.14f});
    kit.Door({nave.x, 0, -0.291f}, FRONT, {0.06f, 0.1f}, TIMBER);
    kit.RoundTree({-0.3f, 0, -0.3f}, 0.22f, HEDGE);
}

void TowerBridge(ArtKit& kit)
{
    kit.Paint(RIVER).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Push();
    // Turning the bridge lays it along the diagonal of the water, whose corners are about 0.59
    // from the centre, so the ends at 0.42 have room to spare.
    kit.RotateY(45.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 t(side * 0.17f, 0.01f, 0);
        kit.Paint(GRANITE).Box(t, {0.16f, 0.08f, 0.2f});  // the pier
        kit.Paint(PORTLAND).Box(t + glm::vec3(0, 0.08f, 0), {0.12f, 0.52f, 0.14f});
        kit.BoxWindows(t + glm::vec3(0, 0.2f, 0), {0.12f, 0.36f, 0.14f}, 3, {0.025f, 0.05f}, 0.06f);
        for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
            const glm::vec3 p = t + glm::vec3(c.x * 0.06f, 0.6f, c.y * 0.07f);
            kit.Paint(PORTLAND).Cylinder(p, 0.018f, 0.06f, 6);
            kit.Paint(LEAD).Cone(p + glm::vec3(0, 0.06f, 0), 0.022f, 0.06f, 6);
        }
        kit.Paint(LEAD).Pyramid(t + glm::vec3(0, 0.6f, 0), {0.1f, 0.12f}, 0.16f);
        kit.Paint(GOLD).Box(t + glm::vec3(0, 0.76f, 0), {0.006f, 0.03f, 0.006f});
        // The suspension chains down to the bank.
        kit.Paint(BRIDGE_BLUE)
            .Beam(t + glm::vec3(side * 0.06f, 0.44f, -0.05f), glm::vec3(side * 0.42f, 0.12f, -0.05f), 0.018f);
        // The two ends use different origins: the upper one is relative to the tower, the lower
        // one to the middle of the bridge. For the right tower the chain goes from x = 0.23, y =
        // 0.45 to x = 0.42, y = 0.12, the outer end of the road surface.
        kit.Beam(t + glm::vec3(side * 0.06f, 0.44f, 0.05f), glm::vec3(side * 0.42f, 0.12f, 0.05f), 0.018f);
        kit.Paint(ASPHALT_GREY).Box(glm::vec3(side * 0.33f, 0.1f, 0), {0.18f, 0.02f, 0.11f});
    }
    kit.Paint(BRIDGE_BLUE).Box({0, 0.5f, -0.04f}, {0.24f, 0.05f, 0.03f});  // the high walkways
    kit.Box({0, 0.5f, 0.04f}, {0.24f, 0.05f, 0.03f});
    // The 0.22 span matches the distance between the inner tower faces at -0.11 and 0.11, and its
    // top is level with the approach roads at 0.12.
    kit.Paint(ASPHALT_GREY).Box({0, 0.1f, 0}, {0.22f, 0.02f, 0.11f});  // the bascules
    kit.Paint(BRIDGE_BLUE).Box({0, 0.085f, 0}, {0.22f, 0.015f, 0.12f});
    kit.Lantern({-0.09f, 0.14f, -0.05f}, {0.015f, 0.025f, 0.015f}, GOLD);
    kit.Lantern({0.09f, 0.14f, 0.05f}, {0.015f, 0.025f, 0.015f}, GOLD);
    kit.Pop();
}

void TheShard(ArtKit& kit)
{
    kit.Paint(GRANITE).Box({0, 0, 0}, {0.56f, 0.04f, 0.56f});
    // Eight glass facets that lean in towards a point and stop short of it in splinters.
    const float height = 1.55f;
    kit.Paint(GLASS).TaperedBox({0, 0.04f, 0}, {0.46f, 0.42f}, {0.05f, 0.04f}, height);
    // A second, slimmer body set off centre and 0.1 taller breaks up the outline, so the top does
    // not end in a single flat cut.
    kit.Paint(GLASS * 1.05f).TaperedBox({0.03f, 0.04f, -0.03f}, {0.36f, 0.34f}, {0.02f, 0.03f}, height + 0.1f);
    for (int32_t i = 0; i < 3; ++i) {
        // The splinters start at 88, 91 and 94% of the height, so their feet are inside the glass;
        // the last one runs from about 1.50 to 1.64.
        const float y = 0.04f + height * (0.88f + 0.03f * static_cast<float>(i));
        kit.Paint(GLASS * 1.08f)
            .Beam({0.02f * static_cast<float>(i) - 0.02f, y, 0.0f},
                  {0.03f * static_cast<float>(i) - 0.03f, y + 0.14f, 0.02f}, 0.012f);
    }
    // Lit floors on the two faces that the street sees.
    for (int32_t f = 0; f < 16; ++f) {
        const float t = (static_cast<float>(f) + 0.5f) / 16.0f;
        const float y = 0.04f + height * t * 0.85f;
        // Half widths of the first glass body at this floor, mixed between its foot (0.46 and 0.42
        // wide) and its top (0.05 and 0.04). The factor 0.85 is the same as in y, so width and
        // height stay in step; these numbers must follow any change to that body.
        const float hx = glm::mix(0.23f, 0.025f, t * 0.85f), hz = glm::mix(0.21f, 0.02f, t * 0.85f);
        kit.Window({0, y, -hz - 0.004f}, FRONT, {hx * 1.4f, 0.02f});
        kit.Window({-hx - 0.004f, y, 0}, LEFT, {hz * 1.4f, 0.02f});
    }
}

void BigBen(ArtKit& kit)
{
    // A wing of the Palace of Westminster at the foot of the tower.
    const glm::vec3 wing(0.12f, 0, 0.12f);
    kit.Paint(GOTHIC).Box(wing, {0.5f, 0.22f, 0.3f});
    kit.BoxWindows(wing, {0.5f, 0.22f, 0.3f}, 2, {0.03f, 0.06f}, 0.07f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(LEAD).HipRoof(wing + glm::vec3(0, 0.22f, 0), {0.5f, 0.3f}, 0.08f);
    // The Elizabeth Tower: shaft, clock stage with its four lit dials, belfry, spire.
    const glm::vec3 t(-0.2f, 0, -0.2f);
    const float w = 0.2f;
    kit.Paint(GOTHIC).Box(t, {w, 1.02f, w});
    kit.BoxWindows(t + glm::vec3(0, 0.2f, 0), {w, 0.8f, w}, 8, {0.025f, 0.05f}, 0.07f);
    kit.Paint(GOTHIC * 1.04f).Box(t + glm::vec3(0, 1.02f, 0), {w + 0.03f, 0.22f, w + 0.03f});
    // The glass colour is kit state, so it is saved here and restored after the dials. Without
    // that the belfry windows below would come out in the dial's white as well.
    const glm::vec3 glass = kit.glass();
    kit.SetGlass(H::Hex(0xF4EEDC));  // the dials are white by day
    for (const glm::vec3 n : {FRONT, LEFT, glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)}) {
        // A door serves as the gilded surround. It is placed by its lower edge and the dial by its
        // centre: 1.035 plus half of 0.19 gives 1.13, which is also the middle of the clock stage
        // between 1.02 and 1.24.
        kit.Door(t + glm::vec3(0, 1.035f, 0) + n * ((w + 0.03f) * 0.5f), n, {0.18f, 0.19f}, GOLD);
        kit.Window(t + glm::vec3(0, 1.13f, 0) + n * ((w + 0.03f) * 0.5f + 0.002f), n, {0.15f, 0.15f});
        // Surround, dial and hands are layered at growing distances from the wall, 0, 0.002 and
        // 0.009, so the hands end up in front. The cross product gives the horizontal direction
        // along the face; it cannot vanish, because the four normals are horizontal.
        kit.Paint(TIMBER).Panel(t + glm::vec3(0, 1.13f, 0) + n * ((w + 0.03f) * 0.5f + 0.009f), n,
                                glm::cross(glm::vec3(0, 1, 0), n), {0.005f, 0.05f});  // the hands
    }
    kit.SetGlass(glass);
    kit.Paint(GOTHIC).Box(t + glm::vec3(0, 1.24f, 0), {w + 0.01f, 0.12f, w + 0.01f});
    kit.BoxWindows(t + glm::vec3(0, 1.24f, 0), {w + 0.01f, 0.12f, w + 0.01f}, 1, {0.04f, 0.07f}, 0.07f);
    kit.Paint(LEAD).TaperedBox(t + glm::vec3(0, 1.36f, 0), {w, w}, {w * 0.55f, w * 0.55f}, 0.12f);
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        kit.Paint(GOLD).Cone(t + glm::vec3(c.x * w * 0.46f, 1.36f, c.y * w * 0.46f), 0.015f, 0.12f, 4);
    }
    kit.Paint(LEAD).Pyramid(t + glm::vec3(0, 1.48f, 0), {w * 0.55f, w * 0.55f}, 0.3f);
    // The spire's tip is at 1.48 + 0.3 = 1.78, so the finial begins 0.02 lower and encloses the
    // point.
    kit.Paint(GOLD).Cone(t + glm::vec3(0, 1.76f, 0), 0.01f, 0.1f, 4);
    kit.Lamp({0.36f, 0, -0.34f}, 0.1f);
}

// An entry holds just a name and a function, so its rank is its position: first the ten ordinary
// tiers, then the six landmarks. Inserting or reordering entries changes the rank of those after
// them.
constexpr BuildingRecipe TIERS[] = {
    {"Thatched Cottage", ThatchedCottage},
    {"Terraced House", TerracedHouse},
    {"Country Pub", CountryPub},
    {"Tudor House", TudorHouse},
    {"Georgian Townhouse", GeorgianTownhouse},
    {"Village Church", VillageChurch},
    {"Lighthouse", Lighthouse},
    {"Railway Station", RailwayStation},
    {"Edinburgh Castle", EdinburghCastle},
    {"St Paul's Cathedral", StPauls},
    {"Tower of London", TowerOfLondon},
    {"Buckingham Palace", BuckinghamPalace},
    {"Westminster Abbey", WestminsterAbbey},
    {"Tower Bridge", TowerBridge},
    {"The Shard", TheShard},
    {"Big Ben", BigBen},
};
}  // namespace

const CountryBuildings& UkBuildings::Get()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. C++ guarantees that this initialisation happens once, even if several threads
    // arrive together.
    static const CountryBuildings buildings{H::Hex(0xA9A494), H::Hex(0x94C374), TIERS};
    return buildings;
}
