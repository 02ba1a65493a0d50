/*
 * Draws each picture as a function that builds distance shapes in a 100 x 100 space, paints them
 * on a canvas, and is listed with a name and a pixel size in one of two tables. Most drawings hand
 * their shapes to Sticker or Glyph, which add the shadow; the badges, the spark and the app icon's
 * tile call Fill themselves. Later paint covers earlier paint, so the order of parts and calls is
 * the stacking order. The drawing functions keep no state and know nothing of pixels, so one
 * function can serve several sizes.
 */
#include "gen_icons/icon_book.h"

namespace icons {

namespace {
// In icon units, added on all sides of the silhouette; together with the shadow drop it limits how
// far a part may reach. The gift's ribbon ends at y = 91, so its shadow ends at 91 + 4.5 + 3 =
// 98.5 of 100.
constexpr float OUTLINE = 4.5f;
constexpr float SHADOW_DROP = 3.0f;
const Color OUTLINE_COLOR{0.11f, 0.15f, 0.26f, 1.0f};
const Color SHADOW{0.0f, 0.04f, 0.12f, 0.24f};
const Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Palette of the stickers.
const Color WOOD{0.82f, 0.54f, 0.30f, 1.0f};
const Color WOOD_DARK{0.62f, 0.38f, 0.20f, 1.0f};
const Color STEEL{0.66f, 0.72f, 0.80f, 1.0f};
const Color STEEL_LIGHT{0.86f, 0.90f, 0.95f, 1.0f};
const Color SKY{0.28f, 0.64f, 0.98f, 1.0f};
const Color STRAW{1.0f, 0.80f, 0.30f, 1.0f};
const Color STRAW_DARK{0.86f, 0.62f, 0.16f, 1.0f};
const Color RED{0.93f, 0.30f, 0.33f, 1.0f};
const Color RED_LIGHT{1.0f, 0.45f, 0.45f, 1.0f};
const Color GOLD{1.0f, 0.84f, 0.24f, 1.0f};
const Color PURPLE{0.44f, 0.30f, 0.72f, 1.0f};
const Color ORANGE{1.0f, 0.62f, 0.16f, 1.0f};
const Color ORANGE_LIGHT{1.0f, 0.76f, 0.36f, 1.0f};
const Color GREEN{0.36f, 0.80f, 0.36f, 1.0f};
const Color GLASS{0.80f, 0.92f, 1.0f, 1.0f};
const Color GREY{0.55f, 0.58f, 0.64f, 1.0f};

// One flat-coloured piece of a sticker. Its place in the list decides what it covers.
struct Part {
    Sdf shape;
    Color color;
};

// Full-colour picture: shadow and outline follow the silhouette of all parts together.
void Sticker(IconCanvas& canvas, const std::vector<Part>& parts)
{
    std::vector<Sdf> shapes;
    for (const Part& part : parts) shapes.push_back(part.shape);
    // Growing the union instead of each part leaves no outline between touching parts. An empty
    // list gives a huge distance everywhere, so nothing would be painted.
    const Sdf outline = Grow(Union(shapes), OUTLINE);
    // The shadow is that of the grown outline, not of the parts, or the outline would hide most of
    // it.
    canvas.Fill(Moved(outline, {0.0f, SHADOW_DROP}), SHADOW);
    canvas.Fill(outline, OUTLINE_COLOR);
    for (const Part& part : parts) canvas.Fill(part.shape, part.color);
}

// Takes a single shape, so several strokes must be joined with Union first; filling them one by
// one would lay each shadow over the strokes before it.
void Glyph(IconCanvas& canvas, const Sdf& shape)
{
    canvas.Fill(Moved(shape, {0.0f, SHADOW_DROP}), SHADOW);
    canvas.Fill(shape, WHITE);
}

// The shape spans x = 18 to 83, close to centred on the pivot (50, 50), so every turn stays in the
// middle of the icon. Turning is clockwise: 90 points down, -90 points up.
Sdf ArrowShape(float degrees)  // pointing right before turning
{
    const Sdf head = Grow(Polygon({{52, 24}, {80, 50}, {52, 76}}), 3.0f);
    // Reaches x = 54, past the head's base at 52, so that no gap shows between them.
    const Sdf shaft = Box({36, 50}, {18, 9}, 4.0f);
    return Rotated(Union({head, shaft}), {50, 50}, degrees);
}

// --- items

void Undo(IconCanvas& c)
{
    const Vec2 center{52, 54};
    const float radius = 25.0f;
    // The same angle ends the stroke below, so the head stays attached if the centre or radius
    // changes. At 160 degrees this is about (28.5, 45.4), on the left side, where
    // counter-clockwise travel runs downwards; hence the tip lies at larger y.
    const Vec2 end = OnCircle(center, radius, 160.0f);
    // The arrow head points along the stroke at its end (counter-clockwise travel).
    const Sdf head = Grow(Polygon({{end.x - 15, end.y - 4}, {end.x + 15, end.y - 4}, {end.x, end.y + 16}}), 2.0f);
    Sticker(c, {{Arc(center, radius, 8.5f, -70.0f, 160.0f), SKY},
                {head, SKY},
                {Arc(center, radius + 3.0f, 2.2f, 20.0f, 120.0f), {0.62f, 0.84f, 1.0f, 1.0f}}});
}

void Hammer(IconCanvas& c)
{
    const Sdf handle = Segment({30, 80}, {62, 40}, 7.0f);
    // The handle rises 40 units over 32, about 51 degrees, so a clockwise turn of 38.5 sets the
    // head square across it. A new handle slope needs a new angle here and in the face.
    const Sdf head = Box({64, 36}, {25, 12}, 4.0f, 38.5f);
    const Sdf face = Box({64, 36}, {25, 4}, 2.0f, 38.5f);
    Sticker(c, {{handle, WOOD},
                {Segment({30, 80}, {44, 62}, 7.0f), WOOD_DARK},
                {head, STEEL},
                {Moved(face, {-2.5f, -3.0f}), STEEL_LIGHT}});
}

void Broom(IconCanvas& c)
{
    const Vec2 pivot{50, 50};
    const float tilt = 35.0f;
    // Tilted, the broom is longer than the icon is high: drawn a little smaller.
    const auto turn = [&](Sdf s) {
        // The parts are laid out upright around x = 50 and all pass through here, which keeps them
        // aligned. The move comes last, so its offset is in final icon units and is neither turned
        // nor shrunk.
        return Moved(Scaled(Rotated(std::move(s), pivot, tilt), pivot, 0.86f), {2.0f, -3.0f});
    };
    std::vector<Part> parts{{turn(Segment({50, 8}, {50, 58}, 5.0f)), WOOD},
                            {turn(Grow(Polygon({{38, 64}, {62, 64}, {72, 90}, {28, 90}}), 2.0f)), STRAW}};
    // The lines fan out with the straw: the one at x = 40 ends at 40 - 10 * 0.4 = 36, the middle
    // one stays straight, and the one at 60 ends at 64.
    for (float x : {40.0f, 50.0f, 60.0f})
        parts.push_back({turn(Segment({x, 70}, {x + (x - 50) * 0.4f, 88}, 1.4f)), STRAW_DARK});
    // Added last because the band covers the joint between handle and straw.
    parts.push_back({turn(Box({50, 61}, {15, 5}, 2.0f)), RED});
    Sticker(c, parts);
}

void MagicWand(IconCanvas& c)
{
    const Vec2 pivot{50, 54};
    const float tilt = 32.0f;
    // Stick, tip and star share one pivot and tilt, so they stay on one line; the star's centre
    // (50, 28) lands near (63.8, 32). The two small sparkles are placed directly and stay upright.
    const Sdf stick = Rotated(Segment({50, 44}, {50, 86}, 6.0f), pivot, tilt);
    const Sdf tip = Rotated(Box({50, 48}, {7, 4}, 1.5f), pivot, tilt);
    const Sdf star = Grow(Rotated(Star({50, 28}, 19.0f, 8.5f, 5), pivot, tilt), 1.5f);
    Sticker(c, {{stick, PURPLE},
                {tip, WHITE},
                {star, GOLD},
                {Grow(Star({20, 26}, 8.0f, 2.6f, 4), 0.8f), GOLD},
                {Grow(Star({84, 56}, 7.0f, 2.2f, 4), 0.8f), WHITE}});
}

// --- common buttons

void Settings(IconCanvas& c)
{
    // The teeth reach down to y = 29 while the disc begins at y = 25, so they overlap by 4 units
    // and merge in the union.
    std::vector<Sdf> parts{Circle({50, 50}, 25.0f)};
    for (int i = 0; i < 8; ++i)
        parts.push_back(Rotated(Box({50, 20}, {7.5f, 9.0f}, 2.5f), {50, 50}, 45.0f * static_cast<float>(i)));
    // The hole is cut from the finished union, so it also shows up in the shadow.
    Glyph(c, Subtract(Union(parts), Circle({50, 50}, 10.5f)));
}

void Share(IconCanvas& c)
{
    const Vec2 a{68, 26}, b{32, 50}, d{68, 74};
    Glyph(c, Union({Circle(a, 11.0f), Circle(b, 11.0f), Circle(d, 11.0f), Segment(b, a, 4.5f), Segment(b, d, 4.5f)}));
}

void Close(IconCanvas& c) { Glyph(c, Union({Segment({28, 28}, {72, 72}, 9.0f), Segment({72, 28}, {28, 72}, 9.0f)})); }

void Back(IconCanvas& c) { Glyph(c, ArrowShape(180.0f)); }

void Pause(IconCanvas& c) { Glyph(c, Union({Box({37, 50}, {8.5f, 25}, 5.0f), Box({63, 50}, {8.5f, 25}, 5.0f)})); }

void Question(IconCanvas& c)
{
    // The arc starts at -90 degrees, the bottom of its circle at (50, 52), exactly where the stem
    // begins. The stem's cap ends at 67.5 and the dot starts at 71, which keeps them apart.
    Glyph(c, Union({Arc({50, 36}, 16.0f, 7.5f, -90.0f, 170.0f), Segment({50, 52}, {50, 60}, 7.5f),
                    Circle({50, 79}, 8.0f)}));
}

void NumberToggle(IconCanvas& c)
{
    // Half the line width, so the digits' lines are 9.6 units wide. Sharing it lets the round caps
    // meet without a step.
    constexpr float STROKE = 4.8f;
    const Vec2 twoCenter{28, 38};
    // The arc of the two starts at this same angle, so the diagonal down to the base line joins
    // it.
    const Vec2 twoTurn = OnCircle(twoCenter, 11.0f, -40.0f);
    const Sdf two = Union({Arc(twoCenter, 11.0f, STROKE, -40.0f, 155.0f), Segment(twoTurn, {17, 71}, STROKE),
                           Segment({17, 71}, {40, 71}, STROKE)});
    const Sdf slash = Segment({56, 25}, {45, 75}, 3.6f);
    const Sdf four = Union({Segment({79, 27}, {79, 73}, STROKE), Segment({79, 27}, {60, 59}, STROKE),
                            Segment({60, 59}, {87, 59}, STROKE)});
    Glyph(c, Union({two, slash, four}));
}

void MissionFlag(IconCanvas& c)
{
    // The cloth starts at x = 32 once grown, inside the pole's right edge at 34.5, so no outline
    // colour shows between them.
    Sticker(c, {{Segment({30, 14}, {30, 82}, 4.5f), GREY},
                {Grow(Polygon({{34, 16}, {56, 12}, {80, 22}, {80, 50}, {58, 42}, {34, 50}}), 2.0f), RED},
                {Grow(Polygon({{34, 16}, {56, 12}, {60, 24}, {34, 28}}), 1.0f), RED_LIGHT},
                {Box({30, 84}, {15, 4.5f}, 4.0f), GREY}});
}

void Gift(IconCanvas& c)
{
    // The bow's loops are boxes whose corner radius equals their half height, which makes them
    // pills. Their turns of 28 and -28 degrees mirror each other, and the knot is painted last to
    // cover their inner ends.
    Sticker(c, {{Box({50, 66}, {31, 23}, 5.0f), RED},
                {Box({50, 42}, {36, 9}, 4.0f), RED_LIGHT},
                {Box({50, 62}, {7, 29}, 1.0f), GOLD},
                {Rotated(Box({38, 27}, {13, 7.5f}, 7.5f), {38, 27}, 28.0f), GOLD},
                {Rotated(Box({62, 27}, {13, 7.5f}, 7.5f), {62, 27}, -28.0f), GOLD},
                {Circle({50, 30}, 6.5f), STRAW_DARK}});
}

void ShopBag(IconCanvas& c)
{
    // The handle comes first because its ends at y = 44 must disappear behind the bag, whose top
    // edge is at y = 37.
    Sticker(c, {{Arc({50, 44}, 14.0f, 4.0f, 0.0f, 180.0f), ORANGE},
                {Grow(Polygon({{24, 40}, {76, 40}, {82, 86}, {18, 86}}), 3.0f), ORANGE},
                {Grow(Polygon({{26, 42}, {74, 42}, {75, 52}, {25, 52}}), 1.0f), ORANGE_LIGHT},
                {Circle({36, 48}, 3.2f), OUTLINE_COLOR},
                {Circle({64, 48}, 3.2f), OUTLINE_COLOR},
                {Grow(Star({50, 69}, 11.0f, 5.0f, 5), 1.0f), WHITE}});
}

void Check(IconCanvas& c) { Sticker(c, {{Polyline({{24, 52}, {42, 70}, {76, 32}}, 9.0f), GREEN}}); }

void Hourglass(IconCanvas& c)
{
    // The two points at y = 50 form a waist 6 units wide. The wooden bars follow the glass and
    // cover its ends.
    Sticker(c, {{Grow(Polygon({{30, 22}, {70, 22}, {53, 50}, {70, 78}, {30, 78}, {47, 50}}), 2.0f), GLASS},
                {Grow(Polygon({{40, 34}, {60, 34}, {50, 46}}), 1.0f), STRAW},
                {Grow(Polygon({{50, 62}, {64, 76}, {36, 76}}), 1.0f), STRAW},
                {Box({50, 18}, {25, 5.5f}, 3.0f), WOOD_DARK},
                {Box({50, 82}, {25, 5.5f}, 3.0f), WOOD_DARK}});
}

// --- mission badge: a count (the label is drawn over it) or a completion mark

void BadgeCount(IconCanvas& c)
{
    // The smaller disc leaves a white ring 7 units wide, about 3.4 pixels at the badge's 48-pixel
    // size.
    c.Fill(Circle({50, 50}, 46.0f), WHITE);
    c.Fill(Circle({50, 50}, 39.0f), RED);
}

void BadgeCheck(IconCanvas& c)
{
    c.Fill(Circle({50, 50}, 46.0f), WHITE);
    c.Fill(Circle({50, 50}, 39.0f), GREEN);
    c.Fill(Polyline({{30, 52}, {44, 65}, {70, 37}}, 7.0f), WHITE);
}
// The reward spark that flies to the building button: a four-pointed star in a soft glow.
void Spark(IconCanvas& c)
{
    // The discs have radii 48, 39, 30 and 21 and add up where they overlap: alpha is 0.13 in the
    // outermost ring and 1 - 0.87^4, about 0.43, inside the smallest.
    for (int ring = 0; ring < 4; ++ring) {
        c.Fill(Circle({50, 50}, 48.0f - 9.0f * static_cast<float>(ring)), {1.0f, 0.86f, 0.36f, 0.13f});
    }
    c.Fill(Grow(Star({50, 50}, 40.0f, 7.0f, 4), 1.5f), GOLD);
    c.Fill(Star({50, 50}, 30.0f, 5.0f, 4), {1.0f, 0.96f, 0.78f, 1.0f});
    c.Fill(Circle({50, 50}, 7.0f), WHITE);
}

// --- the program's icon: a landmark tower of stacked tiers on its island, under a sky tile
void AppIcon(IconCanvas& c)
{
    const Sdf tile = Box({50, 50}, {42, 42}, 17.0f);
    c.Fill(tile, OUTLINE_COLOR);
    const Sdf inside = Box({50, 50}, {38.5f, 38.5f}, 14.0f);
    c.Fill(inside, SKY);
    // Both circles are centred outside the tile, so only a shallow curve of each shows: the
    // lighter sky ends at y = 38 and the ground rises to y = 76. Intersecting with the inner tile
    // keeps them off the dark rim.
    c.Fill(Intersect(inside, Circle({50, -40}, 78.0f)), {0.52f, 0.78f, 1.0f, 1.0f});
    c.Fill(Intersect(inside, Circle({50, 152}, 76.0f)), GREEN);
    // The tiers' centres are 14 apart and their half heights 7, so each stands exactly on the one
    // below.
    Sticker(c, {{Box({50, 76}, {22, 7}, 2.5f), RED},
                {Box({50, 62}, {16, 7}, 2.5f), ORANGE},
                {Box({50, 48}, {10, 7}, 2.0f), STRAW},
                {Grow(Polygon({{39, 41}, {61, 41}, {50, 29}}), 1.5f), WOOD_DARK},
                {Grow(Star({50, 25}, 7.0f, 3.0f, 5), 0.8f), GOLD}});
}
}  // namespace

const std::vector<IconSpec>& AppIcons()
{
    // Built once on the first call; the returned reference stays valid until the program ends. The
    // entries share one name, so a writer must keep the sizes in separate folders.
    static const std::vector<IconSpec> sizes = [] {
        std::vector<IconSpec> all;
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) all.push_back({"brickmere-world", size, AppIcon});
        return all;
    }();
    return sizes;
}

const std::vector<IconSpec>& IconBook()
{
    // The name becomes the file name, so a duplicate would overwrite another picture. The test
    // compares these names with the UiIcon constants, so a rename has to be made in both places.
    static const std::vector<IconSpec> book{
        {"item_undo", 128, Undo},
        {"item_hammer", 128, Hammer},
        {"item_broom", 128, Broom},
        {"item_magic_wand", 128, MagicWand},
        {"icon_settings", 128, Settings},
        {"icon_share", 128, Share},
        {"icon_close", 128, Close},
        {"icon_back", 128, Back},
        {"icon_pause", 128, Pause},
        {"icon_question", 128, Question},
        {"icon_number_toggle", 128, NumberToggle},
        {"icon_mission_flag", 128, MissionFlag},
        {"icon_gift", 128, Gift},
        {"icon_shop_bag", 128, ShopBag},
        {"icon_check", 128, Check},
        {"icon_loading", 128, Hourglass},
        {"arrow_up", 128, [](IconCanvas& c) { Glyph(c, ArrowShape(-90.0f)); }},
        {"arrow_down", 128, [](IconCanvas& c) { Glyph(c, ArrowShape(90.0f)); }},
        {"arrow_left", 128, [](IconCanvas& c) { Glyph(c, ArrowShape(180.0f)); }},
        {"arrow_right", 128, [](IconCanvas& c) { Glyph(c, ArrowShape(0.0f)); }},
        {"badge_count", 48, BadgeCount},
        {"badge_check", 48, BadgeCheck},
        {"fx_spark", 128, Spark},
    };
    return book;
}

}  // namespace icons
