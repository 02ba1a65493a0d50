/*
 * Models sixteen French buildings, from a stone cottage to the Eiffel Tower, out of simple solids,
 * windows and doors issued to an ArtKit. FranceBuildings::Get hands out one table that pairs each
 * name with a drawing function, and each function receives the kit and places its parts from the
 * ground up. Small helpers supply the shuttered windows, turret roofs and mansards that several
 * buildings share. The kit carries state between calls: a paint colour stays in force until the
 * next Paint, Push and Pop bracket changes of transform, and the glass tint can be swapped. Order
 * of calls therefore matters as much as the coordinates do.
 */
#include "scenes/art/france_buildings.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
using H = ArtKit;
// The palette is built at compile time. Functions multiply these colours by a factor for a lighter
// or darker shade of the same material, as in FIELDSTONE * 0.9f for a chimney, so changing an
// entry shifts its shades too.
constexpr glm::vec3 FIELDSTONE = H::Hex(0xCBC0A8);
constexpr glm::vec3 LIMESTONE = H::Hex(0xEEE4CC);
constexpr glm::vec3 TRAVERTINE = H::Hex(0xF6F4EE);
constexpr glm::vec3 GOTHIC = H::Hex(0xDCCDAC);
constexpr glm::vec3 ZINC = H::Hex(0x7D8996);
constexpr glm::vec3 SLATE = H::Hex(0x4F5A68);
constexpr glm::vec3 TERRACOTTA = H::Hex(0xCB6740);
constexpr glm::vec3 OCHRE = H::Hex(0xE9BF7C);
constexpr glm::vec3 LAVENDER = H::Hex(0x9C86CC);
constexpr glm::vec3 SHUTTER_BLUE = H::Hex(0x6A90BA);
constexpr glm::vec3 SHUTTER_GREEN = H::Hex(0x5E8C64);
constexpr glm::vec3 SHOP_GREEN = H::Hex(0x2F5E48);
constexpr glm::vec3 AWNING_RED = H::Hex(0xC8362E);
constexpr glm::vec3 TIMBER = H::Hex(0x6A4630);
constexpr glm::vec3 ROSE_PLASTER = H::Hex(0xEAB2A4);
constexpr glm::vec3 CABARET_RED = H::Hex(0xD62E2E);
constexpr glm::vec3 GOLD = H::Hex(0xECC24A);
constexpr glm::vec3 IRON = H::Hex(0x8C7458);
constexpr glm::vec3 GLASS = H::Hex(0xA9CCE0);
constexpr glm::vec3 GRANITE = H::Hex(0x9C988E);
constexpr glm::vec3 WET_SAND = H::Hex(0xCFC4A2);
constexpr glm::vec3 SEA = H::Hex(0x5FA6C6);
constexpr glm::vec3 LAWN = H::Hex(0x86BE62);
constexpr glm::vec3 LEAF = H::Hex(0x5E9A4E);
constexpr glm::vec3 CYPRESS = H::Hex(0x3E6E42);
constexpr glm::vec3 WHITE = H::Hex(0xF6F4EE);
constexpr glm::vec3 ASPHALT = H::Hex(0x707478);
// Outward wall normals, with y up and the front facing negative z. These are vectors for Window
// and Door; the ArtKit::FRONT and ArtKit::LEFT used further down are flags joined with | to choose
// faces, so the prefix matters.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

// A window flanked by a pair of shutters.
void ShutteredWindow(ArtKit& kit, glm::vec3 center, glm::vec3 normal, glm::vec2 size, glm::vec3 shutter)
{
    kit.Window(center, normal, size);
    // The cross product gives the horizontal direction along the wall: (-1, 0, 0) for FRONT and
    // (0, 0, 1) for LEFT. A normal pointing straight up or down would give a zero vector and drop
    // both shutters onto the window's centre.
    const glm::vec3 along = glm::cross(glm::vec3(0, 1, 0), normal);
    for (const float side : {-1.0f, 1.0f}) {
        // A shutter is 0.45 of the window's width and centred 0.78 of it away, so it covers 0.555
        // to 1.005 widths from the middle and clears the pane's edge at 0.5. Allow about two
        // window widths of wall for the whole group. Half the height is subtracted because a door
        // is placed by its foot and a window by its centre.
        kit.Door(center + along * (side * size.x * 0.78f) - glm::vec3(0, size.y * 0.5f, 0), normal,
                 {size.x * 0.45f, size.y}, shutter);
    }
}

// A steep slate roof over a round tower.
void TurretRoof(ArtKit& kit, glm::vec3 base, float radius, float height)
{
    // The cone is 15 percent wider than the tower, which forms the eaves: a radius of 0.07 gives
    // 0.0805.
    kit.Paint(SLATE).Cone(base, radius * 1.15f, height, 10);
    // The finial starts exactly at the cone's tip and adds a fifth of its height. The kit is left
    // painting gold, so a caller has to set its own colour afterwards.
    kit.Paint(GOLD).Cone(base + glm::vec3(0, height, 0), radius * 0.1f, height * 0.2f, 4);
}

// A mansard roof: steep lower slopes with dormers, a low hip above.
void Mansard(ArtKit& kit, glm::vec3 base, glm::vec2 size, float height, glm::vec3 roof, uint32_t dormers)
{
    // The lower slope takes 70 percent of the height and draws both sides in by half the height.
    // With a 0.42 by 0.3 base and height 0.1 it ends at 0.37 by 0.25, and the hip roof continues
    // from that same rectangle, so the two size expressions must stay equal. In size, y is the
    // depth along z.
    kit.Paint(roof).TaperedBox(base, size, size - glm::vec2(height * 0.5f), height * 0.7f);
    kit.HipRoof(base + glm::vec3(0, height * 0.7f, 0), size - glm::vec2(height * 0.5f), height * 0.3f);
    for (uint32_t i = 0; i < dormers; ++i) {
        // Spreads the dormers evenly about the centre over 80 percent of the width. Four of them
        // on a width of 0.6 land at -0.18, -0.06, 0.06 and 0.18. With zero dormers the loop body
        // never runs, so nothing is divided by zero.
        const float x = size.x * ((static_cast<float>(i) + 0.5f) / static_cast<float>(dormers) - 0.5f) * 0.8f;
        kit.Paint(LIMESTONE).Box(base + glm::vec3(x, height * 0.15f, -size.y * 0.5f + height * 0.2f),
                                 {height * 0.28f, height * 0.4f, height * 0.2f});
        // The dormer's front face lies 0.1 of the height behind the eaves line, and 0.099 puts the
        // pane just ahead of it.
        kit.Window(base + glm::vec3(x, height * 0.33f, -size.y * 0.5f + height * 0.099f), FRONT,
                   {height * 0.16f, height * 0.22f});
    }
}

// --- tier 1 to 9

void StoneCottage(ArtKit& kit)
{
    // Parts are offset from this point, the middle of the house at ground level, so the house
    // moves as one when it changes. The bushes use plot coordinates and stay where they are.
    const glm::vec3 at(0, 0, 0.04f);
    kit.Paint(FIELDSTONE).Box(at, {0.36f, 0.15f, 0.26f});
    kit.Paint(SLATE).GableRoof(at + glm::vec3(0, 0.15f, 0), {0.4f, 0.3f}, 0.1f);
    // The chimney starts 0.01 below the wall top, so no gap shows where it meets the roof, and
    // ends at 0.27, just above the ridge at 0.25.
    kit.Paint(FIELDSTONE * 0.9f).Box(at + glm::vec3(-0.14f, 0.14f, 0.04f), {0.05f, 0.13f, 0.05f});
    // The wall face is at half the depth, 0.13, and the door sits at 0.131. That sliver of 0.001
    // keeps an opening from sharing a plane with its wall, where the two would flicker. The same
    // margin recurs on most walls below, so resizing a box means moving its openings as well.
    kit.Door(at + glm::vec3(-0.06f, 0, -0.131f), FRONT, {0.055f, 0.1f}, SHUTTER_BLUE);
    ShutteredWindow(kit, at + glm::vec3(0.08f, 0.09f, -0.131f), FRONT, {0.045f, 0.05f}, SHUTTER_BLUE);
    ShutteredWindow(kit, at + glm::vec3(-0.181f, 0.09f, 0.02f), LEFT, {0.045f, 0.05f}, SHUTTER_BLUE);
    kit.Bush({0.22f, 0, -0.2f}, 0.045f, LAVENDER);
    kit.Bush({-0.22f, 0, -0.2f}, 0.04f, H::Hex(0xE06070));
}

void ProvencalFarmhouse(ArtKit& kit)
{
    const glm::vec3 at(0.04f, 0, 0.1f);
    kit.Paint(OCHRE).Box(at, {0.44f, 0.18f, 0.26f});
    kit.Paint(TERRACOTTA).GableRoof(at + glm::vec3(0, 0.18f, 0), {0.48f, 0.3f}, 0.07f);
    // The lower annex reaches 0.05 into the main house, since it spans -0.31 to -0.17 while the
    // main wall stands at -0.22. The overlap hides the joint.
    kit.Paint(OCHRE * 0.95f).Box(at + glm::vec3(-0.24f, 0, 0.02f), {0.14f, 0.13f, 0.2f});
    kit.Paint(TERRACOTTA).GableRoof(at + glm::vec3(-0.24f, 0.13f, 0.02f), {0.16f, 0.22f}, 0.05f);
    for (int32_t i = 0; i < 3; ++i)
        ShutteredWindow(kit, at + glm::vec3(-0.12f + 0.12f * static_cast<float>(i), 0.12f, -0.131f), FRONT,
                        {0.04f, 0.05f}, SHUTTER_GREEN);
    kit.Door(at + glm::vec3(0.06f, 0, -0.131f), FRONT, {0.05f, 0.08f}, SHUTTER_GREEN);
    // Set once for the three rows of the lavender bed, which are 0.08 wide at a spacing of 0.13
    // and so leave paths of 0.05 between them.
    kit.Paint(LAVENDER);
    for (int32_t i = 0; i < 3; ++i) kit.Box({-0.1f + 0.13f * static_cast<float>(i), 0, -0.28f}, {0.08f, 0.04f, 0.2f});
    kit.Cypress({0.32f, 0, -0.22f}, 0.34f, CYPRESS);
    kit.Cypress({0.34f, 0, 0.32f}, 0.3f, CYPRESS);
}

void Bakery(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.08f), size(0.42f, 0.28f, 0.3f);
    kit.Paint(LIMESTONE).Box(at, size);
    // Shifted forward by 0.01 and slightly wider than the house, the shopfront stands proud of the
    // wall at z -0.16. This is why the ground-floor openings use -0.161 while the upper windows
    // use -0.151.
    kit.Paint(SHOP_GREEN).Box(at + glm::vec3(0, 0, -0.01f), {0.43f, 0.13f, 0.3f});  // the painted shopfront
    kit.Paint(GOLD).Box(at + glm::vec3(0, 0.105f, -0.162f), {0.3f, 0.02f, 0.005f});
    kit.Window(at + glm::vec3(-0.08f, 0.05f, -0.161f), FRONT, {0.16f, 0.07f});
    kit.Door(at + glm::vec3(0.12f, 0, -0.161f), FRONT, {0.05f, 0.09f}, SHOP_GREEN * 0.7f);
    for (int32_t i = 0; i < 3; ++i)
        ShutteredWindow(kit, at + glm::vec3(-0.13f + 0.13f * static_cast<float>(i), 0.2f, -0.151f), FRONT,
                        {0.04f, 0.06f}, SHUTTER_BLUE);
    Mansard(kit, at + glm::vec3(0, size.y, 0), {0.42f, 0.3f}, 0.1f, ZINC, 2);
    kit.Push();
    // Moves the origin to the top front edge of the shopfront before tilting, so the awning hinges
    // there. The box then runs from z 0 to -0.08 in the tilted frame, and its outer edge drops by
    // about 0.08 * sin(25°), or 0.034.
    kit.Translate(at + glm::vec3(0, 0.13f, -0.16f)).RotateX(-25.0f);
    kit.Paint(AWNING_RED).Box({0, 0, -0.04f}, {0.4f, 0.01f, 0.08f});
    kit.Pop();
    kit.Paint(H::Hex(0xD9A45A)).Box({0.22f, 0, -0.2f}, {0.06f, 0.05f, 0.06f});  // a basket of loaves
    kit.Paint(H::Hex(0xC88A3C)).Beam({0.21f, 0.04f, -0.2f}, {0.23f, 0.1f, -0.2f}, 0.012f);
}

void Cafe(ArtKit& kit)
{
    const glm::vec3 at(0.08f, 0, 0.1f), size(0.44f, 0.3f, 0.34f);
    kit.Paint(LIMESTONE).Box(at, size);
    // The window band starts at 0.13 and is 0.17 tall, ending at the wall top of 0.3. That leaves
    // the ground floor free for the two wide panes and the awnings.
    kit.BoxWindows(at + glm::vec3(0, 0.13f, 0), {0.44f, 0.17f, 0.34f}, 2, {0.04f, 0.05f}, 0.1f);
    kit.Window(at + glm::vec3(0, 0.06f, -0.171f), FRONT, {0.3f, 0.08f});
    kit.Window(at + glm::vec3(-0.221f, 0.06f, 0), LEFT, {0.22f, 0.08f});
    Mansard(kit, at + glm::vec3(0, size.y, 0), {0.44f, 0.34f}, 0.1f, ZINC, 2);
    for (const glm::vec3 n : {FRONT, LEFT}) {
        kit.Push();
        const bool front = n.z < 0.0f;
        kit.Translate(at + glm::vec3(front ? 0.0f : -0.22f, 0.12f, front ? -0.17f : 0.0f))
            .RotateY(front ? 0.0f : -90.0f)
            .RotateX(-25.0f);
        kit.Paint(AWNING_RED).Box({0, 0, -0.04f}, {0.36f, 0.01f, 0.08f});
        // The white stripe has the same thickness as the red cloth but is raised by 0.004, so it
        // shows on top instead of sharing a surface with it.
        kit.Paint(WHITE).Box({0, 0.004f, -0.04f}, {0.04f, 0.01f, 0.08f});
        kit.Pop();
    }
    // The terrace: little round tables, a parasol.
    for (int32_t i = 0; i < 3; ++i) {
        const glm::vec3 t(-0.28f + 0.14f * static_cast<float>(i), 0, -0.24f);
        kit.Paint(IRON * 0.6f).Cylinder(t, 0.006f, 0.04f, 4);
        kit.Paint(WHITE).Cylinder(t + glm::vec3(0, 0.04f, 0), 0.03f, 0.006f, 8);
    }
    kit.Paint(IRON * 0.6f).Cylinder({-0.3f, 0, -0.06f}, 0.005f, 0.12f, 4);
    // The parasol's cone begins at 0.1 while its pole runs to 0.12, so the top of the pole is
    // hidden inside the canopy.
    kit.Paint(SHOP_GREEN).Cone({-0.3f, 0.1f, -0.06f}, 0.08f, 0.04f, 8);
    kit.Lamp({0.36f, 0, -0.3f}, 0.12f);
}

void HalfTimberedHouse(ArtKit& kit)
{
    const glm::vec3 at(0.04f, 0, 0.06f);
    kit.Paint(ROSE_PLASTER).Box(at, {0.36f, 0.17f, 0.3f});
    kit.HalfTimber(at, {0.36f, 0.17f, 0.3f}, ArtKit::FRONT | ArtKit::LEFT, TIMBER);
    // The upper storey is 0.02 larger each way and shifted 0.012 forward. Its front overhangs the
    // lower one by 0.022, while the backs stay within 0.002 of each other.
    const glm::vec3 up = at + glm::vec3(0, 0.17f, -0.012f);
    kit.Paint(H::Hex(0xF3D488)).Box(up, {0.38f, 0.15f, 0.32f});
    kit.HalfTimber(up, {0.38f, 0.15f, 0.32f}, ArtKit::FRONT | ArtKit::LEFT, TIMBER);
    kit.Paint(TERRACOTTA * 0.85f).GableRoof(up + glm::vec3(0, 0.15f, 0), {0.3f, 0.36f}, 0.2f);
    for (int32_t i = 0; i < 2; ++i) {
        const float x = -0.09f + 0.18f * static_cast<float>(i);
        kit.Window(at + glm::vec3(x, 0.09f, -0.151f), FRONT, {0.06f, 0.05f});
        // Measured from the upper storey's own origin, whose half depth is 0.16, hence -0.161 here
        // against -0.151 for the window below.
        kit.Window(up + glm::vec3(x, 0.08f, -0.161f), FRONT, {0.06f, 0.05f});
        kit.Paint(H::Hex(0xE04860))
            .Box(up + glm::vec3(x, 0.03f, -0.17f), {0.07f, 0.015f, 0.015f});  // window boxes of geraniums
    }
    kit.Window(up + glm::vec3(0, 0.24f, -0.15f), FRONT, {0.05f, 0.04f});
    kit.Window(at + glm::vec3(-0.181f, 0.09f, 0), LEFT, {0.06f, 0.05f});
    kit.Paint(H::Hex(0x9AA6B0)).Cylinder({-0.26f, 0, -0.24f}, 0.05f, 0.02f, 8);  // a fountain
    kit.Cylinder({-0.26f, 0, -0.24f}, 0.01f, 0.06f, 5);
}

void HaussmannBuilding(ArtKit& kit)
{
    const glm::vec3 at(0, 0, 0.06f), size(0.6f, 0.42f, 0.44f);
    kit.Paint(LIMESTONE).Box(at, size);
    // The window band begins at 0.08 so that it stays above the wide ground-floor pane, which ends
    // at 0.065.
    kit.BoxWindows(at + glm::vec3(0, 0.08f, 0), {0.6f, 0.34f, 0.44f}, 4, {0.04f, 0.05f}, 0.09f);
    kit.Window(at + glm::vec3(0, 0.04f, -0.221f), FRONT, {0.44f, 0.05f});
    kit.Paint(IRON * 0.5f);
    for (const float y : {0.14f, 0.34f}) {
        // Each slab is centred 0.015 outside the wall, half its own depth, so its inner edge
        // touches the facade at -0.22. The thin rail above lines up with the slab's outer edge at
        // -0.25.
        kit.Box(at + glm::vec3(0, y, -0.235f), {0.6f, 0.008f, 0.03f});  // the wrought iron balconies
        kit.Box(at + glm::vec3(0, y + 0.025f, -0.248f), {0.6f, 0.004f, 0.004f});
        kit.Box(at + glm::vec3(-0.315f, y, 0), {0.03f, 0.008f, 0.44f});
    }
    Mansard(kit, at + glm::vec3(0, size.y, 0), {0.6f, 0.44f}, 0.12f, ZINC, 4);
    kit.Paint(TERRACOTTA);
    // The chimneys start 0.08 above the wall top, inside the mansard, and end at 0.16, which is
    // 0.04 above its peak of 0.12.
    for (int32_t i = 0; i < 3; ++i)
        kit.Box(at + glm::vec3(-0.18f + 0.18f * static_cast<float>(i), size.y + 0.08f, 0.1f), {0.04f, 0.08f, 0.03f});
}

void RomanesqueChapel(ArtKit& kit)
{
    const glm::vec3 nave(0.06f, 0, 0.08f);
    kit.Paint(FIELDSTONE).Box(nave, {0.26f, 0.2f, 0.42f});
    kit.Paint(TERRACOTTA).GableRoof(nave + glm::vec3(0, 0.2f, 0), {0.3f, 0.44f}, 0.1f);
    // The profile lists radius and height pairs that are spun into a round wall. It is centred on
    // the nave's back wall, so half of it is buried and only a half circle shows.
    kit.Paint(FIELDSTONE)
        .Lathe(nave + glm::vec3(0, 0, 0.21f), std::vector<glm::vec2>{{0.11f, 0}, {0.11f, 0.16f}}, 10);  // the apse
    kit.Paint(TERRACOTTA).Cone(nave + glm::vec3(0, 0.16f, 0.21f), 0.12f, 0.07f, 10);
    for (int32_t i = 0; i < 3; ++i)
        kit.Window(nave + glm::vec3(-0.131f, 0.12f, -0.1f + 0.12f * static_cast<float>(i)), LEFT, {0.03f, 0.06f});
    kit.Paint(FIELDSTONE * 0.95f).ArchWall(nave + glm::vec3(0, 0, -0.215f), {0.2f, 0.16f, 0.02f}, 0.07f, 0.07f, 5);
    kit.Window(nave + glm::vec3(0, 0.05f, -0.2f), FRONT, {0.06f, 0.08f});
    // The square bell tower, round-arched openings, a low pyramid roof.
    const glm::vec3 tower(-0.2f, 0, -0.12f);
    kit.Paint(FIELDSTONE).Box(tower, {0.14f, 0.46f, 0.14f});
    // Windows are confined to the band from 0.3 to 0.44, which keeps the lower shaft of the tower
    // plain.
    kit.BoxWindows(tower + glm::vec3(0, 0.3f, 0), {0.14f, 0.14f, 0.14f}, 1, {0.04f, 0.07f}, 0.14f);
    kit.Paint(TERRACOTTA).Pyramid(tower + glm::vec3(0, 0.46f, 0), {0.16f, 0.16f}, 0.1f);
    kit.Paint(GOLD).Box(tower + glm::vec3(0, 0.56f, 0), {0.006f, 0.04f, 0.006f});
    kit.Cypress({0.32f, 0, -0.3f}, 0.3f, CYPRESS);
}

void LoireChateau(ArtKit& kit)
{
    kit.Paint(SEA).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});  // the moat
    kit.Paint(LAWN).Box({0.04f, 0.01f, 0.04f}, {0.64f, 0.02f, 0.64f});
    // The base height of 0.03 is the top of the lawn, which itself rests on the moat at 0.01.
    // Raising either layer means raising this too.
    const glm::vec3 at(0.04f, 0.03f, 0.06f), size(0.44f, 0.22f, 0.3f);
    kit.Paint(LIMESTONE).Box(at, size);
    kit.BoxWindows(at, size, 2, {0.035f, 0.06f}, 0.08f);
    kit.Paint(SLATE).HipRoof(at + glm::vec3(0, size.y, 0), {0.44f, 0.3f}, 0.16f);
    for (int32_t i = 0; i < 3; ++i) {
        kit.Paint(LIMESTONE).Box(at + glm::vec3(-0.14f + 0.14f * static_cast<float>(i), size.y, -0.13f),
                                 {0.05f, 0.08f, 0.04f});
        kit.Window(at + glm::vec3(-0.14f + 0.14f * static_cast<float>(i), size.y + 0.04f, -0.151f), FRONT,
                   {0.03f, 0.04f});
    }
    for (const glm::vec2 c : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        // Each tower's centre lies 0.02 beyond the block's corner on both axes. With a radius of
        // 0.07 the tower wraps round the corner and hides it.
        const glm::vec3 t = at + glm::vec3(c.x * 0.24f, 0, c.y * 0.17f);
        kit.Paint(LIMESTONE).Cylinder(t, 0.07f, 0.32f, 10);
        kit.RingWindows(t, 0.07f, 0.2f, 2, {0.025f, 0.05f}, 200.0f);
        // The tower wall ends at 0.32, a full 0.1 above the eaves of the main block, and the roof
        // carries it to 0.56 before the finial.
        TurretRoof(kit, t + glm::vec3(0, 0.32f, 0), 0.07f, 0.24f);
    }
    kit.Paint(LIMESTONE).Box({-0.24f, 0.01f, -0.22f}, {0.05f, 0.02f, 0.24f});  // the bridge
}

void MoulinRouge(ArtKit& kit)
{
    const glm::vec3 at(0.06f, 0, 0.1f), size(0.56f, 0.2f, 0.34f);
    kit.Paint(CABARET_RED).Box(at, size);
    kit.Window(at + glm::vec3(0, 0.1f, -0.171f), FRONT, {0.4f, 0.06f});
    kit.Window(at + glm::vec3(0, 0.04f, -0.171f), FRONT, {0.14f, 0.06f});
    kit.Window(at + glm::vec3(-0.281f, 0.1f, 0), LEFT, {0.24f, 0.06f});
    kit.Paint(GOLD).Box(at + glm::vec3(0, 0.16f, -0.175f), {0.44f, 0.025f, 0.01f});
    kit.Paint(CABARET_RED * 0.85f).Box(at + glm::vec3(0, size.y, 0), {0.58f, 0.02f, 0.36f});
    // The red mill on the roof with its four lit sails.
    const glm::vec3 mill(-0.12f, 0.22f, 0.02f);
    kit.Paint(CABARET_RED).Frustum(mill, 0.08f, 0.06f, 0.36f, 8);
    kit.Paint(CABARET_RED * 0.8f).Cone(mill + glm::vec3(0, 0.36f, 0), 0.075f, 0.1f, 8);
    kit.Window(mill + glm::vec3(0, 0.14f, -0.075f), FRONT, {0.03f, 0.05f});
    // At this height the mill's radius is about 0.063, so a hub 0.09 in front of the axis lets the
    // sails pass clear of the body.
    const glm::vec3 hub = mill + glm::vec3(0, 0.3f, -0.09f);
    for (int32_t i = 0; i < 4; ++i) {
        // Starting at 45 degrees sets the sails in a diagonal cross. The lowest spar tips come
        // down to about 0.36, still above the roof at 0.22.
        const float a = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        const glm::vec3 dir(std::cos(a), std::sin(a), 0.0f);
        kit.Paint(H::Hex(0x5A3A2A)).Beam(hub, hub + dir * 0.22f, 0.012f);
        kit.Push();
        // Moving out along the spar first and turning second lays the sail's x axis along the
        // spar. The angle is converted back because RotateZ takes degrees while cos and sin need
        // radians.
        kit.Translate(hub + dir * 0.14f).RotateZ(glm::degrees(a));
        // A box is placed by its underside, so lowering it by half its height of 0.06 centres the
        // sail on the spar. It covers 0.07 to 0.21 of the spar's 0.22 length.
        kit.Paint(CABARET_RED * 1.1f).Box({0, -0.03f, 0}, {0.14f, 0.06f, 0.006f});
        kit.Window({0, 0, -0.004f}, FRONT, {0.12f, 0.04f});
        kit.Pop();
    }
}

// --- landmarks

void MontSaintMichel(ArtKit& kit)
{
    kit.Paint(SEA).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Paint(WET_SAND).Cylinder({0.04f, 0.01f, 0.04f}, 0.38f, 0.01f, 12);
    // Radius and height pairs from the foot to the summit, closing at radius zero. With the base
    // at 0.02 the peak reaches 0.40, inside the abbey that starts at 0.34. The house heights below
    // are fixed by hand against this slope, so a new profile means revisiting them.
    const glm::vec2 rock[5] = {{0.32f, 0}, {0.3f, 0.1f}, {0.22f, 0.24f}, {0.14f, 0.34f}, {0.0f, 0.38f}};
    kit.Paint(GRANITE).Lathe({0.04f, 0.02f, 0.04f}, rock, 9, 20.0f);
    kit.Paint(GRANITE * 1.05f).Railing({0.04f, 0.02f, 0.04f}, {0.6f, 0.6f}, 0.07f);  // the ramparts
    // Village houses climbing the rock.
    const glm::vec3 houses[5] = {{-0.18f, 0.06f, -0.16f},
                                 {-0.06f, 0.12f, -0.2f},
                                 {-0.2f, 0.12f, -0.02f},
                                 {0.12f, 0.1f, -0.18f},
                                 {-0.12f, 0.2f, -0.1f}};
    for (const glm::vec3& p : houses) {
        kit.Paint(FIELDSTONE).Box(p, {0.07f, 0.07f, 0.06f});
        kit.Paint(SLATE).GableRoof(p + glm::vec3(0, 0.07f, 0), {0.08f, 0.07f}, 0.04f);
        kit.Window(p + glm::vec3(0, 0.04f, -0.031f), FRONT, {0.025f, 0.025f});
    }
    // The abbey on the summit, its spire and the golden archangel.
    const glm::vec3 abbey(0.06f, 0.34f, 0.06f);
    kit.Paint(GOTHIC).Box(abbey, {0.14f, 0.14f, 0.3f});
    kit.BoxWindows(abbey, {0.14f, 0.14f, 0.3f}, 1, {0.02f, 0.05f}, 0.06f, ArtKit::FRONT | ArtKit::LEFT);
    kit.Paint(SLATE).GableRoof(abbey + glm::vec3(0, 0.14f, 0), {0.15f, 0.32f}, 0.07f);
    // The spire is a stack in which each part starts where the last one ends: tower from 0.14 to
    // 0.26, slate pyramid up to 0.5, gold figure above that.
    kit.Paint(GOTHIC).Box(abbey + glm::vec3(0, 0.14f, 0.0f), {0.07f, 0.12f, 0.07f});
    kit.Paint(SLATE).Pyramid(abbey + glm::vec3(0, 0.26f, 0.0f), {0.07f, 0.07f}, 0.24f);
    kit.Paint(GOLD).Cone(abbey + glm::vec3(0, 0.5f, 0.0f), 0.01f, 0.05f, 4);
    kit.Lamp({-0.3f, 0.02f, -0.3f}, 0.08f);
}

void SacreCoeur(ArtKit& kit)
{
    const glm::vec2 hill[4] = {{0.42f, 0}, {0.36f, 0.1f}, {0.28f, 0.16f}, {0.24f, 0.17f}};
    kit.Paint(LAWN).Lathe({0, 0, 0}, hill, 10, 18.0f);
    kit.Paint(TRAVERTINE).Steps({-0.2f, 0, -0.3f}, {0.1f, 0.16f}, 0.16f, 5);
    // The church floor is 0.01 below the hilltop at 0.17, so the walls sink slightly into the
    // ground instead of hovering over it.
    const glm::vec3 at(0.04f, 0.16f, 0.06f);
    kit.Paint(TRAVERTINE).Box(at, {0.32f, 0.16f, 0.36f});
    kit.BoxWindows(at, {0.32f, 0.16f, 0.36f}, 1, {0.03f, 0.07f}, 0.08f, ArtKit::FRONT | ArtKit::LEFT);
    // The great dome on its tall drum, four small domes, the campanile behind.
    kit.Cylinder(at + glm::vec3(0, 0.16f, 0.02f), 0.1f, 0.12f, 12);
    kit.RingWindows(at + glm::vec3(0, 0.16f, 0.02f), 0.1f, 0.06f, 8, {0.02f, 0.06f}, 22.5f);
    kit.Push();
    // The dome is drawn at the local origin so that the stretch acts upward from its base and does
    // not shift it. A radius of 0.1 stretched by 1.5 gives a height of 0.15, and 0.28 + 0.15 =
    // 0.43 is exactly where the lantern above begins. Change the factor and the lantern must move
    // too.
    kit.Translate(at + glm::vec3(0, 0.28f, 0.02f)).Scale({1.0f, 1.5f, 1.0f});
    kit.Dome({0, 0, 0}, 0.1f, 12, 4);
    kit.Pop();
    kit.Cylinder(at + glm::vec3(0, 0.43f, 0.02f), 0.025f, 0.05f, 8);
    kit.Cone(at + glm::vec3(0, 0.48f, 0.02f), 0.025f, 0.04f, 8);
    for (const glm::vec2 c : {glm::vec2(1, -1), glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec3 d = at + glm::vec3(c.x * 0.12f, 0.16f, c.y * 0.14f);
        kit.Cylinder(d, 0.04f, 0.05f, 8);
        kit.Push();
        // Same order as for the great dome: move to the top of the drum, then stretch, so the base
        // stays seated on the drum.
        kit.Translate(d + glm::vec3(0, 0.05f, 0)).Scale({1.0f, 1.5f, 1.0f});
        kit.Dome({0, 0, 0}, 0.04f, 8, 3);
        kit.Pop();
    }
    // The campanile's near face is at 0.18, flush with the church's back wall, so it stands behind
    // the church without cutting into it.
    kit.Box(at + glm::vec3(0.0f, 0.0f, 0.22f), {0.08f, 0.4f, 0.08f});
    kit.Push();
    kit.Translate(at + glm::vec3(0.0f, 0.4f, 0.22f)).Scale({1.0f, 1.6f, 1.0f});
    kit.Dome({0, 0, 0}, 0.045f, 8, 3);
    kit.Pop();
    kit.Paint(TRAVERTINE).Columns(at + glm::vec3(-0.1f, 0, -0.2f), at + glm::vec3(0.1f, 0, -0.2f), 3, 0.012f, 0.1f, 5);
    kit.Lamp({0.32f, 0.05f, -0.3f}, 0.08f);
}

void Louvre(ArtKit& kit)
{
    kit.Paint(H::Hex(0xDCD2BC)).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});  // the courtyard paving
    // Palace wings round three sides, dark roofs with pavilions at the corners.
    struct Wing {
        glm::vec3 at, size;
    };
    // The side wings end at z 0.21, exactly where the back wing begins, and their outer walls line
    // up with it at 0.4. The three form a U that opens to the front.
    const Wing wings[3] = {{{0, 0.01f, 0.3f}, {0.8f, 0.2f, 0.18f}},
                           {{-0.31f, 0.01f, -0.06f}, {0.18f, 0.2f, 0.54f}},
                           {{0.31f, 0.01f, -0.06f}, {0.18f, 0.2f, 0.54f}}};
    for (const Wing& w : wings) {
        kit.Paint(LIMESTONE).Box(w.at, w.size);
        kit.BoxWindows(w.at, w.size, 2, {0.025f, 0.05f}, 0.06f);
        kit.Paint(SLATE).HipRoof(w.at + glm::vec3(0, w.size.y, 0), {w.size.x, w.size.z}, 0.07f);
    }
    // These pairs are x and z. The pavilions are 0.04 taller than the wings, and their roofs end
    // at 0.35 against 0.28, so they rise above the roofline.
    for (const glm::vec2 c : {glm::vec2(-0.31f, 0.3f), glm::vec2(0.31f, 0.3f), glm::vec2(0.0f, 0.3f)}) {
        kit.Paint(LIMESTONE).Box({c.x, 0.01f, c.y}, {0.14f, 0.24f, 0.2f});
        kit.Paint(SLATE).TaperedBox({c.x, 0.25f, c.y}, {0.14f, 0.2f}, {0.06f, 0.1f}, 0.1f);
    }
    // The glass pyramid and its small sisters, fountains around.
    kit.Paint(GLASS).Pyramid({0, 0.01f, -0.1f}, {0.26f, 0.26f}, 0.18f);
    // The two beams trace the front edges of the glass pyramid. Their ends repeat its corners,
    // 0.13 either side and 0.13 forward of its centre, and its tip at 0.01 + 0.18 = 0.19, so they
    // must follow any change to it.
    kit.Paint(IRON * 0.5f).Beam({-0.13f, 0.01f, -0.23f}, {0, 0.19f, -0.1f}, 0.006f);
    kit.Beam({0.13f, 0.01f, -0.23f}, {0, 0.19f, -0.1f}, 0.006f);
    kit.Lantern({0, 0.05f, -0.1f}, {0.12f, 0.06f, 0.12f}, GLASS);
    for (const float x : {-0.16f, 0.16f}) kit.Paint(GLASS).Pyramid({x, 0.01f, -0.3f}, {0.07f, 0.07f}, 0.05f);
    kit.Paint(SEA).Box({0, 0.01f, -0.3f}, {0.14f, 0.006f, 0.08f});
}

void ArcDeTriomphe(ArtKit& kit)
{
    kit.Paint(ASPHALT).Cylinder({0, 0, 0}, 0.42f, 0.008f, 16);  // the roundabout
    kit.Paint(LIMESTONE * 0.92f).Cylinder({0, 0, 0}, 0.26f, 0.012f, 16);
    const glm::vec3 cars[4] = {H::Hex(0xD84040), H::Hex(0x4070C0), H::Hex(0xF0D040), WHITE};
    for (int32_t i = 0; i < 4; ++i) {
        // Cars stand at 30, 120, 210 and 300 degrees on a radius of 0.34, between the island's
        // edge at 0.26 and the kerb at 0.42. The loop count must match the colour array.
        const float a = glm::radians(30.0f + 90.0f * static_cast<float>(i));
        kit.Paint(cars[i]).Box({0.34f * std::cos(a), 0.008f, 0.34f * std::sin(a)}, {0.04f, 0.025f, 0.04f});
    }
    kit.Push();
    // Lifts the monument onto the island and turns it to face the plot's corner. Everything up to
    // the matching Pop is drawn in this turned frame, while the cars and trees stay aligned with
    // the plot.
    kit.Translate({0, 0.012f, 0}).RotateY(45.0f);
    const float h = 0.46f;
    kit.Paint(LIMESTONE).ArchWall({0, 0, -0.09f}, {0.4f, h, 0.06f}, 0.13f, 0.2f, 7);
    kit.ArchWall({0, 0, 0.09f}, {0.4f, h, 0.06f}, 0.13f, 0.2f, 7);
    kit.Push();
    kit.RotateY(90.0f);
    // In this quarter-turned frame the walls' outer faces are at 0.17 + 0.03 = 0.2, half the
    // monument's width of 0.4, and their width of 0.24 equals its depth. They stop at 80 percent
    // of the height, where the solid block drawn next takes over.
    kit.ArchWall({0, 0, -0.17f}, {0.24f, h * 0.8f, 0.06f}, 0.07f, 0.16f, 5);
    kit.ArchWall({0, 0, 0.17f}, {0.24f, h * 0.8f, 0.06f}, 0.07f, 0.16f, 5);
    kit.Pop();
    kit.Paint(LIMESTONE * 1.03f).Box({0, h * 0.8f, 0}, {0.4f, h * 0.2f, 0.24f});
    kit.Box({0, h, 0}, {0.42f, 0.03f, 0.26f});
    kit.Box({0, h + 0.03f, 0}, {0.4f, 0.07f, 0.24f});                                  // the attic
    kit.Paint(LIMESTONE * 0.85f).Box({0, h * 0.5f, -0.121f}, {0.08f, 0.12f, 0.004f});  // the reliefs
    kit.Lantern({0, 0.04f, 0}, {0.03f, 0.04f, 0.03f}, GOLD);                           // the eternal flame
    // The flag's foot is at h + 0.1, the top of the attic: 0.03 of cornice plus 0.07 of attic
    // above h.
    kit.Flag({0, h + 0.1f, 0}, 0.12f, H::Hex(0x3050A0));
    kit.Pop();
    kit.RoundTree({-0.36f, 0, -0.36f}, 0.14f, LEAF);
    kit.RoundTree({0.36f, 0, -0.36f}, 0.14f, LEAF);
    kit.RoundTree({-0.36f, 0, 0.36f}, 0.14f, LEAF);
    kit.Lamp({0.3f, 0, -0.04f}, 0.08f);
}

void NotreDame(ArtKit& kit)
{
    const glm::vec3 nave(0.04f, 0, 0.08f);
    kit.Paint(GOTHIC).Box(nave, {0.24f, 0.3f, 0.5f});
    kit.Paint(SLATE).GableRoof(nave + glm::vec3(0, 0.3f, 0), {0.25f, 0.52f}, 0.12f);
    // The radius equals half the nave's width, so the rounded end runs flush into the side walls.
    kit.Paint(GOTHIC).Lathe(nave + glm::vec3(0, 0, 0.25f), std::vector<glm::vec2>{{0.12f, 0}, {0.12f, 0.3f}}, 10);
    kit.Paint(SLATE).Cone(nave + glm::vec3(0, 0.3f, 0.25f), 0.125f, 0.12f, 10);
    for (int32_t i = 0; i < 4; ++i) {
        // Gives bays at z -0.12, 0.01, 0.14 and 0.27. Each bay has a sloping buttress that meets
        // the wall at 0.26, an upright pier at its foot, and a window set 0.06 further along so
        // that the buttress does not cover it.
        const float z = nave.z - 0.2f + 0.13f * static_cast<float>(i);
        kit.Paint(GOTHIC * 0.94f).Beam({nave.x - 0.2f, 0, z}, {nave.x - 0.12f, 0.26f, z}, 0.022f);
        kit.Box({nave.x - 0.2f, 0, z}, {0.03f, 0.14f, 0.03f});
        kit.Window({nave.x - 0.121f, 0.18f, z + 0.06f}, LEFT, {0.03f, 0.09f});
    }
    // The spire over the crossing.
    kit.Paint(SLATE).Cylinder(nave + glm::vec3(0, 0.42f, 0.04f), 0.025f, 0.06f, 6);
    kit.Cone(nave + glm::vec3(0, 0.48f, 0.04f), 0.025f, 0.24f, 6);
    // The west front: two square towers, the rose window, three portals.
    const glm::vec3 front(nave.x, 0, -0.21f);
    kit.Paint(GOTHIC).Box(front, {0.36f, 0.36f, 0.1f});
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 t = front + glm::vec3(side * 0.12f, 0.36f, 0);
        kit.Paint(GOTHIC).Box(t, {0.12f, 0.2f, 0.1f});
        kit.BoxWindows(t, {0.12f, 0.2f, 0.1f}, 1, {0.02f, 0.12f}, 0.05f, ArtKit::FRONT | ArtKit::LEFT);
        kit.Paint(GOTHIC * 0.95f).Box(t + glm::vec3(0, 0.2f, 0), {0.13f, 0.015f, 0.11f});
    }
    kit.Paint(GOTHIC * 0.97f).Box(front + glm::vec3(0, 0.36f, 0), {0.12f, 0.06f, 0.08f});
    // Keeps a copy of the current tint, because only the rose window is violet. Without putting it
    // back, windows drawn later with the same kit would take on the violet as well.
    const glm::vec3 glass = kit.glass();
    kit.SetGlass(H::Hex(0x5A4C8A));
    kit.Window(front + glm::vec3(0, 0.25f, -0.051f), FRONT, {0.1f, 0.1f});
    kit.SetGlass(glass);
    // Counting from -1 to 1 makes the index itself the offset, so the portals stand at -0.11, 0
    // and 0.11 about the centre.
    for (int32_t i = -1; i <= 1; ++i)
        kit.Door(front + glm::vec3(0.11f * static_cast<float>(i), 0, -0.051f), FRONT, {0.06f, 0.12f}, TIMBER);
    kit.Paint(GOTHIC * 0.9f).Box(front + glm::vec3(0, 0.16f, -0.055f), {0.36f, 0.02f, 0.01f});  // the gallery of kings
    kit.RoundTree({-0.3f, 0, -0.32f}, 0.18f, LEAF);
    kit.Paint(SEA).Box({0.3f, 0, 0}, {0.12f, 0.008f, 0.84f});  // the Seine
}

void Versailles(ArtKit& kit)
{
    // Lawn and paving meet at z -0.10, so the two thin slabs lie side by side without overlapping.
    kit.Paint(LAWN).Box({0, 0, 0.16f}, {0.84f, 0.01f, 0.52f});
    kit.Paint(H::Hex(0xDCD2BC)).Box({0, 0, -0.26f}, {0.84f, 0.01f, 0.32f});
    // The palace: a long front with a central block and two wings reaching forward.
    const glm::vec3 brick = H::Hex(0xE4C7A8);
    kit.Paint(brick).Box({0, 0.01f, 0.02f}, {0.8f, 0.2f, 0.14f});
    kit.BoxWindows({0, 0.01f, 0.02f}, {0.8f, 0.2f, 0.14f}, 3, {0.025f, 0.04f}, 0.055f, ArtKit::FRONT);
    kit.Paint(SLATE).HipRoof({0, 0.21f, 0.02f}, {0.8f, 0.14f}, 0.07f);
    // The central block comes 0.03 further forward than the long front and stands 0.06 taller,
    // which makes it project from the facade and break the roofline.
    kit.Paint(brick).Box({0, 0.01f, 0.0f}, {0.2f, 0.26f, 0.16f});  // the king's apartments in the middle
    kit.Paint(SLATE).HipRoof({0, 0.27f, 0.0f}, {0.2f, 0.16f}, 0.09f);
    kit.Paint(SLATE).GableRoof({0.2f, 0.21f, 0.16f}, {0.1f, 0.2f}, 0.14f);  // the chapel roof
    for (const float side : {-1.0f, 1.0f}) {
        // The wings reach 0.01 into the long front, from -0.04 out to -0.22, so no seam shows.
        // Only the left one gets windows on its outer side; the right one has them on the front
        // alone.
        const glm::vec3 w(side * 0.31f, 0.01f, -0.13f);
        kit.Paint(brick).Box(w, {0.14f, 0.2f, 0.18f});
        kit.BoxWindows(w, {0.14f, 0.2f, 0.18f}, 3, {0.025f, 0.04f}, 0.055f,
                       side < 0 ? ArtKit::LEFT | ArtKit::FRONT : ArtKit::FRONT);
        kit.Paint(SLATE).HipRoof(w + glm::vec3(0, 0.2f, 0), {0.14f, 0.18f}, 0.07f);
    }
    kit.Paint(GOLD).Box({0, 0.21f, -0.081f}, {0.2f, 0.012f, 0.005f});
    kit.Paint(GOLD * 0.9f);
    // Nine bars at a spacing of 0.05 run from -0.2 to 0.2. The rail and the centrepiece after the
    // loop use the same darker gold.
    for (int32_t i = 0; i < 9; ++i)
        kit.Box({-0.2f + 0.05f * static_cast<float>(i), 0.01f, -0.34f}, {0.008f, 0.07f, 0.008f});  // the golden gate
    kit.Box({0, 0.07f, -0.34f}, {0.42f, 0.01f, 0.01f});
    kit.Cone({0, 0.01f, -0.34f}, 0.025f, 0.12f, 4);
    // Gardens behind: parterres and a fountain.
    kit.Paint(SEA).Cylinder({0, 0.01f, 0.26f}, 0.06f, 0.008f, 10);
    kit.Paint(GOLD).Cylinder({0, 0.01f, 0.26f}, 0.01f, 0.05f, 5);
    for (const float x : {-0.25f, 0.25f}) kit.Paint(LEAF * 0.85f).Box({x, 0.01f, 0.28f}, {0.2f, 0.025f, 0.16f});
    kit.Lamp({-0.24f, 0.01f, -0.3f}, 0.08f);
    kit.Lamp({0.24f, 0.01f, -0.3f}, 0.08f);
}

void EiffelTower(ArtKit& kit)
{
    kit.Paint(LAWN).Box({0, 0, 0}, {0.84f, 0.01f, 0.84f});
    kit.Paint(H::Hex(0xD8CCAE)).Box({0, 0.01f, 0}, {0.84f, 0.004f, 0.2f});
    kit.Box({0, 0.01f, 0}, {0.2f, 0.004f, 0.84f});
    // Four legs joined by arches, two platforms, the long tapering top, the beacon.
    kit.Paint(IRON).Lattice({0, 0.01f, 0}, 0.36f, 0.17f, 0.42f, 3, 0.018f);
    for (int32_t j = 0; j < 4; ++j) {
        kit.Push();
        // Turning before moving carries the arch out to a different side on each pass. With the
        // order reversed, all four would be pushed to the same side and merely spin in place.
        kit.RotateY(90.0f * static_cast<float>(j)).Translate({0, 0.01f, -0.29f});
        const int32_t segments = 6;
        for (int32_t i = 0; i < segments; ++i) {
            // Splits a half circle into six equal angles. Since i is a float here, the division by
            // the integer count keeps its fraction. Each beam ends at the angle where the next
            // begins, so the arch has no gaps; it spans 0.38 and rises from 0.05 to 0.19 above its
            // base.
            const float a0 = std::numbers::pi_v<float> * static_cast<float>(i) / segments,
                        a1 = std::numbers::pi_v<float> * static_cast<float>(i + 1) / segments;
            kit.Beam({0.19f * std::cos(a0), 0.05f + 0.14f * std::sin(a0), 0},
                     {0.19f * std::cos(a1), 0.05f + 0.14f * std::sin(a1), 0}, 0.014f);
        }
        kit.Pop();
    }
    kit.Paint(IRON * 0.9f).Box({0, 0.43f, 0}, {0.4f, 0.05f, 0.4f});
    kit.BoxWindows({0, 0.43f, 0}, {0.4f, 0.05f, 0.4f}, 1, {0.05f, 0.02f}, 0.08f);
    kit.Paint(IRON).Lattice({0, 0.48f, 0}, 0.16f, 0.09f, 0.42f, 3, 0.014f);
    kit.Paint(IRON * 0.9f).Box({0, 0.9f, 0}, {0.21f, 0.04f, 0.21f});
    kit.BoxWindows({0, 0.9f, 0}, {0.21f, 0.04f, 0.21f}, 1, {0.04f, 0.016f}, 0.06f);
    kit.Paint(IRON).Lattice({0, 0.94f, 0}, 0.085f, 0.03f, 0.72f, 4, 0.011f);
    kit.Paint(IRON * 0.9f).Box({0, 1.66f, 0}, {0.07f, 0.06f, 0.07f});
    // Centred at 1.75 with a height of 0.06, the lantern fills the space between the cabin's top
    // at 1.72 and the mast's foot at 1.78.
    kit.Lantern({0, 1.75f, 0}, {0.04f, 0.06f, 0.04f}, IRON);
    kit.Paint(IRON).Cone({0, 1.78f, 0}, 0.012f, 0.14f, 4);
}

// Order is meaningful: the first nine entries are the ordinary tiers and the landmarks follow, so
// inserting or moving a row changes the tier of those after it. The functions have to be defined
// above this table, and the accented names depend on the file keeping its encoding.
constexpr BuildingRecipe TIERS[] = {
    {"Stone Cottage", StoneCottage},
    {"Provençal Farmhouse", ProvencalFarmhouse},
    {"Bakery", Bakery},
    {"Café", Cafe},
    {"Half-Timbered House", HalfTimberedHouse},
    {"Haussmann Building", HaussmannBuilding},
    {"Romanesque Chapel", RomanesqueChapel},
    {"Loire Château", LoireChateau},
    {"Moulin Rouge", MoulinRouge},
    {"Mont-Saint-Michel", MontSaintMichel},
    {"Sacré-Cœur", SacreCoeur},
    {"The Louvre", Louvre},
    {"Arc de Triomphe", ArcDeTriomphe},
    {"Notre-Dame", NotreDame},
    {"Palace of Versailles", Versailles},
    {"Eiffel Tower", EiffelTower},
};
}  // namespace

const CountryBuildings& FranceBuildings::Get()
{
    // Built once, on the first call, and the same object is returned by reference ever after.
    // Initialising a local static is thread-safe in C++, so first calls from several threads need
    // no extra lock.
    static const CountryBuildings buildings{H::Hex(0xB8B0A0), H::Hex(0xC9D3A6), TIERS};
    return buildings;
}
