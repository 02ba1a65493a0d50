/*
 * Draws a full-screen house ad for one country out of plain boxes and animates it from a clock of
 * its own. Open picks the country from the ad's variant, builds scenery, card and corner buttons
 * under one canvas, takes the back key and poses the first frame; Refresh advances the clock and
 * poses the next; Close removes the canvas and the key entry. The building methods leave pointers
 * and start times in members, and Animate works out the whole pose from these, the clock and the
 * SDK's ShownAd. A null _root means that no ad is up, and Animate must not run then.
 */
#include "ads/house_ad_overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "ui/android_back_button_manager.h"
#include "ui/label_fitter.h"
#include "ui/screen_protocol.h"
#include "ui/ui_icon.h"
#include "ui/ui_kit.h"
#include "world/world_manager.h"

using engine::GameObject;
using engine::HouseAdSdk;
using engine::RectTransform;
using engine::Transform;
using Text = UiTheme::TextStyle;

namespace {
// --- the picture, in canvas units from the bottom of the screen
constexpr float GROUND_TOP = 500.0f;
constexpr float LANDMARK_FOOT = GROUND_TOP - 36.0f;  // stands a little into the ground, which reads as depth
constexpr float HILL_SIZE = 560.0f;
const glm::vec2 SUN_POSITION{200.0f, 1030.0f};  // from the bottom edge's centre
constexpr float SUN_SIZE = 190.0f;
// The tallest band ends at 500 + 9 * 62 = 1058; above that the backdrop shows in the plain skyTop
// colour.
constexpr int SKY_BANDS = 9;  // a stepped gradient down to the horizon
constexpr float SKY_BAND_STEP = 62.0f;

// --- the card, from the bottom edge's centre
const glm::vec2 CARD_SIZE{680.0f, 300.0f};
constexpr float CARD_BOTTOM = 44.0f;
// The card's centre rests at 44 + 150 = 194, so 420 lower its top edge is at -76, just out of
// sight below the screen.
constexpr float CARD_RISE = 420.0f;  // how far below its place the card starts
constexpr float CARD_RISE_TIME = 0.45f;
// From here to the dial the positions are offsets from the card's centre, so y runs from -150 at
// its bottom edge to 150 at its top.
const glm::vec2 HEADLINE_POSITION{0.0f, 106.0f};
const glm::vec2 HEADLINE_SIZE{600.0f, 44.0f};
// Centred at -84 and 460 wide, the headline ends at x = 146; the dial begins at 250 - 82 = 168, so
// the two do not touch.
const glm::vec2 HEADLINE_BESIDE_DIAL_POSITION{-84.0f, 106.0f};
const glm::vec2 HEADLINE_BESIDE_DIAL_SIZE{460.0f, 44.0f};
const glm::vec2 FLAG_POSITION{-246.0f, 34.0f};
const glm::vec2 FLAG_SIZE{108.0f, 72.0f};
constexpr float FLAG_RADIUS = 10.0f;
constexpr float FLAG_EDGE = 3.0f;
const glm::vec4 FLAG_EDGE_COLOR{0.17f, 0.22f, 0.32f, 0.22f};
const glm::vec2 COUNTRY_POSITION{46.0f, 54.0f};
const glm::vec2 COUNTRY_SIZE{440.0f, 56.0f};
const glm::vec2 LANDMARK_NAME_POSITION{46.0f, 10.0f};
const glm::vec2 LANDMARK_NAME_SIZE{440.0f, 40.0f};
const glm::vec2 REWARD_CAPTION_POSITION{0.0f, -62.0f};
const glm::vec2 REWARD_CAPTION_SIZE{600.0f, 40.0f};
const glm::vec2 BAR_POSITION{0.0f, -106.0f};
const glm::vec2 BAR_SIZE{600.0f, 26.0f};
// The brand line uses the space that the reward caption and the bar take on a video's card.
// BuildCard makes one set or the other, so the overlap in these numbers does no harm.
const glm::vec2 BRAND_POSITION{0.0f, -84.0f};
const glm::vec2 BRAND_SIZE{320.0f, 44.0f};
const glm::vec2 DIAL_POSITION{250.0f, 160.0f};  // over the card's top right corner
constexpr float DIAL_SIZE = 164.0f;
constexpr float DIAL_RING = 14.0f;
constexpr float DIAL_DIGITS_SIZE = 88.0f;
constexpr float TIMER_DIGITS_SIZE = 44.0f;

// --- the corners, from the top corners
const glm::vec2 TAG_POSITION{96.0f, -62.0f};
const glm::vec2 TAG_SIZE{140.0f, 52.0f};
// Measured from the top right corner, while the tag is measured from the top left. The button, its
// countdown and its halo share this centre.
const glm::vec2 CLOSE_POSITION{-72.0f, -72.0f};
constexpr float CLOSE_SIZE = 88.0f;

// --- motion
constexpr float FADE_TIME = 0.25f;
constexpr float BUILD_START = 0.35f;  // the landmark goes up block by block from here
constexpr float BUILD_TIME = 1.8f;
constexpr float POP_TIME = 0.22f;
// The usual constant of the "back" easing curve: it carries the motion about 10% past its goal
// before it settles.
constexpr float OVERSHOOT = 1.70158f;
constexpr float HALO_PERIOD = 1.2f;
// Must differ from the -1 that Open stores for "nothing shown yet" and from the seconds the
// countdown goes through; otherwise Animate would take the caption for already written.
constexpr int SHOWN_EARNED = -2;  // what the caption shows once the reward is in

const glm::vec4 WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 CLOUD{1.0f, 1.0f, 1.0f, 0.92f};
const glm::vec4 TAG_COLOR{1.0f, 0.84f, 0.22f, 1.0f};
const glm::vec4 SCRIM{0.03f, 0.06f, 0.13f, 0.55f};
const glm::vec4 BAR_TRACK{0.88f, 0.82f, 0.72f, 1.0f};
const glm::vec4 BAR_DONE{0.30f, 0.74f, 0.36f, 1.0f};
const glm::vec4 HEADLINE_COLOR{0.08f, 0.48f, 0.50f, 1.0f};
constexpr const char* DIGITS_FONT = "Fonts/Roboto-Regular_0";
constexpr const char* GAME_NAME = "Brickmere World";

glm::vec4 Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }
// Factors above 1 lighten. Nothing clamps the result, so a pale colour with a large factor can
// pass 1. Alpha is kept as it is.
glm::vec4 Shade(glm::vec4 c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// t = 0 gives a and t = 1 gives b; alpha is blended too.
glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; }

// Eases from 0 to 1 with an overshoot: t = 0 gives 0, t = 0.58 gives about 1.1, t = 1 gives 1.
// Callers clamp t to that range first, because the cubic runs away outside it.
float OutBack(float t)
{
    const float u = t - 1.0f;
    return 1.0f + u * u * ((OVERSHOOT + 1.0f) * u + OVERSHOOT);
}

// How each country looks on its card: sky, ground, sun, and the landmark it shows (a tier of its buildings).
struct CountryLook {
    glm::vec4 skyTop, skyLow, ground, sun;
    // Used to look up the building's name for the card. The drawing itself is chosen by the
    // country in DrawLandmark, so a change here alone would put a wrong name under the picture.
    int32_t landmarkTier;
    // Scales the whole sketch about its foot, so heights and sideways distances change together.
    float landmarkScale;
};

// The row order has to follow the numbers of WorldManager::Country, because _country indexes this
// table and is also cast to that enum for the drawing, the flag and the names. A missing row would
// still compile and be filled with zeros, which gives black colours and a landmark of scale 0.
const std::array<CountryLook, WorldManager::COUNTRY_COUNT> LOOKS = {{
    // Egypt: the Great Pyramid in a hot afternoon
    {Rgb(0.98f, 0.70f, 0.38f), Rgb(1.0f, 0.88f, 0.62f), Rgb(0.93f, 0.74f, 0.45f), Rgb(1.0f, 0.96f, 0.76f), 13, 1.1f},
    // USA: the Empire State Building on a clear day
    {Rgb(0.33f, 0.60f, 0.92f), Rgb(0.74f, 0.88f, 0.99f), Rgb(0.42f, 0.70f, 0.40f), Rgb(1.0f, 0.95f, 0.70f), 14, 0.9f},
    // China: a pagoda at dawn
    {Rgb(0.96f, 0.62f, 0.52f), Rgb(1.0f, 0.88f, 0.70f), Rgb(0.52f, 0.72f, 0.42f), Rgb(1.0f, 0.92f, 0.66f), 8, 1.0f},
    // UK: Big Ben under a soft grey-blue sky
    {Rgb(0.50f, 0.64f, 0.82f), Rgb(0.82f, 0.88f, 0.94f), Rgb(0.44f, 0.64f, 0.42f), Rgb(1.0f, 0.97f, 0.86f), 16, 0.82f},
    // India: the Taj Mahal at sunset
    {Rgb(0.93f, 0.52f, 0.50f), Rgb(1.0f, 0.80f, 0.58f), Rgb(0.50f, 0.72f, 0.48f), Rgb(1.0f, 0.88f, 0.60f), 16, 1.05f},
    // Japan: Tokyo Tower in front of the red sun
    {Rgb(0.52f, 0.76f, 0.97f), Rgb(0.88f, 0.95f, 1.0f), Rgb(0.58f, 0.78f, 0.50f), Rgb(0.90f, 0.18f, 0.22f), 13, 0.95f},
    // France: the Eiffel Tower on a summer morning
    {Rgb(0.45f, 0.70f, 0.95f), Rgb(0.86f, 0.93f, 0.99f), Rgb(0.50f, 0.72f, 0.42f), Rgb(1.0f, 0.95f, 0.72f), 16, 0.9f},
    // Korea: Sungnyemun in the clear autumn air
    {Rgb(0.40f, 0.66f, 0.92f), Rgb(0.82f, 0.92f, 0.99f), Rgb(0.62f, 0.70f, 0.40f), Rgb(1.0f, 0.96f, 0.78f), 10, 1.25f},
}};

RectTransform* Stretch(RectTransform* rect)
{
    // With the anchors in opposite corners, sizeDelta is what is added to the parent's size, so
    // zero fills the parent at any screen size.
    rect->anchorMin = glm::vec2(0.0f);
    rect->anchorMax = glm::vec2(1.0f);
    rect->sizeDelta = glm::vec2(0.0f);
    rect->anchoredPosition = glm::vec2(0.0f);
    return rect;
}

// A band across the whole width, from the bottom up to height.
engine::Image* Band(const std::string& name, Transform* parent, float height, glm::vec4 color)
{
    // The width of 0 is an addition to the parent's width once the anchors below span it. The
    // centre sits at half the height above the bottom edge, so the band begins exactly at the
    // edge.
    engine::Image* image = UiKit::Box(name, parent, {0.0f, 0.5f * height}, {0.0f, height}, color, 0.0f);
    RectTransform* rect = UiKit::RectOf(image);
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    return image;
}

// Draws a landmark from blocks standing on its foot (y up from the ground); each block pops up in turn.
class Sketch {
public:
    explicit Sketch(Transform* parent) : _parent(parent) {}

    // x is the block's centre and bottom its lower edge, both measured from the landmark's foot.
    // The order of calls matters twice: later blocks lie over earlier ones, and BuildScenery makes
    // them pop up in the order in which they were added. The radius is cut to half the shorter
    // side, so a large value gives a pill or a circle.
    void Add(float x, float bottom, float w, float h, glm::vec4 color, float radius = 3.0f)
    {
        engine::Image* image = UiKit::Box("Block", _parent, {x, bottom + 0.5f * h}, {w, h}, color,
                                          std::min(radius, 0.5f * std::min(w, h)));
        _blocks.push_back(&image->gameObject()->transform());
    }
    void Circle(float x, float bottom, float d, glm::vec4 color) { Add(x, bottom, d, d, color, 0.5f * d); }
    // Two halves, lit and shaded, which give a flat block a side in the sun.
    void Lit(float x, float bottom, float w, float h, glm::vec4 light, glm::vec4 dark, float radius = 2.0f)
    {
        // The lit half is one unit wider, which closes the seam in the middle. For x = 0 and w =
        // 100 it covers -50.5 to 0.5, and the dark half covers 0 to 50.
        Add(x - 0.25f * w, bottom, 0.5f * w + 1.0f, h, light, radius);
        Add(x + 0.25f * w, bottom, 0.5f * w, h, dark, radius);
    }
    // An opening with a round top on a flat bottom: a gateway, a window, the space between legs (h >= w).
    void Arch(float x, float bottom, float w, float h, glm::vec4 color)
    {
        // The straight part ends at the circle's centre, so the sides run smoothly into the round
        // top. For w = 96 and h = 110 the box covers 0 to 62 and the circle 14 to 110. With h
        // smaller than w the circle would hang below the bottom.
        Add(x, bottom, w, h - 0.5f * w, color, 0.0f);
        Circle(x, bottom + h - w, w, color);
    }
    // A stepped pyramid, tower or leg: widths shrink evenly from base to top.
    void Steps(float x, float bottom, int count, float stepHeight, float baseWidth, float topWidth, glm::vec4 light,
               glm::vec4 dark)
    {
        for (int i = 0; i < count; ++i) {
            // Needs a count of at least 2, since count - 1 is the divisor. Five steps from 340 to
            // 250 are 340, 317.5, 295, 272.5 and 250 wide.
            const float w = baseWidth + (topWidth - baseWidth) * static_cast<float>(i) / static_cast<float>(count - 1);
            // Each step is one unit taller than its spacing, so it runs under the next one and no
            // line of sky shows between them.
            Lit(x, bottom + static_cast<float>(i) * stepHeight, w, stepHeight + 1.0f, light, dark);
        }
    }
    const std::vector<Transform*>& blocks() const { return _blocks; }

private:
    Transform* _parent;
    std::vector<Transform*> _blocks;
};

// The pyramids at Giza, a palm in front: each country's ad shows its own landmark.
void DrawEgypt(Sketch& s, const CountryLook& look)
{
    // Blending with the low sky colour makes the two side pyramids look far away. They are added
    // first so that the large one covers their inner slopes.
    const glm::vec4 far = Mix(look.skyLow, Rgb(0.86f, 0.64f, 0.38f), 0.55f);
    s.Steps(-215.0f, 0.0f, 8, 26.0f, 250.0f, 18.0f, far, Shade(far, 0.9f));
    s.Steps(205.0f, 0.0f, 7, 24.0f, 210.0f, 16.0f, far, Shade(far, 0.9f));
    s.Steps(0.0f, 0.0f, 14, 30.0f, 500.0f, 26.0f, Rgb(0.95f, 0.77f, 0.46f), Rgb(0.80f, 0.57f, 0.32f));
    // a palm by the way
    const glm::vec4 trunk = Rgb(0.55f, 0.36f, 0.20f);
    const glm::vec4 leaf = Rgb(0.22f, 0.56f, 0.30f);
    const glm::vec4 light = Shade(leaf, 1.2f);
    // The trunk starts 30 below the foot, on the ground in front of the pyramids, which brings the
    // palm nearer to the viewer.
    s.Add(-300.0f, -30.0f, 16.0f, 156.0f, trunk, 6.0f);
    s.Add(-344.0f, 104.0f, 80.0f, 22.0f, leaf, 11.0f);
    s.Add(-256.0f, 104.0f, 80.0f, 22.0f, leaf, 11.0f);
    s.Add(-384.0f, 92.0f, 22.0f, 26.0f, leaf, 11.0f);  // the leaves' tips hang down
    s.Add(-216.0f, 92.0f, 22.0f, 26.0f, leaf, 11.0f);
    s.Add(-326.0f, 120.0f, 62.0f, 22.0f, light, 11.0f);
    s.Add(-274.0f, 120.0f, 62.0f, 22.0f, light, 11.0f);
    s.Add(-300.0f, 128.0f, 24.0f, 34.0f, light, 12.0f);
    s.Circle(-310.0f, 96.0f, 14.0f, trunk);
    s.Circle(-291.0f, 98.0f, 14.0f, trunk);
}

// A stepped skyscraper between two far towers.
void DrawUsa(Sketch& s, const CountryLook& look)
{
    const glm::vec4 stone = Rgb(0.87f, 0.84f, 0.77f);
    const glm::vec4 side = Rgb(0.70f, 0.67f, 0.62f);
    const glm::vec4 glass = Rgb(0.38f, 0.50f, 0.66f);
    const glm::vec4 far = Mix(look.skyLow, Rgb(0.45f, 0.55f, 0.70f), 0.5f);
    s.Lit(-255.0f, 0.0f, 130.0f, 230.0f, far, Shade(far, 0.88f));
    s.Lit(250.0f, 0.0f, 120.0f, 180.0f, far, Shade(far, 0.88f));
    struct Tier {
        float w, h;
    };
    // Width and height from the bottom up. The heights add up to 642, and that is where the loop
    // leaves y for the mast.
    const Tier tiers[] = {{300, 110}, {230, 200}, {170, 140}, {124, 70}, {86, 52}, {58, 40}, {32, 30}};
    float y = 0.0f;
    for (const Tier& t : tiers) {
        s.Lit(0.0f, y, t.w, t.h, stone, side);
        // columns of windows on the taller tiers
        if (t.h >= 70.0f) {
            // The four tiers that pass the height test are 300, 230, 170 and 124 wide and get 8,
            // 6, 5 and 3 columns, so the division below never meets a zero. A narrower tall tier
            // (under 34) would break that.
            const int columns = static_cast<int>(t.w / 34.0f);
            for (int c = 0; c < columns; ++c) {
                // Centres the columns in equal shares of the width: with 8 columns on 300 the
                // share is 37.5, and the first one stands at -150 + 18.75 = -131.25.
                const float x = -0.5f * t.w + (static_cast<float>(c) + 0.5f) * t.w / static_cast<float>(columns);
                s.Add(x, y + 12.0f, 8.0f, t.h - 24.0f, glass, 2.0f);
            }
        }
        y += t.h;
    }
    s.Add(0.0f, y, 8.0f, 110.0f, side, 2.0f);
}

// A five-storey pagoda on its terrace.
void DrawChina(Sketch& s, const CountryLook&)
{
    const glm::vec4 stone = Rgb(0.82f, 0.78f, 0.70f);
    const glm::vec4 red = Rgb(0.80f, 0.20f, 0.16f);
    const glm::vec4 roof = Rgb(0.12f, 0.38f, 0.34f);
    const glm::vec4 gold = Rgb(0.97f, 0.76f, 0.24f);
    s.Lit(0.0f, 0.0f, 330.0f, 40.0f, stone, Shade(stone, 0.85f));
    float y = 40.0f;
    for (int i = 0; i < 5; ++i) {
        // Storeys shrink from 210 by 62 to 90 by 46. Heights and widths go down by fixed amounts,
        // so more storeys would soon need smaller steps.
        const float body = 210.0f - static_cast<float>(i) * 30.0f;
        const float height = 62.0f - static_cast<float>(i) * 4.0f;
        s.Lit(0.0f, y, body, height, red, Shade(red, 0.82f));
        s.Add(-0.22f * body, y + 14.0f, 18.0f, height - 28.0f, gold, 4.0f);
        s.Add(0.22f * body, y + 14.0f, 18.0f, height - 28.0f, gold, 4.0f);
        y += height;
        const float eave = body + 120.0f;
        // The roof reaches 4 down over the storey's wall and ends where the next storey starts, 20
        // above it. With the eave 330 wide, the upturned corners run from 146 to 172 and so stick
        // out 7 beyond its ends.
        s.Add(0.0f, y - 4.0f, eave, 24.0f, roof, 12.0f);
        // the corners turn up
        s.Add(-0.5f * eave + 6.0f, y + 8.0f, 26.0f, 16.0f, roof, 8.0f);
        s.Add(0.5f * eave - 6.0f, y + 8.0f, 26.0f, 16.0f, roof, 8.0f);
        y += 20.0f;
    }
    s.Add(0.0f, y, 10.0f, 80.0f, gold, 3.0f);
    s.Circle(0.0f, y + 18.0f, 26.0f, gold);
    s.Circle(0.0f, y + 48.0f, 20.0f, gold);
}

// Westminster and its clock tower.
void DrawUk(Sketch& s, const CountryLook&)
{
    const glm::vec4 stone = Rgb(0.88f, 0.77f, 0.52f);
    const glm::vec4 side = Rgb(0.72f, 0.60f, 0.38f);
    const glm::vec4 slate = Rgb(0.26f, 0.32f, 0.40f);
    const glm::vec4 face = Rgb(0.99f, 0.96f, 0.86f);
    const glm::vec4 gold = Rgb(0.96f, 0.78f, 0.30f);
    const glm::vec4 window = Rgb(0.36f, 0.40f, 0.50f);
    // the Palace of Westminster along the river
    s.Lit(-160.0f, 0.0f, 330.0f, 150.0f, stone, side);
    // Six windows from x = -300 to -30, within the palace wall that spans -325 to 5.
    for (int i = 0; i < 6; ++i) s.Add(-300.0f + static_cast<float>(i) * 54.0f, 30.0f, 16.0f, 80.0f, window, 3.0f);
    for (float x : {-316.0f, -200.0f, -84.0f}) {
        s.Lit(x, 150.0f, 34.0f, 46.0f, stone, side);
        s.Add(x, 196.0f, 26.0f, 26.0f, slate, 4.0f);
    }
    // the clock tower
    const float x = 150.0f;
    // From here the tower's parts are stacked by hand: each bottom is the sum of the heights below
    // it (340, 480, 536, 570, 610, 654). Changing one height means moving everything above it, and
    // the clock with it if the shaft changes.
    s.Lit(x, 0.0f, 116.0f, 340.0f, stone, side);
    for (int i = 0; i < 3; ++i) s.Add(x - 30.0f + static_cast<float>(i) * 30.0f, 40.0f, 10.0f, 270.0f, side, 3.0f);
    s.Lit(x, 340.0f, 140.0f, 140.0f, Shade(stone, 1.05f), stone);
    // The gold rim and the face share the centre 406 (350 + 56 and 356 + 50), which leaves a rim
    // of 6 all round. The hands start close to that height.
    s.Circle(x, 350.0f, 112.0f, gold);
    s.Circle(x, 356.0f, 100.0f, face);
    s.Add(x, 404.0f, 8.0f, 40.0f, slate, 3.0f);          // twelve o'clock ...
    s.Add(x + 14.0f, 402.0f, 30.0f, 7.0f, slate, 3.0f);  // ... and a quarter past
    s.Lit(x, 480.0f, 124.0f, 56.0f, side, Shade(side, 0.85f));
    for (int i = 0; i < 3; ++i) s.Add(x - 36.0f + static_cast<float>(i) * 36.0f, 490.0f, 18.0f, 36.0f, slate, 8.0f);
    s.Add(x, 536.0f, 104.0f, 34.0f, slate, 4.0f);
    s.Add(x, 570.0f, 72.0f, 40.0f, slate, 4.0f);
    s.Add(x, 610.0f, 40.0f, 44.0f, slate, 4.0f);
    s.Add(x, 654.0f, 10.0f, 40.0f, gold, 3.0f);
}

// A white-domed mausoleum with its minarets and long pool.
void DrawIndia(Sketch& s, const CountryLook& look)
{
    const glm::vec4 marble = Rgb(0.98f, 0.97f, 0.94f);
    const glm::vec4 shade = Rgb(0.85f, 0.84f, 0.84f);
    const glm::vec4 arch = Rgb(0.58f, 0.60f, 0.70f);
    const glm::vec4 gold = Rgb(0.94f, 0.74f, 0.30f);
    // The negative heights put the pool on the ground in front of the terrace: the rim covers -126
    // to -4 and the water, added after it, -120 to -8.
    s.Add(0.0f, -126.0f, 116.0f, 122.0f, Rgb(0.86f, 0.84f, 0.80f), 6.0f);  // the long pool and its rim
    s.Add(0.0f, -120.0f, 100.0f, 112.0f, Mix(look.skyLow, Rgb(0.36f, 0.62f, 0.88f), 0.7f), 4.0f);
    s.Lit(0.0f, 0.0f, 540.0f, 36.0f, shade, Shade(shade, 0.9f));
    for (float x : {-235.0f, 235.0f}) {
        s.Lit(x, 36.0f, 26.0f, 300.0f, marble, shade);
        s.Add(x, 140.0f, 36.0f, 8.0f, shade, 3.0f);
        s.Add(x, 240.0f, 36.0f, 8.0f, shade, 3.0f);
        s.Circle(x, 330.0f, 42.0f, marble);
        s.Add(x, 368.0f, 4.0f, 22.0f, gold, 2.0f);
    }
    s.Lit(0.0f, 36.0f, 310.0f, 186.0f, marble, shade);
    s.Arch(0.0f, 56.0f, 96.0f, 146.0f, arch);
    for (float x : {-108.0f, 108.0f}) {
        s.Arch(x, 62.0f, 48.0f, 62.0f, arch);
        s.Arch(x, 140.0f, 48.0f, 62.0f, arch);
        s.Lit(x, 222.0f, 54.0f, 28.0f, marble, shade);
        s.Circle(x, 244.0f, 56.0f, marble);
        s.Add(x, 296.0f, 4.0f, 20.0f, gold, 2.0f);
    }
    s.Lit(0.0f, 222.0f, 136.0f, 44.0f, marble, shade);
    // The dome is a full circle from 236 to 442 laid over the drum and the roof line, so no
    // separate half shape is needed.
    s.Circle(0.0f, 236.0f, 206.0f, marble);
    // The strip covers x from 10 to 70 with ends rounded by 30, which keeps it inside the dome's
    // circle of radius 103 around (0, 339).
    s.Add(40.0f, 262.0f, 60.0f, 150.0f, Shade(marble, 0.94f), 30.0f);  // the dome's shaded side
    s.Add(0.0f, 436.0f, 8.0f, 54.0f, gold, 3.0f);
    s.Circle(0.0f, 456.0f, 18.0f, gold);
}

// A red and white lattice tower.
void DrawJapan(Sketch& s, const CountryLook& look)
{
    const glm::vec4 red = Rgb(0.95f, 0.38f, 0.20f);
    const glm::vec4 white = Rgb(0.98f, 0.97f, 0.95f);
    const glm::vec4 deck = Rgb(0.36f, 0.44f, 0.56f);
    for (int i = 0; i < 6; ++i) {
        const float w = 300.0f - static_cast<float>(i) * 30.0f;
        const glm::vec4 c = i % 2 == 0 ? red : white;
        // Blocks are 25 high at a spacing of 24, the same overlap of one unit that Steps uses; the
        // two lattice loops further up do this as well. The legs end at 6 * 24 = 144, the height
        // at which the lower deck begins.
        s.Lit(0.0f, static_cast<float>(i) * 24.0f, w, 25.0f, c, Shade(c, 0.86f));
    }
    // There is no real hole: the opening is painted over the legs in the sky's low colour, so it
    // has to come after them and follow that colour.
    s.Arch(0.0f, 0.0f, 112.0f, 122.0f, look.skyLow);  // the open arch between the legs
    s.Lit(0.0f, 144.0f, 210.0f, 30.0f, white, Shade(white, 0.88f));
    s.Add(0.0f, 152.0f, 190.0f, 12.0f, deck, 3.0f);
    // The middle part runs from 174 to 330 and the top part from 370 to 514. The decks between
    // them and the mast are placed at those sums, so a change of count or spacing has to be
    // carried upwards.
    for (int i = 0; i < 6; ++i) {
        const float w = 150.0f - static_cast<float>(i) * 13.0f;
        const glm::vec4 c = i % 2 == 0 ? red : white;
        s.Lit(0.0f, 174.0f + static_cast<float>(i) * 26.0f, w, 27.0f, c, Shade(c, 0.86f));
    }
    s.Lit(0.0f, 330.0f, 116.0f, 40.0f, white, Shade(white, 0.88f));
    s.Add(0.0f, 342.0f, 104.0f, 12.0f, deck, 3.0f);
    for (int i = 0; i < 6; ++i) {
        const float w = 70.0f - static_cast<float>(i) * 8.0f;
        const glm::vec4 c = i % 2 == 0 ? red : white;
        s.Lit(0.0f, 370.0f + static_cast<float>(i) * 24.0f, w, 25.0f, c, Shade(c, 0.86f));
    }
    s.Add(0.0f, 514.0f, 8.0f, 70.0f, white, 2.0f);
    s.Add(0.0f, 584.0f, 8.0f, 20.0f, red, 2.0f);
}

// The iron tower over the Champ de Mars.
void DrawFrance(Sketch& s, const CountryLook& look)
{
    const glm::vec4 iron = Rgb(0.52f, 0.40f, 0.31f);
    const glm::vec4 dark = Rgb(0.38f, 0.29f, 0.22f);
    // trees in the Champ de Mars
    const glm::vec4 tree = Shade(look.ground, 0.8f);
    // The trees come first so that the tower's legs stand in front of them.
    for (float x : {-300.0f, -240.0f, 240.0f, 300.0f}) s.Circle(x, -10.0f, 70.0f, tree);
    s.Steps(0.0f, 0.0f, 5, 22.0f, 340.0f, 250.0f, iron, dark);
    // Painted in the sky's low colour over the legs, and therefore added after them. Its top
    // reaches 130, but the platform added next covers it from 110 up.
    s.Arch(0.0f, 0.0f, 130.0f, 130.0f, look.skyLow);
    s.Add(0.0f, 110.0f, 260.0f, 22.0f, dark, 4.0f);
    s.Steps(0.0f, 132.0f, 6, 24.0f, 176.0f, 104.0f, iron, dark);
    s.Add(0.0f, 276.0f, 136.0f, 18.0f, dark, 4.0f);
    // Nine steps of 28 from 294 end at 546, where the cabin and then the mast are set on top.
    s.Steps(0.0f, 294.0f, 9, 28.0f, 84.0f, 18.0f, iron, dark);
    s.Add(0.0f, 546.0f, 16.0f, 30.0f, dark, 3.0f);
    s.Add(0.0f, 576.0f, 5.0f, 40.0f, dark, 2.0f);
}

// A palace gate on its stone base.
void DrawKorea(Sketch& s, const CountryLook&)
{
    const glm::vec4 stone = Rgb(0.82f, 0.80f, 0.74f);
    const glm::vec4 red = Rgb(0.74f, 0.22f, 0.17f);
    const glm::vec4 teal = Rgb(0.20f, 0.60f, 0.54f);
    const glm::vec4 roof = Rgb(0.24f, 0.27f, 0.33f);
    const glm::vec4 ridge = Rgb(0.92f, 0.92f, 0.90f);
    s.Lit(0.0f, 0.0f, 400.0f, 150.0f, stone, Shade(stone, 0.86f));
    s.Add(0.0f, 50.0f, 400.0f, 4.0f, Shade(stone, 0.78f), 0.0f);
    s.Add(0.0f, 100.0f, 400.0f, 4.0f, Shade(stone, 0.78f), 0.0f);
    // Comes after the two joint lines in the stone, so the gateway interrupts them instead of
    // being crossed by them.
    s.Arch(0.0f, 0.0f, 96.0f, 110.0f, Rgb(0.22f, 0.22f, 0.26f));  // the gateway
    s.Lit(0.0f, 150.0f, 320.0f, 72.0f, Shade(red, 0.82f), Shade(red, 0.7f));
    // Bright pillars 60 apart from -150 to 150, over a wall in a darker red that reaches 160 to
    // each side.
    for (int i = 0; i < 6; ++i) s.Add(-150.0f + static_cast<float>(i) * 60.0f, 150.0f, 16.0f, 72.0f, red, 3.0f);
    s.Add(0.0f, 222.0f, 356.0f, 18.0f, teal, 4.0f);
    // A radius of half the height makes the roof a pill with round ends; the small blocks after it
    // lift the two tips.
    s.Add(0.0f, 238.0f, 470.0f, 34.0f, roof, 17.0f);
    s.Add(-230.0f, 258.0f, 46.0f, 16.0f, roof, 8.0f);
    s.Add(230.0f, 258.0f, 46.0f, 16.0f, roof, 8.0f);
    s.Add(0.0f, 266.0f, 300.0f, 8.0f, ridge, 4.0f);
    s.Lit(0.0f, 274.0f, 240.0f, 60.0f, Shade(red, 0.82f), Shade(red, 0.7f));
    for (int i = 0; i < 4; ++i) s.Add(-90.0f + static_cast<float>(i) * 60.0f, 274.0f, 14.0f, 60.0f, red, 3.0f);
    s.Add(0.0f, 334.0f, 270.0f, 16.0f, teal, 4.0f);
    s.Add(0.0f, 348.0f, 370.0f, 34.0f, roof, 17.0f);
    s.Add(-180.0f, 368.0f, 40.0f, 16.0f, roof, 8.0f);
    s.Add(180.0f, 368.0f, 40.0f, 16.0f, roof, 8.0f);
    s.Add(0.0f, 378.0f, 250.0f, 10.0f, ridge, 5.0f);
}

// Korea's gate also stands in for an unknown country, so a bad variant still draws a full ad.
void DrawLandmark(int32_t country, Sketch& s, const CountryLook& look)
{
    // A country added to the enum needs a case here and one in DrawFlag, and a row in LOOKS.
    // Without a case no block is drawn, and the ad would have a bare horizon.
    switch (static_cast<WorldManager::Country>(country)) {
        case WorldManager::Country::Egypt:
            DrawEgypt(s, look);
            break;
        case WorldManager::Country::USA:
            DrawUsa(s, look);
            break;
        case WorldManager::Country::China:
            DrawChina(s, look);
            break;
        case WorldManager::Country::UK:
            DrawUk(s, look);
            break;
        case WorldManager::Country::India:
            DrawIndia(s, look);
            break;
        case WorldManager::Country::Japan:
            DrawJapan(s, look);
            break;
        case WorldManager::Country::France:
            DrawFrance(s, look);
            break;
        case WorldManager::Country::Korea:
        case WorldManager::Country::None:
            DrawKorea(s, look);
            break;
    }
}

// A box built with a shadow is its face; the holder above it is what is placed.
RectTransform* Holder(engine::Image* face)
{
    // Works for boxes made with the shadow argument set to true. For a plain box the parent is
    // whatever contains it, and the caller would move that instead.
    return face->gameObject()->transform().parent()->gameObject()->GetComponent<RectTransform>();
}

// Three stripes on the plate; the outer two are rounded where they meet the plate's corners.
void Tricolour(Transform* plate, bool bands, glm::vec4 a, glm::vec4 b, glm::vec4 c)
{
    // bands lays the stripes across the flag, with a at the top; otherwise they stand upright,
    // with a on the left.
    const glm::vec2 third =
        bands ? glm::vec2(FLAG_SIZE.x, FLAG_SIZE.y / 3.0f) : glm::vec2(FLAG_SIZE.x / 3.0f, FLAG_SIZE.y);
    const glm::vec2 step = bands ? glm::vec2(0.0f, -third.y) : glm::vec2(third.x, 0.0f);
    const glm::vec2 reach = bands ? glm::vec2(0.0f, FLAG_RADIUS) : glm::vec2(FLAG_RADIUS, 0.0f);
    UiKit::Box("Stripe", plate, -step - 0.5f * reach, third + reach, a, FLAG_RADIUS);
    UiKit::Box("Stripe", plate, step + 0.5f * reach, third + reach, c, FLAG_RADIUS);
    // Comes last so that it covers the inner ends of the outer stripes. With bands on the 108 by
    // 72 plate, stripe a spans 2 to 36 and this one -12 to 12, which hides the lower rounded
    // corners of a.
    UiKit::Box("Stripe", plate, {0.0f, 0.0f}, third, b, 0.0f);
}

// Flags drawn from plain boxes, since no image assets are shipped.
void DrawFlag(int32_t country, Transform* plate)
{
    const glm::vec2 size = FLAG_SIZE;
    const glm::vec4 red = Rgb(0.80f, 0.10f, 0.18f);
    const glm::vec4 blue = Rgb(0.05f, 0.20f, 0.52f);
    switch (static_cast<WorldManager::Country>(country)) {
        case WorldManager::Country::Egypt:
            Tricolour(plate, true, Rgb(0.81f, 0.07f, 0.15f), WHITE, Rgb(0.1f, 0.1f, 0.1f));
            UiKit::Box("Eagle", plate, {0.0f, 0.0f}, {14.0f, 16.0f}, Rgb(0.78f, 0.60f, 0.20f), 4.0f);
            break;
        case WorldManager::Country::USA:
            // The white plate counts as seven rows, with red in the second, fourth and sixth, at y
            // = 20.6, 0 and -20.6. The outer rows stay white and are 10.3 high, so the square red
            // stripes keep clear of the plate's corners of radius 10.
            for (int i = 0; i < 3; ++i) {
                UiKit::Box("Stripe", plate, {0.0f, size.y * (2.0f - 2.0f * static_cast<float>(i)) / 7.0f},
                           {size.x, size.y / 7.0f}, red, 0.0f);
            }
            // Placed 4 in from the plate's left and top edges, so its corner does not cover the
            // rounding of the plate.
            UiKit::Box("Canton", plate, {-0.5f * size.x + 0.22f * size.x + 4.0f, 0.5f * size.y - 0.27f * size.y - 4.0f},
                       {0.44f * size.x, 0.54f * size.y}, Rgb(0.24f, 0.23f, 0.43f), 4.0f);
            break;
        case WorldManager::Country::China:
            UiKit::Box("Field", plate, {0.0f, 0.0f}, size, Rgb(0.87f, 0.16f, 0.06f), FLAG_RADIUS);
            UiKit::Box("Star", plate, {-0.30f * size.x, 0.18f * size.y}, glm::vec2(20.0f), Rgb(1.0f, 0.87f, 0.0f),
                       10.0f);
            for (int i = 0; i < 4; ++i) {
                UiKit::Box("Star", plate, {-0.12f * size.x, (0.36f - 0.13f * static_cast<float>(i)) * size.y},
                           glm::vec2(7.0f), Rgb(1.0f, 0.87f, 0.0f), 3.5f);
            }
            break;
        case WorldManager::Country::UK:
            UiKit::Box("Field", plate, {0.0f, 0.0f}, size, Rgb(0.0f, 0.14f, 0.49f), FLAG_RADIUS);
            // the diagonals as a row of small squares each way
            for (int i = 1; i < 10; ++i) {
                // Runs from -0.4 to 0.4, which keeps the squares within the plate's edges. They
                // are 10.8 apart: the white ones, 14 wide, join up, yet start 3.8 from the
                // previous centre and so leave its red square (3.5 to each side) uncovered.
                const float t = static_cast<float>(i) / 10.0f - 0.5f;
                for (float sign : {-1.0f, 1.0f}) {
                    UiKit::Box("Saltire", plate, {t * size.x, sign * t * size.y}, {14.0f, 11.0f}, WHITE, 2.0f);
                    UiKit::Box("Saltire", plate, {t * size.x, sign * t * size.y}, {7.0f, 5.0f},
                               Rgb(0.81f, 0.08f, 0.17f), 1.0f);
                }
            }
            // Both white bars come before both red ones; bar by bar, the second white one would
            // cut through the first red one.
            UiKit::Box("Cross", plate, {0.0f, 0.0f}, {size.x, 20.0f}, WHITE, 0.0f);
            UiKit::Box("Cross", plate, {0.0f, 0.0f}, {24.0f, size.y}, WHITE, 0.0f);
            UiKit::Box("Cross", plate, {0.0f, 0.0f}, {size.x, 10.0f}, Rgb(0.81f, 0.08f, 0.17f), 0.0f);
            UiKit::Box("Cross", plate, {0.0f, 0.0f}, {12.0f, size.y}, Rgb(0.81f, 0.08f, 0.17f), 0.0f);
            break;
        case WorldManager::Country::India:
            Tricolour(plate, true, Rgb(1.0f, 0.60f, 0.20f), WHITE, Rgb(0.07f, 0.53f, 0.03f));
            UiKit::Box("Wheel", plate, {0.0f, 0.0f}, glm::vec2(20.0f), Rgb(0.0f, 0.0f, 0.50f), 10.0f);
            UiKit::Box("Hub", plate, {0.0f, 0.0f}, glm::vec2(12.0f), WHITE, 6.0f);
            break;
        case WorldManager::Country::Japan:
            UiKit::Box("Sun", plate, {0.0f, 0.0f}, glm::vec2(0.6f * size.y), Rgb(0.74f, 0.0f, 0.18f), 0.3f * size.y);
            break;
        case WorldManager::Country::France:
            Tricolour(plate, false, Rgb(0.0f, 0.14f, 0.58f), WHITE, Rgb(0.94f, 0.16f, 0.21f));
            break;
        case WorldManager::Country::Korea:
        case WorldManager::Country::None:
            UiKit::Box("Yang", plate, {0.0f, 0.0f}, glm::vec2(0.5f * size.y), red, 0.25f * size.y);
            UiKit::Box("Yin", plate, {0.0f, -0.06f * size.y}, {0.5f * size.y - 4.0f, 0.26f * size.y}, blue,
                       0.13f * size.y);
            for (float x : {-1.0f, 1.0f}) {
                for (float y : {-1.0f, 1.0f}) {
                    UiKit::Box("Trigram", plate, {x * 0.36f * size.x, y * 0.32f * size.y}, {14.0f, 12.0f},
                               Rgb(0.1f, 0.1f, 0.1f), 2.0f);
                }
            }
            break;
    }
}

// Big numbers in the digits font; the fitter only shrinks them when they do not fit.
void Digits(engine::Label* label, float size)
{
    label->font = DIGITS_FONT;
    label->fontSize = size;
    // The label has to carry a LabelFitter, since the result is used without a check. Both callers
    // pass a label made by UiKit::Label.
    label->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = size;
}

// Gives an empty string while there is no localization manager; the caption is then empty and
// holds no star to replace.
std::string Localized(const std::string& id)
{
    const LocalizationManager* manager = LocalizationManager::_sharedInstance;
    return manager ? manager->GetLocalizedString(id) : std::string();
}
}  // namespace

// One overlay object is registered and reused from ad to ad, so Open has to reset whatever the
// last ad left behind.
void HouseAdOverlay::Register() { HouseAdSdk::SetPresenter(std::make_shared<HouseAdOverlay>()); }

// One ad at a time: a second open replaces the first; the back key is held while the ad is up.
void HouseAdOverlay::Open(const HouseAdSdk::ShownAd& ad, std::function<void()> close)
{
    // Has to come before the new callback is stored, because Close clears _close. It also empties
    // the lists of animated pieces, which would otherwise still point into the old canvas.
    if (_root) Close();
    _close = std::move(close);
    // The remainder keeps any larger variant inside LOOKS: with eight countries, variant 10
    // becomes 2, the row for China.
    _country = static_cast<int32_t>(ad.variant % WorldManager::COUNTRY_COUNT);
    _clock = 0.0f;
    // Matches no count on the way down, so the first Animate writes the texts.
    _shownSeconds = -1;
    Build(ad);
    ScreenProtocol::PushBackKey(BoundCallback(this, &HouseAdOverlay::OnBackKey));
    // Poses the ad at clock 0 at once: transparent, the card below the screen, the blocks at scale
    // 0. Otherwise the finished picture could be seen before the first Refresh.
    Animate(ad);
}

// The back-key entry goes with the ad, without creating the back-key manager at shut-down.
void HouseAdOverlay::Close()
{
    if (AndroidBackButtonManager* back = AndroidBackButtonManager::_sharedInstance) {
        back->RemoveBackButtonEvent(BoundCallback(this, &HouseAdOverlay::OnBackKey));
    }
    // The widgets hang below the canvas and go with it. Pointers such as _card and _fade keep
    // their old values, so the null _root set next is what tells Refresh and OnBackKey to leave
    // them alone.
    if (_root) GameObject::Destroy(_root);
    _root = nullptr;
    _close = nullptr;
    _pieces.clear();
    _clouds.clear();
    _sparkles.clear();
}

// The SDK has read the key already (it closes the ad when it may); this entry only keeps it from the screens
// behind, so it stays on top for as long as the ad is up.
void HouseAdOverlay::OnBackKey()
{
    // If the same key press has already closed the ad, the entry must not be pushed again, or it
    // would go on holding the key with no ad on screen.
    if (!_root) return;
    ScreenProtocol::PushBackKey(BoundCallback(this, &HouseAdOverlay::OnBackKey));
}

// The overlay's clock runs in real time and stops while the SDK pauses the ad.
void HouseAdOverlay::Refresh(const HouseAdSdk::ShownAd& ad)
{
    if (!_root) return;
    if (!ad.paused) _clock += engine::Time::unscaledDeltaTime();
    // Runs while paused too, so the countdown and the close button still follow the SDK's state.
    Animate(ad);
}

// --- building

void HouseAdOverlay::Build(const HouseAdSdk::ShownAd& ad)
{
    _root = UiKit::Canvas(OBJECT_NAME, SORTING_ORDER);
    // The canvas must outlive a scene change, since the pointers into it are used until Close.
    GameObject::DontDestroyOnLoad(_root);
    const CountryLook& look = LOOKS[static_cast<size_t>(_country)];

    // The backdrop takes every touch: nothing behind an ad reacts.
    engine::Image* backdrop =
        UiKit::Box("Backdrop", &_root->transform(), {0.0f, 0.0f}, {0.0f, 0.0f}, look.skyTop, 0.0f);
    Stretch(UiKit::RectOf(backdrop));
    backdrop->raycastTarget = true;
    // The group sits on the backdrop and everything else is built below it, so a single alpha
    // fades the whole ad in.
    _fade = backdrop->gameObject()->AddComponent<engine::CanvasGroup>();
    Transform* stage = &backdrop->gameObject()->transform();

    // The order sets the depth: scenery at the back, then the card, then the tag and the close
    // button in front of both.
    BuildScenery(stage);
    BuildCard(stage, ad.format == engine::AdSdk::Format::Rewarded);
    BuildCorner(stage, ad.format == engine::AdSdk::Format::Rewarded);
}

// The country's sky, sun, hills and landmark behind the card; the pieces rise in as the ad plays.
void HouseAdOverlay::BuildScenery(Transform* parent)
{
    const CountryLook& look = LOOKS[static_cast<size_t>(_country)];
    for (int i = 0; i < SKY_BANDS; ++i) {
        const float t = static_cast<float>(i + 1) / static_cast<float>(SKY_BANDS);
        // The tallest band comes first and each shorter one covers its lower part, which leaves a
        // strip of 62 of every colour but the last. The first is one ninth of the way to skyLow,
        // and the last, ending at 562, is skyLow itself.
        Band("Sky", parent, GROUND_TOP + SKY_BAND_STEP * static_cast<float>(SKY_BANDS - i),
             Mix(look.skyTop, look.skyLow, t));
    }

    // The sun and its soft halo.
    _sunGlow = UiKit::Box("SunGlow", parent, SUN_POSITION, glm::vec2(SUN_SIZE * 1.6f), Mix(look.sun, WHITE, 0.65f),
                          SUN_SIZE * 0.8f);
    // Pinning to the middle of the bottom edge ties the scenery to the ground, so a taller screen
    // adds sky at the top and does not pull the picture apart.
    UiKit::Pin(UiKit::RectOf(_sunGlow), {0.5f, 0.0f}, SUN_POSITION);
    engine::Image* sun = UiKit::Box("Sun", parent, SUN_POSITION, glm::vec2(SUN_SIZE), look.sun, SUN_SIZE * 0.5f);
    UiKit::Pin(UiKit::RectOf(sun), {0.5f, 0.0f}, SUN_POSITION);

    // Clouds drift across; each is three puffs.
    const struct {
        glm::vec2 position;
        float scale, speed;
    } clouds[] = {
        {{-220.0f, 1110.0f}, 1.0f, 14.0f}, {{160.0f, 880.0f}, 0.75f, 22.0f}, {{-60.0f, 760.0f}, 0.55f, 30.0f}};
    for (const auto& c : clouds) {
        RectTransform* cloud =
            UiKit::Pin(UiKit::Rect("Cloud", parent, c.position, {200.0f, 90.0f}), {0.5f, 0.0f}, c.position);
        // The scale sits on the cloud's holder, so its three puffs shrink as one and Animate has a
        // single rect to move.
        cloud->gameObject()->transform().SetLocalScale(glm::vec3(c.scale, c.scale, 1.0f));
        UiKit::Box("Puff", &cloud->gameObject()->transform(), {0.0f, -12.0f}, {220.0f, 62.0f}, CLOUD, 31.0f);
        UiKit::Box("Puff", &cloud->gameObject()->transform(), {-34.0f, 14.0f}, {104.0f, 84.0f}, CLOUD, 42.0f);
        UiKit::Box("Puff", &cloud->gameObject()->transform(), {42.0f, 8.0f}, {84.0f, 66.0f}, CLOUD, 33.0f);
        _clouds.push_back({cloud, c.speed});
    }

    // Far hills, then the ground in front of them.
    const glm::vec4 hill = Mix(look.ground, look.skyLow, 0.45f);
    for (float x : {-300.0f, 60.0f, 380.0f}) {
        engine::Image* h = UiKit::Box("Hill", parent, {x, GROUND_TOP}, glm::vec2(HILL_SIZE), hill, 0.5f * HILL_SIZE);
        // The discs' centres lie 100.8 below the ground line. With a radius of 280 their tops show
        // about 179 above it, and the ground band added next hides the rest.
        UiKit::Pin(UiKit::RectOf(h), {0.5f, 0.0f}, {x, GROUND_TOP - 0.18f * HILL_SIZE});
    }
    Band("Ground", parent, GROUND_TOP, look.ground);
    // Ends 14 below the ground's top, so a thin strip of the plain ground colour remains along the
    // horizon.
    Band("GroundLight", parent, GROUND_TOP - 14.0f, Shade(look.ground, 1.06f));
    Band("GroundNear", parent, GROUND_TOP * 0.55f, Shade(look.ground, 0.92f));

    // The landmark, built up block by block.
    RectTransform* foot = UiKit::Pin(UiKit::Rect("Landmark", parent, {0.0f, LANDMARK_FOOT}, {0.0f, 0.0f}), {0.5f, 0.0f},
                                     {0.0f, LANDMARK_FOOT});
    // The foot has no size, so positions below it are measured from that very point, as Sketch
    // expects.
    Transform* landmark = &foot->gameObject()->transform();
    // Heights in the drawings are before scaling: the clock tower's 694 at a scale of 0.82 comes
    // to about 569, so its tip is near 1033 on the canvas.
    landmark->SetLocalScale(glm::vec3(look.landmarkScale, look.landmarkScale, 1.0f));
    Sketch sketch(landmark);
    DrawLandmark(_country, sketch, look);
    const size_t count = sketch.blocks().size();
    for (size_t i = 0; i < count; ++i) {
        // Spreads the start times evenly from 0.35 s to 2.15 s whatever the number of blocks; with
        // 21 blocks the eleventh starts at 1.25 s. A single block gets share 0, which avoids
        // dividing by zero.
        const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        _pieces.push_back({sketch.blocks()[i], BUILD_START + BUILD_TIME * share});
    }

    // Sparkles around the finished landmark.
    const glm::vec2 sparkles[] = {{-230.0f, 820.0f}, {250.0f, 700.0f}, {-150.0f, 1000.0f}, {120.0f, 1120.0f}};
    for (const glm::vec2& p : sparkles) {
        engine::Image* spark = UiKit::Icon("Sparkle", parent, UiIcon::REWARD_SPARK, p, 56.0f);
        UiKit::Pin(UiKit::RectOf(spark), {0.5f, 0.0f}, p);
        spark->color.a = 0.0f;
        _sparkles.push_back(spark);
    }
}

// The card says what is advertised: the country, its flag, and for a video the countdown dial.
void HouseAdOverlay::BuildCard(Transform* parent, bool rewarded)
{
    const CountryLook& look = LOOKS[static_cast<size_t>(_country)];
    engine::Image* card =
        UiKit::Box("Card", parent, {0.0f, 0.0f}, CARD_SIZE, UiTheme::PANEL, UiTheme::PANEL_RADIUS, true);
    // Pin needs the holder here, because moving the face alone would leave the shadow behind.
    // Animate repeats this resting height, so the two formulas have to stay the same.
    _card = UiKit::Pin(Holder(card), {0.5f, 0.0f}, {0.0f, CARD_BOTTOM + 0.5f * CARD_SIZE.y});
    Transform* box = &_card->gameObject()->transform();

    engine::Label* headline =
        UiKit::Label("Headline", box, Text::Caption, rewarded ? HEADLINE_BESIDE_DIAL_POSITION : HEADLINE_POSITION,
                     rewarded ? HEADLINE_BESIDE_DIAL_SIZE : HEADLINE_SIZE, "HouseAd_Headline");
    headline->color = HEADLINE_COLOR;

    // The edge is a slightly larger box behind the plate; the radius grows by the same 3, which
    // keeps the border even around the corners.
    UiKit::Box("FlagEdge", box, FLAG_POSITION, FLAG_SIZE + glm::vec2(2.0f * FLAG_EDGE), FLAG_EDGE_COLOR,
               FLAG_RADIUS + FLAG_EDGE);
    engine::Image* flag = UiKit::Box("Flag", box, FLAG_POSITION, FLAG_SIZE, WHITE, FLAG_RADIUS);
    DrawFlag(_country, &flag->gameObject()->transform());

    const auto country = static_cast<WorldManager::Country>(_country);
    engine::Label* name = UiKit::Label("Country", box, Text::Title, COUNTRY_POSITION, COUNTRY_SIZE);
    name->color = UiTheme::TEXT_ON_PANEL;
    name->alignment = engine::Label::Alignment::Left;
    engine::Label* landmark = UiKit::Label("LandmarkName", box, Text::Body, LANDMARK_NAME_POSITION, LANDMARK_NAME_SIZE);
    landmark->alignment = engine::Label::Alignment::Left;
    landmark->color = HEADLINE_COLOR;
    // Without a manager both labels keep the text they were created with, and the ad still opens.
    if (const LocalizationManager* manager = LocalizationManager::_sharedInstance) {
        name->text = manager->GetCountryName(country);
        landmark->text = manager->GetBuildingName(country, look.landmarkTier);
    }

    if (!rewarded) {
        // An interstitial shows who it is from.
        engine::Label* brand = UiKit::Label("Brand", box, Text::Body, BRAND_POSITION, BRAND_SIZE);
        brand->text = GAME_NAME;
        brand->font = DIGITS_FONT;
        brand->color = UiTheme::TITLE_BAND;
        // Three bricks left of the name: two side by side at x = -180 and -154, and the third on
        // top of the left one, 24 higher.
        for (int i = 0; i < 3; ++i) {
            const glm::vec4 brick =
                i == 1 ? TAG_COLOR
                       : UiTheme::Colors(i == 0 ? UiTheme::ButtonStyle::Primary : UiTheme::ButtonStyle::Secondary).face;
            UiKit::Box("Brick", box,
                       {BRAND_POSITION.x - 0.5f * BRAND_SIZE.x - 20.0f + static_cast<float>(i % 2) * 26.0f,
                        BRAND_POSITION.y - 12.0f + static_cast<float>(i / 2) * 24.0f},
                       {24.0f, 20.0f}, brick, 5.0f);
        }
        // The caption, bar and dial members are not set for an interstitial; Animate returns
        // before it reaches them.
        return;
    }

    // Kept as a pattern with a star in it; Animate puts the seconds in its place whenever the
    // number changes.
    _rewardInText = Localized("HouseAd_RewardIn");
    _rewardCaption = UiKit::Label("RewardCaption", box, Text::Caption, REWARD_CAPTION_POSITION, REWARD_CAPTION_SIZE);
    UiKit::Box("BarTrack", box, BAR_POSITION, BAR_SIZE, BAR_TRACK, 0.5f * BAR_SIZE.y);
    engine::Image* fill = UiKit::Box("BarFill", box, BAR_POSITION, BAR_SIZE,
                                     UiTheme::Colors(UiTheme::ButtonStyle::Primary).face, 0.5f * BAR_SIZE.y);
    _barFill = UiKit::RectOf(fill);
    // With the pivot on its left edge the bar grows to the right as it widens. The position then
    // means that edge, so the next line moves it from the bar's centre to x = -300.
    _barFill->pivot = {0.0f, 0.5f};
    _barFill->anchoredPosition.x = BAR_POSITION.x - 0.5f * BAR_SIZE.x;

    // The big dial over the card's corner: seconds to go, then a check.
    RectTransform* dial = UiKit::Rect("Dial", box, DIAL_POSITION, glm::vec2(DIAL_SIZE));
    _dial = &dial->gameObject()->transform();
    UiKit::Box("Ring", _dial, {0.0f, 0.0f}, glm::vec2(DIAL_SIZE), UiTheme::Colors(UiTheme::ButtonStyle::Primary).face,
               0.5f * DIAL_SIZE, true);
    UiKit::Box("Face", _dial, {0.0f, 0.0f}, glm::vec2(DIAL_SIZE - 2.0f * DIAL_RING), UiTheme::TITLE_BAND,
               0.5f * DIAL_SIZE - DIAL_RING);
    _dialText = UiKit::Label("Seconds", _dial, Text::Title, {0.0f, 2.0f}, glm::vec2(DIAL_SIZE - 40.0f));
    Digits(_dialText, DIAL_DIGITS_SIZE);
    _dialCheck = UiKit::Icon("Done", _dial, UiIcon::CHECK, {0.0f, 0.0f}, DIAL_SIZE * 0.62f)->gameObject();
    _dialCheck->SetActive(false);
}

// The "ad" tag and the close button; an interstitial's close is held behind a countdown.
void HouseAdOverlay::BuildCorner(Transform* parent, bool rewarded)
{
    engine::Image* tag = UiKit::Box("AdTag", parent, TAG_POSITION, TAG_SIZE, TAG_COLOR, 0.5f * TAG_SIZE.y, true);
    RectTransform* tagRect = UiKit::Pin(Holder(tag), {0.0f, 1.0f}, TAG_POSITION);
    engine::Label* tagText = UiKit::Label("Text", &tagRect->gameObject()->transform(), Text::Button, {0.0f, 1.0f},
                                          TAG_SIZE - glm::vec2(28.0f, 12.0f), "HouseAd_Tag");
    tagText->color = UiTheme::TEXT_ON_PANEL;

    // Created before the close button so that it spreads out behind it.
    _closeHalo = UiKit::Box("CloseHalo", parent, CLOSE_POSITION, glm::vec2(CLOSE_SIZE), WHITE, 0.5f * CLOSE_SIZE);
    UiKit::Pin(UiKit::RectOf(_closeHalo), {1.0f, 1.0f}, CLOSE_POSITION);
    _closeHalo->gameObject()->SetActive(false);
    _closeButton = UiKit::IconButton("CloseButton", parent, UiTheme::ButtonStyle::Neutral, CLOSE_POSITION, CLOSE_SIZE,
                                     UiIcon::CLOSE);
    UiKit::Pin(UiKit::RectOf(_closeButton), {1.0f, 1.0f}, CLOSE_POSITION);
    ScreenProtocol::Bind(_closeButton, [this] {
        if (_close) _close();
    });

    // An interstitial counts down to its close button; a video can be closed at once (and gives nothing then).
    if (rewarded) return;
    engine::Image* timer =
        UiKit::Box("CloseTimer", parent, CLOSE_POSITION, glm::vec2(CLOSE_SIZE), SCRIM, 0.5f * CLOSE_SIZE);
    UiKit::Pin(UiKit::RectOf(timer), {1.0f, 1.0f}, CLOSE_POSITION);
    // Set for an interstitial alone, like the text in it. The countdown lies exactly where the
    // button is, and Animate shows one of the two.
    _closeTimer = timer->gameObject();
    _closeTimerText =
        UiKit::Label("Seconds", &_closeTimer->transform(), Text::Title, {0.0f, 2.0f}, glm::vec2(CLOSE_SIZE - 20.0f));
    Digits(_closeTimerText, TIMER_DIGITS_SIZE);
    _closeButton->gameObject()->SetActive(false);
}

// --- motion

void HouseAdOverlay::Animate(const HouseAdSdk::ShownAd& ad)
{
    _fade->alpha = std::min(1.0f, _clock / FADE_TIME);

    const float rise = std::min(1.0f, _clock / CARD_RISE_TIME);
    // Moves the centre from -226 up to 194. The easing carries it about 42 above that before it
    // settles back.
    _card->anchoredPosition.y = CARD_BOTTOM + 0.5f * CARD_SIZE.y - CARD_RISE * (1.0f - OutBack(rise));

    for (const Piece& p : _pieces) {
        const float t = std::clamp((_clock - p.appearAt) / POP_TIME, 0.0f, 1.0f);
        // Before its turn a block is set to exactly 0 rather than to OutBack(0), where rounding
        // could leave a speck.
        const float s = t <= 0.0f ? 0.0f : OutBack(t);
        p.transform->SetLocalScale(glm::vec3(s, s, 1.0f));
    }

    // Read anew on each call because the canvas width depends on the screen; the backdrop that
    // carries the group is stretched over all of it.
    const float width = UiKit::RectOf(_fade)->rect().width;
    for (const Cloud& c : _clouds) {
        const float span = width + 400.0f;
        float x = c.rect->anchoredPosition.x;
        // Shifts x to count from the left end, wraps it at span and shifts it back. With a width
        // of 800 the span is 1200, and a cloud at 599 that moves 2 comes out at -599. The extra
        // 400 puts the wrap 200 outside each edge, beyond the 110 that the widest cloud reaches,
        // so the jump is not seen.
        x = std::fmod(x + 0.5f * span + c.speed * engine::Time::unscaledDeltaTime() * (ad.paused ? 0.0f : 1.0f), span);
        c.rect->anchoredPosition.x = x - 0.5f * span;
    }
    // The glow breathes between alpha 0.20 and 0.50; being tied to _clock, it stands still during
    // a pause.
    _sunGlow->color.a = 0.35f + 0.15f * std::sin(_clock * 1.6f);

    // The end of the last block's pop: 0.35 + 1.8 + 0.22 = 2.37 s. The sparkles stay dark until
    // then.
    const float built = BUILD_START + BUILD_TIME + POP_TIME;
    for (size_t i = 0; i < _sparkles.size(); ++i) {
        // The offset per sparkle puts them out of step. The negative half of the sine is cut to 0,
        // so each one is dark for half of its cycle.
        const float phase = _clock * 2.2f + static_cast<float>(i) * 1.7f;
        _sparkles[i]->color.a = _clock < built ? 0.0f : std::max(0.0f, std::sin(phase));
        const float s = 0.7f + 0.3f * std::max(0.0f, std::sin(phase));
        _sparkles[i]->gameObject()->transform().SetLocalScale(glm::vec3(s, s, 1.0f));
    }

    // Rounds up, so 4.2 s left reads as 5. The tiny amount taken off first keeps a value a hair
    // above 5 from reading as 6.
    const int seconds = static_cast<int>(std::ceil(ad.secondsLeft - 1e-6));
    if (ad.format == engine::AdSdk::Format::Interstitial) {
        _closeButton->gameObject()->SetActive(ad.closable);
        _closeTimer->SetActive(!ad.closable);
        // Shows at least 1, since a 0 beside a button that is still held back would look stuck.
        // The text is rewritten just when the number changes.
        if (seconds != _shownSeconds) _closeTimerText->text = std::to_string(std::max(seconds, 1));
        _shownSeconds = seconds;
        // What follows uses the caption, bar and dial, which BuildCard makes for a video alone.
        return;
    }

    const double total = static_cast<double>(HouseAdSdk::VIDEO_NS) * 1e-9;
    // The clamp keeps the bar within its track if the time left is below zero or above the video's
    // length.
    const float done = static_cast<float>(std::clamp(1.0 - ad.secondsLeft / total, 0.0, 1.0));
    // Starts at 26, as wide as the bar is high, so the fill begins as a full circle and not as a
    // squashed one. Half way it is 26 + 574 * 0.5 = 313 wide, and at the end 600.
    _barFill->sizeDelta.x = BAR_SIZE.y + (BAR_SIZE.x - BAR_SIZE.y) * done;
    _dialText->gameObject()->SetActive(!ad.rewardEarned);
    _dialCheck->SetActive(ad.rewardEarned);
    _barFill->gameObject()->GetComponent<engine::Image>()->color =
        ad.rewardEarned ? BAR_DONE : UiTheme::Colors(UiTheme::ButtonStyle::Primary).face;
    // After the reward the value stays the same while the seconds go on falling, so the earned
    // caption is written once and then left alone.
    const int shown = ad.rewardEarned ? SHOWN_EARNED : seconds;
    if (shown != _shownSeconds) {
        _dialText->text = std::to_string(std::max(seconds, 0));
        std::string caption = ad.rewardEarned ? Localized("HouseAd_RewardEarned") : _rewardInText;
        // Replaces the first star; a caption without one is shown as it is.
        if (const size_t star = caption.find('*'); star != std::string::npos) {
            caption.replace(star, 1, std::to_string(std::max(seconds, 0)));
        }
        _rewardCaption->text = caption;
    }
    _shownSeconds = shown;
    // The dial beats as each second goes by.
    const float sinceTick = 1.0f - static_cast<float>(std::fmod(ad.secondsLeft, 1.0));  // 0 right after a tick
    // The beat dies away within a quarter of a second: at 4.9 s left sinceTick is 0.1, the beat
    // 0.6 and the dial 4.8% larger. Once the reward is in it stays at rest.
    const float beat = ad.rewardEarned ? 0.0f : std::max(0.0f, 1.0f - sinceTick * 4.0f);
    _dial->SetLocalScale(glm::vec3(1.0f + 0.08f * beat, 1.0f + 0.08f * beat, 1.0f));
    // Once the reward is in, rings go out from the close button: the way out is all that is left.
    _closeHalo->gameObject()->SetActive(ad.rewardEarned);
    // Runs from 0 to 1 every 1.2 s. The ring grows from 88 to about 141 while its alpha falls from
    // 0.6 to 0, so the jump back to the start happens when it has faded out.
    const float ring = std::fmod(_clock, HALO_PERIOD) / HALO_PERIOD;
    const float size = CLOSE_SIZE * (1.0f + 0.6f * ring);
    UiKit::RectOf(_closeHalo)->sizeDelta = glm::vec2(size);
    // Has to follow the size; with a fixed radius the growing ring would turn into a rounded
    // square.
    _closeHalo->cornerRadius = 0.5f * size;
    _closeHalo->color.a = 0.6f * (1.0f - ring);
}
