// When the cached static layer of the window renderer is drawn again: on a change of what it shows, within a
// small step on the light and the view, whatever the order of its meshes; and which changes are of the light alone. Built when the test program links the window backend.
#ifdef BRICKMERE_HAVE_SDL
#include "engine/platform/sdl/static_layer_key.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::StaticLayerKey;

// Only the two addresses count here, since they tell one mesh from the other; the ints behind them
// are not read.
const int MESHES[2] = {};  // stand-ins for the tile's and the ground's uploads

// Two tiles and a ground, as a play frame's static part.
struct Frame {
    glm::ivec2 size{270, 480};
    int samples = 0;
    glm::mat4 viewProjection = glm::perspective(0.8f, 0.56f, 0.3f, 100.0f);
    glm::vec3 camera{0.0f, 9.0f, -7.0f};
    uint64_t shadowMap = 3;
    // One version per mesh, in the order of models. Key() indexes versions and colors by the place
    // in models, so models may shrink but must not grow past three entries.
    uint64_t versions[3] = {1, 1, 2};
    std::vector<glm::mat4> models{glm::translate(glm::mat4(1.0f), {1, 0, 0}),
                                  glm::translate(glm::mat4(1.0f), {2, 0, 0}), glm::mat4(1.0f)};
    std::vector<glm::vec4> colors{glm::vec4(0.8f), glm::vec4(0.8f), {0.4f, 0.6f, 0.3f, 1.0f}};
    glm::vec3 emission{0.0f};
    // The sun's direction is left slightly short of unit length here (about 0.995); Key()
    // normalizes it.
    StaticLayerKey::Lighting lighting{{0.3f, 0.9f, 0.3f},
                                      {0.9f, 0.85f, 0.8f},
                                      {0.2f, 0.3f, 0.4f},
                                      {0.1f, 0.09f, 0.08f},
                                      {0.5f, 0.5f, 0.45f},
                                      {20.0f, 26.0f, 0.3f},
                                      1};

    // Builds a fresh key from the fields as they stand, so a test changes a Frame first and then
    // asks for its key. Begin takes what holds for the whole picture, Add one mesh at a time, and
    // the lighting is assigned straight to the key.
    StaticLayerKey Key() const
    {
        StaticLayerKey key;
        key.Begin(size, samples, viewProjection, camera, shadowMap);
        for (size_t i = 0; i < models.size(); ++i) {
            // Both tiles share the first address and the ground, at index 2, has the second. After
            // a pop_back on models the loop ends before the ground, which is how a frame with one
            // mesh fewer is made.
            key.Add(&MESHES[i == 2 ? 1 : 0], versions[i], models[i], colors[i], emission);
        }
        key.lighting = lighting;
        // Turned() returns a unit vector while the frame's own direction is not one. Normalizing
        // both leaves the angle as the only difference, so a turn is not mixed up with a change of
        // length.
        key.lighting.sunDirection = glm::normalize(lighting.sunDirection);
        return key;
    }
};

// Turns about the z axis. The direction leans a little along z itself, so the sun moves by
// slightly less than the angle given: 0.3 degrees here shifts it by about 0.286.
glm::vec3 Turned(glm::vec3 direction, float degrees)
{
    return glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 0, 1)) *
                     glm::vec4(glm::normalize(direction), 0.0f));
}

TEST(StaticLayerKey, TheSameFrameLooksLikeItAndADefaultKeyLikeNothing)
{
    const Frame frame;
    // Each Key() call builds its own object, so this compares contents and not identity.
    EXPECT_TRUE(frame.Key().LooksLike(frame.Key()));
    EXPECT_EQ(frame.Key().count(), 3u);
    EXPECT_FALSE(StaticLayerKey().LooksLike(frame.Key()));
    EXPECT_FALSE(frame.Key().LooksLike(StaticLayerKey()));
}

TEST(StaticLayerKey, AnyChangeOfWhatItShowsDrawsItAgain)
{
    // Each entry is one change just large enough to count. The view's [3][0] starts at 0 and moves
    // by 2e-4, while [0][0], about 4.22, grows by some 8e-4. The entry "another mesh" gives the
    // ground the tiles' version, 1, but keeps its address.
    const std::vector<std::pair<std::string, std::function<void(Frame&)>>> changes = {
        {"size", [](Frame& f) { f.size.x += 1; }},
        {"samples", [](Frame& f) { f.samples = 4; }},
        {"view", [](Frame& f) { f.viewProjection[3][0] += 2e-4f; }},
        {"view, relative", [](Frame& f) { f.viewProjection[0][0] *= 1.0002f; }},
        {"camera", [](Frame& f) { f.camera.y += 1e-3f; }},
        {"shadow map", [](Frame& f) { f.shadowMap += 1; }},
        {"a mesh uploaded again", [](Frame& f) { f.versions[1] += 1; }},
        {"a tile moved", [](Frame& f) { f.models[1][3][2] += 1e-4f; }},
        {"a tile's colour", [](Frame& f) { f.colors[0].g -= 1e-4f; }},
        {"a glow", [](Frame& f) { f.emission.r = 0.1f; }},
        {"one mesh fewer", [](Frame& f) { f.models.pop_back(); }},
        {"another mesh", [](Frame& f) { f.versions[2] = 1; }},
        {"shadows off", [](Frame& f) { f.lighting.shadowTaps = 0; }},
        {"soft shadows", [](Frame& f) { f.lighting.shadowTaps = 4; }},
        {"the sun turned", [](Frame& f) { f.lighting.sunDirection = Turned(f.lighting.sunDirection, 0.3f); }},
        {"the sun dimmed", [](Frame& f) { f.lighting.sunColor.g -= 2e-3f; }},
        {"the sky", [](Frame& f) { f.lighting.sky.b += 2e-3f; }},
        {"the ground light", [](Frame& f) { f.lighting.ground.r += 2e-3f; }},
        {"the haze colour", [](Frame& f) { f.lighting.hazeColor.g += 2e-3f; }},
        {"the haze range", [](Frame& f) { f.lighting.hazeRange.y += 0.06f; }},
    };
    const Frame drawn;
    for (const auto& [name, change] : changes) {
        // A new frame for each entry keeps the changes from adding up, so a failure belongs to the
        // named change alone.
        Frame frame;
        change(frame);
        EXPECT_FALSE(frame.Key().LooksLike(drawn.Key())) << name;
        // Asked both ways round, because the answer must not depend on which of the two keys was
        // drawn.
        EXPECT_FALSE(drawn.Key().LooksLike(frame.Key())) << name;
    }
}

TEST(StaticLayerKey, TheLightAndTheViewWithinAStepAndAnotherOrderKeepIt)
{
    // The counterpart of the list above, with smaller amounts: 0.15 degrees of sun against 0.3,
    // 8e-4 of colour against 2e-3, 0.02 of haze range against 0.06. The tolerated step must lie
    // between each pair. Swapping two models is a pure change of order only because both tiles
    // share mesh, version and colour.
    const std::vector<std::pair<std::string, std::function<void(Frame&)>>> changes = {
        {"the view wobbling by its last bits", [](Frame& f) { f.viewProjection[0][0] *= 1.00003f; }},
        {"the camera wobbling", [](Frame& f) { f.camera.x += 1e-5f; }},
        {"two tiles trading places in the list", [](Frame& f) { std::swap(f.models[0], f.models[1]); }},
        {"a tile wobbling by its last bits", [](Frame& f) { f.models[1][3][0] *= 1.000001f; }},
        {"the sun turned a little", [](Frame& f) { f.lighting.sunDirection = Turned(f.lighting.sunDirection, 0.15f); }},
        {"the sun a little dimmer", [](Frame& f) { f.lighting.sunColor -= glm::vec3(8e-4f); }},
        {"the sky a little paler", [](Frame& f) { f.lighting.sky += glm::vec3(8e-4f); }},
        {"the haze a little further", [](Frame& f) { f.lighting.hazeRange += glm::vec3(0.02f, 0.02f, 0.0f); }},
    };
    const Frame drawn;
    for (const auto& [name, change] : changes) {
        Frame frame;
        change(frame);
        EXPECT_TRUE(frame.Key().LooksLike(drawn.Key())) << name;
    }
}

TEST(StaticLayerKey, ChangesOfTheLightAloneKeepTheScene)
{
    // These touch only the lighting and the shadow map's number. The list holds changes big enough
    // to make the picture differ, such as a full degree of sun.
    const std::vector<std::pair<std::string, std::function<void(Frame&)>>> light = {
        {"the sun turned", [](Frame& f) { f.lighting.sunDirection = Turned(f.lighting.sunDirection, 1.0f); }},
        {"the shadow map drawn again", [](Frame& f) { f.shadowMap += 1; }},
        {"the sky", [](Frame& f) { f.lighting.sky.b += 0.05f; }},
        {"shadows off", [](Frame& f) { f.lighting.shadowTaps = 0; }},
    };
    // Changes of the target's size, the view, the camera or a mesh; with one of these a difference
    // can no longer be put down to the light.
    const std::vector<std::pair<std::string, std::function<void(Frame&)>>> scene = {
        {"size", [](Frame& f) { f.size.y -= 1; }},
        {"view", [](Frame& f) { f.viewProjection[3][1] += 2e-4f; }},
        {"camera", [](Frame& f) { f.camera.z += 1e-3f; }},
        {"a tile moved", [](Frame& f) { f.models[0][3][0] += 0.5f; }},
        {"a mesh uploaded again", [](Frame& f) { f.versions[0] += 1; }},
    };
    const Frame drawn;
    EXPECT_TRUE(drawn.Key().SameScene(drawn.Key()));
    EXPECT_FALSE(StaticLayerKey().SameScene(drawn.Key()));
    for (const auto& [name, change] : light) {
        Frame frame;
        change(frame);
        EXPECT_TRUE(frame.Key().SameScene(drawn.Key())) << name;
        // Both checks together mark a change of the light alone: the scene is the same, yet the
        // layer no longer looks right.
        EXPECT_FALSE(frame.Key().LooksLike(drawn.Key())) << name;
    }
    for (const auto& [name, change] : scene) {
        Frame frame;
        change(frame);
        EXPECT_FALSE(frame.Key().SameScene(drawn.Key())) << name;
    }
}

}  // namespace
#endif
