/*
 * Builds the models of Egypt's thirteen tiers, from a mud-brick house to the Great Pyramid, out of
 * simple solids sent to an ArtKit. The helpers at the top draw figures and towers scaled from one
 * height or length, and the recipes place them among walls, domes and plants. Coordinates start on
 * the plinth's top at y = 0 with the front towards -z; some landmarks first turn the kit with Push
 * and RotateY and must undo that with Pop. The colour set by Paint stays in force for the
 * following shapes, so calls cannot be freely reordered. Get() publishes the recipes in tier
 * order.
 */
#include "scenes/art/egypt_buildings.h"

#include <cmath>

namespace {
using H = ArtKit;
constexpr glm::vec3 MUD = H::Hex(0xC8905C);
constexpr glm::vec3 MUD_DARK = H::Hex(0xA9703F);
constexpr glm::vec3 WHITEWASH = H::Hex(0xF1E8D6);
constexpr glm::vec3 SANDSTONE = H::Hex(0xE2BF84);
constexpr glm::vec3 SANDSTONE_DEEP = H::Hex(0xCFA062);
constexpr glm::vec3 LIMESTONE = H::Hex(0xEAD9B0);
constexpr glm::vec3 ALABASTER = H::Hex(0xEFEAE0);
constexpr glm::vec3 DOME_GREY = H::Hex(0xA9B4BC);
constexpr glm::vec3 GRANITE = H::Hex(0xC98770);
constexpr glm::vec3 GOLD = H::Hex(0xF0C040);
constexpr glm::vec3 TURQUOISE = H::Hex(0x3DB3AE);
constexpr glm::vec3 NILE_BLUE = H::Hex(0x3C72B0);
constexpr glm::vec3 WOOD = H::Hex(0x8A5A36);
constexpr glm::vec3 WOOD_LIGHT = H::Hex(0xB07B4A);
constexpr glm::vec3 THATCH = H::Hex(0xB59A56);
constexpr glm::vec3 TERRACOTTA = H::Hex(0xC0663E);
constexpr glm::vec3 SHADOW = H::Hex(0x4A3426);
constexpr glm::vec3 RED = H::Hex(0xC9463A);
constexpr glm::vec3 CAMEL = H::Hex(0xC9995E);
// Outward unit normals for Door and Window, and for shifting parts off a wall. The flags
// ArtKit::RIGHT and ArtKit::BACK, used with BoxWindows, are a different kind of value.
constexpr glm::vec3 FRONT(0, 0, -1), LEFT(-1, 0, 0);

void Obelisk(ArtKit& kit, glm::vec3 base, float height)
{
    // The other sizes follow from the height, so an obelisk keeps its proportions. Plinth, shaft
    // and gold tip take 0.06, 0.84 and 0.1 of it and add up to the height given: at 0.66 the shaft
    // is 0.079 wide at its foot and the tip starts at 0.594.
    const float w = height * 0.12f;
    kit.Paint(SANDSTONE_DEEP).Box(base, {w * 1.9f, height * 0.06f, w * 1.9f});
    kit.Paint(GRANITE).TaperedBox(base + glm::vec3(0, height * 0.06f, 0), {w, w}, {w * 0.66f, w * 0.66f},
                                  height * 0.84f);
    kit.Paint(GOLD).Pyramid(base + glm::vec3(0, height * 0.9f, 0), {w * 0.66f, w * 0.66f}, height * 0.1f);
    // Columns of carved signs down two faces.
    for (const glm::vec3 n : {FRONT, LEFT}) {
        // Door serves here as a plain coloured plate. The shaft narrows from a half width of 0.5 w
        // to 0.33 w while the plate stands upright, so 0.45 w is a compromise between the two.
        kit.Door(base + glm::vec3(0, height * 0.2f, 0) + n * (w * 0.45f), n, {w * 0.3f, height * 0.55f},
                 GRANITE * 0.8f);
    }
}

// A pharaoh on his throne, facing -z.
void Colossus(ArtKit& kit, glm::vec3 base, float height, glm::vec3 stone)
{
    // The parts are fractions of h, and the crown ends at 0.84 + 0.16 = 1.0, so the figure is as
    // tall as asked. Its widest part is the throne at 0.5 h, which sets how close two figures may
    // stand.
    const float h = height;
    kit.Paint(stone).Box(base + glm::vec3(0, 0, h * 0.08f), {h * 0.5f, h * 0.45f, h * 0.42f});  // throne
    kit.Box(base + glm::vec3(0, 0, -h * 0.16f), {h * 0.36f, h * 0.26f, h * 0.2f});              // shins
    kit.Box(base + glm::vec3(0, h * 0.26f, -h * 0.1f), {h * 0.36f, h * 0.06f, h * 0.3f});       // lap
    kit.Box(base + glm::vec3(0, h * 0.45f, h * 0.02f), {h * 0.34f, h * 0.3f, h * 0.2f});        // chest
    kit.Paint(stone * 1.06f)
        .TaperedBox(base + glm::vec3(0, h * 0.62f, h * 0.04f), {h * 0.3f, h * 0.2f}, {h * 0.16f, h * 0.14f},
                    h * 0.24f);                                                                          // headdress
    // The face reaches 0.09 h forward of the base point and the headdress only 0.06 h at its foot,
    // so the face stands out from the cloth. Moving either part back or forth can bury it.
    kit.Paint(stone).Box(base + glm::vec3(0, h * 0.66f, -h * 0.04f), {h * 0.15f, h * 0.18f, h * 0.1f});  // face
    kit.Frustum(base + glm::vec3(0, h * 0.84f, h * 0.04f), h * 0.07f, h * 0.05f, h * 0.16f, 6);          // crown
}

// A lying sphinx facing -z.
void Sphinx(ArtKit& kit, glm::vec3 base, float length, glm::vec3 stone)
{
    // The parts are fractions of the length. From the paws at -0.45 to the haunches at 0.47 the
    // figure covers 0.92 of it, and the headdress ends at 0.52, so a length of 0.18 gives a sphinx
    // about 0.094 high.
    const float l = length;
    kit.Paint(stone).Box(base + glm::vec3(0, 0, l * 0.12f), {l * 0.3f, l * 0.26f, l * 0.62f});  // body
    kit.Box(base + glm::vec3(0, 0, l * 0.36f), {l * 0.34f, l * 0.2f, l * 0.22f});               // haunches
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box(base + glm::vec3(side * l * 0.09f, 0, -l * 0.3f), {l * 0.1f, l * 0.07f, l * 0.3f});  // paws
    }
    kit.Box(base + glm::vec3(0, l * 0.14f, -l * 0.18f), {l * 0.22f, l * 0.24f, l * 0.14f});  // chest
    kit.Paint(stone * 1.05f)
        .TaperedBox(base + glm::vec3(0, l * 0.3f, -l * 0.15f), {l * 0.26f, l * 0.18f}, {l * 0.13f, l * 0.12f},
                    l * 0.22f);                                                                           // headdress
    kit.Paint(stone).Box(base + glm::vec3(0, l * 0.33f, -l * 0.23f), {l * 0.12f, l * 0.15f, l * 0.06f});  // face
}

void Camel(ArtKit& kit, glm::vec3 base, float height)
{
    const float h = height;
    kit.Paint(CAMEL);
    for (const glm::vec2 leg :
         {glm::vec2(-0.08f, -0.16f), glm::vec2(0.08f, -0.16f), glm::vec2(-0.08f, 0.18f), glm::vec2(0.08f, 0.18f)}) {
        // The upper end is drawn in to 0.6 of the foot's x, so the legs splay outwards. It ends at
        // 0.55 h, inside the body that starts at 0.5 h, which hides the joint.
        kit.Beam(base + glm::vec3(leg.x * h, 0, leg.y * h), base + glm::vec3(leg.x * h * 0.6f, h * 0.55f, leg.y * h),
                 h * 0.06f);
    }
    kit.Box(base + glm::vec3(0, h * 0.5f, 0), {h * 0.22f, h * 0.2f, h * 0.5f});
    kit.Sphere(base + glm::vec3(0, h * 0.72f, h * 0.02f), h * 0.12f, 6, 3);
    // The neck leans forward from the front of the body to the head, which lies further towards
    // -z. The camel therefore looks the same way as the buildings' fronts.
    kit.Beam(base + glm::vec3(0, h * 0.62f, -h * 0.22f), base + glm::vec3(0, h * 0.92f, -h * 0.34f), h * 0.08f);
    kit.Box(base + glm::vec3(0, h * 0.88f, -h * 0.42f), {h * 0.08f, h * 0.08f, h * 0.16f});
    kit.Paint(RED).Box(base + glm::vec3(0, h * 0.7f, h * 0.16f), {h * 0.24f, h * 0.04f, h * 0.14f});  // saddle cloth
}

void Minaret(ArtKit& kit, glm::vec3 base, float radius, float height, glm::vec3 stone, glm::vec3 cap)
{
    // The shaft ends at 0.78 of the height, where the upper gallery of 0.03 and then the cap of
    // 0.19 follow, so the total is the height given. For 0.62 the cap starts at about 0.5.
    kit.Paint(stone).Cylinder(base, radius, height * 0.78f, 8);
    kit.Cylinder(base + glm::vec3(0, height * 0.55f, 0), radius * 1.5f, height * 0.03f, 8);
    kit.Cylinder(base + glm::vec3(0, height * 0.78f, 0), radius * 1.4f, height * 0.03f, 8);
    kit.Paint(cap).Cone(base + glm::vec3(0, height * 0.81f, 0), radius * 1.05f, height * 0.19f, 8);
    // At 0.68 of the height the windows fall between the two galleries, which end at 0.58 and
    // start at 0.78.
    kit.RingWindows(base, radius, height * 0.68f, 2, {radius * 0.7f, height * 0.05f}, 225.0f);
}

// Rows of pigeon holes around a tapering tower.
void PigeonHoles(ArtKit& kit, glm::vec3 base, float radius, float y, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        // The holes are spread evenly over the circle, 30 degrees apart for a count of 12, and
        // each faces straight out along n. The radius has to fit the tower's width at height y,
        // since nothing here knows the tower's profile.
        const float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(count));
        const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        kit.Door(base + n * radius + glm::vec3(0, y, 0), n, {0.022f, 0.022f}, SHADOW);
    }
}

// --- tier 1 to 7: the town grows

void MudBrickHouse(ArtKit& kit)
{
    kit.Paint(MUD).Box({-0.04f, 0, 0.03f}, {0.36f, 0.17f, 0.32f});
    kit.Paint(MUD * 1.08f).Box({-0.04f, 0.17f, 0.03f}, {0.38f, 0.025f, 0.34f});
    kit.Paint(MUD_DARK).Box({0.2f, 0, 0.08f}, {0.13f, 0.1f, 0.2f});
    kit.Paint(THATCH).Box({0.02f, 0.195f, 0.08f}, {0.12f, 0.03f, 0.1f});
    // Stands on the plane of the front wall, 0.03 - 0.32 / 2 = -0.13, as the window beside it
    // does. The left window uses -0.04 - 0.36 / 2 = -0.22 in the same way. Resizing the house
    // means working these out again.
    kit.Door({-0.11f, 0, -0.13f}, FRONT, {0.07f, 0.11f}, WOOD);
    kit.Window({0.04f, 0.11f, -0.13f}, FRONT, {0.05f, 0.045f});
    kit.Window({-0.22f, 0.11f, 0.03f}, LEFT, {0.05f, 0.045f});
    kit.Paint(TERRACOTTA).Frustum({-0.22f, 0, -0.2f}, 0.03f, 0.02f, 0.05f, 6);
}

void NileFarmhouse(ArtKit& kit)
{
    kit.Paint(MUD_DARK).Box({-0.06f, 0, 0.05f}, {0.46f, 0.035f, 0.34f});
    kit.Paint(WHITEWASH).Box({-0.06f, 0.035f, 0.05f}, {0.44f, 0.16f, 0.32f});
    kit.Door({-0.14f, 0, -0.11f}, FRONT, {0.08f, 0.13f}, NILE_BLUE);
    kit.Window({0.04f, 0.12f, -0.11f}, FRONT, {0.06f, 0.05f});
    kit.Window({-0.28f, 0.12f, 0.05f}, LEFT, {0.06f, 0.05f});
    // The palm-frond shade on the roof.
    kit.Paint(WOOD);
    // Posts at the corners of a rectangle centred on x = -0.13, z = 0.09, the centre of the shade
    // above. They start on the roof at 0.035 + 0.16 = 0.195 and reach 0.265, where the thatch is
    // laid.
    for (const glm::vec2 p :
         {glm::vec2(-0.24f, 0.0f), glm::vec2(-0.02f, 0.0f), glm::vec2(-0.24f, 0.18f), glm::vec2(-0.02f, 0.18f)}) {
        kit.Box({p.x, 0.195f, p.y}, {0.015f, 0.07f, 0.015f});
    }
    kit.Paint(THATCH).Box({-0.13f, 0.265f, 0.09f}, {0.28f, 0.02f, 0.24f});
    kit.Paint(MUD).Box({0.26f, 0, -0.2f}, {0.14f, 0.06f, 0.02f});
    kit.PalmTree({0.24f, 0, 0.22f}, 0.28f);
}

void PigeonTower(ArtKit& kit)
{
    const glm::vec3 at(0.1f, 0, 0.08f);
    // Pairs of radius and height from the foot to the tip. The last radius is 0, which closes the
    // tower at the top.
    const glm::vec2 profile[6] = {{0.17f, 0},     {0.16f, 0.12f}, {0.13f, 0.26f},
                                  {0.09f, 0.35f}, {0.05f, 0.4f},  {0, 0.42f}};
    kit.Paint(WHITEWASH).Lathe(at, profile, 10);
    // The two mud bands sit at heights where the profile has a point, 0.12 and 0.26, and are 0.008
    // wider there than the tower, so they stand out as ledges.
    kit.Paint(MUD).Frustum(at + glm::vec3(0, 0.12f, 0), 0.168f, 0.16f, 0.02f, 10);
    kit.Frustum(at + glm::vec3(0, 0.26f, 0), 0.138f, 0.128f, 0.02f, 10);
    // The radius is read off the profile: at 0.19, halfway between the points at 0.12 and 0.26,
    // the tower measures 0.145, so 0.147 puts the holes just outside the wall. The upper row at
    // 0.31 uses 0.115 against about 0.108.
    PigeonHoles(kit, at, 0.147f, 0.19f, 12);
    PigeonHoles(kit, at, 0.115f, 0.31f, 10);
    kit.Paint(MUD).Box({-0.2f, 0, -0.12f}, {0.22f, 0.15f, 0.22f});
    kit.Paint(MUD * 1.08f).Box({-0.2f, 0.15f, -0.12f}, {0.24f, 0.02f, 0.24f});
    kit.Door({-0.24f, 0, -0.23f}, FRONT, {0.06f, 0.1f}, WOOD);
    kit.Window({-0.14f, 0.1f, -0.23f}, FRONT, {0.04f, 0.04f});
    kit.Window({-0.31f, 0.1f, -0.1f}, LEFT, {0.04f, 0.04f});
}

void BazaarShop(ArtKit& kit)
{
    kit.Paint(SANDSTONE).Box({0, 0, 0.06f}, {0.66f, 0.26f, 0.5f});
    kit.Paint(WHITEWASH).Box({0.08f, 0.26f, 0.12f}, {0.44f, 0.14f, 0.34f});
    kit.BoxWindows({0.08f, 0.26f, 0.12f}, {0.44f, 0.14f, 0.34f}, 1, {0.05f, 0.05f}, 0.12f);
    kit.Paint(TURQUOISE).Dome({-0.18f, 0.26f, 0.16f}, 0.08f, 10, 4);
    kit.Paint(WHITEWASH).Box({0.22f, 0.4f, 0.22f}, {0.08f, 0.1f, 0.08f});  // wind catcher
    kit.Window({0.22f, 0.46f, 0.18f}, FRONT, {0.04f, 0.04f});
    // Shop fronts under striped awnings, goods in front.
    const glm::vec3 awnings[3] = {RED, TURQUOISE, GOLD};
    for (int32_t i = 0; i < 3; ++i) {
        const float x = -0.21f + 0.21f * static_cast<float>(i);
        kit.Window({x, 0.09f, -0.19f}, FRONT, {0.15f, 0.15f});
        kit.Push();
        // The origin is moved to the top of the shop front before the tilt, so the awning turns
        // about its edge on the wall. Its boxes reach from z = 0 to -0.1 in this frame. Tilting
        // first would swing it about the model's origin instead.
        kit.Translate({x, 0.19f, -0.19f}).RotateX(-28.0f);
        kit.Paint(awnings[i]).Box({0, 0, -0.05f}, {0.18f, 0.012f, 0.1f});
        // Raised by 0.004 so that the white stripe shows on top of the coloured cloth instead of
        // sharing its surface.
        kit.Paint(WHITEWASH).Box({0, 0.004f, -0.05f}, {0.04f, 0.012f, 0.1f});
        kit.Pop();
    }
    kit.Window({-0.33f, 0.09f, 0.1f}, LEFT, {0.15f, 0.15f});
    const glm::vec3 spices[4] = {H::Hex(0xE07A2E), H::Hex(0xC83A2A), H::Hex(0xE8C040), H::Hex(0x7A9A3A)};
    for (int32_t i = 0; i < 4; ++i) {
        kit.Paint(WOOD_LIGHT).Cylinder({-0.27f + 0.14f * static_cast<float>(i), 0, -0.29f}, 0.04f, 0.045f, 7);
        // The heap of spice starts at the rim of the tub, 0.045, and is slightly narrower, 0.036
        // against 0.04, so the wood remains visible round it.
        kit.Paint(spices[i]).Cone({-0.27f + 0.14f * static_cast<float>(i), 0.045f, -0.29f}, 0.036f, 0.03f, 7);
    }
    kit.Lantern({0.29f, 0.2f, -0.23f}, {0.03f, 0.045f, 0.03f}, GOLD);
}

void MashrabiyaHouse(ArtKit& kit)
{
    // The full height from the ground, 0.06 of foot course plus 0.42 of wall. It is used for
    // spreading the windows, with a base of y = 0, while the wall itself is drawn in two parts.
    const glm::vec3 body(0.5f, 0.48f, 0.46f);
    kit.Paint(SANDSTONE_DEEP).Box({0, 0, 0.04f}, {0.52f, 0.06f, 0.48f});
    kit.Paint(LIMESTONE).Box({0, 0.06f, 0.04f}, {0.5f, 0.42f, 0.46f});
    // Only the right and back sides get plain windows, because the lattice bays and the door below
    // take up the front and the left.
    kit.BoxWindows({0, 0, 0.04f}, body, 3, {0.05f, 0.07f}, 0.14f, ArtKit::RIGHT | ArtKit::BACK);
    kit.Paint(WHITEWASH).Battlements({0, 0.48f, 0.04f}, {0.5f, 0.46f}, 0.035f);
    kit.Box({0.12f, 0.48f, 0.16f}, {0.18f, 0.1f, 0.16f});
    kit.Door({0.12f, 0, -0.19f}, FRONT, {0.1f, 0.16f}, WOOD);
    // Wooden lattice bays: a lit room behind a screen of thin bars.
    struct Bay {
        // "at" is the middle of the bay on the wall's plane, "normal" points out of the wall, and
        // "along" is the horizontal direction of its width. "along" has to point towards positive
        // x or z, since the size below uses it without taking the absolute value.
        glm::vec3 at, normal, along;
    };
    const Bay bays[3] = {{{-0.1f, 0.2f, -0.19f}, FRONT, {1, 0, 0}},
                         {{-0.1f, 0.34f, -0.19f}, FRONT, {1, 0, 0}},
                         {{-0.25f, 0.27f, 0.1f}, LEFT, {0, 0, 1}}};
    for (const Bay& bay : bays) {
        // Builds the box's size for either wall from the two directions: width 0.2, height 0.12,
        // depth 0.07. A front bay gives (0.2, 0.12, 0.07) and a left one (0.07, 0.12, 0.2). The
        // normals are negative, so without abs the depth would be negative too.
        const glm::vec3 size = bay.along * 0.2f + glm::vec3(0, 0.12f, 0) + glm::abs(bay.normal) * 0.07f;
        // Half the depth out from the wall, so the back of the bay touches the wall. Box measures
        // from the bottom, hence the 0.06 subtracted from the height in the next call.
        const glm::vec3 center = bay.at + bay.normal * 0.035f;
        kit.Paint(WOOD).Box(center - glm::vec3(0, 0.06f, 0), size);
        kit.Window(center + bay.normal * 0.035f, bay.normal, {0.16f, 0.08f});
        kit.Paint(WOOD_LIGHT);
        for (int32_t i = -1; i <= 1; ++i) {
            // Three upright bars 0.05 apart, set 0.005 further out than the lit window so that
            // they cross in front of it. The single bar after the loop runs across them at mid
            // height.
            kit.Box(center + bay.normal * 0.04f + bay.along * (0.05f * static_cast<float>(i)) - glm::vec3(0, 0.05f, 0),
                    glm::abs(bay.along) * 0.008f + glm::vec3(0, 0.1f, 0) + glm::abs(bay.normal) * 0.008f);
        }
        kit.Box(center + bay.normal * 0.04f - glm::vec3(0, 0.004f, 0),
                glm::abs(bay.along) * 0.17f + glm::vec3(0, 0.008f, 0) + glm::abs(bay.normal) * 0.008f);
    }
}

void Caravanserai(ArtKit& kit)
{
    const float h = 0.22f;
    kit.Paint(SANDSTONE);
    // The ends lie on the middle line of each wall, whose thickness is 0.12. The faces are thus
    // 0.06 to either side: the front wall's outside is at z = -0.36 and the back wall's inner face
    // at 0.28. The arcades, windows and courtyard floor below depend on these figures.
    kit.Wall({-0.34f, 0, 0.34f}, {0.34f, 0, 0.34f}, h, 0.12f);
    kit.Wall({-0.34f, 0, -0.3f}, {0.34f, 0, -0.3f}, h, 0.12f);
    kit.Wall({-0.34f, 0, -0.3f}, {-0.34f, 0, 0.34f}, h, 0.12f);
    kit.Wall({0.34f, 0, -0.3f}, {0.34f, 0, 0.34f}, h, 0.12f);
    kit.Paint(SANDSTONE * 0.9f).Box({0, 0, 0.02f}, {0.56f, 0.01f, 0.52f});  // the courtyard
    // Arcades round the court and small windows outside.
    for (int32_t i = 0; i < 4; ++i) {
        const float x = -0.21f + 0.14f * static_cast<float>(i);
        // These face the front as well, but stand on the inner side of the back wall, so they are
        // seen across the court.
        kit.Door({x, 0, 0.28f}, {0, 0, -1}, {0.07f, 0.12f}, SHADOW);
        kit.Window({x, 0.15f, -0.365f}, FRONT, {0.035f, 0.045f});
    }
    for (int32_t i = 0; i < 4; ++i)
        kit.Window({-0.405f, 0.15f, -0.2f + 0.14f * static_cast<float>(i)}, LEFT, {0.035f, 0.045f});
    // Gate portal, taller than the walls.
    kit.Paint(LIMESTONE).Box({0.02f, 0, -0.3f}, {0.26f, 0.34f, 0.16f});
    kit.Door({0.02f, 0, -0.385f}, FRONT, {0.12f, 0.22f}, SHADOW);
    kit.Paint(TURQUOISE).Box({0.02f, 0.26f, -0.39f}, {0.2f, 0.03f, 0.01f});
    // Lies 0.005 in front of the dark gate, so that the light appears within the archway.
    kit.Window({0.02f, 0.1f, -0.39f}, FRONT, {0.06f, 0.06f});
    // Only three corners get a domed tower; the fourth, at the back right, is taken by the
    // minaret.
    for (const glm::vec2 c : {glm::vec2(-0.34f, -0.3f), glm::vec2(-0.34f, 0.34f), glm::vec2(0.34f, -0.3f)}) {
        kit.Paint(SANDSTONE_DEEP).Cylinder({c.x, 0, c.y}, 0.06f, 0.27f, 8);
        kit.Paint(LIMESTONE).Dome({c.x, 0.27f, c.y}, 0.06f, 8, 3);
    }
    Minaret(kit, {0.34f, 0, 0.34f}, 0.045f, 0.62f, LIMESTONE, TURQUOISE);
    kit.PalmTree({-0.1f, 0.01f, 0.1f}, 0.3f);
    Camel(kit, {-0.3f, 0, -0.42f + 0.08f}, 0.14f);
}

void ObeliskSquare(ArtKit& kit)
{
    kit.Paint(LIMESTONE).Box({0, 0, 0}, {0.34f, 0.04f, 0.34f});
    // Raised by the 0.04 of the pavement, so the tip ends at 0.7.
    Obelisk(kit, {0, 0.04f, 0}, 0.66f);
    Sphinx(kit, {-0.26f, 0, -0.12f}, 0.18f, SANDSTONE_DEEP);
    Sphinx(kit, {-0.12f, 0, -0.26f}, 0.18f, SANDSTONE_DEEP);
    kit.Lamp({-0.26f, 0, -0.3f}, 0.12f);
    kit.Lamp({0.3f, 0, -0.3f}, 0.12f);
    kit.Lamp({-0.3f, 0, 0.3f}, 0.12f);
    kit.PalmTree({0.26f, 0, 0.24f}, 0.34f);
}

// --- landmarks

void LuxorTemple(ArtKit& kit)
{
    kit.Push();
    // Turns the whole temple by 45 degrees, so its long axis runs towards a corner of the plinth,
    // which gives the avenue more length. The coordinates up to the last Pop are in this turned
    // frame.
    kit.RotateY(45.0f);
    // Colonnade behind the pylon.
    kit.Paint(SANDSTONE).Box({0, 0, 0.22f}, {0.44f, 0.03f, 0.2f});
    // Two rows of columns carry the slab: they start on the floor at 0.03 and are 0.24 tall, which
    // meets the slab's underside at 0.27.
    kit.Columns({-0.18f, 0.03f, 0.16f}, {0.18f, 0.03f, 0.16f}, 4, 0.028f, 0.24f);
    kit.Columns({-0.18f, 0.03f, 0.28f}, {0.18f, 0.03f, 0.28f}, 4, 0.028f, 0.24f);
    kit.Box({0, 0.27f, 0.22f}, {0.44f, 0.03f, 0.16f});
    // The pylon: two sloping towers either side of the gate, flag masts in front.
    for (const float side : {-1.0f, 1.0f}) {
        // "side" mirrors the towers about x = 0. Each one leans inwards, from 0.28 to 0.23 in
        // width, and the slab on top is 0.02 wider again to form a cornice.
        kit.Paint(SANDSTONE).TaperedBox({side * 0.2f, 0, 0.02f}, {0.28f, 0.15f}, {0.23f, 0.11f}, 0.4f);
        kit.Paint(LIMESTONE).Box({side * 0.2f, 0.4f, 0.02f}, {0.25f, 0.025f, 0.13f});
        kit.Door({side * 0.2f, 0.08f, -0.06f}, FRONT, {0.14f, 0.22f}, SANDSTONE_DEEP);
        kit.Flag({side * 0.12f, 0, -0.075f}, 0.5f, side < 0 ? RED : NILE_BLUE);
    }
    kit.Paint(SANDSTONE).Box({0, 0, 0.02f}, {0.14f, 0.3f, 0.12f});
    kit.Door({0, 0, -0.04f}, FRONT, {0.07f, 0.17f}, SHADOW);
    kit.Window({0, 0.06f, -0.045f}, FRONT, {0.04f, 0.08f});
    Colossus(kit, {-0.13f, 0, -0.13f}, 0.17f, GRANITE);
    Colossus(kit, {0.13f, 0, -0.13f}, 0.17f, GRANITE);
    Obelisk(kit, {-0.05f, 0, -0.34f}, 0.58f);
    // The avenue of sphinxes.
    for (int32_t i = 0; i < 2; ++i) {
        const float z = -0.3f - 0.12f * static_cast<float>(i);
        // A second Push inside the turned frame. Each sphinx is drawn at the origin and turned in
        // place, and the Pop returns to the temple's frame, not to the plinth's.
        kit.Push();
        kit.Translate({0.13f, 0, z}).RotateY(-90.0f);
        Sphinx(kit, {0, 0, 0}, 0.12f, SANDSTONE_DEEP);
        kit.Pop();
    }
    kit.Lamp({0.06f, 0, -0.22f}, 0.1f);
    kit.Pop();
}

void CairoCitadel(ArtKit& kit)
{
    kit.Paint(SANDSTONE_DEEP).TaperedBox({0, 0, 0}, {0.84f, 0.84f}, {0.78f, 0.78f}, 0.07f);
    const float top = 0.07f;
    kit.Paint(SANDSTONE);
    // Only the back and the right side are walled, which keeps the mosque open to view from the
    // front and the left. The three towers stand at the ends of these walls and at the corner
    // where they meet.
    kit.Wall({-0.34f, top, 0.34f}, {0.34f, top, 0.34f}, 0.13f, 0.05f);
    kit.Wall({0.34f, top, -0.34f}, {0.34f, top, 0.34f}, 0.13f, 0.05f);
    for (const glm::vec2 c : {glm::vec2(-0.34f, 0.34f), glm::vec2(0.34f, 0.34f), glm::vec2(0.34f, -0.34f)}) {
        kit.Paint(SANDSTONE).Cylinder({c.x, top, c.y}, 0.06f, 0.18f, 8);
        kit.Paint(SANDSTONE_DEEP).Cylinder({c.x, top + 0.18f, c.y}, 0.066f, 0.02f, 8);
    }
    // The alabaster mosque: a great dome among half domes, two pencil minarets.
    const glm::vec3 m(-0.06f, top, -0.04f);
    kit.Paint(ALABASTER).Box(m, {0.4f, 0.16f, 0.4f});
    kit.BoxWindows(m, {0.4f, 0.16f, 0.4f}, 2, {0.035f, 0.04f}, 0.09f);
    // The mosque is stacked from its base m: walls to 0.16, this drum to 0.21, the dome of radius
    // 0.13 to 0.34, where the spire starts. A change to one height has to be carried through to
    // those after it.
    kit.Cylinder(m + glm::vec3(0, 0.16f, 0), 0.13f, 0.05f, 12);
    kit.RingWindows(m + glm::vec3(0, 0.16f, 0), 0.13f, 0.025f, 8, {0.03f, 0.025f}, 22.5f);
    kit.Paint(DOME_GREY).Dome(m + glm::vec3(0, 0.21f, 0), 0.13f, 12, 4);
    kit.Paint(GOLD).Spire(m + glm::vec3(0, 0.34f, 0), 0.012f, 0.06f, 1);
    // The centres lie on the rim of the drum, whose radius is also 0.13. The inner half of each
    // dome is hidden in it and only the outer half shows.
    for (const glm::vec2 d : {glm::vec2(0.13f, 0), glm::vec2(-0.13f, 0), glm::vec2(0, 0.13f), glm::vec2(0, -0.13f)}) {
        kit.Paint(DOME_GREY).Dome(m + glm::vec3(d.x, 0.16f, d.y), 0.075f, 10, 3);
    }
    for (const glm::vec2 d :
         {glm::vec2(0.15f, 0.15f), glm::vec2(-0.15f, 0.15f), glm::vec2(0.15f, -0.15f), glm::vec2(-0.15f, -0.15f)}) {
        kit.Paint(ALABASTER).Cylinder(m + glm::vec3(d.x, 0.16f, d.y), 0.03f, 0.03f, 8);
        kit.Paint(DOME_GREY).Dome(m + glm::vec3(d.x, 0.19f, d.y), 0.03f, 8, 2);
    }
    // The minarets stand at the back corners, just outside the walls, which end 0.2 from the
    // middle. They start at the mosque's floor, not at its roof.
    Minaret(kit, m + glm::vec3(-0.22f, 0, 0.22f), 0.022f, 0.62f, ALABASTER, DOME_GREY);
    Minaret(kit, m + glm::vec3(0.22f, 0, 0.22f), 0.022f, 0.62f, ALABASTER, DOME_GREY);
    kit.Lamp({0.22f, top, -0.3f}, 0.1f);
}

void AbuSimbel(ArtKit& kit)
{
    kit.Push();
    kit.RotateY(45.0f);
    // The mountain the temple is cut into.
    const glm::vec2 hill[5] = {{0.3f, 0}, {0.29f, 0.3f}, {0.22f, 0.5f}, {0.12f, 0.6f}, {0, 0.63f}};
    // The last radius of 0 closes the hill at 0.63. The sloping block drawn next stands in front
    // of it and carries the temple's face.
    kit.Paint(SANDSTONE_DEEP * 0.92f).Lathe({0, 0, 0.14f}, hill, 7, 10.0f);
    kit.Paint(SANDSTONE_DEEP).TaperedBox({0, 0, 0.06f}, {0.74f, 0.3f}, {0.66f, 0.22f}, 0.4f);
    kit.Paint(SANDSTONE_DEEP * 0.8f).Box({0, 0.03f, -0.085f}, {0.7f, 0.33f, 0.01f});  // the cut face, in shade
    kit.Paint(SANDSTONE).Box({0, 0, -0.16f}, {0.74f, 0.03f, 0.16f});                  // the forecourt
    for (int32_t i = 0; i < 5; ++i) {
        // The frieze starts at 0.37, exactly where the crowns of the statues end: 0.03 of
        // forecourt plus their height of 0.34.
        kit.Paint(SANDSTONE).Box({-0.24f + 0.12f * static_cast<float>(i), 0.37f, -0.1f},
                                 {0.06f, 0.04f, 0.04f});  // baboon frieze
    }
    for (int32_t i = 0; i < 4; ++i) {
        const float x = -0.27f + 0.18f * static_cast<float>(i);
        // The statues are 0.18 apart and each throne is half the height wide, 0.17, so a gap of
        // 0.01 remains. Above a height of 0.36 neighbours would run into each other.
        Colossus(kit, {x, 0.03f, -0.15f}, 0.34f, SANDSTONE);
    }
    kit.Door({0, 0.03f, -0.11f}, FRONT, {0.06f, 0.14f}, SHADOW);
    kit.Window({0, 0.06f, -0.115f}, FRONT, {0.04f, 0.08f});
    kit.Paint(SANDSTONE).Box({0, 0.2f, -0.11f}, {0.05f, 0.1f, 0.03f});  // the falcon-headed god above the door
    kit.Lamp({-0.34f, 0.03f, -0.22f}, 0.1f);
    kit.Lamp({0.34f, 0.03f, -0.22f}, 0.1f);
    kit.Pop();
}

void GreatSphinx(ArtKit& kit)
{
    kit.Paint(SANDSTONE_DEEP).Box({0, 0, 0}, {0.82f, 0.03f, 0.82f});             // the hollow it lies in
    kit.Paint(LIMESTONE).Pyramid({0.24f, 0.03f, 0.24f}, {0.34f, 0.34f}, 0.38f);  // Khafre's pyramid behind
    kit.Paint(LIMESTONE * 1.05f).Pyramid({0.24f, 0.03f + 0.38f * 0.75f, 0.24f}, {0.085f, 0.085f}, 0.095f);
    kit.Push();
    // The figure is drawn in its own frame, standing on the hollow's floor at 0.03 and turned by
    // 20 degrees. The pyramid before it and the lamps after Pop are not turned.
    kit.Translate({-0.06f, 0.03f, -0.02f}).RotateY(-20.0f);
    // The parts below are fractions of this length, so the figure scales with it. They are written
    // out rather than taken from Sphinx(), because this one also has a neck, hind legs and a
    // painted band, and other proportions.
    const float l = 0.7f;
    kit.Paint(SANDSTONE).Box({0, 0, l * 0.1f}, {l * 0.24f, l * 0.2f, l * 0.58f});  // back
    kit.Box({0, 0, l * 0.34f}, {l * 0.28f, l * 0.16f, l * 0.18f});                 // haunches
    for (const float side : {-1.0f, 1.0f}) {
        kit.Box({side * l * 0.08f, 0, -l * 0.32f}, {l * 0.09f, l * 0.06f, l * 0.34f});  // paws
        kit.Beam({side * l * 0.15f, l * 0.03f, l * 0.36f}, {side * l * 0.16f, l * 0.03f, -l * 0.05f},
                 l * 0.05f);  // hind legs
    }
    kit.Box({0, 0, -l * 0.2f}, {l * 0.22f, l * 0.3f, l * 0.16f});          // chest
    kit.Box({0, l * 0.3f, -l * 0.22f}, {l * 0.13f, l * 0.1f, l * 0.12f});  // neck
    kit.Paint(SANDSTONE * 1.05f)
        .TaperedBox({0, l * 0.3f, -l * 0.19f}, {l * 0.26f, l * 0.16f}, {l * 0.12f, l * 0.12f},
                    l * 0.21f);                                                               // headdress
    // Reaches to -0.295 l, a little beyond the headdress's front at -0.27 l, so that the face is
    // not swallowed by it.
    kit.Paint(SANDSTONE).Box({0, l * 0.33f, -l * 0.27f}, {l * 0.12f, l * 0.15f, l * 0.05f});  // face
    kit.Paint(NILE_BLUE).Box({0, l * 0.46f, -l * 0.2f}, {l * 0.14f, l * 0.02f, l * 0.13f});   // painted band
    kit.Paint(LIMESTONE).Box({0, 0, -l * 0.44f}, {l * 0.08f, l * 0.1f, l * 0.03f});           // the dream stela
    kit.Pop();
    kit.Lamp({-0.33f, 0.03f, -0.33f}, 0.1f);
    kit.Lamp({0.3f, 0.03f, -0.33f}, 0.1f);
    kit.Lamp({-0.33f, 0.03f, 0.3f}, 0.1f);
}

void StepPyramid(ArtKit& kit)
{
    const int32_t steps = 6;
    for (int32_t i = 0; i < steps; ++i) {
        const float f = static_cast<float>(i);
        // Six steps, each 0.09 high, end at 0.54. A step narrows by 0.05 towards its top and the
        // next starts 0.09 narrower than this one did, which leaves a ledge of 0.02 on either side
        // and, by the same sum, 0.015 at front and back. With more than eight steps the width
        // would fall to zero or less.
        const float w = 0.72f - 0.09f * f;
        const float d = 0.64f - 0.08f * f;
        kit.Paint(LIMESTONE * (1.0f - 0.025f * f))
            .TaperedBox({0.02f, 0.09f * f, 0.04f}, {w, d}, {w - 0.05f, d - 0.05f}, 0.09f);
    }
    kit.Paint(LIMESTONE).Box({0, 0, -0.36f}, {0.8f, 0.08f, 0.04f});  // enclosure wall in front
    kit.Paint(SANDSTONE).Box({-0.2f, 0, -0.36f}, {0.1f, 0.12f, 0.06f});
    // The gatehouse is thicker than the enclosure wall and its front is at -0.36 - 0.03 = -0.39,
    // so the door lies 0.005 before it and the window another 0.001.
    kit.Door({-0.2f, 0, -0.395f}, FRONT, {0.04f, 0.08f}, SHADOW);
    kit.Window({-0.2f, 0.03f, -0.396f}, FRONT, {0.025f, 0.04f});
    kit.Lamp({0.3f, 0, -0.3f}, 0.1f);
    kit.PalmTree({-0.34f, 0, 0.3f}, 0.3f);
}

void GreatPyramid(ArtKit& kit)
{
    // Courses of stone in two shades, then the gilded tip.
    const int32_t courses = 7;
    const float base = 0.74f, height = 0.74f;
    for (int32_t i = 0; i < courses; ++i) {
        const float t0 = static_cast<float>(i) / courses, t1 = static_cast<float>(i + 1) / courses;
        // Each course ends at the width with which the next begins, so the sides form one straight
        // slope and only the two shades mark the courses. The first goes from 0.74 to about 0.634,
        // and the last ends in a point.
        const float w0 = base * (1.0f - t0), w1 = base * (1.0f - t1);
        kit.Paint(i % 2 ? LIMESTONE : LIMESTONE * 0.95f)
            .TaperedBox({0.04f, height * t0, 0.04f}, {w0, w0}, {w1, w1}, height / courses);
    }
    kit.Paint(GOLD).Pyramid({0.04f, height * (1.0f - 1.0f / courses), 0.04f}, {base / courses, base / courses},
                            height / courses);
    kit.Paint(SANDSTONE).Pyramid({-0.3f, 0, -0.3f}, {0.16f, 0.16f}, 0.14f);
    kit.Pyramid({-0.1f, 0, -0.35f}, {0.12f, 0.12f}, 0.1f);
    // Finds the sloping front face at the door's height: at 0.1 the half width is 0.37 * (1 - 0.1
    // / 0.74) = 0.32, so the face is at 0.04 - 0.32 = -0.28 and the door 0.004 before it. The sum
    // follows base and height if they change, but the 0.1 must match the door's own y.
    kit.Door({0.04f, 0.1f, 0.04f - base * 0.5f * (1.0f - 0.1f / height) - 0.004f}, FRONT, {0.04f, 0.05f}, SHADOW);
    Camel(kit, {-0.36f, 0, 0.0f}, 0.14f);
    kit.Lamp({0.34f, 0, -0.34f}, 0.1f);
    kit.Lamp({-0.34f, 0, 0.34f}, 0.1f);
    kit.PalmTree({0.3f, 0, -0.3f}, 0.24f);
}

// The position decides the tier: entry 0 is tier 1, and the landmarks start at entry 7, tier 8.
// The names shown need not match the functions, as "Obelisk" is built by ObeliskSquare, which
// calls the helper Obelisk for the stone itself.
constexpr BuildingRecipe TIERS[] = {
    {"Mud-Brick House", MudBrickHouse},
    {"Nile Farmhouse", NileFarmhouse},
    {"Pigeon Tower", PigeonTower},
    {"Bazaar Shop", BazaarShop},
    {"Mashrabiya House", MashrabiyaHouse},
    {"Caravanserai", Caravanserai},
    {"Obelisk", ObeliskSquare},
    {"Luxor Temple", LuxorTemple},
    {"Cairo Citadel", CairoCitadel},
    {"Abu Simbel", AbuSimbel},
    {"Great Sphinx", GreatSphinx},
    {"Pyramid of Djoser", StepPyramid},
    {"Great Pyramid of Giza", GreatPyramid},
};
}  // namespace

const CountryBuildings& EgyptBuildings::Get()
{
    // Created on the first call and then shared by later ones. The first colour is the side of the
    // plinth and the second its top; the span refers to TIERS without copying it.
    static const CountryBuildings buildings{H::Hex(0xC9A46E), H::Hex(0xE9D3A0), TIERS};
    return buildings;
}
