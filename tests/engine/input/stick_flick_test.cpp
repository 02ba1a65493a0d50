/*
 * Plays timed stick samples into a StickFlick and compares the keys it gives with an expected
 * list, then hands SDL events built by hand to SdlGamepads::Translate and checks what comes out.
 * Both parts depend on order: a flick is judged from the samples before it, and a trigger from the
 * state its earlier events left. So each table row starts with a new StickFlick, while the trigger
 * events share one pair of flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/input/stick_flick.h"
#include "engine/platform/sdl/sdl_gamepads.h"

using engine::Key;
using engine::PadAxis;
using engine::StickFlick;

namespace {
struct Sample {
    double at;  // seconds
    PadAxis axis;
    float value;
};
constexpr PadAxis X = PadAxis::LeftX;
constexpr PadAxis Y = PadAxis::LeftY;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The flicks a run of samples makes, as "Left Up ..."; "-" for a reset (the pad went away).
std::string Flicks(const std::vector<Sample>& samples)
{
    StickFlick flick;
    std::string out;
    for (const Sample& s : samples) {
        // An infinite time marks a reset, not a sample. The row's axis and value are ignored, and
        // continue keeps the infinity from reaching Feed as a time.
        if (std::isinf(s.at)) {
            flick.Reset();
            continue;
        }
        if (std::optional<Key> k = flick.Feed(s.axis, s.value, s.at)) {
            out += *k == Key::Left ? "Left " : *k == Key::Right ? "Right " : *k == Key::Up ? "Up " : "Down ";
        }
    }
    return out;
}
constexpr double RESET = std::numeric_limits<double>::infinity();
}  // namespace

TEST(StickFlick, OnlyAQuickDeliberatePushFromRestMakesOneMove)
{
    engine::Log::SetEcho(false);
    // The time limit is inclusive: from 0.3 at 0 s, reaching 0.9 at 0.2 s counts, but at 0.25 s it
    // does not. After a flick, 0.1 is near enough to the centre to allow another, while 0.5 is
    // not. A value out of range spoils the push until the stick has been at rest again.
    const struct {
        const char* what;
        std::vector<Sample> samples;
        const char* flicks;
    } cases[] = {
        {"a quick push left", {{0.0, X, -0.4f}, {0.05, X, -0.9f}, {0.1, X, -1.0f}, {0.2, X, 0.0f}}, "Left "},
        {"up is the stick's negative y", {{0.0, Y, -0.5f}, {0.05, Y, -0.95f}}, "Up "},
        {"down", {{0.0, Y, 0.8f}}, "Down "},
        {"held over the threshold: still one", {{0.0, X, 0.9f}, {0.1, X, 1.0f}, {0.5, X, 0.95f}}, "Right "},
        {"back to rest, again", {{0.0, X, 0.9f}, {0.1, X, 0.1f}, {0.2, X, 0.9f}}, "Right Right "},
        {"back only to the middle: no second", {{0.0, X, 0.9f}, {0.1, X, 0.5f}, {0.15, X, 0.9f}}, "Right "},
        {"within the dead zone", {{0.0, X, 0.24f}, {0.1, X, -0.24f}, {0.2, Y, 0.2f}}, ""},
        {"a slow push past the time", {{0.0, X, 0.3f}, {0.1, X, 0.5f}, {0.25, X, 0.9f}}, ""},
        {"a drift that sits off centre, then a push", {{0.0, X, 0.3f}, {5.0, X, 1.0f}}, ""},
        {"pushed on time at the limit", {{0.0, X, 0.3f}, {0.2, X, 0.9f}}, "Right "},
        {"a diagonal says nothing", {{0.0, X, 0.6f}, {0.01, Y, 0.6f}}, ""},
        {"nearly straight is straight", {{0.0, X, 0.8f}, {0.01, Y, 0.3f}}, "Right "},
        {"a value that is not a number", {{0.0, X, NaN}, {0.01, X, 0.9f}}, ""},
        {"beyond full scale", {{0.0, X, 0.5f}, {0.01, X, 40.0f}, {0.02, X, 0.9f}}, ""},
        {"garbage, then rest, then a push", {{0.0, X, -7.0f}, {0.1, X, 0.0f}, {0.2, X, 0.9f}}, "Right "},
        {"the pad vanishes mid-push", {{0.0, X, 0.5f}, {RESET, X, 0}, {0.05, X, 0.6f}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Flicks(c.samples), c.flicks) << c.what;
}

TEST(SdlGamepads, SticksScaleTriggersBecomeButtonsWithTwoThresholds)
{
    bool left = false, right = false;
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // A signed 16-bit axis reaches one step farther below zero than above it: -32768 / 32767 is
    // about -1.00003.
    e.caxis.value = -32768;
    std::optional<engine::InputEvent> out = engine::SdlGamepads::Translate(e, left, right);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->axis, PadAxis::LeftY);
    EXPECT_FLOAT_EQ(out->value, -1.0f);  // the far end is clamped, not past -1

    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    std::string seen;
    for (int16_t travel : {10000, 20000, 14000, 9000, 20000}) {  // 0.31, 0.61, 0.43, 0.27, 0.61
        e.caxis.value = travel;
        if (auto t = engine::SdlGamepads::Translate(e, left, right))
            seen += t->type == engine::InputEvent::Type::PadButtonDown ? "down " : "up ";
    }
    // 10000 is too little to press, 20000 presses, 14000 lies between the two thresholds and
    // changes nothing, 9000 releases, and 20000 presses again.
    EXPECT_EQ(seen, "down up down ");
    EXPECT_FALSE(right);

    // SDL_Event is a union, so the button fields reuse the bytes of the axis fields. The type has
    // to change with them.
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_LEFTSHOULDER;
    out = engine::SdlGamepads::Translate(e, left, right);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->button, engine::PadButton::LB);
    e.cbutton.button = SDL_CONTROLLER_BUTTON_GUIDE;  // not the game's
    EXPECT_FALSE(engine::SdlGamepads::Translate(e, left, right));
}
